// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreChoice.h"

#include "Tarvo/App/Defaults.h"
#include "Tarvo/TaskList/Translations.h"

#include <TarvoKit/EventStore/Eds/EdsLoader.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvo::app {
namespace {

// Holds the canonical `--folder` path of this run, empty until takeFolderOption finds one;
// localFolder reads it before the setting.
std::optional<QString>& folderOption() {
    static std::optional<QString> value;
    return value;
}

// Holds this run's backend name, set by takeStoreOption or useLocalForThisRun; backend() prefers
// it over the setting.
std::optional<QString>& storeOverride() {
    static std::optional<QString> value;
    return value;
}

// An exact, case-sensitive match; an empty name fails, so a bare `--store` at the end of the
// arguments is rejected.
bool isBackendName(const QString& name) {
    return name == QLatin1String(StoreChoice::local) || name == QLatin1String(StoreChoice::eds);
}

void useLocalStore(LocalEventStore::Watching watching = LocalEventStore::Watching::folders) {
    // Each call of the factory makes a new LocalEventStore and reads localFolder() at that moment,
    // not when the factory is installed.
    CalendarIO::setDefaultEventStoreFactory([watching] {
        return std::make_shared<LocalEventStore>(StoreChoice::localFolder(), watching);
    });
}

void useStore(std::shared_ptr<EventStore> store) {
    // Unlike useLocalStore, every call of this factory hands out the same store.
    CalendarIO::setDefaultEventStoreFactory([store] { return store; });
}

} // namespace

bool StoreChoice::takeStoreOption(int& argc, char** argv, QString* error) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // Arguments after `--` are left alone, even when they look like `--store`.
        if (std::strcmp(argument, "--") == 0)
            break;
        int used = 0;
        QString name;
        if (std::strcmp(argument, "--store") == 0) {
            used = 2;
            // With `--store` as the last argument the name stays empty and fails the check below.
            name = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        } else if (std::strncmp(argument, "--store=", 8) == 0) {
            used = 1;
            name = QString::fromLocal8Bit(argument + 8);
        } else {
            continue;
        }
        if (!isBackendName(name)) {
            *error = translateBeforeStart(
                "StoreChoice",
                QT_TRANSLATE_NOOP("StoreChoice",
                                  "--store takes \"local\" (the tasks on this computer) or "
                                  "\"eds\" (the desktop's task store, Evolution Data Server)"));
            return false;
        }
        // When the switch appears more than once, the last valid one wins.
        storeOverride() = name;
        // Shifts the rest down over the used slots, including argv[argc], which the C++ standard
        // makes a null pointer. For example, with argc 4 and "tarvo --store eds x", i 1 and used
        // 2: argv[1] becomes "x", argv[2] becomes the null pointer, and argc becomes 2.
        for (int j = i; j + used <= argc; ++j)
            argv[j] = argv[j + used];
        argc -= used;
        // Looks at slot i again, which now holds the argument that followed the switch.
        --i;
    }
    return true;
}

bool StoreChoice::takeFolderOption(int& argc, char** argv, QString* error) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            break;
        int used = 0;
        QString path;
        if (std::strcmp(argument, "--folder") == 0) {
            used = 2;
            path = i + 1 < argc ? QFile::decodeName(argv[i + 1]) : QString();
        } else if (std::strncmp(argument, "--folder=", 9) == 0) {
            used = 1;
            path = QFile::decodeName(argument + 9);
        } else {
            continue;
        }
        const QFileInfo folder(path);
        // A path that does not exist is not a directory either, so both cases end here.
        if (path.isEmpty() || !folder.isDir()) {
            *error = path.isEmpty()
                         ? translateBeforeStart(
                               "StoreChoice",
                               QT_TRANSLATE_NOOP("StoreChoice",
                                                 "--folder needs the path of a task folder"))
                         : translateBeforeStart(
                               "StoreChoice",
                               QT_TRANSLATE_NOOP("StoreChoice", "--folder: \"%1\" is not a folder"))
                               .arg(path);
            return false;
        }
        // Resolves symbolic links and "." or "..", so different spellings of one folder give the
        // same mirror file name.
        folderOption() = folder.canonicalFilePath();
        for (int j = i; j + used <= argc; ++j)
            argv[j] = argv[j + used];
        argc -= used;
        --i;
    }
    return true;
}

