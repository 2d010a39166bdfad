// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/Entities/Color.h>
#include <TarvoKit/Entities/Item.h>
#include <TarvoKit/EventStore/Reminder.h>

#include <BraxCore/FetchRequest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace brax {
class ManagedObjectContext;
}

namespace tarvo {

class Tag;

// The mirror of one reminder. It stores what the event store does not keep (flag, colour, tags)
// and the identifiers that tie it to its reminder; every other property reads and writes the
// attached reminder on the fly, which the sync engine or fetch() attaches after each lookup.
// Priorities here run 0 none, 1 low, 2 medium, 3 high; the reminder's 1 to 4 read as high.
class Task : public Item {
public:
    // Passes a task or not.
    using Filter = std::function<bool(const Task*)>;
    // Answers whether the first task goes before the second.
    using Sorter = std::function<bool(const Task*, const Task*)>;

    // All of a list of filters, tested in order; stops at the first that fails.
    struct CompoundFilter {
        std::vector<Filter> filters;

        CompoundFilter() = default;
        // Keeps the filters that are present, in order.
        explicit CompoundFilter(const std::vector<std::optional<Filter>>& filters);
        // True when every filter passes the task (and when there are none).
        bool evaluate(const Task* task) const;
    };

    static brax::FetchRequest fetchRequest() { return brax::FetchRequest(QStringLiteral("Task")); }

    // The mirror of `reminder`: the oldest task with its external identifier under its source's
    // identifier or title, with the reminder attached; younger duplicates are deleted. Null when
    // there is none. Throws brax::PersistenceError when the fetch fails.
    static Task* fetch(const Reminder& reminder, brax::ManagedObjectContext& managedContext);
    // A new mirror of `reminder` in the context, stored under `mirrorKey` (see mirrorKeys;
    // empty: the reminder's external identifier).
    static Task* create(const Reminder& reminder, brax::ManagedObjectContext& managedContext,
                        const QString& mirrorKey = {});
    // The keys (reminderId) under which the mirrors of `reminders` are stored, in their order:
    // the external identifier. When several reminders of one source share it (one task copied
    // into two files or lists), the first by list and store identifier keeps it and each other
    // one is told apart by its list and store identifier, so that each has a mirror of its own.
    static std::vector<QString> mirrorKeys(const QList<Reminder>& reminders);
    // The mirrors of many reminders at once, in their order (null where a reminder has none),
    // found as fetch() finds each one but from one read of every task mirror, under the keys
    // of mirrorKeys(). Throws PersistenceError.
    static std::vector<Task*> fetch(const QList<Reminder>& reminders,
                                    brax::ManagedObjectContext& managedContext);
    // The same with the reminders' mirrorKeys() at hand.
    static std::vector<Task*> fetch(const QList<Reminder>& reminders,
                                    const std::vector<QString>& mirrorKeys,
                                    brax::ManagedObjectContext& managedContext);

    // The event-store scale (0 none, 1 highest .. 9 lowest) and back.
    static int priorityFromEventStore(int eventStorePriority);
    static int eventStorePriority(int priority);

    // Title colours follow due dates only while this is on (the "ColorizeTaskTitles" setting).
    static bool colorizeTitles();
    static void setColorizeTitles(bool colorize);

    // Stored attributes.
    QString reminderId() const;
    void setReminderId(const QString& reminderId);
    bool completed() const;
    void setCompleted(bool completed);
    bool flagged() const;
    void setFlagged(bool flagged);
    bool important() const;
    qint16 order() const;
    void setOrder(qint16 order);
    // "#RRGGBB"; empty when the task has no colour of its own.
    // The short number the command line shows for the task; 0 until it is given one.
    int number() const;
    void setNumber(int number);
    QString hexColor() const;
    void setHexColor(const QString& hexColor);
    std::vector<Tag*> tags() const;
    void addTag(Tag* tag);

    // The attached reminder; null after creation and after every refetch.
    Reminder reminder() const { return m_reminder; }
    void setReminder(const Reminder& reminder) { m_reminder = reminder; }

    // Derived from the reminder; without one the getters answer nothing (or 0, false) and the
    // setters do nothing.
    std::optional<QString> title() const;
    void setTitle(const QString& title);
    std::optional<QString> notes() const;
    void setNotes(const std::optional<QString>& notes);
    int priority() const;
    // Values outside 0..3 write "none".
    void setPriority(int priority);
    std::optional<QDateTime> dueDate() const;
    // Stores the date's components in the local time zone and replaces the alarms Tarvo set by
    // one alarm at that moment; no date clears the due date and those alarms. Alarms of other
    // programs stay. Throws EventStoreError (invalidObject), changing nothing, for a moment
    // that is not a writable due date.
    void setDueDate(const std::optional<QDateTime>& dueDate);

