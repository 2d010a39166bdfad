// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusItemController.h"

#include "Tarvo/App/Defaults.h"
#include "Tarvo/Preferences/Localization.h"
#include "Tarvo/Shortcuts/GlobalShortcutBinder.h"
#include "Tarvo/StatusItem/CountBadge.h"
#include "Tarvo/StatusItem/MainViewPanel.h"
#include "Tarvo/StatusItem/PanelPlacement.h"
#include "Tarvo/StatusItem/Popover.h"
#include "Tarvo/StatusItem/QuickTaskPanel.h"
#include "Tarvo/StatusItem/RemindersAccessViewController.h"
#include "Tarvo/StatusItem/SyncEngine.h"
#include "Tarvo/StatusItem/SystemTrayIcon.h"

#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>

#include <cmath>

// Resources of a static library are registered by hand, outside any namespace.
static void initStatusItemResources() {
    // This registers the statusitem resources, which must happen before the constructor loads the
    // ":/tarvo/MenuBarIconTemplate.svg" fallback icon.
    Q_INIT_RESOURCE(statusitem);
}

namespace tarvo::app {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("StatusItem");
}

// The primary screen comes first, as PanelPlacement expects: it falls back to the first entry when
// nothing else matches. With no primary screen, only the others are listed.
QList<ScreenArea> screenAreas() {
    QList<ScreenArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append({primary->geometry(), primary->availableGeometry()});
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append({screen->geometry(), screen->availableGeometry()});
    }
    return areas;
}

} // namespace

// This one builds the real tray icon with the shared engine and standard defaults. The other
// constructor takes them as arguments.
StatusItemController::StatusItemController()
    : StatusItemController(std::make_unique<SystemTrayIcon>(), SyncEngine::shared(),
                           brax::UserDefaults::standard()) {}

StatusItemController::StatusItemController(std::unique_ptr<TrayIcon> trayIcon, SyncEngine& engine,
                                           brax::UserDefaults& defaults)
    : m_trayIcon(std::move(trayIcon))
    , m_engine(engine)
    , m_defaults(defaults) {
    // Called before the icon is built from the bundled image.
    initStatusItemResources();
    // Icon themes may restyle the icon for their panels; the built-in one is the same drawing
    // as the icon installed under that name in hicolor.
    m_defaultImage = QIcon::fromTheme(QStringLiteral("tarvo-panel"),
                                      QIcon(QStringLiteral(":/tarvo/MenuBarIconTemplate.svg")));

    // Both a refresh and a change of store lead to calendarIORefreshed, which redraws the badge
    // only if the counts changed. Each observer token is kept with its centre.
    auto& center = brax::NotificationCenter::defaultCenter();
    for (const char* name :
         {CalendarIO::refreshedNotification, CalendarIO::storeChangedNotification}) {
        const auto token =
            center.addObserver(QString::fromLatin1(name),
                               [this](const brax::Notification&) { calendarIORefreshed(); });
        m_notificationObservers.emplace_back(center, token);
    }

    for (const QString& key : {kShowTaskCountStatusItem, kTaskCountStatusItemShowsTotal,
                               kTaskCountStatusItemShowsDue, kTaskCountStatusItemColorize}) {
        // Each observer holds a QPointer, because a change may be reported after this controller
        // is gone. A change reported off the main thread is passed to the main thread first.
        QPointer<StatusItemController> self(this);
        m_defaultsObservers.push_back(
            m_defaults.observe(key, [self](const QString&, const QVariant&) {
                if (brax::isMainThread()) {
                    if (self)
                        self->updateStatusIcon(true);
                    return;
                }
                brax::dispatchMain([self] {
                    if (self)
                        self->updateStatusIcon(true);
                });
            }));
    }
    // An application-wide filter lets eventFilter see palette changes.
    qApp->installEventFilter(this);
}

StatusItemController::~StatusItemController() {
    // The defaults observers are removed here, so none of their callbacks runs after this
    // controller is gone.
    for (const auto token : m_defaultsObservers)
        m_defaults.removeObserver(token);
}

