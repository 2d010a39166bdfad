// The tarvo program as a user runs it: a real process on a private session bus, with its own
// temporary XDG folders.
#include <TempHome.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString program = QStringLiteral(TARVO_PROGRAM);

QProcessEnvironment environment(const TempHome& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.dataHome());
    env.insert("XDG_CONFIG_HOME", home.configHome());
    env.insert("XDG_CACHE_HOME", home.path() + "/cache");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    return env;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(25);
    }
    return true;
}

bool applicationIsRegistered() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.tarvo.Tarvo");
}

struct Result {
    int status = -1;
    QString output;
    QString errors;
};

Result runTarvo(const TempHome& home, const QStringList& arguments, int timeout = 60000) {
    QProcess process;
    process.setProcessEnvironment(environment(home));
    process.start(program, arguments);
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_FALSE(applicationIsRegistered()) << "a copy of tarvo runs on this bus already";
    }

    TempHome home;
};

} // namespace

TEST_F(ProcessTest, ASecondCopyHandsOverAndExitsAndTheFirstQuitsOnSigterm) {
    QProcess first;
    first.setProcessEnvironment(environment(home));
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitFor(applicationIsRegistered)) << "the first copy never registered";
    ASSERT_TRUE(waitFor([&] {
        return QFileInfo::exists(home.dataHome() + "/tarvo/Tarvo/Tarvo.sqlite");
    })) << "the first copy did not open its database";

    const Result second = runTarvo(home, {}, 20000);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(applicationIsRegistered());
}

TEST_F(ProcessTest, WithoutADisplayItSaysSoInOneLine) {
    QProcess process;
    QProcessEnvironment env = environment(home);
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(program, {});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(errors.contains("no graphical display")) << errors.toStdString();
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
}
