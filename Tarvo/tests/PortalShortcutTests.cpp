// SPDX-License-Identifier: GPL-3.0-or-later
#include <Tarvo/Shortcuts/GlobalShortcutBinder.h>
#include <Tarvo/Shortcuts/PortalShortcutBackend.h>

#include <BraxCore/UserDefaults.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using tarvo::app::GlobalShortcutBackend;
using tarvo::app::GlobalShortcutBinder;
using tarvo::app::PortalShortcutBackend;

namespace {

// These are the standard freedesktop desktop-portal service name, object path and GlobalShortcuts
// interface, registered by FakePortal::start.
const QString portalService = "org.freedesktop.portal.Desktop";
const QString portalPath = "/org/freedesktop/portal/desktop";
const QString shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";

// A desktop portal with just the GlobalShortcuts calls Tarvo makes, on a connection of its own
// and served from a thread of its own, as the real portal is another process. BindShortcuts
// answers with `refuseWith` (0 = bound).
class FakePortal : public QDBusVirtualObject {
public:
    // Starts the thread and then moves the object onto it, so the portal's work runs off the
    // test's thread.
    FakePortal() {
        m_thread.start();
        moveToThread(&m_thread);
    }
    // Unregisters and disconnects the named connection before stopping the thread. The next
    // fixture's connectToBus with the same "fake-portal" name then gets a fresh connection, and
    // the service name is free again.
    ~FakePortal() override {
        m_connection.unregisterObject(portalPath, QDBusConnection::UnregisterTree);
        m_connection.unregisterService(portalService);
        QDBusConnection::disconnectFromBus(m_connection.name());
        m_thread.quit();
        m_thread.wait();
    }

    // Fails if either the object or the well-known name cannot be registered. Until this is
    // called, no portal is visible on the bus.
    bool start() {
        return m_connection.registerVirtualObject(portalPath, this, QDBusConnection::SubPath) &&
               m_connection.registerService(portalService);
    }

    // Presses a shortcut of the last session, or of `session`.
    void activate(const QString& id, QString session = {}) {
        // With no session given, the newest CreateSession result is used. At least one session
        // must exist before calling, since constLast needs a non-empty list.
        if (session.isEmpty())
            session = sessions().constLast();
        QDBusMessage signal =
            QDBusMessage::createSignal(portalPath, shortcutsInterface, "Activated");
        // The Activated arguments are the session handle, the shortcut id, a timestamp of 0 and an
        // empty options map. The signal carries no destination, so every listener on the bus can
        // receive it.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << quint64(0)
               << QVariantMap();
        m_connection.send(signal);
    }

    // Each accessor returns a copy taken under the mutex. The portal thread appends to these lists
    // while the test thread reads them.
    QStringList sessions() const {
        QMutexLocker lock(&m_mutex);
        return m_sessions;
    }
    QStringList closed() const {
        QMutexLocker lock(&m_mutex);
        return m_closed;
    }
    // "id=trigger (description)" of each BindShortcuts call's shortcuts.
    QList<QStringList> bindCalls() const {
        QMutexLocker lock(&m_mutex);
        return m_bindCalls;
    }

    // Atomic because the test thread writes it and handleMessage reads it on the portal thread.
    // The tests use 1 and 2 for the two kinds of refusal.
    std::atomic<uint> refuseWith = 0;

    // Describes only CreateSession, BindShortcuts and a read-only version property, which are the
    // calls handleMessage answers beside Get and Close.
    QString introspect(const QString&) const override {
        return "<interface name=\"org.freedesktop.portal.GlobalShortcuts\">"
               "<method name=\"CreateSession\"><arg type=\"a{sv}\" direction=\"in\"/>"
               "<arg type=\"o\" direction=\"out\"/></method>"
               "<method name=\"BindShortcuts\"><arg type=\"o\" direction=\"in\"/>"
               "<arg type=\"a(sa{sv})\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
               "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/>"
               "</method><property name=\"version\" type=\"u\" access=\"read\"/></interface>";
    }

