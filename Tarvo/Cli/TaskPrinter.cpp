// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskPrinter.h"

#include "CommandSyntax.h"
#include "JsonText.h"
#include "Tarvo/App/CommandInput.h"
#include "Tarvo/TaskList/TaskRepeat.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Entities/TaskTree.h>
#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/DateComponents.h>

#include <QCoreApplication>
#include <QLocale>
#include <QStringBuilder>
#include <QTimeZone>

#include <algorithm>

namespace tarvo::app {
namespace {

// Terminal colour sequences used only through `paint` in text(), which closes every painted piece
// with kReset so a colour never runs into the next column.
const QString kReset = QStringLiteral("\x1b[0m");
const QString kRed = QStringLiteral("\x1b[31m");
const QString kYellow = QStringLiteral("\x1b[33m");
const QString kDim = QStringLiteral("\x1b[2m");
const QString kBold = QStringLiteral("\x1b[1m");
const QString kCyan = QStringLiteral("\x1b[36m");

// Gives the status's JSON name. needsAction and any value the switch does not list both end at
// "needs-action".
QString statusName(Reminder::Status status) {
    switch (status) {
    case Reminder::Status::inProcess:
        return QStringLiteral("in-process");
    case Reminder::Status::completed:
        return QStringLiteral("completed");
    case Reminder::Status::cancelled:
        return QStringLiteral("cancelled");
    case Reminder::Status::needsAction:
        break;
    }
    return QStringLiteral("needs-action");
}

// The completion mark: done, cancelled or open.
QString statusMark(const Task& task) {
    // Cancelled is checked before completed, so a task that is both shows "[-]".
    if (task.isCancelled())
        return QStringLiteral("[-] ");
    return task.isCompleted() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
}

// What a line says after the list: work in progress, and how the task repeats (the column
// before the title marks it with ↻).
QString statusNote(const Task& task) {
    const Reminder reminder = task.reminder();
    QString note;
    // A completed task gets no progress note even when it has a percentage. An open task at 40
    // percent gives "in progress 40 %", and if it repeats, " · " and the repeat text follow.
    if (task.isCancelled()) {
        note = QCoreApplication::translate("TaskPrinter", "cancelled", "Status of a task");
    } else if (!task.isCompleted() &&
               (reminder.status() == Reminder::Status::inProcess || reminder.percentComplete())) {
        note = QCoreApplication::translate("TaskPrinter", "in progress", "Status of a task");
        if (const auto percent = reminder.percentComplete())
            note += QStringLiteral(" %1 %").arg(*percent);
    }
    if (task.isRepeating()) {
        if (!note.isEmpty())
            note += QStringLiteral(" · ");
        note += repeatText(reminder.recurrenceRule());
    }
    return note;
}

// What one printed line needs of a task, read once.
struct Row {
    Task* task = nullptr;
    QString calendarId;
    int priority = 0;
    std::optional<QDateTime> due;
    // Stays true when the reminder has no due components, so such a due date is treated as having
    // a time.
    bool dueHasTime = true;
    QString title;
    // A missing creation date sorts as `now` in sortRows.
    std::optional<QDateTime> created;
    // Levels under the top: a subtask is printed under its parent, indented.
    int depth = 0;
};

// Reads each value once, so sorting and the two passes over rows in text() do not ask the task
// again. A missing title becomes empty.
Row rowOf(Task* task) {
    Row row;
    row.task = task;
    const Reminder reminder = task->reminder();
    row.calendarId = reminder.calendar().calendarIdentifier();
    row.priority = task->priority();
    row.due = task->dueDate();
    if (const auto components = reminder.dueDateComponents())
        row.dueHasTime = components->hasTime();
    row.title = task->title().value_or(QString());
    row.created = task->creationDate();
    return row;
}

// Orders rows as the panel's sort mode does: 0 and 1 by priority (high first, low first), 2 and
// 3 by due date (latest first, earliest first; undated last), 4 by title, 5 and 6 by creation
// (newest first, oldest first).
void sortRows(std::vector<Row>& rows, int mode, const QDateTime& now) {
    // A dated row comes before an undated one in both directions, and two undated rows compare
    // equal and keep their input order at the end. For example, due dates [none, Mar 3, Mar 1]
    // sorted ascending give [Mar 1, Mar 3, none].
    const auto byDue = [](bool ascending) {
        return [ascending](const Row& a, const Row& b) {
            if (!a.due || !b.due)
                return a.due.has_value() && !b.due.has_value();
            return ascending ? *a.due < *b.due : *a.due > *b.due;
        };
    };
    // A row without a creation date counts as created `now`, so it sorts among the newest: first
    // for mode 5 and last for mode 6 while all real dates lie before now.
    const auto byCreation = [now](bool ascending) {
        return [now, ascending](const Row& a, const Row& b) {
            const QDateTime x = a.created.value_or(now);
            const QDateTime y = b.created.value_or(now);
            return ascending ? x < y : x > y;
        };
    };
    // stable_sort keeps equal rows (same priority, same title) in the caller's order. Mode 0 and
    // any number outside 1-6 take the default, high priority first.
    switch (mode) {
    case 1:
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.priority < b.priority; });
        break;
    case 2:
        std::stable_sort(rows.begin(), rows.end(), byDue(false));
        break;
    case 3:
        std::stable_sort(rows.begin(), rows.end(), byDue(true));
        break;
    case 4:
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
        });
        break;
    case 5:
        std::stable_sort(rows.begin(), rows.end(), byCreation(false));
        break;
    case 6:
        std::stable_sort(rows.begin(), rows.end(), byCreation(true));
        break;
    default:
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.priority > b.priority; });
        break;
    }
}