void StatusItemController::configureStatusItem() {
    BRAX_LOG_DEBUG(log()) << "Configuring status bar icon";
    // The scale factor is updated before the icon, so the badge is drawn for the tray screen's
    // pixel ratio.
    updateScaleFactor();
    updateStatusIcon(true);
    // This may be called more than once. The menu, shortcuts and tray connections are made only on
    // the first call. Scaling, the icon, show() and the no-tray fallback run every time.
    if (!m_configured) {
        m_configured = true;
        buildMenu();
        m_trayIcon->setContextMenu(m_menu.get());
        bindShortcuts();
        connect(m_trayIcon.get(), &TrayIcon::clicked, this, &StatusItemController::togglePanel);
        connect(m_trayIcon.get(), &TrayIcon::availabilityChanged, this,
                &StatusItemController::trayAvailabilityChanged);
        // The badge is drawn for the icon's slot and screen, known once the tray placed it.
        connect(m_trayIcon.get(), &TrayIcon::geometryChanged, this, [this] {
            updateScaleFactor();
            // Only the count badge depends on the icon's slot, so the plain icon is not redrawn.
            if (m_defaults.boolValue(kShowTaskCountStatusItem))
                updateStatusIcon(true);
        });
    }
    m_trayIcon->show();
    // With no tray, togglePanel opens the panel as a window, or the access popup if access is not
    // yet granted.
    if (!m_trayIcon->isAvailable()) {
        BRAX_LOG_INFO(log()) << "No system tray found; opening the panel as a window";
        togglePanel();
    }
}

void StatusItemController::trayAvailabilityChanged(bool available) {
    // This is read before anything is changed, so both branches act on the state the panel was in
    // when the tray changed.
    const bool panelOpen = m_mainViewPanel && m_mainViewPanel->isVisible();
    if (available) {
        // The icon is in the tray now: the window that stood in for it goes.
        BRAX_LOG_INFO(log()) << "A system tray appeared; Tarvo moves into it";
        m_trayIcon->show();
        updateStatusIcon(true);
        // Only a panel open as a window is closed. A panel already floating from the tray stays.
        if (panelOpen && m_mainViewPanel->isWindowMode())
            m_mainViewPanel->close();
        return;
    }
    // Without the tray nothing would be left on screen: the panel opens as a window.
    BRAX_LOG_INFO(log()) << "The system tray went away; opening the panel as a window";
    // An open panel switches to window mode in place. Otherwise one is opened, unless the access
    // popup is what is on screen.
    if (panelOpen) {
        m_mainViewPanel->setWindowMode(true);
        m_mainViewPanel->show();
    } else if (!isPopoverShown()) {
        togglePanel();
    }
}

void StatusItemController::bindShortcuts() {
    // The makeShortcutBackend hook, when set, replaces the backend for the session.
    m_shortcutBinder = std::make_unique<GlobalShortcutBinder>(
        makeShortcutBackend ? makeShortcutBackend() : GlobalShortcutBackend::makeForSession(),
        m_defaults);
    m_shortcutBinder->bindShortcutWithDefaultsKey(kGlobalShortcut, [this] { togglePanel(); });
    m_shortcutBinder->bindShortcutWithDefaultsKey(kQuickTaskShortcut,
                                                  [this] { toggleQuickTaskPanel(); });
}

void StatusItemController::updateScaleFactor() {
    // The scale factor changes only when the icon lies on a known screen. Otherwise the previous
    // value stays. screenAt maps that screen's centre back to its QScreen.
    if (const auto screen = PanelPlacement::trayScreen(m_trayIcon->geometry(), screenAreas())) {
        if (const QScreen* trayScreen = QGuiApplication::screenAt(screen->geometry.center()))
            m_scaleFactor = trayScreen->devicePixelRatio();
    }
}