    // Dispatches on the member name alone. Any other member returns false and is left unhandled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        // For a Properties Get, argument 1 is the property name; the portal reports interface
        // version 1.
        if (member == "Get" && args.value(1) == "version") {
            m_connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
        } else if (member == "Close") {
            QMutexLocker lock(&m_mutex);
            m_closed << message.path();
            m_connection.send(message.createReply());
        } else if (member == "CreateSession") {
            // The session path joins the caller's bus name, in the form sender gives, with the
            // client's session_handle_token.
            const QVariantMap options = qdbus_cast<QVariantMap>(args.value(0));
            const QString session = portalPath + "/session/" + sender(message) + "/" +
                                    options.value("session_handle_token").toString();
            {
                QMutexLocker lock(&m_mutex);
                m_sessions << session;
            }
            // Code 0 means success; the results carry the new session path under "session_handle".
            respond(message, options, 0, {{"session_handle", session}});
        } else if (member == "BindShortcuts") {
            QStringList shortcuts;
            // Argument 1 has the D-Bus signature a(sa{sv}), so it is read by hand as an array of
            // (id, properties) structures.
            const QDBusArgument list = args.value(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                // For example, "GlobalShortcut=CTRL+ALT+space (Show or hide the Tarvo panel)". The
                // tests compare whole strings of this form.
                shortcuts << id + "=" + properties.value("preferred_trigger").toString() + " (" +
                                 properties.value("description").toString() + ")";
            }
            list.endArray();
            // Answered before it is counted: a test that sees the call and then activates a
            // key sends the activation after the answer, as a real portal would.
            respond(message, qdbus_cast<QVariantMap>(args.value(3)), refuseWith, {});
            {
                QMutexLocker lock(&m_mutex);
                m_bindCalls << shortcuts;
            }
        } else {
            return false;
        }
        return true;
    }

private:
    // Turns a unique bus name such as ":1.42" into "1_42" by dropping the colon and replacing each
    // dot. Session and request paths are built from that form.
    static QString sender(const QDBusMessage& message) {
        return message.service().mid(1).replace('.', '_');
    }

    // Answers with the request's path, then its result through the Response signal.
    void respond(const QDBusMessage& message, const QVariantMap& options, uint code,
                 const QVariantMap& results) {
        // With token "t" from ":1.42", the request path is
        // "/org/freedesktop/portal/desktop/request/1_42/t".
        const QString request = portalPath + "/request/" + sender(message) + "/" +
                                options.value("handle_token").toString();
        // The method reply goes out first and the Response signal second, in that order on one
        // connection.
        m_connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response =
            QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        response << code << results;
        m_connection.send(response);
    }

    QThread m_thread;
    // Uses a separate named connection rather than the default session bus. The binder's calls
    // therefore reach the portal as calls from another peer, with a sender name of their own.
    QDBusConnection m_connection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal");
    mutable QMutex m_mutex;
    QStringList m_sessions;
    QStringList m_closed;
    QList<QStringList> m_bindCalls;
};

// Members are destroyed in reverse order, so the binder goes first while the portal is still on
// the bus.
class PortalTest : public ::testing::Test {
protected:
    void makeBinder() {
        binder = std::make_unique<GlobalShortcutBinder>(std::make_unique<PortalShortcutBackend>(),
                                                        defaults);
        // Collects every reported error, so that tests can check both that one arrived and that
        // none did.
        binder->reportError = [this](const QString& message) { reported << message; };
        binder->bindShortcutWithDefaultsKey("GlobalShortcut", [this] { ++panel; });
        binder->bindShortcutWithDefaultsKey("QuickTaskShortcut", [this] { ++quick; });
    }

    TempHome home;
    brax::UserDefaults defaults{home.configHome() + "/settings.ini"};
    FakePortal portal;
    std::unique_ptr<GlobalShortcutBinder> binder;
    QStringList reported;
    int panel = 0;
    int quick = 0;
};

TEST_F(PortalTest, isChosenOffX11OnlyWhenThePortalOffersShortcuts) {
    // With no portal service registered, the session gets the backend named "none".
    EXPECT_EQ(GlobalShortcutBackend::makeForSession()->name(), "none");
    ASSERT_TRUE(portal.start());
    EXPECT_EQ(GlobalShortcutBackend::makeForSession()->name(), "portal");
}