// The rows of one list with each subtask moved under its parent (siblings keep their order).
std::vector<Row> asTree(std::vector<Row> rows) {
    // nodes is built in the same order as rows, so each place.index from TaskTree is a position in
    // rows. The depth it gives becomes the row's indent level.
    std::vector<TaskTree::Node> nodes;
    nodes.reserve(rows.size());
    for (const Row& row : rows)
        nodes.push_back(
            {row.calendarId, row.task->externalIdentifier(), row.task->parentIdentifier()});
    std::vector<Row> ordered;
    ordered.reserve(rows.size());
    for (const TaskTree::Row& place : TaskTree::ordered(TaskTree::parents(nodes))) {
        ordered.push_back(std::move(rows[std::size_t(place.index)]));
        ordered.back().depth = place.depth;
    }
    return ordered;
}

// A task's tags as quick entry takes them: "+home +garden".
QString tagsText(const Task& task) {
    QStringList words;
    for (const QString& tag : task.categories())
        words << u'+' + CommandInput::printable(tag);
    return words.join(u' ');
}

QString priorityMarks(int priority) {
    // Clamping first means 5 prints "!!!" and a negative priority prints nothing.
    return QString(std::clamp(priority, 0, 3), u'!');
}

// Whether a terminal gives `c` two columns: the wide and full-width characters of East Asian
// scripts (Chinese, Japanese, Korean and their punctuation).
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The columns `text` takes on a terminal.
qsizetype displayWidth(const QString& text) {
    qsizetype width = 0;
    // Counts code points from toUcs4, so a character stored as a surrogate pair counts once. For
    // example, "日本a" takes 5 columns.
    for (const char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

// `text` padded with blanks to `width` columns.
QString padded(const QString& text, qsizetype width) {
    const qsizetype used = displayWidth(text);
    // Never truncates. Text as wide as `width` or wider comes back unchanged and pushes the rest
    // of its own line to the right.
    return used >= width ? text : text + QString(width - used, u' ');
}

} // namespace

TaskPrinter::TaskPrinter(Options options, QHash<const Task*, int> numbers)
    : m_options(std::move(options))
    , m_numbers(std::move(numbers)) {
    // `now` is fixed once, so every relative date, overdue test and creation fallback in one
    // printout uses the same moment.
    if (!m_options.now.isValid())
        m_options.now = QDateTime::currentDateTime();
}

QString TaskPrinter::dueText(const QDateTime& due, bool hasTime, const QDateTime& now) {
    const QDateTime local = due.toLocalTime();
    // days counts calendar dates, not hours. A due of 00:30 tomorrow seen at 23:50 is days 1 and
    // prints "tomorrow 00:30".
    const qint64 days = now.date().daysTo(local.date());
    const QString time = hasTime ? u' ' + local.toString(QStringLiteral("HH:mm")) : QString();
    if (days == 0)
        return QCoreApplication::translate("TaskPrinter", "today", "Due date") + time;
    if (days == 1)
        return QCoreApplication::translate("TaskPrinter", "tomorrow", "Due date") + time;
    if (days == -1)
        return QCoreApplication::translate("TaskPrinter", "yesterday", "Due date") + time;
    // Days 2 to 6 give the weekday name in the default locale, so on a Monday a due 3 days later
    // reads "Thursday". Seven or more days ahead, and two or more days back, fall through to the
    // ISO date.
    if (days > 1 && days < 7)
        return QLocale().dayName(local.date().dayOfWeek()) + time;
    return local.toString(QStringLiteral("yyyy-MM-dd")) + time;
}

bool TaskPrinter::wantsColors(const QString& mode, bool isTerminal) {
    if (mode == u"always")
        return true;
    if (mode == u"never")
        return false;
    // An empty mode counts as auto.
    if (!mode.isEmpty() && mode != u"auto")
        throw UsageError(QCoreApplication::translate(
                             "TaskPrinter", "--color takes auto, always or never, not '%1'")
                             .arg(CommandInput::printable(mode)));
    // Auto colours only a terminal, and only while NO_COLOR is unset or empty.
    return isTerminal && qEnvironmentVariableIsEmpty("NO_COLOR");
}

QString TaskPrinter::text(const std::vector<Task*>& tasks, const std::vector<List*>& lists) const {
    QHash<QString, std::vector<Row>> byList;
    for (Task* task : tasks) {
        Row row = rowOf(task);
        byList[row.calendarId].push_back(std::move(row));
    }
    std::vector<std::pair<QString, std::vector<Row>>> groups;
    // Groups follow the order of `lists`. Each matched bucket is erased, so the loop below sees
    // only tasks of lists missing from `lists`.
    for (const List* list : lists) {
        const auto group = byList.find(list->calendarId());
        if (group == byList.end())
            continue;
        groups.emplace_back(CommandInput::printable(list->title()), std::move(*group));
        byList.erase(group);
    }
    // Leftover groups come in QHash order, one per unknown calendar, each labelled "(other list)".
    for (auto it = byList.begin(); it != byList.end(); ++it)
        groups.emplace_back(QCoreApplication::translate("TaskPrinter", "(other list)"),
                            std::move(*it));

    // Column widths over everything printed, so that the columns line up across lists.
    qsizetype numberWidth = 1;
    qsizetype dueWidth = 0;
    qsizetype titleWidth = 0;
    bool anyRepeats = false;
    for (auto& [name, rows] : groups) {
        // Sorting and tree ordering happen here, before widths are measured, so the printing loop
        // gets rows in final order with their depth.
        sortRows(rows, m_options.sortMode, m_options.now);
        rows = asTree(std::move(rows));
        for (const Row& row : rows) {
            anyRepeats = anyRepeats || row.task->isRepeating();
            // A task missing from m_numbers counts as number 0, which still takes one column.
            numberWidth = std::max(numberWidth, QString::number(m_numbers.value(row.task)).size());
            if (row.due)
                dueWidth = std::max(dueWidth,
                                    displayWidth(dueText(*row.due, row.dueHasTime, m_options.now)));
            const QString tags = tagsText(*row.task);
            // The title width counts two blanks of indent per level and the tags with their
            // separating blank, the same sum as titleUsed below.
            titleWidth = std::max(titleWidth, 2 * row.depth +
                                                  displayWidth(CommandInput::printable(row.title)) +
                                                  (tags.isEmpty() ? 0 : 1 + displayWidth(tags)));
        }
    }
    // The cap of 60 stops one long title from pushing every list column far right. A longer title
    // shifts only its own line.
    titleWidth = std::min<qsizetype>(titleWidth, 60);

    const bool colors = m_options.colors;
    const auto paint = [colors](const QString& code, const QString& text) {
        // No colour is added when there is no code (the due cell of a task that is not overdue) or
        // when the text is blank. Padding is done inside the painted text, so the escape codes add
        // no columns and the cells still line up.
        return colors && !code.isEmpty() && !text.trimmed().isEmpty() ? code + text + kReset : text;
    };
    QString out;
    for (const auto& [listName, rows] : groups) {
        for (const Row& row : rows) {
            const Task* task = row.task;
            const int number = m_numbers.value(task);
            // The first 8 characters of the external id, padded to 8 so shorter ids keep the
            // columns.
            const QString id =
                CommandInput::printable(task->reminder().calendarItemExternalIdentifier().left(8));
            QString due;
            bool overdue = false;
            if (row.due) {
                due = dueText(*row.due, row.dueHasTime, m_options.now);
                // A date-only due becomes overdue only on the next day, while a timed one is
                // overdue once its moment passes. Completed tasks are never overdue.
                overdue = !task->isCompleted() &&
                          (row.dueHasTime ? *row.due < m_options.now
                                          : row.due->date() < m_options.now.date());
            }
            const QString indent(2 * row.depth, u' ');
            const QString title = CommandInput::printable(row.title);
            const QString tags = tagsText(*task);
            const qsizetype titleUsed =
                displayWidth(indent + title) + (tags.isEmpty() ? 0 : 1 + displayWidth(tags));
            out += statusMark(*task) % QString::number(number).rightJustified(numberWidth) % u' ' %
                   paint(kDim, padded(id, 8)) % u' ' %
                   paint(kYellow, padded(priorityMarks(row.priority), 3)) % u' ';
            // The due column exists only when some row has a due date; rows without one get
            // dueWidth blanks.
            if (dueWidth > 0)
                out += paint(overdue ? kRed : QString(), padded(due, dueWidth)) + u' ';
            // The repeat column exists only when some row repeats, and it is two columns wide
            // either way.
            if (anyRepeats)
                out += task->isRepeating() ? QStringLiteral("↻ ") : QStringLiteral("  ");
            out += (task->flagged() ? paint(kRed, QStringLiteral("⚑")) : QStringLiteral(" ")) %
                   u' ' % indent % paint(kBold, title) %
                   (tags.isEmpty() ? QString() : u' ' + paint(kCyan, tags)) %
                   QString(std::max<qsizetype>(0, titleWidth - titleUsed) + 2, u' ') %
                   paint(kDim, u'@' + listName);
            if (const QString note = statusNote(*task); !note.isEmpty())
                out += QStringLiteral("  ") + paint(kDim, CommandInput::printable(note));
            // Trailing blanks of the last column help nobody.
            while (out.endsWith(u' '))
                out.chop(1);
            out += u'\n';
            if (m_options.notes) {
                if (const auto notes = task->notes(); notes && !notes->isEmpty()) {
                    // 4 is the width of the status mark and 1 the blank after the number, so note
                    // lines start under the id column, plus the subtask's indent. With numberWidth
                    // 2 at depth 1, that is 9 columns.
                    const QString notesIndent(4 + numberWidth + 1 + 2 * row.depth, u' ');
                    for (const QString& line : notes->split(u'\n'))
                        out += notesIndent + paint(kDim, CommandInput::printable(line)) + u'\n';
                }
            }
        }
    }
    return out;
}

CommandOutput TaskPrinter::json(const std::vector<Task*>& tasks) const {
    // Written directly: building QJsonObjects for ten thousand tasks costs more than reading them.
    // About what an ordinary task takes; the text grows geometrically where it takes more.
    JsonText out(static_cast<qsizetype>(tasks.size()) * 320 + 4);
    const auto appendBoolean = [&out](bool value) {
        if (value)
            out.appendLiteral("true");
        else
            out.appendLiteral("false");
    };
    // A whole day as "YYYY-MM-DD", a time as the moment it names, none as null.
    const QTimeZone utc = QTimeZone::utc();
    // Writes a whole day as a quoted "YYYY-MM-DD", a time as the quoted moment it names, and no
    // date as null.
    const auto appendDate = [&out, &utc](const std::optional<DateComponents>& date) {
        // A whole day, and a time in UTC, are written from the components, without making the
        // moment they name first: most dates are one of the two.
        if (date && date->year && date->month && date->day) {
            const int year = *date->year;
            const int month = *date->month;
            const int day = *date->day;
            const int hour = date->hour.value_or(0);
            const int minute = date->minute.value_or(0);
            const int second = date->second.value_or(0);
            if (QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second)) {
                if (!date->hasTime()) {
                    out.appendIsoDay(year, month, day);
                    return;
                }
                // Only a zone equal to UTC is written straight from the components. Times in other
                // zones are converted through date().
                if (date->timeZone && *date->timeZone == utc) {
                    out.append('"');
                    out.appendUtcDate(year, month, day, hour, minute, second);
                    out.append('"');
                    return;
                }
            }
        }
        // Reached for missing or invalid components and non-UTC times. A date() that yields no
        // moment prints null.
        const std::optional<QDateTime> moment = date ? date->date() : std::nullopt;
        if (!moment) {
            out.appendLiteral("null");
        } else if (!date->hasTime()) {
            out.appendString(date->calendarDate().toString(Qt::ISODate));
        } else {
            out.append('"');
            out.appendIsoDate(*moment);
            out.append('"');
        }
    };
    out.append('[');
    // Commas go only between objects, so an empty task list prints "[", a newline and "]".
    bool first = true;
    for (const Task* task : tasks) {
        const Reminder& reminder = task->reminder();
        if (first)
            out.appendLiteral("\n    {\n");
        else
            out.appendLiteral(",\n    {\n");
        first = false;
        const Reminder::Status status = reminder.status();
        // Keys are written in alphabetical order for every task.
        out.appendLiteral("        \"completed\": ");
        // A cancelled task reports completed false even when isCompleted is true, so "status" is
        // what sets cancelled apart.
        appendBoolean(task->isCompleted() && status != Reminder::Status::cancelled);
        out.appendLiteral(",\n        \"due\": ");
        const auto dueComponents = reminder.dueDateComponents();
        // False when there is no due at all, so a null due with dueIsDate false means "no due
        // date".
        const bool dueIsDate = dueComponents && !dueComponents->hasTime();
        appendDate(dueComponents);
        out.appendLiteral(",\n        \"dueIsDate\": ");
        appendBoolean(dueIsDate);
        out.appendLiteral(",\n        \"flagged\": ");
        appendBoolean(task->flagged());
        out.appendLiteral(",\n        \"id\": ");
        out.appendString(reminder.calendarItemExternalIdentifier());
        out.appendLiteral(",\n        \"list\": ");
        out.appendString(reminder.calendar().title());
        out.appendLiteral(",\n        \"notes\": ");
        if (const auto notes = task->notes())
            out.appendString(*notes);
        else
            out.appendLiteral("null");
        out.appendLiteral(",\n        \"number\": ");
        // 0 for a task missing from m_numbers.
        out.appendNumber(m_numbers.value(task));
        out.appendLiteral(",\n        \"parent\": ");
        if (const QString parent = reminder.parentIdentifier(); !parent.isEmpty())
            out.appendString(parent);
        else
            out.appendLiteral("null");
        out.appendLiteral(",\n        \"percent\": ");
        if (const auto percent = reminder.percentComplete())
            out.appendNumber(*percent);
        else
            out.appendLiteral("null");
        out.appendLiteral(",\n        \"priority\": ");
        out.appendNumber(task->priority());
        out.appendLiteral(",\n        \"repeats\": ");
        if (task->isRepeating())
            out.appendString(reminder.recurrenceRule());
        else
            out.appendLiteral("null");
        out.appendLiteral(",\n        \"start\": ");
        appendDate(reminder.startDateComponents());
        out.appendLiteral(",\n        \"status\": ");
        out.appendString(statusName(status));
        out.appendLiteral(",\n        \"tags\": [");
        const QStringList tags = reminder.categories();
        for (qsizetype i = 0; i < tags.size(); ++i) {
            if (i > 0)
                out.appendLiteral(", ");
            out.appendString(tags[i]);
        }
        out.append(']');
        out.appendLiteral(",\n        \"title\": ");
        if (const auto title = task->title())
            out.appendString(*title);
        else
            out.appendLiteral("\"\"");
        out.appendLiteral("\n    }");
    }
    out.appendLiteral("\n]\n");
    return CommandOutput::fromUtf8(out.take());
}

} // namespace tarvo::app
