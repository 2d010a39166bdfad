// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/ApplicationBus.h"

#include <BraxCore/NotificationCenter.h>
#include <BraxCore/UserDefaults.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brax {
class ManagedObjectContext;
}

namespace tarvo::app {

class AppStore;
class AutomaticBackups;
class ClockWatcher;
class MemoryRelease;
class ReminderScheduler;
class ServiceProvider;
class StatusItemController;
class SyncScheduler;
struct PanelInvitation;
class UserNotificationCenter;
namespace preferences {
class PreferencesWindowController;
}

// The application's delegate: owns the mirror database for the whole run, starts the sync engine
// in a fixed order, registers the default settings, applies launch at login, saves on quit and
// answers the application-wide actions.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    enum class TerminateReply { terminateNow, terminateCancel };

    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running application (null before one exists).
    static AppDelegate* instance();

    // Start-up, in the application's fixed order; the rest follows on a background queue and
    // back on the main queue.
    void applicationDidFinishLaunching();
    void applicationWillResignActive();
    TerminateReply applicationShouldTerminate();
    void applicationWillTerminate();

    // Saves the shared context; errors are presented to the user.
    void saveAction();
    // Runs save-before-quit and quits when it answers terminate-now.
    void requestQuit();

    void activate();
    void togglePanel();
    void toggleQuickTaskPanel();
    // Makes a task of text selected in another application; held until start-up has finished.
    void addTaskFromText(const QString& text);
    // Runs a command of the command line in this process (handed over by `tarvo COMMAND`).
    void runCommand(const QStringList& arguments, ApplicationBus::CommandDone done);

    // Opens the preferences window (made on first use), keeping the pane last shown.
    void openPreferences();
    void openHelp(const QString& topic);

    // The mirror database, opened by the background start-up; null until then.
    AppStore* store() const;
    // Its context; null until the store is open.
    brax::ManagedObjectContext* managedContext() const;

    StatusItemController* statusItemController();
    // Due-time reminders; null until start-up has finished.
    ReminderScheduler* reminderScheduler() const { return m_reminderScheduler.get(); }
    // Syncs the CalDAV accounts of the folder on this computer (null on the desktop's store and
    // before start-up has finished).
    SyncScheduler* syncScheduler() const { return m_syncScheduler.get(); }
    // The desktop's notifications (the freedesktop service).
    UserNotificationCenter& notificationCenter();

    // Counts a start-up towards the rating prompt (after the first forced refresh).
    void countLaunch();

    // Shows an error to the user; answers true when the error was dealt with (recovered).
    std::function<bool(const QString& message)> presentError;
    // Asks "Could not save changes while quitting. Quit anyway?"; answers true for "Quit anyway".
    std::function<bool()> confirmQuitAfterFailedSave;
    // Shows the rating invitation (in the main panel).
    std::function<void()> requestReview;
    // The rating invitation: a bar in the main panel, which blocks nothing and never stands
    // alone on screen.
    PanelInvitation ratingInvitation();
    // Enables or disables the login item; answers false on failure.
    std::function<bool(bool enabled)> setLoginItemEnabled;
    // Opens an address with the desktop; answers false when nothing could open it.
    std::function<bool(const QUrl& url)> openUrlHandler;

signals:
    // Start-up has finished (the first refresh is done or access is missing).
    void launchFinished();

private:
    // The background start-up's state, shared with the thread that runs it: a delegate that goes
    // away first tells it to stop waiting for the database and waits until it has.
    struct StartUp;
    void openUrl(const QString& address);
    static void backgroundStartUp(QPointer<AppDelegate> self, StartUp& startUp);
    // Stops the background start-up's wait for the database and waits until it has returned.
    void endStartUp();
    void showStoreConnectionLost(const QString& message);
    void finishLaunching();
    // Start-up is over: the icon is shown, texts held meanwhile become tasks, reminders start
    // a moment later.
    void launched();
    void startReminders();
    void startAccountSync();
    void accountSyncFinished();
    // Opens the main panel (on a task when one is named).
    void openTask(const QString& reminderId);
    void launchAtLoginChanged(bool enabled);
    void storeFailedToLoad(const QString& message);
    // Another process has held the database for the whole wait: this copy says so and quits.
    void storeInUse(const QString& message);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::shared_ptr<StartUp> m_startUp;
    std::unique_ptr<AppStore> m_store;
    // Commands handed over before the database was open; run once it is.
    std::vector<std::pair<QStringList, ApplicationBus::CommandDone>> m_waitingCommands;
    // Why the database could not be opened; commands answer with it.
    QString m_storeError;
    std::unique_ptr<StatusItemController> m_statusItemController;
    std::unique_ptr<UserNotificationCenter> m_notificationCenter;
    std::unique_ptr<ServiceProvider> m_serviceProvider;
    std::unique_ptr<ReminderScheduler> m_reminderScheduler;
    std::unique_ptr<SyncScheduler> m_syncScheduler;
    // The last sync error told for each account, so that each is told once.
    QHash<QString, QString> m_toldSyncErrors;
    std::unique_ptr<ClockWatcher> m_clockWatcher;
    // Texts for new tasks that arrived before start-up finished.
    QStringList m_pendingTaskTexts;
    std::unique_ptr<preferences::PreferencesWindowController> m_preferencesWindowController;
    std::unique_ptr<AutomaticBackups> m_automaticBackups;
    brax::UserDefaults::Token m_launchAtLoginObserver = 0;
    brax::UserDefaults::Token m_appearanceObserver = 0;
    brax::ObserverGuard m_storeConnectionLostObserver;
    // Gives back what refreshes, commands and the panel freed.
    std::unique_ptr<MemoryRelease> m_memoryRelease;
    brax::ObserverGuard m_refreshedObserver;
    // Whether the main panel is shown: read by the sync engine on its own threads, which may
    // still ask while the delegate goes.
    std::shared_ptr<std::atomic<bool>> m_mainPanelVisible =
        std::make_shared<std::atomic<bool>>(false);
    bool m_launched = false;
};

} // namespace tarvo::app
