// SPDX-License-Identifier: GPL-3.0-or-later
#include <TarvoLauncher/Launcher.h>

#include <WaitUntil.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvo::launcher;

// The cases pin the rules: every occurrence goes, so "org.Launcher.TarvoLauncher" leaves two dots
// side by side; lowercase "launcher" stays; "Launcher" alone becomes empty.
TEST(Launcher, DerivesTheApplicationIdByRemovingEveryLauncher) {
    const std::pair<const char*, const char*> cases[] = {
        {"org.tarvo.TarvoLauncher", "org.tarvo.Tarvo"},
        {"org.Launcher.TarvoLauncher", "org..Tarvo"},
        {"org.tarvo.Tarvolauncher", "org.tarvo.Tarvolauncher"},
        {"Launcher", ""},
    };
    for (const auto& [launcher, app] : cases)
        EXPECT_EQ(mainApplicationId(QString::fromLatin1(launcher)), QString::fromLatin1(app))
            << launcher;
}

// Before bin/tarvo exists, no candidate matches, so the path is empty and the launch answers
// false. The file in bin/ must then be found through the candidate fixed at build time.
TEST(Launcher, FindsTheInstalledApplicationOnlyWhenItIsThere) {
    // An installation's layout: the launcher in libexec/tarvo/, the program in bin/.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("libexec/tarvo") && QDir(dir.path()).mkpath("bin"));
    const QString launcher = dir.filePath("libexec/tarvo/tarvo-launcher");
    EXPECT_TRUE(applicationPath(launcher).isEmpty());
    EXPECT_FALSE(launchUnlessRunning("org.tarvo.TestLauncher", launcher));

    QFile program(dir.filePath("bin/tarvo"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    // Owner read and execute are enough for QFileInfo::isExecutable, which applicationPath
    // requires.
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(applicationPath(launcher), QFileInfo(program).canonicalFilePath());
}

// "org.tarvo.ProbeLauncher" maps to "org.tarvo.Probe". While that name is registered on the bus
// the launch is refused. Once it is released, the script named "tarvo" beside the launcher path is
// started.
TEST(Launcher, StartsNothingWhileTheApplicationRuns) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    ASSERT_TRUE(bus.registerService("org.tarvo.Probe"));
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    QFile program(dir.filePath("tarvo"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The script only creates the marker file, so the marker's existence proves the program ran.
    program.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(launchUnlessRunning("org.tarvo.ProbeLauncher", dir.filePath("tarvo-launcher")));
    bus.unregisterService("org.tarvo.Probe");
    EXPECT_TRUE(launchUnlessRunning("org.tarvo.ProbeLauncher", dir.filePath("tarvo-launcher")));
    // Waits, because the detached process runs on its own after startDetached returns.
    EXPECT_WAIT_UNTIL(QFile::exists(marker));
}
