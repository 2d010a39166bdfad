// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brax {
class UserDefaults;
}

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {

class UserNotificationCenter;

// Turns text selected in another application into a task: the first line is the title, the
// further lines the notes; the task goes to the default list and a notification confirms it.
// Reached through the application's AddTask bus method (`tarvo add-selection`).
class ServiceProvider {
public:
    ServiceProvider(CalendarIO& engine, UserNotificationCenter& notifications,
                    brax::UserDefaults& defaults);

    // The non-empty pieces of `text` between line breaks (line feed, vertical tab, form feed,
    // carriage return, next line, line separator, paragraph separator).
    static QStringList lines(const QString& text);

    // Makes the task. Without access to the reminders, without text or with only line breaks
    // nothing happens and nothing is said; a failed creation is shown through presentError.
    void addTask(const std::optional<QString>& text);

    // Shows an error to the user.
    std::function<void(const QString& message)> presentError;
    // Saves the shared context after the task was made.
    std::function<void()> save;

private:
    CalendarIO& m_engine;
    UserNotificationCenter& m_notifications;
    brax::UserDefaults& m_defaults;
};

} // namespace tarvo::app
