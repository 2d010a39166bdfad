// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusItemFakes.h"

#include <Tarvo/StatusItem/MainViewPanel.h>
#include <Tarvo/StatusItem/PanelSizeGrip.h>
#include <Tarvo/StatusItem/Popover.h>
#include <Tarvo/StatusItem/QuickTaskPanel.h>
#include <Tarvo/StatusItem/RemindersAccessViewController.h>
#include <Tarvo/StatusItem/StatusItemController.h>
#include <Tarvo/StatusItem/StoreChoice.h>

#include <BraxCore/NotificationCenter.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tarvo::AuthorizationStatus;
using tarvo::CalendarIO;
using tarvo::app::MainViewPanel;
using tarvo::app::RemindersAccessViewController;
using tarvo::app::StatusItemController;

namespace {

// Settings live in a temporary folder with the badge off and a saved frame of 381 by 509 at 0,0;
// the controller owns the fake tray while the test keeps a plain pointer to it.
class StatusItemControllerTest : public ::testing::Test {
protected:
    // dir is declared before defaults, so the folder exists when the settings file path is taken
    // from it.
    StatusItemControllerTest()
        : defaults(dir.filePath(QStringLiteral("settings.ini"))) {
        defaults.registerDefaults({{"ShowTaskCountStatusItem", false},
                                   {"TaskCountStatusItemShowsTotal", true},
                                   {"TaskCountStatusItemShowsDue", true},
                                   {"TaskCountStatusItemColorize", false},
                                   {"WindowWidth", 381},
                                   {"WindowHeight", 509},
                                   {"WindowXPosition", 0},
                                   {"WindowYPosition", 0}});
        // The fake is moved into the controller; tray stays valid as long as the controller lives.
        auto fake = std::make_unique<FakeTrayIcon>();
        tray = fake.get();
        controller = std::make_unique<StatusItemController>(std::move(fake), engine, defaults);
    }

    // Posts a named notification on the shared center, then runs pending events so queued
    // observers have reacted before the next check.
    static void post(const char* name) {
        brax::NotificationCenter::defaultCenter().post(QString::fromLatin1(name));
        QCoreApplication::processEvents();
    }

    // Hiding may pass through the event loop, so this waits up to two seconds and returns false on
    // timeout.
    static bool waitHidden(QWidget* widget) {
        return QTest::qWaitFor([widget] { return !widget->isVisible(); }, 2000);
    }

    QTemporaryDir dir;
    brax::UserDefaults defaults;
    FakeSyncEngine engine;
    // Not owned: the controller owns the tray.
    FakeTrayIcon* tray = nullptr;
    std::unique_ptr<StatusItemController> controller;
};

} // namespace

TEST_F(StatusItemControllerTest, BadgeRedrawsOnlyWhenCountsChangeOrWhenForced) {
    defaults.set(QStringLiteral("ShowTaskCountStatusItem"), true);
    engine.total = 5;
    engine.overdue = 2;
    // Reset so only the draws caused by configureStatusItem are counted.
    tray->iconChanges = 0;
    controller->configureStatusItem();
    EXPECT_EQ(tray->iconChanges, 1);
    EXPECT_EQ(tray->toolTip, QStringLiteral("Tarvo: 5 open tasks, 2 due today or overdue"));

    // Counts still at 5 and 2 after both notifications, so the icon is not drawn again.
    post(CalendarIO::refreshedNotification);
    post(CalendarIO::storeChangedNotification);
    EXPECT_EQ(tray->iconChanges, 1) << "unchanged counts draw once";

    // Overdue going from 2 to 3 is a change, so the badge is drawn a second time.
    engine.overdue = 3;
    post(CalendarIO::storeChangedNotification);
    EXPECT_EQ(tray->iconChanges, 2);

    // Every badge setting forces a redraw, even when it is written with the value it had.
    int expected = 2;
    // Each key is written with its current value and expected rises by one per key;
    // ShowTaskCountStatusItem comes last and is rewritten as true, so the badge stays on.
    for (const char* key : {"TaskCountStatusItemShowsTotal", "TaskCountStatusItemShowsDue",
                            "TaskCountStatusItemColorize", "ShowTaskCountStatusItem"}) {
        SCOPED_TRACE(key);
        defaults.set(QString::fromLatin1(key), defaults.boolValue(QString::fromLatin1(key)));
        EXPECT_EQ(tray->iconChanges, ++expected);
    }

    // With the total hidden, the tooltip names only the due count, 3.
    defaults.set(QStringLiteral("TaskCountStatusItemShowsTotal"), false);
    EXPECT_EQ(tray->toolTip, QStringLiteral("Tarvo: 3 due today or overdue"));
}

