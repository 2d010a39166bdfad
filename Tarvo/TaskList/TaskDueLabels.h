// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/DateComponents.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace tarvo {
class Task;
}

namespace tarvo::app {

// What a task's second line says about its due date, and how it is drawn.
struct DueLabel {
    QString dueText;      // the due date itself; empty without one
    QString remaining;    // the time left or the completion date
    bool rounded = false; // the completion date sits on a rounded label
    bool urgent = false;  // today or overdue
    // The due text already says "Today" or "Tomorrow": it takes the colour, no label repeats it.
    bool colorsDueText = false;
    bool pastDue = false; // the flame is shown
    bool longOverdue = false;
};

// Each task's due label, made again only when its due date or completion changes or the clock
// moves on to another minute: the label's texts and its state rest on dates formatted in the
// locale and times converted to the local zone.
class TaskDueLabels {
    Q_DECLARE_TR_FUNCTIONS(TaskDueLabels)

public:
    const DueLabel& labelOf(const Task& task);

private:
    struct Entry {
        std::optional<DateComponents> due;
        std::optional<QDateTime> completion;
        bool completed = false;
        qint64 minute = 0;
        DueLabel label;
    };
    static DueLabel labelAt(const Task& task, const QDateTime& now);

    QHash<const Task*, Entry> m_entries;
};

} // namespace tarvo::app