std::optional<QString> StoreChoice::folderOverride() {
    return folderOption();
}

QString StoreChoice::localFolder() {
    if (folderOption())
        return *folderOption();
    // A blank setting means the default location; cleanPath only tidies the text and resolves no
    // links.
    const QString setting = brax::UserDefaults::standard().string(kReminderFolder).trimmed();
    return setting.isEmpty() ? LocalEventStore::defaultLocation() : QDir::cleanPath(setting);
}

std::optional<QString> StoreChoice::override() {
    return storeOverride();
}

QString StoreChoice::backend() {
    if (storeOverride())
        return *storeOverride();
    const QString setting = brax::UserDefaults::standard().string(kEventStoreBackend).trimmed();
    // An unknown setting falls back to local without an error, unlike an unknown `--store`.
    return isBackendName(setting) ? setting : QString::fromLatin1(local);
}

QString StoreChoice::mirrorFilePath(const QString& backend) {
    QString name = backend == QLatin1String(eds) ? QStringLiteral("Tarvo-eds.sqlite")
                                                 : QStringLiteral("Tarvo.sqlite");
    // Another folder keeps its own flags, colours and list order.
    const QString folder = localFolder();
    // Only a local store outside the default location gets a name of its own; EDS and the default
    // folder keep their fixed names.
    if (backend != QLatin1String(eds) && folder != LocalEventStore::defaultLocation()) {
        // The first 12 hex digits of the SHA-1 of the folder's encoded path, so the same folder
        // always maps to the same database.
        const QByteArray hash =
            QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha1)
                .toHex()
                .left(12);
        name = QStringLiteral("Tarvo-folder-%1.sqlite").arg(QString::fromLatin1(hash));
    }
    return brax::PersistentContainer::defaultDirectory() + u'/' + name;
}

void StoreChoice::install(LocalEventStore::Watching watching) {
    // Any backend other than "eds" installs the local store.
    if (backend() != QLatin1String(eds)) {
        useLocalStore(watching);
        return;
    }
    EdsConnection eds = openEdsEventStore();
    // The message for the user puts EDS's reason in front of the hint to run with `--store local`.
    if (!eds.authorized) {
        throw std::runtime_error(
            QCoreApplication::translate(
                "StoreChoice", "%1. Run with --store local for the tasks on this computer.")
                .arg(eds.unreachable)
                .toStdString());
    }
    useStore(std::move(eds.store));
}

std::optional<QString> StoreChoice::tryInstall() {
    if (backend() != QLatin1String(eds)) {
        useLocalStore();
        return std::nullopt;
    }
    EdsConnection eds;
    // Here an exception from openEdsEventStore becomes the reason, while install lets it pass to
    // its caller.
    try {
        eds = openEdsEventStore();
    } catch (const std::exception& error) {
        eds.unreachable = QString::fromUtf8(error.what());
    }
    // When access fails, nothing is installed, and the previous default factory stays as it was.
    if (!eds.authorized)
        return eds.unreachable;
    useStore(std::move(eds.store));
    return std::nullopt;
}

void StoreChoice::useLocalForThisRun() {
    // The override is set first, so later calls of backend() and mirrorFilePath report local.
    storeOverride() = QString::fromLatin1(local);
    useLocalStore();
}

std::optional<QStringList> StoreChoice::takeRunOptions(int& argc, char** argv) {
    QString error;
    // The store switch is taken first; if it fails, the folder switch is not parsed. The error
    // goes to stderr with the program's name in front.
    if (!takeStoreOption(argc, argv, &error) || !takeFolderOption(argc, argv, &error)) {
        std::fprintf(stderr, "tarvo: %s\n", qPrintable(error));
        return std::nullopt;
    }
    QStringList arguments;
    // Keeps only what is left after the program's name, decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace tarvo::app
