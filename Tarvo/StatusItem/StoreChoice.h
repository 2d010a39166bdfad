// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tarvo::app {

// Which event store Tarvo works on: the folder on this computer ("local", the default) or the
// desktop's shared task store, Evolution Data Server ("eds"). The setting kEventStoreBackend
// chooses it; the switch `--store local|eds` of the tarvo program overrides it for one run. Each
// backend has a mirror database of its own, so that flags, colours and list order of one are
// never mixed into the other, and switching hides or loses nothing.
class StoreChoice {
public:
    static constexpr const char* local = "local";
    static constexpr const char* eds = "eds";

    // Takes this run's `--store` and `--folder` out of the program's arguments and returns the
    // others, after the program's name. Nothing, with the reason on stderr, on a usage error.
    static std::optional<QStringList> takeRunOptions(int& argc, char** argv);
    // The `--folder` given for this run, if any.
    static std::optional<QString> folderOverride();
    // The folder of the local store: `--folder`, else the setting "ReminderFolder", else the
    // application's own folder.
    static QString localFolder();

    // The `--store` given for this run, if any.
    static std::optional<QString> override();

    // The backend of this run: the switch, else the setting, else "local".
    static QString backend();
    // The mirror database of `backend` (the local store's keeps the container's default name).
    static QString mirrorFilePath(const QString& backend);

    // Makes the event store of the chosen backend the shared engine's; the local store watches
    // its folders as `watching` says. Throws std::runtime_error with a message for the user when
    // EDS is chosen and cannot be reached.
    static void install(LocalEventStore::Watching watching = LocalEventStore::Watching::folders);
    // The same without throwing: nothing once the store is installed, else why EDS cannot be
    // used (nothing is installed then).
    static std::optional<QString> tryInstall();
    // Works on the store on this computer for the rest of this run, whatever was chosen.
    static void useLocalForThisRun();

    // The same as install for the tray application: when EDS cannot be reached, the user is
    // told why once and offered the store on this computer for this run. False when the user
    // chose to quit. (With the tray application's widgets: not in the command line's library.)
    static bool installForApplication(QWidget* parent = nullptr);

private:
    // Takes `--store NAME` or `--store=NAME` out of the program's arguments and keeps it as the
    // choice for this run. False, with a message in `error`, when the switch has no valid name.
    static bool takeStoreOption(int& argc, char** argv, QString* error);
    // Takes `--folder PATH` or `--folder=PATH` out of the program's arguments: the local store
    // works on that folder for this run. False, with a message in `error`, when PATH is missing
    // or not a folder.
    static bool takeFolderOption(int& argc, char** argv, QString* error);
};

} // namespace tarvo::app
