// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/NotificationCenter.h>
#include <BraxCore/UserDefaults.h>

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace tarvo::app {

struct PanelInvitation;
class GlobalShortcutBackend;
class GlobalShortcutBinder;
class MainViewPanel;
class Popover;
class QuickTaskPanel;
class SyncEngine;
class TrayIcon;

// The application's presence in the desktop's tray: an icon, or a badge with the open and
// overdue task counts, that opens the main panel. It also owns the quick-entry panel and, until
// the reminders may be read, the popup that asks for access. Where the desktop has no tray, the
// main panel opens as an ordinary window and says so.
class StatusItemController : public QObject {
    Q_OBJECT
public:
    // Makes the content of a panel; the panel takes it over. An empty maker leaves the panel empty.
    using ContentFactory = std::function<QWidget*()>;

    // Over the desktop's tray, the shared sync engine and the standard settings.
    StatusItemController();
    // Over the given tray, engine and settings (the engine and settings outlive the controller).
    StatusItemController(std::unique_ptr<TrayIcon> trayIcon, SyncEngine& engine,
                         brax::UserDefaults& defaults);
    ~StatusItemController() override;

    // Puts up the icon (or badge) and its menu. Where there is no tray, opens the panel at once.
    void configureStatusItem();

    // A click on the icon, or the global shortcut.
    void togglePanel();
    void showMainPanel();
    // Brings the main panel forward: raised when it is open, else opened as a click would open
    // it (asking for access first when needed). Open Tarvo in the menu; a second start.
    void openMainPanel();
    // The quick-entry shortcut; does nothing until access to the reminders is granted.
    void toggleQuickTaskPanel();
    void showAccessPopover();
    void closePopover();

    // Shows the icon, or the badge redrawn when `force` is set or a count changed.
    void updateStatusIcon(bool force);
    QImage makeCountImage(int total, bool totalHidden, int due, bool dueHidden,
                          bool colorize) const;

    void setMainViewFactory(ContentFactory factory) { m_mainViewFactory = std::move(factory); }
    void setQuickTaskViewFactory(ContentFactory factory) {
        m_quickTaskViewFactory = std::move(factory);
    }

    // What the tray menu's entries do, set by the application. Quick Entry toggles the
    // quick-entry panel and Quit quits when they are not set; Preferences and Help are disabled.
    std::function<void()> openPreferences;
    std::function<void()> openQuickEntry;
    std::function<void()> openHelp;
    std::function<void()> quit;
    // Makes the backend that binds the global shortcuts ("GlobalShortcut" toggles the main
    // panel, "QuickTaskShortcut" quick entry); the session's own when not set.
    std::function<std::unique_ptr<GlobalShortcutBackend>()> makeShortcutBackend;
    GlobalShortcutBinder* shortcutBinder() const { return m_shortcutBinder.get(); }

    TrayIcon& trayIcon() const { return *m_trayIcon; }
    MainViewPanel* mainViewPanel() const { return m_mainViewPanel.get(); }
    QWidget* mainViewController() const { return m_mainViewController; }
    QuickTaskPanel* quickTaskPanel() const { return m_quickTaskPanel.get(); }
    QWidget* quickTaskViewController() const { return m_quickTaskViewController; }
    Popover* popover() const { return m_popover.get(); }
    bool isPopoverShown() const;
    bool hasRequestedPermission() const { return m_hasRequestedPermission; }
    qreal scaleFactor() const { return m_scaleFactor; }
    QMenu* menu() const { return m_menu.get(); }

    // The text shown when the desktop has no tray.
    static QString noTrayNotice();

    // Shows the invitation in the main panel, now if it is open, else the next time it opens,
    // until the user answers it. It never opens a window of its own.
    void showInvitation(const PanelInvitation& invitation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void calendarIORefreshed();
    // A tray came (the panel's window gives way to the icon) or went (the panel opens as a
    // window).
    void trayAvailabilityChanged(bool available);
    // The tray screen's device pixel ratio; kept when the icon's place is unknown.
    void updateScaleFactor();
    void buildMenu();
    void bindShortcuts();
    void accessGranted();
    void saveMainPanelFrame(const MainViewPanel* panel);
    QString countsToolTip(int total, bool showsTotal, int due, bool showsDue) const;

    std::unique_ptr<TrayIcon> m_trayIcon;
    SyncEngine& m_engine;
    brax::UserDefaults& m_defaults;

    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<MainViewPanel> m_mainViewPanel;
    QPointer<QWidget> m_mainViewController;
    std::unique_ptr<QuickTaskPanel> m_quickTaskPanel;
    QPointer<QWidget> m_quickTaskViewController;
    ContentFactory m_mainViewFactory;
    ContentFactory m_quickTaskViewFactory;
    std::unique_ptr<GlobalShortcutBinder> m_shortcutBinder;
    // The invitation waiting for the panel to open, or to be answered.
    std::unique_ptr<PanelInvitation> m_invitation;

    qreal m_scaleFactor = 2.0;
    QIcon m_defaultImage;
    bool m_showsDefaultImage = false;
    bool m_hasRequestedPermission = false;
    bool m_configured = false;
    bool m_noTrayNoticeShown = false;
    // The counts of the badge drawn last.
    int m_lastTotal = 0;
    int m_lastDue = 0;

    std::vector<brax::ObserverGuard> m_notificationObservers;
    std::vector<brax::UserDefaults::Token> m_defaultsObservers;
};

} // namespace tarvo::app