TEST_F(PortalTest, boundShortcutsReachTheirActionsAndFollowTheSettings) {
    ASSERT_TRUE(portal.start());
    // Both settings are stored before the binder exists, so its first bind includes both
    // shortcuts.
    defaults.set("GlobalShortcut", "Ctrl+Alt+Space");
    defaults.set("QuickTaskShortcut", "Meta+Shift+F5");
    makeBinder();
    ASSERT_TRUE(waitUntil([&] { return portal.bindCalls().size() == 1; }));
    EXPECT_EQ(portal.sessions().size(), 1) << "both shortcuts in one session";
    // Shows the conversion to portal trigger text: "Ctrl+Alt+Space" becomes "CTRL+ALT+space", and
    // "Meta+Shift+F5" becomes "SHIFT+LOGO+F5", with Meta named LOGO and placed after SHIFT.
    EXPECT_EQ(portal.bindCalls().constFirst(),
              (QStringList{"GlobalShortcut=CTRL+ALT+space (Show or hide the Tarvo panel)",
                           "QuickTaskShortcut=SHIFT+LOGO+F5 (Add a task with Tarvo)"}));

    portal.activate("QuickTaskShortcut");
    ASSERT_TRUE(waitUntil([&] { return quick == 1; }));
    EXPECT_EQ(panel, 0);

    // A changed setting binds anew in a fresh session; the old one is closed and its keys ignored.
    const QString first = portal.sessions().constFirst();
    // The emptied QuickTaskShortcut is left out of the second bind, which then lists only
    // GlobalShortcut.
    defaults.set("GlobalShortcut", "Ctrl+K");
    defaults.set("QuickTaskShortcut", "");
    ASSERT_TRUE(waitUntil([&] { return portal.bindCalls().size() == 2; }));
    EXPECT_EQ(portal.bindCalls().constLast(),
              QStringList{"GlobalShortcut=CTRL+k (Show or hide the Tarvo panel)"});
    EXPECT_EQ(portal.closed(), QStringList{first});
    // Of these three, only the last is in the current session and bound: the first uses the closed
    // session, and QuickTaskShortcut is no longer bound.
    portal.activate("GlobalShortcut", first);
    portal.activate("QuickTaskShortcut");
    portal.activate("GlobalShortcut");
    ASSERT_TRUE(waitUntil([&] { return panel == 1; }));
    // The ignored activations leave no mark, and the one bound shortcut cannot tell them apart
    // from the last: a moment more shows they did nothing.
    QTest::qWait(100);
    EXPECT_EQ(panel, 1);
    EXPECT_EQ(quick, 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join('\n').toStdString();
}

TEST_F(PortalTest, aRefusalIsReportedInWordsAndLeavesTheShortcutUnbound) {
    ASSERT_TRUE(portal.start());
    defaults.set("QuickTaskShortcut", "Ctrl+Alt+T");
    makeBinder();
    // Code 1 must be reported as "cancelled" and code 2 as "refused".
    for (const auto& [code, reason] : {std::pair{1u, "cancelled"}, std::pair{2u, "refused"}}) {
        // Cleared each pass, so the wait below sees only this pass's report.
        reported.clear();
        portal.refuseWith = code;
        // Each pass stores a value that differs from the one before. The test relies on that
        // change to draw a fresh bind and its report.
        defaults.set("QuickTaskShortcut", code == 1 ? "Ctrl+Alt+N" : "Ctrl+Alt+M");
        ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); })) << code;
        ASSERT_EQ(reported.size(), 1);
        // The report names the shortcut in the settings' own form ("Ctrl+Alt+…"), not the portal's
        // trigger text, and includes the reason.
        EXPECT_TRUE(reported[0].contains("Ctrl+Alt+") && reported[0].contains(reason))
            << reported[0].toStdString();
        portal.activate("QuickTaskShortcut");
        // An ignored activation leaves no mark: a moment shows it did nothing.
        QTest::qWait(100);
        EXPECT_EQ(quick, 0) << code;
    }
}

} // namespace
