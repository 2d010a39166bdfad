// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupCommands.h"

#include "Tarvo/App/InstanceAddress.h"
#include "TaskBackups.h"

#include <BraxCore/BackupArchives.h>
#include <BraxCore/Clock.h>
#include <BraxCore/Dispatch.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace tarvo::app {
namespace {

// Used as the bus name both to check whether Tarvo is running and to ask it to quit.
constexpr const char* applicationId = "org.tarvo.Tarvo";

// The C locale gives the same separators whatever the user's locale. For example, 1536 bytes
// prints as "1.5 KB".
QString sizeText(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Gets the message of an exception carried from the background thread.
QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Flushed at once so the text appears before the process exits or waits.
void print(const QString& text, FILE* stream) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

bool BackupCommands::handles(const QString& command) {
    return command == u"backup" || command == u"backups" || command == u"restore";
}

QString BackupCommands::usage() {
    return QCoreApplication::translate(
        "BackupCommands",
        "  tarvo backup [FOLDER]            writes a backup of the tasks (the reminders folder\n"
        "                                   and the database) into FOLDER, or into the backups\n"
        "                                   folder, and prints its path\n"
        "  tarvo backups                    lists the backups folder's archives with their\n"
        "                                   dates and sizes\n"
        "  tarvo restore ARCHIVE [--quit]   replaces the tasks with a backup after checking it;\n"
        "                                   the replaced files are kept for undoing it. Tarvo\n"
        "                                   must not run: --quit asks it to quit first\n");
}

// Makes relative paths absolute in the caller's folder before the arguments reach the running
// application, whose working folder may differ. Empty arguments and those starting with '-' are
// left as they are, and only backup and restore are touched.
QStringList BackupCommands::resolvePaths(const QStringList& arguments) {
    QStringList resolved = arguments;
    const QString command = arguments.value(0);
    if (command != u"backup" && command != u"restore")
        return resolved;
    for (int i = 1; i < resolved.size(); ++i) {
        if (!resolved[i].startsWith(u'-') && !resolved[i].isEmpty())
            resolved[i] = QFileInfo(resolved[i]).absoluteFilePath();
    }
    return resolved;
}

// Every path ends in exactly one call of done. Usage errors give status 2, failures 1, success 0.
void BackupCommands::run(const QStringList& arguments, CalendarIO* engine,
                         std::function<void()> save, Done done) {
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    const auto usageError = [&done](const QString& message) {
        done(2, {},
             QStringLiteral("tarvo: %1\n%2\n")
                 .arg(message,
                      QCoreApplication::translate("BackupCommands", "Try 'tarvo --help'.")));
    };

    if (command == u"backups") {
        if (!rest.isEmpty())
            return usageError(
                QCoreApplication::translate("BackupCommands", "'backups' takes no arguments"));
        const QString folder = taskBackups::defaultFolder();
        const auto found = brax::BackupArchives::backups(folder);
        QString text =
            found.empty()
                ? QCoreApplication::translate("BackupCommands", "No backups in %1\n").arg(folder)
                : QCoreApplication::translate("BackupCommands", "Backups in %1:\n").arg(folder);
        // Each line holds the date, the size right-justified to 9 characters, and the file name.
        for (const brax::BackupFile& file : found) {
            text +=
                QStringLiteral("  %1  %2  %3\n")
                    .arg(file.created.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                         sizeText(file.size).rightJustified(9), QFileInfo(file.path).fileName());
        }
        // Answered from the event loop, as every other command is.
        return brax::dispatchMain([done, text] { done(0, text, {}); });
    }
    // Restoring needs the application stopped, so in the running copy it is always refused;
    // restoreFromTerminal does it instead.
    if (command == u"restore") {
        return done(1, {},
                    QCoreApplication::translate(
                        "BackupCommands", "tarvo: the running application cannot restore its own "
                                          "tasks; quit it first\n"));
    }

    // Rejects two folders, or an option such as "-x" in place of a folder.
    if (rest.size() > 1 || (!rest.isEmpty() && rest[0].startsWith(u'-')))
        return usageError(
            QCoreApplication::translate("BackupCommands", "'backup' takes one folder at most"));
    const bool toDefaultFolder = rest.isEmpty();
    const QString folder = toDefaultFolder ? taskBackups::defaultFolder() : rest[0];
    // Only the default folder is created here, as a private folder; a folder the user names is
    // used as it stands.
    if (toDefaultFolder)
        brax::BackupArchives::makePrivateFolder(folder);
    // Saving first puts pending edits into the archive. If saving fails, no archive is written.
    try {
        if (save)
            save();
    } catch (const std::exception& error) {
        return done(1, {},
                    QCoreApplication::translate(
                        "BackupCommands", "tarvo: could not save the tasks before the backup: %1\n")
                        .arg(QString::fromUtf8(error.what())));
    }
    // Read on the main thread and captured by value, so the background task touches neither the
    // engine nor the user defaults.
    const auto folders = taskBackups::folders(taskBackups::remindersFolder(engine));
    const int keep = taskBackups::backupsToKeep(brax::UserDefaults::standard());
    // The archive is written on a background thread; the answer comes back on the main one.
    brax::dispatchGlobal([folder, folders, toDefaultFolder, keep, done] {
        auto& manager = brax::BackupArchives::shared();
        manager.setFilenamePrefix(QString::fromLatin1(taskBackups::filenamePrefix));
        QString archive;
        std::exception_ptr error;
        try {
            archive = manager.backupNow(taskBackups::storeFilePath(), folder, folders);
            if (toDefaultFolder)
                brax::BackupArchives::pruneBackups(
                    folder, QString::fromLatin1(taskBackups::filenamePrefix), keep);
        } catch (...) {
            error = std::current_exception();
        }
        brax::dispatchMain([archive, error, done] {
            if (error)
                done(1, {}, QStringLiteral("tarvo: %1\n").arg(errorText(error)));
            else
                done(0, archive + u'\n', {});
        });
    });
}

// The steps run in order, each able to stop with nothing changed: parse, verify the archive, make
// sure Tarvo is not running (quitting it if asked), take the store lock, and restore. Returns 2
// for usage, 1 for failure, 0 for success.
int BackupCommands::restoreFromTerminal(const QStringList& arguments) {
    QStringList rest = arguments;
    // --quit may come anywhere. For example, "a.zip --quit" leaves rest as [a.zip] and sets
    // quitFirst.
    const bool quitFirst = rest.removeAll(QStringLiteral("--quit")) > 0;
    if (rest.size() != 1 || rest[0].startsWith(u'-')) {
        print(QCoreApplication::translate(
                  "BackupCommands", "tarvo: 'restore' takes one archive (and --quit)\nTry 'tarvo "
                                    "--help'.\n"),
              stderr);
        return 2;
    }
    const QString archive = QFileInfo(rest[0]).absoluteFilePath();
    const QString appId = QString::fromLatin1(applicationId);

    // Checked before anything else happens, the running application included.
    try {
        brax::BackupArchives::verifyArchive(archive);
    } catch (const std::exception& error) {
        print(QCoreApplication::translate("BackupCommands", "tarvo: %1\nNothing was changed.\n")
                  .arg(QString::fromUtf8(error.what())),
              stderr);
        return 1;
    }

    if (InstanceAddress::isRunning(appId)) {
        if (!quitFirst) {
            print(QCoreApplication::translate(
                      "BackupCommands", "tarvo: Tarvo is running and holds the tasks open; quit it "
                                        "first, or run 'tarvo restore ARCHIVE --quit'\n"),
                  stderr);
            return 1;
        }
        // The Quit call blocks for up to 30 s; then the loop polls every 100 ms for up to 30 s
        // more until the name is gone.
        auto call = QDBusMessage::createMethodCall(appId, InstanceAddress::objectPath(),
                                                   InstanceAddress::interfaceName(appId),
                                                   QStringLiteral("Quit"));
        QDBusConnection::sessionBus().call(call, QDBus::Block, 30000);
        QDeadlineTimer deadline(30000);
        while (InstanceAddress::isRunning(appId) && !deadline.hasExpired())
            QThread::msleep(100);
        if (InstanceAddress::isRunning(appId)) {
            print(QCoreApplication::translate("BackupCommands",
                                              "tarvo: Tarvo did not quit; nothing was changed\n"),
                  stderr);
            return 1;
        }
    }

    // Owned like the mirror is owned by whoever opens it, so that no command opens it meanwhile.
    const QString storeFile = taskBackups::storeFilePath();
    // The folder must exist before the lock file beside the store can be created in it.
    brax::BackupArchives::makePrivateFolder(QFileInfo(storeFile).absolutePath());
    const int lock = ::open(QFile::encodeName(storeFile + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Closing the descriptor on every return releases the flock.
    auto unlock = qScopeGuard([lock] {
        if (lock >= 0)
            ::close(lock);
    });
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        print(QCoreApplication::translate(
                  "BackupCommands", "tarvo: another Tarvo process is using the tasks; nothing was "
                                    "changed, try again when it has finished\n"),
              stderr);
        return 1;
    }

    // The folder for the replaced files is named from the current time.
    const QString replaced = taskBackups::replacedFolder(brax::Clock::now());
    try {
        // No engine is passed, since nothing is open in this process.
        brax::BackupArchives::shared().restore(
            archive, storeFile, taskBackups::folders(taskBackups::remindersFolder(nullptr)),
            replaced);
    } catch (const std::exception& error) {
        print(QStringLiteral("tarvo: %1\n").arg(QString::fromUtf8(error.what())), stderr);
        return 1;
    }
    print(QCoreApplication::translate(
              "BackupCommands", "Restored %1\nThe replaced files are in %2; move them back to undo "
                                "the restore.\n")
              .arg(archive, replaced),
          stdout);
    return 0;
}

} // namespace tarvo::app