TEST_F(StatusItemControllerTest, IconIsSetOnceAndStaysThroughNotifications) {
    // The badge is off by default, so configuring sets the icon once.
    controller->configureStatusItem();
    EXPECT_EQ(tray->iconChanges, 1);
    EXPECT_FALSE(tray->icon.pixmap(22).isNull()) << "the tray icon comes from the resources";
    // The total changes while the badge is off, and no redraw follows.
    engine.total = 9;
    post(CalendarIO::refreshedNotification);
    EXPECT_EQ(tray->iconChanges, 1);

    // Turning the badge on and then off draws each time; with it off the tooltip is just the name.
    defaults.set(QStringLiteral("ShowTaskCountStatusItem"), true);
    EXPECT_EQ(tray->iconChanges, 2);
    defaults.set(QStringLiteral("ShowTaskCountStatusItem"), false);
    EXPECT_EQ(tray->iconChanges, 3);
    EXPECT_EQ(tray->toolTip, QStringLiteral("Tarvo"));
}

// The tray icon comes from the icon theme when it has one under the panel icon's name (so the
// tray can ask its own theme for it), else it is the built-in one.
TEST(StatusItemIcon, ComesFromTheIconThemeWhenItHasOne) {
    // The icon theme settings are process-wide, so they are saved here and put back at the end.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QTemporaryDir dir;
    const QString theme = dir.filePath(QStringLiteral("icons/hicolor"));
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/scalable/status")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The theme declares one scalable directory, usable from 8 to 512 pixels.
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=scalable/status\n\n"
                "[scalable/status]\nSize=22\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    index.close();
    // The built-in image is copied into the theme under the name tarvo-panel.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/tarvo/MenuBarIconTemplate.svg"),
                            theme + QStringLiteral("/scalable/status/tarvo-panel.svg")));

    // Each call builds a fresh controller with its own settings, engine and fake tray and returns
    // the icon set by configuring.
    const auto iconOfAController = [&] {
        brax::UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
        defaults.registerDefaults({{"ShowTaskCountStatusItem", false}});
        FakeSyncEngine engine;
        auto fake = std::make_unique<FakeTrayIcon>();
        FakeTrayIcon* tray = fake.get();
        StatusItemController controller(std::move(fake), engine, defaults);
        controller.configureStatusItem();
        return tray->icon;
    };
    // A theme's icon follows the theme of the moment: each is looked at while its theme is set.
    QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon themed = iconOfAController();
    // A themed icon keeps the name it was looked up by, so the tray can ask its own theme for it.
    EXPECT_EQ(themed.name(), QStringLiteral("tarvo-panel"));
    EXPECT_FALSE(themed.pixmap(22).isNull());

    // A folder and theme that do not exist make the lookup fail, so the built-in icon is used; it
    // has no name but still draws.
    QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("none"))});
    QIcon::setThemeName(QStringLiteral("none"));
    const QIcon builtIn = iconOfAController();
    EXPECT_TRUE(builtIn.name().isEmpty());
    EXPECT_FALSE(builtIn.pixmap(22).isNull());
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

TEST_F(StatusItemControllerTest, TogglePanelAsksForAccessWhileNotAuthorised) {
    // While access is undecided a click shows the access popup, not the main panel, and the click
    // alone asks for nothing.
    engine.status = AuthorizationStatus::notDetermined;
    controller->configureStatusItem();
    tray->click();
    ASSERT_TRUE(controller->isPopoverShown());
    EXPECT_EQ(controller->mainViewPanel(), nullptr);
    EXPECT_EQ(engine.accessRequests, 0);

    // A second click closes the popup.
    tray->click();
    EXPECT_FALSE(controller->isPopoverShown());

    // Quick entry is refused until access is given.
    controller->toggleQuickTaskPanel();
    EXPECT_EQ(controller->quickTaskPanel(), nullptr) << "no quick entry before access";
}

