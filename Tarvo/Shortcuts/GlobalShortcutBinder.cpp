// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlobalShortcutBinder.h"

#include "PortalShortcutBackend.h"
#include "X11ShortcutBackend.h"

#include <BraxCore/Log.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

namespace tarvo::app {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("Shortcuts");
}

} // namespace

// Picks the backend from the session: X11 key grabs only on the xcb platform outside a Wayland
// session, otherwise the portal when it is offered, otherwise none. For example, "xcb" inside a
// Wayland session (an XWayland client) with no portal gives none, and "wayland" with a portal
// gives portal.
GlobalShortcutBackend::Kind GlobalShortcutBackend::kindForSession(const QString& platformName,
                                                                  bool waylandSession,
                                                                  bool portalOffered) {
    if (platformName == u"xcb" && !waylandSession)
        return Kind::x11;
    return portalOffered ? Kind::portal : Kind::none;
}

// Either sign is enough: a non-empty WAYLAND_DISPLAY, or XDG_SESSION_TYPE set to "wayland".
bool GlobalShortcutBackend::isWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
}

std::unique_ptr<GlobalShortcutBackend> GlobalShortcutBackend::makeForSession() {
    const QString platform = QGuiApplication::platformName();
    const bool wayland = isWaylandSession();
    // The portal is asked only where X11 grabs are out (it may take a moment to answer).
    const bool x11 = kindForSession(platform, wayland, false) == Kind::x11;
    // This second pass gives the final kind. When x11 is true, the portal flag passed is false and
    // the result stays x11; otherwise it depends on the portal's answer.
    const Kind kind = kindForSession(platform, wayland, !x11 && PortalShortcutBackend::isOffered());
    if (kind == Kind::x11) {
        auto backend = std::make_unique<X11ShortcutBackend>();
        // An X11 backend that failed to connect to the display is dropped here, so control falls
        // through to the no-op backend below.
        if (backend->isConnected())
            return backend;
    } else if (kind == Kind::portal) {
        return std::make_unique<PortalShortcutBackend>();
    }
    // The flag is static, so the hint is logged once per process however many backends are made.
    static bool logged = false;
    if (!logged) {
        logged = true;
        // The xcb platform inside a Wayland session marks an XWayland client, whose limits the
        // message then explains.
        const bool xwayland = platform == u"xcb" && wayland;
        BRAX_LOG_INFO(log()).noquote()
            << QStringLiteral("The desktop offers no way to bind global shortcuts%1; bind tarvo "
                              "--toggle-panel or --toggle-quick-entry in its keyboard settings")
                   .arg(xwayland ? QStringLiteral(" (X11 key grabs under Wayland see only keys "
                                                  "typed in X11 windows)")
                                 : QString());
    }
    return std::make_unique<NoShortcutBackend>();
}

GlobalShortcutBinder::GlobalShortcutBinder(std::unique_ptr<GlobalShortcutBackend> backend,
                                           brax::UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_defaults(defaults) {
    BRAX_LOG_INFO(log()) << "Global shortcuts through" << m_backend->name();
    // A press reaches the action stored under the same id, which is the settings key given to
    // bindShortcutWithDefaultsKey. Ids with no action are ignored.
    connect(m_backend.get(), &GlobalShortcutBackend::activated, this, [this](const QString& id) {
        // A copy: the action may change the bindings.
        const std::function<void()> action = m_actions.value(id);
        if (action)
            action();
    });
    // Failures are always logged, and are shown through reportError only while it holds a
    // function. A caller may replace it or clear it after construction.
    connect(m_backend.get(), &GlobalShortcutBackend::bindingFailed, this,
            [this](const QString&, const QString& message) {
                BRAX_LOG_ERROR(log()) << message;
                if (reportError)
                    reportError(message);
            });
    // The default box deletes itself when closed and is shown without blocking, so each failure
    // opens its own box.
    reportError = [](const QString& message) {
        auto* box =
            new QMessageBox(QMessageBox::Warning, tr("Tarvo", "Error window title"), message);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    };
}

// Removing the observers stops the defaults from calling into a destroyed binder. The QPointer in
// each callback guards the same case from the other side.
GlobalShortcutBinder::~GlobalShortcutBinder() {
    for (const brax::UserDefaults::Token token : m_observers)
        m_defaults.removeObserver(token);
}

// Parses portable text and accepts exactly one combination. "Ctrl+Alt+Space" passes; "Ctrl+A,
// Ctrl+B" (two combinations), unparsable text and a bare "Ctrl" give nothing.
std::optional<QKeyCombination> GlobalShortcutBinder::combination(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].key() == 0)
        return std::nullopt;
    // A lone modifier is no shortcut.
    switch (sequence[0].key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return std::nullopt;
    default:
        return sequence[0];
    }
}

void GlobalShortcutBinder::bindShortcutWithDefaultsKey(const QString& defaultsKey,
                                                       std::function<void()> action) {
    // A repeated call for the same key only replaces the action, so each key gets one observer
    // however often it is bound.
    const bool observed = m_actions.contains(defaultsKey);
    m_actions.insert(defaultsKey, std::move(action));
    if (!observed) {
        QPointer<GlobalShortcutBinder> self(this);
        m_observers.push_back(
            m_defaults.observe(defaultsKey, [self, defaultsKey](const QString&, const QVariant&) {
                if (self)
                    self->rebind(defaultsKey);
            }));
    }
    // Binds from the current value right away; the observer only covers later changes.
    rebind(defaultsKey);
}

void GlobalShortcutBinder::rebind(const QString& defaultsKey) {
    // Text that is only whitespace counts as empty and unbinds the key.
    const QString text = m_defaults.string(defaultsKey).trimmed();
    if (text.isEmpty()) {
        m_backend->unbind(defaultsKey);
        return;
    }
    const auto keys = combination(text);
    if (!keys) {
        m_backend->unbind(defaultsKey);
        // Key and text are joined, so the same bad text for the same key is logged once, while a
        // different bad text for that key is logged again.
        if (!m_loggedInvalid.contains(defaultsKey + u'\n' + text)) {
            m_loggedInvalid.insert(defaultsKey + u'\n' + text);
            BRAX_LOG_ERROR(log()) << "The setting" << defaultsKey << "holds" << text
                                  << "which is not one key combination; it is left unbound";
        }
        return;
    }
    // Whether the desktop accepts the combination is decided by the backend; a refusal comes back
    // through bindingFailed.
    m_backend->bind(defaultsKey, *keys);
}

} // namespace tarvo::app
