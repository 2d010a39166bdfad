// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PreferencePane.h"
#include "UserInteractionPausableWindow.h"

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QActionGroup;
class QPropertyAnimation;
class QToolBar;

namespace brax {
class UserDefaults;
}

namespace tarvo::app::preferences {

// A preferences window with one toolbar entry per pane. Switching panes resizes the window to
// the new pane (animated, with its top edge kept in place); the window's position is remembered.
// The keyboard reaches every pane: Tab stops on the toolbar's entries, Ctrl+Tab and Ctrl+Page Down
// go to the next pane, Ctrl+Shift+Tab and Ctrl+Page Up to the previous one, Alt with a pane's
// number or the first letter of its title to that pane; Escape closes the window.
class PreferencesWindowController : public QObject {
    Q_OBJECT
public:
    enum class Style { toolbarItems, segmentedControl };

    // The settings key under which the window's position is kept.
    static constexpr const char* frameAutosaveName =
        "org.tarvo.Tarvo.Preferences.FrameAutosaveName";
    // How long an animated pane switch takes.
    static constexpr int transitionMilliseconds = 250;

    // Takes over the panes (which must be QObjects' views, owned by the window from now on).
    PreferencesWindowController(std::vector<PreferencePane*> preferencePanes, Style style,
                                bool animated, bool hidesToolbarForSingleItem,
                                brax::UserDefaults& defaults);
    ~PreferencesWindowController() override;

    // Shows the pane with `preferencePane` (the first pane when none has it); without one, keeps
    // the active pane. Then shows, positions and activates the window.
    void show(const std::optional<QString>& preferencePane = std::nullopt);

    UserInteractionPausableWindow* window() const { return m_window; }
    QToolBar* toolbar() const { return m_toolbar; }
    // The active pane's identifier (empty before the window was first shown).
    QString activePaneIdentifier() const;
    // The window's size for each pane title, recorded when the pane is first shown.
    const QHash<QString, QSize>& paneSizes() const { return m_paneSizes; }
    bool isAnimating() const;

    // Where a window of `frame` goes when its content takes `size`: the top edge and the left
    // edge stay, the rest follows the new size.
    static QRect frameKeepingTopEdge(const QRect& frame, const QSize& size);

private:
    void activate(int index, bool animated);
    void buildKeys();
    void activateFromKeyboard(int index);
    QSize windowSizeFor(int index);
    void updateTitle();
    void restorePosition();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<PreferencePane*> m_panes;
    Style m_style;
    bool m_animated;
    brax::UserDefaults& m_defaults;
    UserInteractionPausableWindow* m_window = nullptr;
    QToolBar* m_toolbar = nullptr;
    QActionGroup* m_actions = nullptr;
    QWidget* m_content = nullptr;
    QPropertyAnimation* m_animation = nullptr;
    QHash<QString, QSize> m_paneSizes;
    int m_active = -1;
    bool m_positioned = false;
};

} // namespace tarvo::app::preferences