void StatusItemController::buildMenu() {
    m_menu = std::make_unique<QMenu>();
    m_menu->addAction(tr("Open Tarvo"), this, &StatusItemController::openMainPanel);
    // The openQuickEntry hook, when set, replaces the built-in quick-entry panel.
    QAction* quickEntry = m_menu->addAction(tr("Quick Entry"), this, [this] {
        if (openQuickEntry)
            openQuickEntry();
        else
            toggleQuickTaskPanel();
    });
    m_menu->addSeparator();
    QAction* preferences = m_menu->addAction(
        preferences::Localization::text(preferences::Localization::Text::preferencesEllipsis), this,
        [this] {
            if (openPreferences)
                openPreferences();
        });
    QAction* help = m_menu->addAction(tr("Help"), this, [this] {
        if (openHelp)
            openHelp();
    });
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit"), this, [this] {
        if (quit)
            quit();
        else
            QCoreApplication::quit();
    });
    // Enabled states are worked out each time the menu opens. Quick Entry needs access, since
    // toggleQuickTaskPanel does nothing without it. Preferences and Help need their hooks.
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this, quickEntry, preferences, help] {
        quickEntry->setEnabled(m_engine.authorizationStatus() == AuthorizationStatus::authorized);
        preferences->setEnabled(bool(openPreferences));
        help->setEnabled(bool(openHelp));
    });
}

void StatusItemController::openMainPanel() {
    // Unlike togglePanel, this never closes anything. A visible panel is re-shown (raised and
    // activated), a visible popup is raised, and otherwise a panel opens.
    if (m_mainViewPanel && m_mainViewPanel->isVisible()) {
        m_mainViewPanel->show();
    } else if (isPopoverShown()) {
        m_popover->raise();
        m_popover->activateWindow();
    } else {
        togglePanel();
    }
}

bool StatusItemController::isPopoverShown() const {
    return m_popover && m_popover->isVisible();
}

void StatusItemController::togglePanel() {
    // The quick-entry panel closes whatever the toggle does next.
    if (m_quickTaskPanel && m_quickTaskPanel->isVisible())
        m_quickTaskPanel->close();
    if (m_mainViewPanel && m_mainViewPanel->isVisible()) {
        m_mainViewPanel->close();
        return;
    }
    if (isPopoverShown()) {
        closePopover();
        return;
    }
    // Without access, the popup asks for it instead of opening the panel. Its accessGranted
    // handler opens the panel afterwards.
    if (m_engine.authorizationStatus() != AuthorizationStatus::authorized) {
        showAccessPopover();
        return;
    }
    // Even with access granted, access is requested once before the panel first opens. Its answer
    // is ignored and the panel opens when it calls back. The flag is set only in that callback, so
    // a toggle made before the answer requests again.
    if (!m_hasRequestedPermission) {
        QPointer<StatusItemController> self(this);
        m_engine.requestAccess([self](bool, std::exception_ptr) {
            brax::dispatchMain([self] {
                if (!self)
                    return;
                self->m_hasRequestedPermission = true;
                self->showMainPanel();
            });
        });
        return;
    }
    showMainPanel();
}

void StatusItemController::showMainPanel() {
    // The content is built at most once, on first need, and only if a factory was given.
    if (!m_mainViewController && m_mainViewFactory)
        m_mainViewController = m_mainViewFactory();
    if (!m_mainViewPanel) {
        m_mainViewPanel = std::make_unique<MainViewPanel>(m_mainViewController.data());
        // On each close the frame is saved and the notice cleared. Since the no-tray notice is set
        // only once per run, it is shown one time.
        m_mainViewPanel->onClose = [this](MainViewPanel* panel) {
            saveMainPanelFrame(panel);
            panel->setNotice({});
        };
    }
    // showMainPanel is also reached from accessGranted and the permission callback, where the
    // panel may already be up. In that case it closes, as a toggle would.
    if (m_mainViewPanel->isVisible()) {
        m_mainViewPanel->close();
        return;
    }

    const bool windowMode = !m_trayIcon->isAvailable();
    m_mainViewPanel->setWindowMode(windowMode);
    // The no-tray notice appears on the first window-mode opening of this run only.
    if (windowMode && !m_noTrayNoticeShown) {
        m_mainViewPanel->setNotice(noTrayNotice());
        m_noTrayNoticeShown = true;
    }
    // The settings file may hold anything; a value no screen has counts as not saved.
    const auto coordinate = [this](const QString& key, double low) {
        const double value = m_defaults.doubleValue(key);
        return std::isfinite(value) && value >= low && value <= 100000 ? value : 0.0;
    };
    const QRectF saved(coordinate(kWindowXPosition, -100000), coordinate(kWindowYPosition, -100000),
                       coordinate(kWindowWidth, 0), coordinate(kWindowHeight, 0));
    m_mainViewPanel->setFrame(
        PanelPlacement::mainPanelFrame(m_trayIcon->geometry(), screenAreas(), saved.toRect()));
    // A pending invitation is put on the panel when it has no bar yet. Answering it drops the
    // pending copy, so it is not shown again.
    if (m_invitation && !m_mainViewPanel->invitationBar())
        m_mainViewPanel->setInvitation(*m_invitation, [this] { m_invitation.reset(); });
    m_mainViewPanel->show();
}

