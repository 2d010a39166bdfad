// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppDelegate.h"

#include "Tarvo/Accounts/SyncScheduler.h"
#include "Tarvo/App/AppStore.h"
#include "Tarvo/App/Appearance.h"
#include "Tarvo/App/CommandLine.h"
#include "Tarvo/App/Defaults.h"
#include "Tarvo/App/LoginItem.h"
#include "Tarvo/App/MemoryRelease.h"
#include "Tarvo/App/ProgramFiles.h"
#include "Tarvo/App/StartupTimeline.h"
#include "Tarvo/Backups/TaskBackups.h"
#include "Tarvo/Notifications/FreedesktopNotifications.h"
#include "Tarvo/Preferences/PreferencesWindow.h"
#include "Tarvo/Preferences/PreferencesWindowController.h"
#include "Tarvo/QuickEntry/QuickTaskViewController.h"
#include "Tarvo/Reminders/ClockWatcher.h"
#include "Tarvo/Reminders/ReminderScheduler.h"
#include "Tarvo/Services/ServiceProvider.h"
#include "Tarvo/Shortcuts/GlobalShortcutBinder.h"
#include "Tarvo/StatusItem/MainViewPanel.h"
#include "Tarvo/StatusItem/StatusItemController.h"
#include "Tarvo/StatusItem/StoreChoice.h"
#include "Tarvo/TaskList/MainViewController.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/StoreConnection.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <Helvane/Helvane.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/PersistenceError.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <future>

