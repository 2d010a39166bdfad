// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/StatusItem/FloatingPanel.h"

#include <functional>

class QLabel;
class QPropertyAnimation;

namespace tarvo::app {

class PanelSizeGrip;

// A question shown in a bar at the top of the main panel, never in a window of its own (a
// tiling window manager would stretch that over the screen): a text and two buttons.
struct PanelInvitation {
    QString text;
    QString acceptTitle;
    QString dismissTitle;
    // Runs after the accept button was pressed and the bar has gone.
    std::function<void()> accepted;
};

// The panel of the task list that the tray item opens: floating, resizable from its corner, not
// movable. Its size is fixed except by the user's drag of the corner, so that a window manager
// does not stretch it (tiling ones float a window of fixed size). close() fades it out; when the
// fade ends, onClose runs and the panel hides. Escape closes it, and so does losing activation
// while closeOnResignKey is true and shouldClouseOnResignKey answers true.
class MainViewPanel : public FloatingPanel {
    Q_OBJECT
public:
    // How long the fade-out of close() takes.
    static constexpr int fadeDurationMs = 150;

    explicit MainViewPanel(QWidget* content = nullptr);

    // Whether losing activation may close the panel; off while a confirmation is up.
    bool closeOnResignKey = true;
    // Runs after the fade-out, before the panel hides.
    std::function<void(MainViewPanel*)> onClose = [](MainViewPanel*) {};
    // An extra condition for closing on loss of activation (the task list refuses while a date
    // picker of the panel is open).
    std::function<bool(MainViewPanel*)> shouldClouseOnResignKey = [](MainViewPanel*) {
        return true;
    };

    // Full opacity, shown, raised and activated; stops a fade-out that is under way.
    void show();

    // Places the panel at `frame` and fixes its size there.
    void setFrame(const QRect& frame);
    // The size the panel was given (by setFrame() or by the user), whatever size the window
    // manager gave it on screen.
    QSize chosenSize() const { return m_chosenSize; }
    // Whether the user resized the panel since it was last shown.
    bool isResizedByUser() const { return m_resizedByUser; }
    // The user's drag of the corner.
    void resizeByUser(const QSize& size);
    PanelSizeGrip* sizeGrip() const { return m_sizeGrip; }

    // A line of text above the content (empty: none).
    void setNotice(const QString& text);
    QString notice() const;

    // Shows the invitation above the content until one of its buttons is pressed, which runs
    // `answered` (then, for the accept button, the invitation's own action).
    void setInvitation(const PanelInvitation& invitation, std::function<void()> answered);
    // The invitation's bar (hidden while there is none).
    QWidget* invitationBar() const { return m_invitationBar; }

protected:
    void windowDidResignKey() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fadeOutFinished();

    QLabel* m_notice;
    QWidget* m_invitationBar = nullptr;
    PanelSizeGrip* m_sizeGrip;
    QPropertyAnimation* m_fadeOut;
    QSize m_chosenSize;
    bool m_resizedByUser = false;
    bool m_closingAfterFade = false;
};

} // namespace tarvo::app
