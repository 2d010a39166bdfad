// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortalShortcutBackend.h"

#include <BraxCore/Log.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QKeySequence>
#include <QTimer>

namespace tarvo::app {
namespace {

// Well-known names of the desktop portal service, its object, and the two interfaces used here.
const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const auto requestInterface = QStringLiteral("org.freedesktop.portal.Request");

const QLoggingCategory& log() {
    return brax::logCategory("Shortcuts");
}

// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
    // The shortcut id, the same string passed to bind and sent back in the Activated signal.
    QString id;
    // Holds "description" and "preferred_trigger" as sent by bindShortcuts; the portal's reply may
    // carry other keys.
    QVariantMap properties;
};

// Marshals one entry as a D-Bus struct (sa{sv}). operator>> below must read the fields in this
// same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace tarvo::app

// Declared at global scope so QVariant and qdbus_cast can hold lists of it. The constructor
// registers it with D-Bus.
Q_DECLARE_METATYPE(tarvo::app::PortalShortcut)

namespace tarvo::app {
namespace {

// Gives the text the desktop shows for a shortcut and that error messages use; unknown ids are
// shown as they are.
QString describe(const QString& id) {
    if (id == u"GlobalShortcut")
        return PortalShortcutBackend::tr("Show or hide the Tarvo panel");
    if (id == u"QuickTaskShortcut")
        return PortalShortcutBackend::tr("Add a task with Tarvo");
    return id;
}

// Uses native text because the result appears only in messages to the user.
QString keyText(const QKeyCombination& combination) {
    return QKeySequence(combination).toString(QKeySequence::NativeText);
}

} // namespace

PortalShortcutBackend::PortalShortcutBackend(QObject* parent)
    : GlobalShortcutBackend(parent) {
    // The types are registered before any request can marshal a shortcut list.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // Listens to Activated from every session; handleActivated keeps only the current session's
    // presses.
    QDBusConnection::sessionBus().connect(portalService, portalPath, shortcutsInterface,
                                          QStringLiteral("Activated"), this,
                                          SLOT(handleActivated(QDBusMessage)));
}

PortalShortcutBackend::~PortalShortcutBackend() {
    // Ends the open session, with a call that does not wait for an answer, so the desktop drops
    // this object's bindings.
    closeSession();
}

// Blocks for up to 5 s. Returns true only when the portal answers the interface's version property
// with 1 or more; no bus, no service, an error or an empty reply all give false.
bool PortalShortcutBackend::isOffered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(portalService))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Properties.Get returns the value wrapped in a variant, so it is unwrapped twice before
    // reading the number.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 1;
}

QString PortalShortcutBackend::trigger(const QKeyCombination& combination) {
    // Modifier and key names as in XKB: "CTRL+ALT+space", "LOGO+F5", "SHIFT+a".
    QStringList parts;
    // Modifiers always come out in the order CTRL, ALT, SHIFT, LOGO, whatever order the settings
    // text used: "Shift+Ctrl+A" gives "CTRL+SHIFT+a".
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    static const QHash<int, QString> named = {
        {Qt::Key_Space, QStringLiteral("space")},
        {Qt::Key_Return, QStringLiteral("Return")},
        {Qt::Key_Enter, QStringLiteral("KP_Enter")},
        {Qt::Key_Escape, QStringLiteral("Escape")},
        {Qt::Key_Tab, QStringLiteral("Tab")},
        {Qt::Key_Backspace, QStringLiteral("BackSpace")},
        {Qt::Key_PageUp, QStringLiteral("Prior")},
        {Qt::Key_PageDown, QStringLiteral("Next")},
        {Qt::Key_Period, QStringLiteral("period")},
        {Qt::Key_Comma, QStringLiteral("comma")},
        {Qt::Key_Slash, QStringLiteral("slash")},
        {Qt::Key_Minus, QStringLiteral("minus")},
        {Qt::Key_Plus, QStringLiteral("plus")},
        {Qt::Key_Equal, QStringLiteral("equal")},
        {Qt::Key_Semicolon, QStringLiteral("semicolon")},
    };
    const int key = combination.key();
    QString name = named.value(key);
    // Keys missing from the table take Qt's portable name. A single character is lowercased, so
    // Key_A gives "a", while "F5" and "Home" keep their case.
    if (name.isEmpty()) {
        name = QKeySequence(key).toString(QKeySequence::PortableText);
        if (name.size() == 1)
            name = name.toLower();
    }
    parts << name;
    return parts.join(u'+');
}

