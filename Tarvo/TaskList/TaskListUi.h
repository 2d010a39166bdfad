// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace tarvo::app {

// The texts of a confirmation shown as a sheet on the panel; the first button confirms.
struct Alert {
    QString messageText;
    QString informativeText;
    QString firstButton;
    QString secondButton;
};

// What the task list's model and commands ask of the panel beyond its table: the spinner,
// focus, errors, confirmations, appearance and the application's save. The panel implements it;
// tests record it.
class TaskListUi {
public:
    virtual ~TaskListUi() = default;

    virtual void startSpinner() = 0;
    virtual void stopSpinner() = 0;
    virtual void focusSearchField() = 0;

    // Shows a failed operation's message to the user.
    virtual void presentError(const QString& message) = 0;
    // Shows `alert` window-modally on the panel and keeps the panel open while it is up; `done`
    // gets true for the first button. Answers false, showing nothing, when the task list is not
    // inside the main panel.
    virtual bool runSheet(const Alert& alert, std::function<void(bool confirmed)> done) = 0;

    // The application's save of the shared context.
    virtual void saveContext() = 0;
    // Tells briefly what a command just did, with a way to undo it ("Task deleted — Undo").
    virtual void showUndoMessage(const QString& message) { (void)message; }
    // Tells briefly why a command did nothing, with nothing to undo.
    virtual void showNotice(const QString& message) { (void)message; }

    virtual void applyTheme() = 0;
    virtual void applyMinimalistMode(bool minimalist, bool animated) = 0;
    virtual void setAlternatingRowColors(bool alternating) = 0;
};

} // namespace tarvo::app
