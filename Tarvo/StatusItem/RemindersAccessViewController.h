// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace tarvo::app {

class SyncEngine;

// The content of the popup that asks for access to the reminders before Tarvo first reads them:
// it explains where the reminders are kept, requests access (which creates the reminders folder)
// and, when access is refused, offers only quitting and the troubleshooting help.
class RemindersAccessViewController : public QWidget {
    Q_OBJECT
public:
    explicit RemindersAccessViewController(SyncEngine& engine, QWidget* parent = nullptr);

    QProgressBar* progressIndicator() const { return m_progressIndicator; }
    QPushButton* actionButton() const { return m_actionButton; }
    QWidget* errorView() const { return m_errorView; }

    // The action button: asks the engine for access, then refreshes and closes the popup, or
    // shows the denied state.
    void requestAccess();
    // The denied state: the action button quits, and the explanation of the error shows.
    void showDenied();
    void openTroubleshooting();
    // Asks for another folder of lists (one that todoman or vdirsyncer keeps, say), remembers it
    // under "ReminderFolder" and starts Tarvo again on it.
    void useAnotherFolder();

signals:
    // Access was granted and the first refresh ran; the popup's window is closed.
    void accessGranted();

private:
    void startSpinner();
    void stopSpinner();

    SyncEngine& m_engine;
    QVBoxLayout* m_layout;
    QProgressBar* m_progressIndicator;
    QPushButton* m_actionButton;
    QWidget* m_errorView;
};

} // namespace tarvo::app
