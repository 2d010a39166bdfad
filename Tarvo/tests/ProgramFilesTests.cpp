// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tray program finds the tarvo program's folder (and with it the launcher and the
// manual), in the build tree and in an installation; the login item that starts the launcher.
#include "Tarvo/App/LoginItem.h"
#include "Tarvo/App/ProgramFiles.h"

#include <QProcess>
#include <QStandardPaths>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using tarvo::app::ProgramFiles;

void makeProgram(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ProgramFiles, FindsTheCommandFolderBesideOrFromLibexec) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString build = root.filePath("build/Tarvo");
    makeProgram(build + "/tarvo");
    makeProgram(build + "/tarvo-tray");
    EXPECT_EQ(ProgramFiles::commandFolderFrom(build), build);

    const QString prefix = root.filePath("usr");
    makeProgram(prefix + "/bin/tarvo");
    makeProgram(prefix + "/libexec/tarvo/tarvo-tray");
    EXPECT_EQ(ProgramFiles::commandFolderFrom(prefix + "/libexec/tarvo"), prefix + "/bin");
    EXPECT_EQ(ProgramFiles::installedProgramFolderFrom(prefix + "/bin"), prefix + "/libexec/tarvo");
}

// The autostart entry is valid for an awkward path, runs that path, and names it in TryExec so
// that it does nothing once the launcher is removed.
TEST(LoginItem, WritesAValidEntryThatTriesTheLauncherFirst) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString launcher = config.filePath(R"(my "apps"/$HOME\tarvo-launcher)");
    const tarvo::app::LoginItem item(QStringLiteral("org.tarvo.TarvoLauncher"), launcher);
    ASSERT_TRUE(item.setEnabled(true));
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(item.entryPath(), config.filePath("autostart/org.tarvo.TarvoLauncher.desktop"));

    QFile entry(item.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // Backslashes doubled once for TryExec, twice for Exec (quoting, then the value's escapes).
    const QString folder = config.path();
    EXPECT_TRUE(
        text.contains(R"(TryExec=%1/my "apps"/$HOME\\tarvo-launcher)"_L1.arg(folder) + u'\n'))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        R"(Exec="%1/my \\"apps\\"/\\$HOME\\\\tarvo-launcher")"_L1.arg(folder) + u'\n'))
        << text.toStdString();

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {item.entryPath()});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
    ASSERT_TRUE(item.setEnabled(false));
    EXPECT_FALSE(item.isEnabled());
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