void StatusItemController::saveMainPanelFrame(const MainViewPanel* panel) {
    // A panel whose size on screen is not the one it was given was placed by the window manager
    // (a tiling one fills the screen with it): neither its place nor its size is the user's.
    if (panel->size() != panel->chosenSize())
        return;
    // The size is saved only when the user chose it, and never larger than the free area of
    // the panel's screen.
    QRect frame(panel->geometry().topLeft(), panel->chosenSize());
    // keptInside may shrink the frame as well as move it, so a saved size never exceeds the
    // screen's free area.
    if (const QScreen* screen = panel->screen())
        frame = PanelPlacement::keptInside(frame, screen->availableGeometry());
    // The size is stored only after a drag of the grip since the panel was last shown, while the
    // position is always stored. So a panel that was never resized keeps the saved size it opened
    // with.
    if (panel->isResizedByUser()) {
        m_defaults.set(kWindowWidth, double(frame.width()));
        m_defaults.set(kWindowHeight, double(frame.height()));
    }
    m_defaults.set(kWindowXPosition, double(frame.x()));
    m_defaults.set(kWindowYPosition, double(frame.y()));
}

void StatusItemController::toggleQuickTaskPanel() {
    // Without access the shortcut and the menu item do nothing.
    if (m_engine.authorizationStatus() != AuthorizationStatus::authorized)
        return;
    if (!m_quickTaskViewController && m_quickTaskViewFactory)
        m_quickTaskViewController = m_quickTaskViewFactory();
    if (!m_quickTaskPanel)
        m_quickTaskPanel = std::make_unique<QuickTaskPanel>(m_quickTaskViewController.data());
    // A second call closes the panel that the first call opened.
    if (m_quickTaskPanel->isVisible()) {
        m_quickTaskPanel->close();
        return;
    }
    m_quickTaskPanel->show();
    m_quickTaskPanel->raise();
    m_quickTaskPanel->activateWindow();
}

void StatusItemController::showAccessPopover() {
    if (!m_popover)
        m_popover = std::make_unique<Popover>();
    // A new access controller is made for each showing of the popup. Its accessGranted signal
    // leads to the main panel.
    auto* controller = new RemindersAccessViewController(m_engine);
    connect(controller, &RemindersAccessViewController::accessGranted, this,
            &StatusItemController::accessGranted);
    m_popover->setContent(controller);
    m_popover->setWindowMode(!m_trayIcon->isAvailable());
    // The size limits are reset, undoing the previous fixed size. Without this, adjustSize could
    // not fit new content.
    m_popover->setMinimumSize(0, 0);
    m_popover->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_popover->adjustSize();
    // Of fixed size, so that a tiling window manager floats it.
    m_popover->setFixedSize(m_popover->size());
    // The popup is placed only after sizing, because popoverFrame centres the final size on the
    // icon.
    m_popover->setGeometry(
        PanelPlacement::popoverFrame(m_trayIcon->geometry(), screenAreas(), m_popover->size()));
    m_popover->show();
    m_popover->raise();
    m_popover->activateWindow();
}

void StatusItemController::closePopover() {
    if (m_popover)
        m_popover->close();
}

void StatusItemController::accessGranted() {
    // The popup is closed before the panel opens, so only one of the two stays on screen.
    closePopover();
    // The user asked for the panel and has just been asked for access: the panel comes, with
    // the list made for the new folder.
    m_hasRequestedPermission = true;
    showMainPanel();
}