void PortalShortcutBackend::bind(const QString& id, const QKeyCombination& combination) {
    // An unchanged binding does not restart the session. contains() is checked too, because
    // value() of a missing id yields a default combination that could compare equal.
    if (m_wanted.value(id) == combination && m_wanted.contains(id))
        return;
    m_wanted.insert(id, combination);
    scheduleSync();
}

void PortalShortcutBackend::unbind(const QString& id) {
    // Unbinding an id that was never wanted does nothing and starts no sync.
    if (m_wanted.remove(id) == 0)
        return;
    // Dropping the id from m_bound stops its presses right away, before the new session exists.
    m_bound.remove(id);
    scheduleSync();
}

void PortalShortcutBackend::scheduleSync() {
    // Several changes in a row (both shortcuts at start) become one session.
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    // The zero-delay timer runs once control returns to the event loop, so every bind and unbind
    // made before then ends up in one sync.
    QTimer::singleShot(0, this, [this] {
        m_syncScheduled = false;
        sync();
    });
}

void PortalShortcutBackend::sync() {
    // While a session request is still waiting for the portal, the change is only noted;
    // finishSync runs sync again once that request is done.
    if (m_syncRunning) {
        m_syncAgain = true;
        return;
    }
    // Each sync discards the previous session and starts over with the full m_wanted set; with
    // nothing wanted, no new session is opened.
    closeSession();
    if (m_wanted.isEmpty())
        return;
    m_syncRunning = true;
    createSession();
}

void PortalShortcutBackend::finishSync() {
    // Every path out of a running sync must reach here. Otherwise m_syncRunning stays true and
    // later syncs only set m_syncAgain.
    m_syncRunning = false;
    if (m_syncAgain) {
        m_syncAgain = false;
        sync();
    }
}

void PortalShortcutBackend::closeSession() {
    // m_bound is cleared even without a session. Close is sent without waiting for an answer.
    m_bound.clear();
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
        portalService, m_session, QStringLiteral("org.freedesktop.portal.Session"),
        QStringLiteral("Close")));
    m_session.clear();
}

void PortalShortcutBackend::createSession() {
    // Session tokens and request tokens share one counter, so no two tokens of this object repeat.
    const QString sessionToken = QStringLiteral("tarvo_session_%1").arg(++m_tokenCounter);
    QVariantMap options{{QStringLiteral("session_handle_token"), sessionToken}};
    request(
        shortcutsInterface, QStringLiteral("CreateSession"), {options},
        [this](uint code, const QVariantMap& results) {
            // A string by the interface's description; some portals send an object path.
            const QVariant handle = results.value(QStringLiteral("session_handle"));
            const QString session = handle.canConvert<QDBusObjectPath>()
                                        ? handle.value<QDBusObjectPath>().path()
                                        : handle.toString();
            // A non-zero code or a missing handle fails every wanted id with one message each.
            if (code != 0 || session.isEmpty()) {
                failAll(m_wanted.keys(), tr("the desktop did not open a shortcut session"));
                finishSync();
                return;
            }
            m_session = session;
            BRAX_LOG_INFO(log()) << "Global shortcuts session" << session;
            // The session just opened is kept only until sync runs again, which closes it first.
            if (m_syncAgain) {
                // The shortcuts changed meanwhile: bind the new set in a fresh session.
                finishSync();
                return;
            }
            bindShortcuts();
        },
        [this](const QString& error) {
            failAll(m_wanted.keys(), error);
            finishSync();
        });
}

void PortalShortcutBackend::bindShortcuts() {
    // Every wanted shortcut is sent, not only the changed one, because the session is new.
    QList<PortalShortcut> shortcuts;
    for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it)
        shortcuts.append({it.key(),
                          {{QStringLiteral("description"), describe(it.key())},
                           {QStringLiteral("preferred_trigger"), trigger(it.value())}}});
    // The ids are captured now, so the answer is matched against what was asked, even if m_wanted
    // changes meanwhile.
    const QStringList ids = m_wanted.keys();
    request(
        shortcutsInterface, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString(),
         QVariantMap()},
        [this, ids](uint code, const QVariantMap& results) {
            // Code 1 is reported as a cancelled dialog; any other non-zero code as a refusal.
            if (code == 1) {
                failAll(ids, tr("the desktop's shortcut dialog was cancelled"));
            } else if (code != 0) {
                failAll(ids, tr("the desktop refused it"));
            } else {
                // The portal lists what it bound; a portal that lists nothing bound them all.
                QStringList refused;
                // For example, with GlobalShortcut and QuickTaskShortcut asked and only
                // GlobalShortcut listed, the first goes to m_bound and the second is reported as
                // not bound.
                const auto listed = results.find(QStringLiteral("shortcuts"));
                if (listed != results.cend()) {
                    QSet<QString> bound;
                    for (const PortalShortcut& shortcut :
                         qdbus_cast<QList<PortalShortcut>>(listed->value<QDBusArgument>()))
                        bound.insert(shortcut.id);
                    for (const QString& id : ids) {
                        if (bound.contains(id))
                            m_bound.insert(id);
                        else
                            refused << id;
                    }
                } else {
                    for (const QString& id : ids)
                        m_bound.insert(id);
                }
                if (!refused.isEmpty())
                    failAll(refused, tr("the desktop did not bind it"));
            }
            finishSync();
        },
        [this, ids](const QString& error) {
            failAll(ids, error);
            finishSync();
        });
}