TEST_F(StatusItemControllerTest, TogglePanelRequestsAccessOnceThenOpensAndClosesThePanel) {
    // With the fake engine as it starts, the first toggle asks for access once.
    controller->configureStatusItem();
    controller->togglePanel();
    EXPECT_EQ(engine.accessRequests, 1);
    // Events run so the answer to the request can open the panel.
    QCoreApplication::processEvents();
    ASSERT_NE(controller->mainViewPanel(), nullptr);
    EXPECT_TRUE(controller->mainViewPanel()->isVisible());
    EXPECT_TRUE(controller->hasRequestedPermission());

    // The second toggle hides the panel, which waitHidden allows to happen through the event loop.
    controller->togglePanel();
    EXPECT_TRUE(waitHidden(controller->mainViewPanel()));

    // Reopening asks for nothing more: the request count stays at 1.
    controller->togglePanel();
    EXPECT_TRUE(controller->mainViewPanel()->isVisible());
    EXPECT_EQ(engine.accessRequests, 1);
}

TEST_F(StatusItemControllerTest, ClickClosesTheQuickPanelAndTogglesTheMainPanel) {
    int made = 0;
    // The factory counts its calls and returns a label to serve as the main content.
    controller->setMainViewFactory([&made] {
        ++made;
        return new QLabel(QStringLiteral("tasks"));
    });
    controller->configureStatusItem();
    controller->toggleQuickTaskPanel();
    ASSERT_TRUE(controller->quickTaskPanel()->isVisible());

    // A tray click closes the quick panel and opens the main one in the same step.
    tray->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->quickTaskPanel()->isVisible());
    ASSERT_NE(controller->mainViewPanel(), nullptr);
    EXPECT_TRUE(controller->mainViewPanel()->isVisible());
    // The panel's content is the controller's main view, and the factory was called exactly once.
    EXPECT_EQ(controller->mainViewPanel()->content(), controller->mainViewController());
    EXPECT_EQ(made, 1);

    // The quick panel still toggles on and off by itself.
    controller->toggleQuickTaskPanel();
    ASSERT_TRUE(controller->quickTaskPanel()->isVisible());
    controller->toggleQuickTaskPanel();
    EXPECT_FALSE(controller->quickTaskPanel()->isVisible());
}

TEST_F(StatusItemControllerTest, OnlyTheUsersResizeIsSavedAndNeverLargerThanTheScreen) {
    // A saved frame of 400 by 300 at 60,70, written as doubles.
    defaults.set(QStringLiteral("WindowXPosition"), 60.0);
    defaults.set(QStringLiteral("WindowYPosition"), 70.0);
    defaults.set(QStringLiteral("WindowWidth"), 400.0);
    defaults.set(QStringLiteral("WindowHeight"), 300.0);
    controller->configureStatusItem();
    // Toggles, runs events and returns the panel so each step can inspect it.
    const auto open = [&] {
        controller->togglePanel();
        QCoreApplication::processEvents();
        return controller->mainViewPanel();
    };
    // Toggles and reports whether the panel was hidden in time.
    const auto close = [&](MainViewPanel* panel) {
        controller->togglePanel();
        return waitHidden(panel);
    };
    MainViewPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The panel takes the saved frame exactly.
    EXPECT_EQ(panel->geometry(), QRect(60, 70, 400, 300));
    // Of fixed size, so that a tiling window manager floats it.
    EXPECT_EQ(panel->minimumSize(), panel->maximumSize());

    // The window manager stretches the panel (a tiling one, over the whole screen): not saved.
    panel->windowHandle()->setGeometry(QRect(0, 0, 1596, 941));
    // Lets the new geometry reach the widget before closing; the saved values must not change.
    QCoreApplication::processEvents();
    ASSERT_TRUE(close(panel));
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowWidth")), 400.0);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowHeight")), 300.0);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowXPosition")), 60.0);

    // The user drags the corner: saved, as numbers of the settings' own type.
    panel = open();
    // It reopens at the saved size, not the one the window manager forced.
    EXPECT_EQ(panel->size(), QSize(400, 300));
    // The drag is a press, a move and a release on the grip; the move event is built by hand with
    // the left button held, so the grip sees a drag.
    QWidget* grip = panel->sizeGrip();
    const QPoint corner = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, corner);
    // The pointer moves 20 right and 50 down, given both in grip and in global coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(corner + QPoint(20, 50)),
                     QPointF(grip->mapToGlobal(corner + QPoint(20, 50))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, corner + QPoint(20, 50));
    // 400 + 20 = 420 wide and 300 + 50 = 350 high.
    EXPECT_EQ(panel->size(), QSize(420, 350));
    ASSERT_TRUE(close(panel));
    // The width is written back as a double, the same type the test stored.
    EXPECT_EQ(defaults.value(QStringLiteral("WindowWidth")).typeId(), QMetaType::Double);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowWidth")), 420.0);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowHeight")), 350.0);
    // Resizing leaves the saved position at 60,70.
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowXPosition")), 60.0);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("WindowYPosition")), 70.0);

    // However far the user drags, the panel stays within the screen's free area.
    panel = open();
    // The screen's area without its panels and docks.
    const QRect available = panel->screen()->availableGeometry();
    // Asks for three times that area in each direction; the saved width and height must not exceed
    // it.
    panel->resizeByUser(QSize(available.width() * 3, available.height() * 3));
    ASSERT_TRUE(close(panel));
    EXPECT_LE(defaults.doubleValue(QStringLiteral("WindowWidth")), available.width());
    EXPECT_LE(defaults.doubleValue(QStringLiteral("WindowHeight")), available.height());
    // Reopened, the whole panel fits in the free area.
    panel = open();
    EXPECT_TRUE(available.contains(panel->geometry()));
}