void StatusItemController::calendarIORefreshed() {
    QPointer<StatusItemController> self(this);
    // The redraw goes through dispatchMain with a QPointer guard. Passing false redraws only if a
    // count changed.
    brax::dispatchMain([self] {
        if (self)
            self->updateStatusIcon(false);
    });
}

void StatusItemController::updateStatusIcon(bool force) {
    // With counts off, the plain icon and tooltip are set only once, until counts are turned on
    // again.
    if (!m_defaults.boolValue(kShowTaskCountStatusItem)) {
        if (!m_showsDefaultImage) {
            m_trayIcon->setIcon(m_defaultImage);
            m_trayIcon->setToolTip(QStringLiteral("Tarvo"));
            m_showsDefaultImage = true;
        }
        return;
    }
    const bool showsTotal = m_defaults.boolValue(kTaskCountStatusItemShowsTotal);
    const bool showsDue = m_defaults.boolValue(kTaskCountStatusItemShowsDue);
    const bool colorize = m_defaults.boolValue(kTaskCountStatusItemColorize);
    // A count that is not shown counts as 0, so its changes never cause a redraw.
    const int total = showsTotal ? m_engine.totalTaskCount() : 0;
    const int due = showsDue ? m_engine.overdueTaskCount() : 0;
    // Identical counts, say 5 and 2 again, leave the icon alone. Callers pass `force` when
    // something else changed, such as the style, the palette or the slot.
    if (!force && total == m_lastTotal && due == m_lastDue)
        return;
    m_trayIcon->setIcon(
        QIcon(QPixmap::fromImage(makeCountImage(total, !showsTotal, due, !showsDue, colorize))));
    m_trayIcon->setToolTip(countsToolTip(total, showsTotal, due, showsDue));
    m_showsDefaultImage = false;
    m_lastTotal = total;
    m_lastDue = due;
}

QImage StatusItemController::makeCountImage(int total, bool totalHidden, int due, bool dueHidden,
                                            bool colorize) const {
    // Hosts that do not tell the icon's place (StatusNotifierItem) show it in a square slot.
    const QRect trayGeometry = m_trayIcon->geometry();
    const int thickness = int(CountBadge::defaultThickness);
    // An empty tray geometry means the host gives no slot, so a square slot of the badge's default
    // thickness is used.
    const QSize slot = trayGeometry.isEmpty() ? QSize(thickness, thickness) : trayGeometry.size();
    const CountBadge badge(
        total, totalHidden, due, dueHidden, colorize,
        CountBadgeStyle::fromPalette(QGuiApplication::palette(), QGuiApplication::font()));
    return badge.trayImage(slot, m_scaleFactor);
}

QString StatusItemController::countsToolTip(int total, bool showsTotal, int due,
                                            bool showsDue) const {
    QStringList parts;
    // tr() with `total` picks the singular or plural form.
    if (showsTotal)
        parts << tr("%n open tasks", "Tray icon tooltip", total);
    if (showsDue)
        parts << tr("%n due today or overdue", "Tray icon tooltip", due);
    // With neither count shown, the tooltip is the plain name.
    if (parts.isEmpty())
        return QStringLiteral("Tarvo");
    return QStringLiteral("Tarvo: ") + parts.join(QStringLiteral(", "));
}

QString StatusItemController::noTrayNotice() {
    return tr("Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo "
              "again to bring this window back.");
}

void StatusItemController::showInvitation(const PanelInvitation& invitation) {
    // A copy is kept so it can be shown when the panel next opens, and it replaces any invitation
    // still pending. A panel already on screen gets it right away, which replaces a bar it shows.
    m_invitation = std::make_unique<PanelInvitation>(invitation);
    if (m_mainViewPanel && m_mainViewPanel->isVisible())
        m_mainViewPanel->setInvitation(*m_invitation, [this] { m_invitation.reset(); });
}

bool StatusItemController::eventFilter(QObject* watched, QEvent* event) {
    // A new desktop palette (a switch between light and dark) redraws the badge in its colours.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp &&
        m_defaults.boolValue(kShowTaskCountStatusItem))
        updateStatusIcon(true);
    // The filter only watches. Events go on to the base class's filter, and none is swallowed
    // here.
    return QObject::eventFilter(watched, event);
}

} // namespace tarvo::app