void PortalShortcutBackend::request(const QString& interface, const QString& method,
                                    QVariantList arguments, ResponseHandler onResponse,
                                    std::function<void(const QString&)> onError) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("tarvo_%1").arg(++m_tokenCounter);
    // The last element of arguments is taken as the options map, so arguments must not be empty.
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;

    // The portal names the request object after the caller and the token; listening before the
    // call leaves no gap in which the answer could be missed.
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    const QString path = portalPath + QStringLiteral("/request/") + sender + u'/' + token;
    // The handler and the subscription exist before the call goes out.
    m_pending.insert(path, std::move(onResponse));
    bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), this,
                SLOT(handleResponse(QDBusMessage)));

    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path, watcher, onError = std::move(onError)] {
                // deleteLater, because the watcher is still emitting the signal that runs this
                // code.
                watcher->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                // A failed call removes its handler and subscription, so m_pending keeps no entry
                // for it.
                if (reply.isError()) {
                    m_pending.remove(path);
                    QDBusConnection::sessionBus().disconnect(portalService, path, requestInterface,
                                                             QStringLiteral("Response"), this,
                                                             SLOT(handleResponse(QDBusMessage)));
                    onError(reply.error().message());
                    return;
                }
                const QString handle = reply.value().path();
                // If the Response has already come in at the expected path, the handler is gone
                // and nothing is moved.
                if (handle != path && m_pending.contains(path)) {
                    // An older portal chose another request path: listen there instead.
                    m_pending.insert(handle, m_pending.take(path));
                    QDBusConnection::sessionBus().connect(portalService, handle, requestInterface,
                                                          QStringLiteral("Response"), this,
                                                          SLOT(handleResponse(QDBusMessage)));
                }
            });
}

void PortalShortcutBackend::handleResponse(const QDBusMessage& message) {
    const QString path = message.path();
    // Responses for paths not pending, or with fewer than two arguments (code and results), are
    // ignored.
    if (!m_pending.contains(path) || message.arguments().size() < 2)
        return;
    // The handler is taken out before it runs, so a repeated Response does nothing and the handler
    // may start new requests.
    const ResponseHandler handler = m_pending.take(path);
    QDBusConnection::sessionBus().disconnect(portalService, path, requestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(handleResponse(QDBusMessage)));
    const QVariantMap results = qdbus_cast<QVariantMap>(message.arguments().at(1));
    handler(message.arguments().at(0).toUInt(), results);
}

void PortalShortcutBackend::handleActivated(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // Activated carries the session handle and then the shortcut id. Presses from other sessions,
    // or before a session exists, are dropped.
    if (arguments.size() < 2 || m_session.isEmpty())
        return;
    if (arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return;
    const QString id = arguments.at(1).toString();
    // Only ids the portal confirmed in the current session are passed on.
    if (m_bound.contains(id))
        emit activated(id);
}

void PortalShortcutBackend::failAll(const QStringList& ids, const QString& reason) {
    for (const QString& id : ids) {
        m_bound.remove(id);
        // An id no longer in m_wanted is shown by its id in place of its keys. A full message
        // reads: "The shortcut Ctrl+Alt+Space (Show or hide the Tarvo panel) is not bound: the
        // desktop refused it."
        const QString keys = m_wanted.contains(id) ? keyText(m_wanted.value(id)) : id;
        emit bindingFailed(
            id, tr("The shortcut %1 (%2) is not bound: %3.").arg(keys, describe(id), reason));
    }
}

} // namespace tarvo::app