TEST_F(StatusItemControllerTest, ATrayThatComesLaterTakesOverFromTheWindowAndGivesItBack) {
    // With no tray, configuring opens the panel at once as a window.
    tray->available = false;
    controller->configureStatusItem();
    QCoreApplication::processEvents();
    MainViewPanel* panel = controller->mainViewPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->isWindowMode());

    // When a tray appears the window hides, and the next toggle shows the panel out of window
    // mode.
    tray->setAvailable(true);
    EXPECT_TRUE(waitHidden(panel));
    controller->togglePanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isWindowMode());

    // The tray goes while the panel is open: it stays, as a window.
    tray->setAvailable(false);
    // The tray leaving while the panel is open keeps it shown, now as a window.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isWindowMode());
    // The tray's return hides it again.
    tray->setAvailable(true);
    ASSERT_TRUE(waitHidden(panel));
    // Gone with the panel closed: the panel opens as a window.
    tray->setAvailable(false);
    // The tray leaving while the panel is closed opens it as a window.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isWindowMode());
}

TEST_F(StatusItemControllerTest, AnInvitationWaitsForThePanelAndNeverStandsAlone) {
    controller->configureStatusItem();
    int accepted = 0;
    // Snapshot of the windows before, so any new visible one can be found.
    const QWidgetList before = QApplication::topLevelWidgets();
    controller->showInvitation({"Enjoying it?", "Rate", "Not Now", [&accepted] { ++accepted; }});
    QCoreApplication::processEvents();
    // Each window must have existed before or be hidden: the invitation opens no window of its
    // own.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(before.contains(window) || !window->isVisible())
            << window->objectName().toStdString();

    // Opening the panel shows the waiting invitation as a bar inside it.
    controller->togglePanel();
    QCoreApplication::processEvents();
    MainViewPanel* panel = controller->mainViewPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->invitationBar(), nullptr);
    EXPECT_TRUE(panel->invitationBar()->isVisible());
    controller->togglePanel();
    ASSERT_TRUE(waitHidden(panel));
    // Unanswered, it is there again at the next opening; answered, it is gone for good.
    controller->togglePanel();
    // Closed without an answer, the bar is back at the next opening.
    ASSERT_NE(panel->invitationBar(), nullptr);
    // The accept button is found by object name; clicking it calls the hook once.
    panel->invitationBar()->findChild<QPushButton*>("accept")->click();
    EXPECT_EQ(accepted, 1);
    QCoreApplication::processEvents();
    // After events the bar is gone, and it stays gone at the next opening.
    EXPECT_EQ(panel->invitationBar(), nullptr);
    controller->togglePanel();
    ASSERT_TRUE(waitHidden(panel));
    controller->togglePanel();
    EXPECT_EQ(panel->invitationBar(), nullptr);
}

