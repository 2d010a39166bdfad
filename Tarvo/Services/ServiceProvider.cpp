// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceProvider.h"

#include "Tarvo/Notifications/UserNotificationCenter.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Log.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>

namespace tarvo::app {
namespace {

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case 0x000A: // line feed
    case 0x000B: // vertical tab
    case 0x000C: // form feed
    case 0x000D: // carriage return
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

ServiceProvider::ServiceProvider(CalendarIO& engine, UserNotificationCenter& notifications,
                                 brax::UserDefaults& defaults)
    : m_engine(engine)
    , m_notifications(notifications)
    , m_defaults(defaults) {}

QStringList ServiceProvider::lines(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (i > start)
            pieces << text.mid(start, i - start);
        start = i + 1;
    }
    return pieces;
}

void ServiceProvider::addTask(const std::optional<QString>& text) {
    if (!m_engine.isAuthorized() || !text)
        return;
    const QStringList pieces = lines(*text);
    if (pieces.isEmpty())
        return;
    const QString title = pieces.first();
    // The further lines keep their breaks: a selected address or list stays readable.
    const QString notes = pieces.mid(1).join(u'\n');

    QString listTitle;
    try {
        m_engine.setDefaultList(m_defaults.string(QStringLiteral("DefaultListId")),
                                m_defaults.string(QStringLiteral("DefaultListTitle")));
        Task* task = m_engine.createTask(title, nullptr, notes, false, 0, std::nullopt);
        if (!task) {
            if (presentError)
                presentError(QCoreApplication::translate(
                    "ServiceProvider", "There is no list to add the task to.",
                    "Error when a task from selected text finds no list"));
            return;
        }
        listTitle = task->reminder().calendar().title();
        if (save)
            save();
    } catch (const std::exception& error) {
        if (presentError)
            presentError(QString::fromUtf8(error.what()));
        return;
    }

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