namespace tarvo::app {
namespace {

AppDelegate* g_instance = nullptr;

const QLoggingCategory& log() {
    return brax::logCategory("UI");
}

// How long after start-up the reminders are read and planned.
constexpr int remindersStartDelayMs = 1000;

constexpr const char* launcherIdentifier = "org.tarvo.TarvoLauncher";
constexpr const char* websiteAddress = "https://tarvo.org/";

// "Tarvo Manual.pdf": share/tarvo/ one level above the tarvo program's folder, both when
// installed and in the build tree.
QString manualPath() {
    const QString path = QDir(ProgramFiles::commandFolder())
                             .filePath(QStringLiteral("../share/tarvo/Tarvo Manual.pdf"));
    return QFileInfo::exists(path) ? QFileInfo(path).canonicalFilePath() : QString();
}

} // namespace

struct AppDelegate::StartUp {
    std::atomic<bool> cancelled{false};
    std::promise<void> finished;
    std::shared_future<void> done = finished.get_future().share();
};

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent) {
    g_instance = this;
    presentError = [](const QString& message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tarvo"), message, QMessageBox::Ok);
        box.exec();
        return false;
    };
    confirmQuitAfterFailedSave = [] {
        QMessageBox box;
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("Could not save changes while quitting. Quit anyway?",
                       "Quit without saves error question message"));
        box.setInformativeText(tr("Quitting now will lose any changes you have made since the "
                                  "last successful save",
                                  "Quit without saves error question info"));
        auto* quit =
            box.addButton(tr("Quit anyway", "Quit anyway button title"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancel", "Cancel button title"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == quit;
    };
    requestReview = [this] { statusItemController()->showInvitation(ratingInvitation()); };
    setLoginItemEnabled = [](bool enabled) {
        return LoginItem(QString::fromLatin1(launcherIdentifier), LoginItem::defaultLauncherPath())
            .setEnabled(enabled);
    };
    openUrlHandler = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

AppDelegate::~AppDelegate() {
    endStartUp();
    // The engine outlives the delegate and asks this question from its own threads.
    CalendarIO::shared().setShouldRefreshOnStoreChanged([] { return false; });
    m_reminderScheduler.reset();
    m_serviceProvider.reset();
    if (m_launchAtLoginObserver)
        brax::UserDefaults::standard().removeObserver(m_launchAtLoginObserver);
    if (m_appearanceObserver)
        brax::UserDefaults::standard().removeObserver(m_appearanceObserver);
    if (g_instance == this)
        g_instance = nullptr;
}

AppDelegate* AppDelegate::instance() {
    return g_instance;
}

AppStore* AppDelegate::store() const {
    return m_store.get();
}

brax::ManagedObjectContext* AppDelegate::managedContext() const {
    return m_store ? m_store->managedContext() : nullptr;
}

StatusItemController* AppDelegate::statusItemController() {
    if (!m_statusItemController) {
        m_statusItemController = std::make_unique<StatusItemController>();
        m_statusItemController->openPreferences = [this] { openPreferences(); };
        m_statusItemController->openHelp = [this] { openHelp(QString()); };
        m_statusItemController->quit = [this] { requestQuit(); };
        m_statusItemController->setMainViewFactory(
            []() -> QWidget* { return MainViewController::makeMainView(); });
        m_statusItemController->setQuickTaskViewFactory(
            []() -> QWidget* { return QuickTaskViewController::makeQuickTaskView(); });
    }
    return m_statusItemController.get();
}

UserNotificationCenter& AppDelegate::notificationCenter() {
    if (!m_notificationCenter)
        m_notificationCenter = std::make_unique<FreedesktopNotifications>();
    return *m_notificationCenter;
}

void AppDelegate::applicationDidFinishLaunching() {
    // 1. The manual.
    if (const QString manual = manualPath(); !manual.isEmpty())
        helvane::Helvane::shared().registerHelvane(QUrl::fromLocalFile(manual));

    // Panels report their visibility here, for the sync engine's question from its own thread.
    qApp->installEventFilter(this);

    // 2. The rest of start-up in the background.
    m_startUp = std::make_shared<StartUp>();
    brax::dispatchGlobal([self = QPointer<AppDelegate>(this), startUp = m_startUp] {
        backgroundStartUp(self, *startUp);
        startUp->finished.set_value();
    });

    // 3. Ask for access at launch only when the user asked for that.
    if (brax::UserDefaults::standard().boolValue(kRequestAccessOnLaunch))
        CalendarIO::shared().requestAccess([](bool, std::exception_ptr) {});

    // 4. The desktop's task store going away is worth one notification; the store reconnects
    //    by itself.
    auto& center = brax::NotificationCenter::defaultCenter();
    QPointer<AppDelegate> self(this);
    m_storeConnectionLostObserver = brax::ObserverGuard(
        center, center.addObserver(QString::fromLatin1(storeConnectionLostNotification),
                                   [self](const brax::Notification& notification) {
                                       const auto* message =
                                           std::any_cast<QString>(&notification.userInfo);
                                       if (!message)
                                           return;
                                       brax::dispatchMain([self, body = *message] {
                                           if (self)
                                               self->showStoreConnectionLost(body);
                                       });
                                   }));

    // 5. A refresh replaces every task's reminder: what the old ones held goes back to the
    //    system.
    m_memoryRelease = std::make_unique<MemoryRelease>();
    m_refreshedObserver = brax::ObserverGuard(
        center, center.addObserver(QString::fromLatin1(CalendarIO::refreshedNotification),
                                   [self](const brax::Notification&) {
                                       if (self && self->m_memoryRelease)
                                           self->m_memoryRelease->schedule();
                                   }));
}

void AppDelegate::showStoreConnectionLost(const QString& message) {
    UserNotification notification;
    notification.title = QStringLiteral("Tarvo");
    notification.body = message;
    notification.category = QStringLiteral("Store Connection");
    notification.playsSound = false;
    notificationCenter().add(notification);
}

void AppDelegate::backgroundStartUp(QPointer<AppDelegate> self, StartUp& startUp) {
    // 5. Open the mirror and hand its context to the engine.
    // A command run without the application may own the database for a moment.
    std::unique_ptr<AppStore> store;
    try {
        store = AppStore::openWaiting(30000, [&startUp] { return !startUp.cancelled; });
    } catch (const MirrorInUseError& error) {
        const QString message = QString::fromUtf8(error.what());
        brax::dispatchMain([self, message] {
            if (self)
                self->storeInUse(message);
        });
        return;
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        brax::dispatchMain([self, message] {
            if (self)
                self->storeFailedToLoad(message);
        });
        return;
    }
    if (startUp.cancelled)
        return;
    StartupTimeline::mark("mirror opened");
    brax::ManagedObjectContext* context = store->managedContext();
    // The engine has its context before any command handed over meanwhile runs.
    CalendarIO::shared().setManagedContext(context);
    // Closed with the last copy of this holder when the delegate is gone before it arrives.
    auto opened = std::make_shared<std::unique_ptr<AppStore>>(std::move(store));
    brax::dispatchMain([self, opened] {
        if (!self) {
            CalendarIO::shared().setManagedContext(nullptr);
            return;
        }
        self->m_store = std::move(*opened);
        for (auto& [arguments, done] : std::exchange(self->m_waitingCommands, {}))
            self->runCommand(arguments, std::move(done));
        // The start-up refresh loads every mirror on the context's thread while the store reads
        // its files.
        self->finishLaunching();
    });
}

void AppDelegate::endStartUp() {
    if (!m_startUp)
        return;
    m_startUp->cancelled = true;
    m_startUp->done.wait();
}

void AppDelegate::storeInUse(const QString& message) {
    BRAX_LOG_ERROR(log()) << message;
    m_storeError = message;
    for (auto& [arguments, done] : std::exchange(m_waitingCommands, {}))
        runCommand(arguments, std::move(done));
    std::fputs(qPrintable(QCoreApplication::translate("AppDelegate",
                                                      "tarvo: %1; this copy of Tarvo quits\n")
                              .arg(message)),
               stderr);
    QCoreApplication::exit(1);
}

void AppDelegate::storeFailedToLoad(const QString& message) {
    BRAX_LOG_ERROR(log()) << message;
    m_storeError = message;
    for (auto& [arguments, done] : std::exchange(m_waitingCommands, {}))
        runCommand(arguments, std::move(done));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tarvo"),
                    tr("Tarvo cannot open its database.", "Store load error title"),
                    QMessageBox::Ok);
    box.setInformativeText(message);
    box.exec();
    QCoreApplication::exit(1);
}

void AppDelegate::finishLaunching() {
    StartupTimeline::mark("launching");
    // 6. Defaults.
    registerDefaults();

    // A backup of the tasks once a day while Tarvo runs.
    if (m_store) {
        m_automaticBackups = std::make_unique<AutomaticBackups>(
            m_store->container(), CalendarIO::shared(), brax::UserDefaults::standard());
        m_automaticBackups->start();
    }

    // The appearance chosen in the preferences, for every window from the first one on.
    applyAppearanceSetting(brax::UserDefaults::standard());
    m_appearanceObserver =
        brax::UserDefaults::standard().observe(kDefaultTheme, [](const QString&, const QVariant&) {
            brax::dispatchMain([] { applyAppearanceSetting(brax::UserDefaults::standard()); });
        });

    // 7. Launch at login follows its setting.
    m_launchAtLoginObserver = brax::UserDefaults::standard().observe(
        kLaunchAtLogin, [this](const QString& key, const QVariant& value) {
            if (key != kLaunchAtLogin)
                return;
            const bool enabled = value.toBool();
            if (brax::isMainThread())
                launchAtLoginChanged(enabled);
            else
                brax::dispatchMain([self = QPointer<AppDelegate>(this), enabled] {
                    if (self)
                        self->launchAtLoginChanged(enabled);
                });
        });

    // 8. Store changes refresh at once only while the main panel is not shown.
    CalendarIO::shared().setShouldRefreshOnStoreChanged(
        [visible = m_mainPanelVisible] { return !*visible; });

    // 9. The first refresh, then the status item.
    CalendarIO& engine = CalendarIO::shared();
    if (engine.isAuthorized()) {
        engine.refresh(true, [self = QPointer<AppDelegate>(this)] {
            brax::dispatchMain([self] {
                if (!self)
                    return;
                StartupTimeline::mark("start-up refresh finished");
                self->statusItemController()->configureStatusItem();
                self->countLaunch();
                self->launched();
            });
        });
        // Made while the store reads its files; shown when they are read.
        statusItemController();
    } else {
        statusItemController()->configureStatusItem();
        launched();
    }
}

void AppDelegate::launched() {
    m_launched = true;
    StartupTimeline::mark("status item shown");
    // The reminders read every task once more, through a store connection of their own: a
    // moment later, that work leaves the processor to a first click on the icon.
    QTimer::singleShot(remindersStartDelayMs, this, &AppDelegate::startReminders);
    startAccountSync();
    for (const QString& text : std::exchange(m_pendingTaskTexts, {}))
        addTaskFromText(text);
    emit launchFinished();
    StartupTimeline::mark("launched");
}

PanelInvitation AppDelegate::ratingInvitation() {
    QPointer<AppDelegate> self(this);
    return {
        tr("Enjoying Tarvo? A rating or a few words on the project's page help others find it.",
           "Rating invitation text"),
        tr("Rate Tarvo", "Rating invitation button"),
        tr("Not Now", "Rating invitation dismiss button"),
        [self] {
            if (self)
                self->openUrl(QString::fromLatin1(websiteAddress));
        },
    };
}

void AppDelegate::startReminders() {
    auto* context = managedContext();
    if (!context || m_reminderScheduler)
        return;
    ReminderScheduler::registerDefaults(brax::UserDefaults::standard());
    m_reminderScheduler = std::make_unique<ReminderScheduler>(
        CalendarIO::shared(), notificationCenter(), brax::UserDefaults::standard(), *context);
    m_reminderScheduler->save = [this] { saveAction(); };
    m_reminderScheduler->openTask = [this](const QString& reminderId) { openTask(reminderId); };
    m_reminderScheduler->presentError = [this](const QString& message) {
        if (presentError)
            presentError(message);
    };
    // Each reading of the reminders (after every refresh) replaces what the last one read, on
    // the reminders' own thread and often after the refresh's release: that goes back too.
    connect(m_reminderScheduler.get(), &ReminderScheduler::planned, this, [this] {
        if (m_memoryRelease)
            m_memoryRelease->schedule();
    });
    // After midnight and after sleep, tasks due "tomorrow" are due today: the badge counts anew.
    m_clockWatcher = std::make_unique<ClockWatcher>();
    auto redrawBadge = [this] { statusItemController()->updateStatusIcon(true); };
    connect(m_clockWatcher.get(), &ClockWatcher::dayChanged, this, redrawBadge);
    connect(m_clockWatcher.get(), &ClockWatcher::resumed, this, redrawBadge);
    for (auto signal : {&ClockWatcher::clockChanged, &ClockWatcher::resumed}) {
        connect(m_clockWatcher.get(), signal, m_reminderScheduler.get(),
                &ReminderScheduler::clockChanged);
    }
    m_reminderScheduler->start();
}

void AppDelegate::startAccountSync() {
    // Accounts sync the folder on this computer; the desktop's store syncs its own.
    if (m_syncScheduler || StoreChoice::backend() != QLatin1String(StoreChoice::local))
        return;
    const QString database = StoreChoice::mirrorFilePath(QString::fromLatin1(StoreChoice::local));
    const QString root = StoreChoice::localFolder();
    m_syncScheduler = std::make_unique<SyncScheduler>(
        [database, root] { return openAccountService(database, root); });
    connect(m_syncScheduler.get(), &SyncScheduler::syncFinished, this,
            &AppDelegate::accountSyncFinished);
    m_syncScheduler->watchFolder(root);
    m_syncScheduler->start();
}

void AppDelegate::accountSyncFinished() {
    for (const SyncSummary& summary : m_syncScheduler->lastResults()) {
        if (!summary.conflicts.isEmpty()) {
            UserNotification notification;
            notification.title = tr("Changed here and on the server", "Sync conflict title");
            notification.body =
                tr("The server's version is kept, and yours as a task of its own: %1",
                   "Sync conflict text; %1 is the list of the copies' titles")
                    .arg(summary.conflicts.join(QStringLiteral(", ")));
            notification.category = QStringLiteral("Sync");
            notification.playsSound = false;
            notificationCenter().add(notification);
        }
        // A failure that needs the user (not a server that is away) is told once.
        const QString error = summary.offline ? QString() : summary.error;
        if (error == m_toldSyncErrors.value(summary.account))
            continue;
        m_toldSyncErrors.insert(summary.account, error);
        if (error.isEmpty())
            continue;
        UserNotification notification;
        notification.title = tr("Tarvo could not sync %1", "Sync failure title; %1 is the account")
                                 .arg(summary.account);
        notification.body = error;
        notification.category = QStringLiteral("Sync");
        notification.playsSound = false;
        notificationCenter().add(notification);
    }
}

void AppDelegate::openTask(const QString& reminderId) {
    StatusItemController* controller = statusItemController();
    controller->openMainPanel();
    if (auto* view = qobject_cast<MainViewController*>(controller->mainViewController());
        view && !reminderId.isEmpty())
        view->revealTask(reminderId);
}

void AppDelegate::countLaunch() {
    auto& defaults = brax::UserDefaults::standard();
    const int count = defaults.integer(kLaunchCount) + 1;
    defaults.set(kLaunchCount, count);
    if (count % 5 == 0 && !defaults.boolValue(kAlreadyReviewed)) {
        brax::dispatchMainAfter(2000, [self = QPointer<AppDelegate>(this)] {
            if (!self)
                return;
            // Recorded before the invitation shows, so that quitting while it is up does not
            // bring it back at the next fifth start.
            auto& settings = brax::UserDefaults::standard();
            settings.set(kLaunchCount, 0);
            settings.set(kAlreadyReviewed, true);
            if (self->requestReview)
                self->requestReview();
        });
    }
}

void AppDelegate::launchAtLoginChanged(bool enabled) {
    BRAX_LOG_INFO(log()) << "Configuring launch at login";
    if (!setLoginItemEnabled || !setLoginItemEnabled(enabled))
        BRAX_LOG_ERROR(log()) << "Failed to configure launch at login";
}

void AppDelegate::applicationWillResignActive() {
    if (m_statusItemController && m_statusItemController->isPopoverShown())
        m_statusItemController->closePopover();
}

void AppDelegate::saveAction() {
    auto* context = managedContext();
    if (!context)
        return;
    if (!context->commitEditing())
        BRAX_LOG_ERROR(log()) << "AppDelegate unable to commit editing before saving";
    if (!context->hasChanges())
        return;
    try {
        context->save();
    } catch (const std::exception& error) {
        if (presentError)
            presentError(QString::fromUtf8(error.what()));
    }
}

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate() {
    auto* context = managedContext();
    if (!context)
        return TerminateReply::terminateNow;
    if (!context->commitEditing()) {
        BRAX_LOG_ERROR(log()) << "AppDelegate unable to commit editing to terminate";
        return TerminateReply::terminateCancel;
    }
    if (!context->hasChanges())
        return TerminateReply::terminateNow;
    try {
        context->save();
        return TerminateReply::terminateNow;
    } catch (const std::exception& error) {
        if (presentError && presentError(QString::fromUtf8(error.what())))
            return TerminateReply::terminateCancel;
        const bool quitAnyway = confirmQuitAfterFailedSave && confirmQuitAfterFailedSave();
        return quitAnyway ? TerminateReply::terminateNow : TerminateReply::terminateCancel;
    }
}

void AppDelegate::requestQuit() {
    // exit(), not quit(): quit() first asks every window to close, and a panel that fades out
    // before closing would cancel it.
    if (applicationShouldTerminate() == TerminateReply::terminateNow)
        QCoreApplication::exit(0);
}

void AppDelegate::applicationWillTerminate() {
    endStartUp();
    m_syncScheduler.reset();
    // The engine outlives the database: it finishes its work and lets go of the context first.
    CalendarIO& engine = CalendarIO::shared();
    engine.setShouldRefreshOnStoreChanged([] { return false; });
    if (engine.waitForWorkUnderWay()) {
        engine.setManagedContext(nullptr);
    } else {
        // A store that does not answer holds a refresh that will still reach for the database:
        // it stays open until the process ends (as safe as after a kill).
        BRAX_LOG_ERROR(log()) << "The task store did not finish its work before quitting";
        (void)m_store.release();
    }
    if (m_launchAtLoginObserver) {
        brax::UserDefaults::standard().removeObserver(m_launchAtLoginObserver);
        m_launchAtLoginObserver = 0;
    }
}

void AppDelegate::activate() {
    if (m_launched)
        statusItemController()->openMainPanel();
}

void AppDelegate::togglePanel() {
    StartupTimeline::mark("panel toggled");
    if (m_launched)
        statusItemController()->togglePanel();
}

void AppDelegate::toggleQuickTaskPanel() {
    if (m_launched)
        statusItemController()->toggleQuickTaskPanel();
}

void AppDelegate::addTaskFromText(const QString& text) {
    if (!m_launched || !managedContext()) {
        m_pendingTaskTexts << text;
        return;
    }
    if (!m_serviceProvider) {
        m_serviceProvider = std::make_unique<ServiceProvider>(
            CalendarIO::shared(), notificationCenter(), brax::UserDefaults::standard());
        m_serviceProvider->presentError = [this](const QString& message) {
            if (presentError)
                presentError(message);
        };
        m_serviceProvider->save = [this] { saveAction(); };
    }
    m_serviceProvider->addTask(text);
}

void AppDelegate::runCommand(const QStringList& arguments, ApplicationBus::CommandDone done) {
    if (!managedContext()) {
        if (!m_storeError.isEmpty()) {
            done(1, {},
                 QCoreApplication::translate("AppDelegate",
                                             "tarvo: Tarvo cannot open its database: %1\n")
                     .arg(m_storeError));
        } else {
            m_waitingCommands.emplace_back(arguments, std::move(done));
        }
        return;
    }
    // A command may leave the engine's cache in the other completion mode ("list --completed");
    // the panel and the badge expect the mode of "ShowCompletedTasks" back.
    // A command that only reads changes nothing the panel shows; telling it otherwise would
    // have it sort and lay out every task again while the next command waits.
    const bool onlyReads = CommandLine::onlyReads(arguments);
    auto restoreMode = [done = std::move(done), self = QPointer<AppDelegate>(this),
                        onlyReads](int status, const CommandOutput& output, const QString& errors) {
        done(status, output, errors);
        // A listing of every task is some megabytes of text, copied on its way to the bus.
        if (self && self->m_memoryRelease)
            self->m_memoryRelease->schedule();
        const bool showCompleted = brax::UserDefaults::standard().boolValue(kShowCompletedTasks);
        CalendarIO& engine = CalendarIO::shared();
        const bool switchedMode = engine.cachedResults().completedOnly != showCompleted;
        if (switchedMode)
            engine.fetch(std::nullopt, showCompleted, [](const std::vector<Task*>&) {});
        // What the command wrote shows at once in an open panel and in the badge.
        if (!onlyReads || switchedMode)
            brax::NotificationCenter::defaultCenter().post(
                QString::fromLatin1(CalendarIO::storeChangedNotification), &engine);
    };
    auto deadline = CommandLine::deadlineFor(arguments, CalendarIO::shared(), restoreMode);
    CommandLine::run(
        arguments, CalendarIO::shared(),
        [self = QPointer<AppDelegate>(this)] {
            if (self && self->m_store)
                self->m_store->save();
        },
        std::move(restoreMode), std::move(deadline));
}

void AppDelegate::openPreferences() {
    if (!m_preferencesWindowController) {
        const GlobalShortcutBinder* binder = statusItemController()->shortcutBinder();
        m_preferencesWindowController = preferences::makePreferencesWindow(
            CalendarIO::shared(), brax::UserDefaults::standard(),
            !binder || binder->backend().bindsKeys(), m_syncScheduler.get());
    }
    m_preferencesWindowController->show();
}

void AppDelegate::openHelp(const QString& topic) {
    helvane::Helvane::shared().openTopic(topic);
}

void AppDelegate::openUrl(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        BRAX_LOG_ERROR(log()) << QStringLiteral("Could not open URL: %1").arg(address);
        return;
    }
    if (openUrlHandler)
        openUrlHandler(url);
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        qobject_cast<MainViewPanel*>(watched)) {
        *m_mainPanelVisible = event->type() == QEvent::Show;
        if (event->type() == QEvent::Hide && m_memoryRelease)
            m_memoryRelease->schedule();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvo::app