TEST_F(StatusItemControllerTest, WithoutATrayThePanelOpensAsAWindowAndSaysSoOnce) {
    // With no tray the panel is a framed window carrying the no-tray notice.
    tray->available = false;
    controller->configureStatusItem();
    QCoreApplication::processEvents();
    MainViewPanel* panel = controller->mainViewPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isWindowMode());
    EXPECT_FALSE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(panel->notice(), StatusItemController::noTrayNotice());

    // Closed and opened again by toggling, it shows no notice: the notice appears only the first
    // time.
    panel->close();
    ASSERT_TRUE(waitHidden(panel));
    controller->togglePanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->notice().isEmpty());
}

TEST_F(StatusItemControllerTest, WithoutATrayGrantedAccessOpensTheMainPanel) {
    // No tray and undecided access: the access popup appears at once, as a window.
    tray->available = false;
    engine.status = AuthorizationStatus::notDetermined;
    controller->configureStatusItem();
    ASSERT_TRUE(controller->isPopoverShown());
    EXPECT_TRUE(controller->popover()->isWindowMode());
    // Opening the main panel while access is undecided leaves the popup up.
    controller->openMainPanel();
    ASSERT_TRUE(controller->isPopoverShown()) << "bringing Tarvo forward keeps the popup";

    // The popup's content is the access view; after its button is clicked and events run, the
    // popup closes and the main panel opens.
    auto* access = qobject_cast<RemindersAccessViewController*>(controller->popover()->content());
    ASSERT_NE(access, nullptr);
    access->actionButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->isPopoverShown());
    ASSERT_NE(controller->mainViewPanel(), nullptr);
    EXPECT_TRUE(controller->mainViewPanel()->isVisible());
}

TEST_F(StatusItemControllerTest, WithATrayGrantedAccessOpensTheMainPanelToo) {
    // The same flow with a tray, started by a click.
    engine.status = AuthorizationStatus::notDetermined;
    controller->configureStatusItem();
    tray->click();
    ASSERT_TRUE(controller->isPopoverShown());
    auto* access = qobject_cast<RemindersAccessViewController*>(controller->popover()->content());
    ASSERT_NE(access, nullptr);
    access->actionButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->isPopoverShown());
    ASSERT_NE(controller->mainViewPanel(), nullptr);
    EXPECT_TRUE(controller->mainViewPanel()->isVisible());
    // Asked once: the next click closes the panel without asking again.
    tray->click();
    // The next click hides the panel and asks no second time.
    EXPECT_TRUE(waitHidden(controller->mainViewPanel()));
    EXPECT_EQ(engine.accessRequests, 1);
}

TEST_F(StatusItemControllerTest, MenuOffersTheEntriesAndCallsTheHooks) {
    controller->configureStatusItem();
    // The menu on the tray is the controller's own.
    ASSERT_EQ(tray->menu, controller->menu());
    QStringList titles;
    QList<QAction*> entries;
    // Separators are skipped, so the entries are 0 Open, 1 Quick Entry, 2 Preferences, 3 Help and
    // 4 Quit.
    for (QAction* action : tray->menu->actions()) {
        if (!action->isSeparator()) {
            titles << action->text();
            entries << action;
        }
    }
    EXPECT_EQ(titles, QStringList({QStringLiteral("Open Tarvo"), QStringLiteral("Quick Entry"),
                                   QStringLiteral("Preferences\u2026"), QStringLiteral("Help"),
                                   QStringLiteral("Quit")}));

    // Emitting aboutToShow updates the entries; with no hook set, Preferences is disabled.
    emit tray->menu->aboutToShow();
    EXPECT_FALSE(entries[2]->isEnabled()) << "Preferences without a hook";

    QStringList called;
    controller->openPreferences = [&] { called << QStringLiteral("preferences"); };
    controller->openQuickEntry = [&] { called << QStringLiteral("quick entry"); };
    controller->openHelp = [&] { called << QStringLiteral("help"); };
    controller->quit = [&] { called << QStringLiteral("quit"); };
    // With every hook set, each entry after Open calls its hook in menu order.
    emit tray->menu->aboutToShow();
    for (QAction* entry : entries.mid(1))
        entry->trigger();
    EXPECT_EQ(called, QStringList({QStringLiteral("quick entry"), QStringLiteral("preferences"),
                                   QStringLiteral("help"), QStringLiteral("quit")}));

    // Open shows the main panel; triggering it again keeps the panel open instead of toggling it.
    entries[0]->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(controller->mainViewPanel(), nullptr);
    EXPECT_TRUE(controller->mainViewPanel()->isVisible());
    entries[0]->trigger();
    EXPECT_TRUE(controller->mainViewPanel()->isVisible()) << "Open keeps an open panel open";
}

