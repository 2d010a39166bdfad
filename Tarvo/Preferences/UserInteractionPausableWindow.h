// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

namespace tarvo::app::preferences {

// The preferences window: a title bar with a close button, a toolbar the user cannot hide, and
// input that can be paused (while the window changes size between panes).
class UserInteractionPausableWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit UserInteractionPausableWindow(QWidget* parent = nullptr);

    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled);

protected:
    // No context menu with the toolbar's show/hide toggle.
    QMenu* createPopupMenu() override { return nullptr; }
    bool event(QEvent* event) override;

private:
    bool m_userInteractionEnabled = true;
};

} // namespace tarvo::app::preferences
