// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/StatusItem/FloatingPanel.h"

#include <functional>

class QLabel;
class QPropertyAnimation;
class QSizeGrip;

namespace tarvo::app {

// The panel of the task list that the tray item opens: floating, resizable from its corner, not
// movable. close() fades it out; when the fade ends, onClose runs and the panel hides. Escape
// closes it, and so does losing activation while closeOnResignKey is true and
// shouldClouseOnResignKey answers true.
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

    // A line of text above the content (empty: none).
    void setNotice(const QString& text);
    QString notice() const;

protected:
    void windowDidResignKey() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fadeOutFinished();

    QLabel* m_notice;
    QSizeGrip* m_sizeGrip;
    QPropertyAnimation* m_fadeOut;
    bool m_closingAfterFade = false;
};

} // namespace tarvo::app