TEST(RemindersAccessViewController, GrantedAccessRefreshesAndClosesThePopup) {
    FakeSyncEngine engine;
    engine.status = AuthorizationStatus::notDetermined;
    tarvo::app::Popover popover;
    // The view is made with new and handed to the popover, which shows it without any controller.
    auto* access = new RemindersAccessViewController(engine);
    popover.setContent(access);
    popover.show();
    // Counts emissions of accessGranted.
    QSignalSpy granted(access, &RemindersAccessViewController::accessGranted);
    // It says where the folder is and offers another one.
    const auto* location = access->findChild<QLabel*>(QStringLiteral("folderLocation"));
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->text().contains(tarvo::app::StoreChoice::localFolder()));
    EXPECT_NE(access->findChild<QPushButton*>(QStringLiteral("useAnotherFolder")), nullptr);

    // The button is disabled while access is asked for; after events the refresh is forced once,
    // the signal fires once, the popup hides and the progress indicator is hidden again.
    access->actionButton()->click();
    EXPECT_FALSE(access->actionButton()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.forcedRefreshes, 1);
    EXPECT_EQ(granted.count(), 1);
    EXPECT_FALSE(popover.isVisible());
    EXPECT_TRUE(access->progressIndicator()->isHidden());
}

TEST(RemindersAccessViewController, RefusedOrDeniedAccessOffersOnlyQuitting) {
    // Two routes to the same end: refused when asked, or denied beforehand.
    for (const bool alreadyDenied : {false, true}) {
        SCOPED_TRACE(alreadyDenied);
        FakeSyncEngine engine;
        engine.status =
            alreadyDenied ? AuthorizationStatus::denied : AuthorizationStatus::notDetermined;
        engine.grantAccess = false;
        RemindersAccessViewController access(engine);
        // Only the undecided view starts with its error hidden and needs a click to ask.
        if (!alreadyDenied) {
            EXPECT_TRUE(access.errorView()->isHidden());
            access.actionButton()->click();
            QCoreApplication::processEvents();
        }
        // Both end with an enabled Quit button, the error view shown and no refresh.
        EXPECT_EQ(access.actionButton()->text(), QStringLiteral("Quit Tarvo"));
        EXPECT_TRUE(access.actionButton()->isEnabled());
        EXPECT_FALSE(access.errorView()->isHidden());
        EXPECT_EQ(engine.forcedRefreshes, 0);
    }
}

TEST_F(StatusItemControllerTest, AbsurdSavedFramesOpenThePanelAtASaneSize) {
    // The largest int, -1e300, NaN and infinity are each written to all four frame keys in turn.
    for (const double absurd : {2147483647.0, -1e300, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        for (const char* key :
             {"WindowXPosition", "WindowYPosition", "WindowWidth", "WindowHeight"})
            defaults.set(QString::fromLatin1(key), absurd);
        // Configured again each round, so the panel reads the new values.
        controller->configureStatusItem();
        controller->togglePanel();
        QCoreApplication::processEvents();
        MainViewPanel* panel = controller->mainViewPanel();
        ASSERT_NE(panel, nullptr);
        // Bounds wide enough for any real screen; they hold only if the panel replaced the absurd
        // values.
        EXPECT_LT(panel->geometry().height(), 100000) << absurd;
        EXPECT_LT(std::abs(panel->geometry().x()), 100000) << absurd;
        // Closed before the next round, so each round opens it afresh.
        controller->togglePanel();
        ASSERT_TRUE(waitHidden(panel));
    }
}
