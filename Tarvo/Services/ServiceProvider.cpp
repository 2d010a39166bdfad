// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceProvider.h"

#include "Tarvo/App/CommandInput.h"
#include "Tarvo/App/Defaults.h"
#include "Tarvo/Notifications/UserNotificationCenter.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Log.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>

namespace tarvo::app {

ServiceProvider::ServiceProvider(CalendarIO& engine, UserNotificationCenter& notifications,
                                 brax::UserDefaults& defaults)
    : m_engine(engine)
    , m_notifications(notifications)
    , m_defaults(defaults) {}

QStringList ServiceProvider::lines(const QString& text) {
    return CommandInput::textLines(text);
}

void ServiceProvider::addTask(const std::optional<QString>& text) {
    // Before access to the reminders is granted, or for a call without text, nothing happens and
    // no error is shown.
    if (!m_engine.isAuthorized() || !text)
        return;
    QString title;
    QString listTitle;
    try {
        // The further lines keep their breaks: a selected address or list stays readable.
        const std::optional<CommandInput::TaskText> parts = CommandInput::taskFromText(*text);
        // No parts means there is nothing to make a task of; this returns quietly, with no error
        // and no notification.
        if (!parts)
            return;
        title = parts->title;
        const QString& notes = parts->notes;
        // The settings are read again on every call, so the default list set most recently is the
        // one used.
        m_engine.setDefaultList(m_defaults.string(kDefaultListId),
                                m_defaults.string(kDefaultListTitle));
        Task* task = m_engine.createTask(title, nullptr, notes, false, 0, std::nullopt);
        // A null task means there was no list to put it in; the user is told, and no save or
        // notification follows.
        if (!task) {
            if (presentError)
                presentError(QCoreApplication::translate(
                    "ServiceProvider", "There is no list to add the task to.",
                    "Error when a task from selected text finds no list"));
            return;
        }
        // The list's title is taken from the new task's own calendar, so the notification names
        // the list the task actually went to.
        listTitle = task->reminder().calendar().title();
        if (save)
            save();
    } catch (const std::exception& error) {
        if (presentError)
            presentError(QString::fromUtf8(error.what()));
        return;
    }

    // Reached only after a task was made and the save callback, if any, has run.
    UserNotification notification;
    notification.title =
        QCoreApplication::translate("ServiceProvider", "Task Created", "User notification title");
    // Which task, and where to find it.
    notification.body = QCoreApplication::translate("ServiceProvider", "“%1” added to %2",
                                                    "User notification body text; %1 is the "
                                                    "task's title, %2 its list")
                            .arg(title, listTitle);
    notification.category = QStringLiteral("Task Created");
    m_notifications.add(notification);
}

} // namespace tarvo::app
