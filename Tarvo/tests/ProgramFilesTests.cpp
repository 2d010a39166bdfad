// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tray program finds the tarvo program's folder (and with it the launcher and the
// manual), in the build tree and in an installation.
#include "Tarvo/App/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
}

} // namespace
