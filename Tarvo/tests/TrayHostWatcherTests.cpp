// SPDX-License-Identifier: GPL-3.0-or-later
// Following the tray host on the test bus, with a StatusNotifierWatcher of our own that comes
// and goes as a tray (waybar, a desktop's panel) does at login and on restarts.
#include <Tarvo/StatusItem/TrayHostWatcher.h>

#include <WaitUntil.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using tarvo::app::TrayHostWatcher;

namespace {

const QString watcherPath = "/StatusNotifierWatcher";
const QString watcherInterface = "org.kde.StatusNotifierWatcher";

// The watcher service with its one property and its host signals, on a connection and a thread
// of its own, as the real one is another process.
class FakeStatusNotifierWatcher : public QDBusVirtualObject {
public:
    FakeStatusNotifierWatcher() {
        m_thread.start();
        moveToThread(&m_thread);
    }
    ~FakeStatusNotifierWatcher() override {
        stop();
        QDBusConnection::disconnectFromBus(m_connection.name());
        m_thread.quit();
        m_thread.wait();
    }

    bool start(bool withHost) {
        hostRegistered = withHost;
        return m_connection.registerVirtualObject(watcherPath, this) &&
               m_connection.registerService(TrayHostWatcher::watcherService);
    }
    void stop() {
        m_connection.unregisterService(TrayHostWatcher::watcherService);
        m_connection.unregisterObject(watcherPath);
    }
    void setHost(bool registered) {
        hostRegistered = registered;
        m_connection.send(QDBusMessage::createSignal(
            watcherPath, watcherInterface,
            registered ? "StatusNotifierHostRegistered" : "StatusNotifierHostUnregistered"));
    }

    std::atomic<bool> hostRegistered = false;
    // The questions answered so far.
    std::atomic<int> answered = 0;

    QString introspect(const QString&) const override {
        return "<interface name=\"org.kde.StatusNotifierWatcher\">"
               "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
               "<signal name=\"StatusNotifierHostRegistered\"/>"
               "<signal name=\"StatusNotifierHostUnregistered\"/></interface>";
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.member() != "Get" ||
            message.arguments().value(1) != "IsStatusNotifierHostRegistered")
            return false;
        m_connection.send(
            message.createReply(QVariant::fromValue(QDBusVariant(bool(hostRegistered)))));
        ++answered;
        return true;
    }

private:
    QThread m_thread;
    QDBusConnection m_connection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-status-notifier-watcher");
};

TEST(TrayHostWatcher, FollowsTheHostAsTheWatcherAndItsHostsComeAndGo) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
    TrayHostWatcher watcher;
    EXPECT_FALSE(watcher.checkNow()) << "no watcher on the bus yet";

    FakeStatusNotifierWatcher fake;
    // A watcher without a host (waybar's tray module not yet loaded) is no tray.
    ASSERT_TRUE(fake.start(false));
    ASSERT_WAIT_UNTIL(fake.answered > 0, 3000);
    // The watcher asked and was answered; a round trip through the bus gives the answer time to
    // arrive (the watcher shows no sign of having read it).
    QDBusConnection::sessionBus().interface()->isServiceRegistered(TrayHostWatcher::watcherService);
    QCoreApplication::processEvents();
    EXPECT_FALSE(watcher.hasHost());

    fake.setHost(true);
    EXPECT_TRUE(waitUntil([&] { return watcher.hasHost(); }, 3000));
    fake.setHost(false);
    EXPECT_TRUE(waitUntil([&] { return !watcher.hasHost(); }, 3000));

    // The tray program quits and starts again with its host.
    fake.setHost(true);
    ASSERT_TRUE(waitUntil([&] { return watcher.hasHost(); }, 3000));
    QSignalSpy changes(&watcher, &TrayHostWatcher::hostChanged);
    fake.stop();
    EXPECT_TRUE(waitUntil([&] { return !watcher.hasHost(); }, 3000));
    ASSERT_TRUE(fake.start(true));
    EXPECT_TRUE(waitUntil([&] { return watcher.hasHost(); }, 3000));
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(watcher.checkNow());
}

} // namespace