    // The days a due date Tarvo writes may fall on: a calendar date of the years 1900 to 2999,
    // what every way of giving a date accepts. (Dates outside them that other programs wrote
    // are read and kept as they are.)
    static constexpr int firstDueYear = 1900;
    static constexpr int lastDueYear = 2999;
    static bool isWritableDueDay(QDate day);
    // Throw EventStoreError (invalidObject) naming the date when it is not writable; a moment
    // counts by its day in the local time zone.
    static void requireWritableDueDay(QDate day);
    static void requireWritableDueDate(const QDateTime& moment);
    // When work may start (the reminder's start, a whole day counting from its midnight).
    std::optional<QDateTime> startDate() const;
    // Stores the date's components in the local time zone; no date clears the start. Throws
    // EventStoreError (invalidObject), changing nothing, for a start after the due date or a
    // day that is not writable.
    void setStartDate(const std::optional<QDateTime>& startDate);
    // The same with the start's components as given (a whole day stays a day).
    void setStartDateComponents(const std::optional<DateComponents>& components);
    // The start lies in the future: the task cannot be worked on yet.
    bool isNotStartedYet() const;

    // The task's tags (the reminder's categories), spelt as stored. Tags are told apart
    // ignoring case: adding one the task has in another spelling changes nothing.
    QStringList categories() const;
    void setCategories(const QStringList& categories);
    bool hasCategory(const QString& category) const;
    // False when the task has it already (in any spelling) or `category` is blank.
    bool addCategory(const QString& category);
    // Removes every spelling of `category`; false when the task has none.
    bool removeCategory(const QString& category);

    // The identifier shared with other programs (the reminder's UID); empty without reminder.
    QString externalIdentifier() const;
    // The UID of the task this one is a subtask of; empty for none.
    QString parentIdentifier() const;
    void setParentIdentifier(const QString& identifier);

    std::optional<QDateTime> creationDate() const;
    std::optional<QDateTime> completionDate() const;
    // The task is done: the reminder says it is completed and has a completion date, or it was
    // cancelled (isCancelled). Done tasks are not open: they leave the counts and the open view.
    bool isCompleted() const;
    // Closed without being completed (iCalendar STATUS:CANCELLED).
    bool isCancelled() const;
    // Sets the reminder's completion and the stored `completed`; reopening also reopens a
    // cancelled task (it then needs action). Completing removes the alarms
    // Tarvo set and keeps those of other programs. Completing a repeating task instead moves it
    // on to its next occurrence (it stays open), unless the current occurrence is its last.
    void setIsCompleted(bool completed);
    // Moves a repeating task on to its next occurrence without completing the current one.
    // False, and nothing changes, when there is no next occurrence.
    bool skipOccurrence();
    // Completes a repeating task as a whole: no occurrence follows.
    void completeSeries();
    // The reminder repeats (it has a recurrence rule).
    bool isRepeating() const { return !m_reminder.isNull() && m_reminder.hasRecurrenceRules(); }
    // There is a due date and it is now or earlier.
    bool isPastDue() const;
    // There is a due date on today's date or before now.
    bool isDueTodayOrEarlier() const;
    // Whole days from the due date to now (positive when overdue); 0 without a due date.
    int dueDays() const;
    Color titleColor() const;
    Color notesColor() const;
    // The identifier of the reminder's list, or "NO CALENDAR".
    QString calendarId() const;
    int nextPriority() const;
    int previousPriority() const;

    static Filter filterForFlaggedTasks();
    static Filter filterForTodayTasks();
    // Due on or after the start of tomorrow.
    static Filter filterForUpcomingTasks();
    static Filter filterForTopTasks();
    // Tasks whose start is not in the future.
    static Filter filterForStartedTasks();
    // Tasks with the tag (ignoring case).
    static Filter filterForCategory(const QString& category);
    static Filter filterForTasksBy(int priority, std::function<bool(int, int)> comparison);
    // Title, or failing that notes, contain the text (ignoring case and diacritics); no filter
    // for an empty text. Words "tag:NAME" instead ask for tasks with that tag (ignoring case).
    static std::optional<Filter> filterForSearch(const QString& string);

    // Ascending sorters answer true for equal keys, descending ones false. A missing creation
    // date counts as the moment the sorter was made.
    static Sorter sorterForPriority(bool ascending);
    // Tasks without a due date come last in both directions.
    static Sorter sorterForDueDate(bool ascending);
    static Sorter sorterForCreationDate(bool ascending);
    // Equal titles, or the first orders before the second by code point (missing = "").
    static Sorter sorterForTitle();
    // The first is due today or earlier and the second is not past due.
    static Sorter sorterForOverdueOnTop();

private:
    Reminder m_reminder;
};

} // namespace tarvo
