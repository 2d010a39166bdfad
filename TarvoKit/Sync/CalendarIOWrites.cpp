// SPDX-License-Identifier: GPL-3.0-or-later
// Writing through: every change the engine makes goes to the event store first, then to the
// mirrors and the cache.
#include "CalendarIOPrivate.h"

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/EventStoreError.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>

#include <limits>

namespace tarvo {

using namespace engine;

namespace engine {

// Gives back the reminder that a task mirrors, or throws invalidObject naming the task (an empty
// name when it has no title) once that reminder is null. save, move and remove therefore refuse a
// mirror whose stored item has gone instead of writing it.
Reminder storedReminder(const Task& task) {
    Reminder reminder = task.reminder();
    if (reminder.isNull()) {
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The task \"%1\" is no longer stored; another "
                                             "program may have removed it.")
                                  .arg(task.title().value_or(QString())));
    }
    return reminder;
}

// Same rule for lists: the calendar behind the list, or invalidObject with the list's title when
// that calendar is null.
Calendar storedCalendar(const List& list) {
    Calendar calendar = list.calendar();
    if (calendar.isNull()) {
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The list \"%1\" is no longer stored; another "
                                             "program may have removed it.")
                                  .arg(list.title()));
    }
    return calendar;
}

// Refuses every change of a list that does not take changes (its server refuses them): of its
// name and colour, of its tasks, and adding or moving a task into or out of it. Every write of
// the engine passes here before the store is asked, so that the panel, the command line and
// the reminders say the same and nothing is written.
void requireChangeable(const Calendar& calendar) {
    // A null calendar passes this check. Callers that need a real calendar test for null
    // themselves, as createTask does before calling here.
    if (!calendar.isNull() && !calendar.allowsContentModifications())
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The list \"%1\" is read-only.").arg(calendar.title()));
}

} // namespace engine

// Stores a new calendar in the default source, committed at once, and only then builds its mirror.
// Without a managed context the calendar is still stored, but no list is cached and null is
// returned.
List* CalendarIO::createList(const QString& title) {
    const Private::WriteMark written{d.get()};
    // A new list comes after every list there is, in the next colour of a palette that tells
    // neighbouring lists apart.
    static const RgbColor palette[] = {
        {0x1b, 0xad, 0xf8}, {0x63, 0xda, 0x38}, {0xff, 0x95, 0x00}, {0xcc, 0x73, 0xe1},
        {0xff, 0x2d, 0x55}, {0xf2, 0xc3, 0x00}, {0xa2, 0x84, 0x5e}, {0x5a, 0xc8, 0xfa},
    };
    const std::vector<List*> existing = lists();
    int order = -1;
    for (List* list : existing)
        order = std::max(order, int(list->order()));
    // The new order is one past the highest order, and never below the number of lists. For orders
    // 0, 1 and 5 over three lists it is max(6, 3) = 6. With no lists it is max(0, 0) = 0.
    order = std::max(order + 1, int(existing.size()));

    Calendar calendar = d->eventStore->newCalendar();
    calendar.setTitle(title);
    // The colour follows the count of lists. With 8 existing lists, 8 % 8 = 0, so the ninth list
    // takes the first colour again.
    calendar.setColor(palette[existing.size() % std::size(palette)]);
    calendar.setSource(d->defaultSource());
    // Counted before the store is asked, so a save that throws is still counted.
    ++d->writesStarted;
    d->eventStore->saveCalendar(calendar, true);
    auto* context = managedContext();
    List* list = context ? context->performAndWait([&] { return List::create(calendar, *context); })
                         : nullptr;
    if (list) {
        // Orders above the largest qint16 are clamped rather than wrapped into negatives.
        list->setOrder(qint16(std::min(order, int(std::numeric_limits<qint16>::max()))));
        std::lock_guard lock(d->mutex);
        d->lists.push_back(list);
    }
    return list;
}

// Prefers the first CalDAV source, then the first local one. When neither exists, a
// default-constructed Source is returned and logged as "No source".
Source CalendarIO::Private::defaultSource() const {
    const QList<Source> sources = eventStore->sources();
    auto pick = [&](SourceType type) -> std::optional<Source> {
        for (const Source& source : sources) {
            if (source.sourceType() == type)
                return source;
        }
        return std::nullopt;
    };
    std::optional<Source> source = pick(SourceType::calDAV);
    if (!source)
        source = pick(SourceType::local);
    BRAX_LOG_DEBUG(log()) << QStringLiteral("Selecting default source: %1")
                                 .arg(source ? source->title() : QStringLiteral("No source"));
    return source.value_or(Source());
}

// Checks run before the write mark and before anything exists. The calendar is the given list's,
// else that of listForNewTasks(). When neither exists, the method logs and returns null without
// writing. The mirror is made and filled before the reminder is saved and committed, and it joins
// the cached and open task lists only after the store accepts it.
Task* CalendarIO::createTask(const QString& title, List* list, const std::optional<QString>& notes,
                             bool flagged, int priority, const std::optional<QDateTime>& dueDate,
                             const QString& recurrenceRule, const NewTaskDetails& details) {
    // Refused before anything is made.
    if (dueDate)
        Task::requireWritableDueDate(*dueDate);
    if (details.start) {
        const std::optional<QDateTime> start = details.start->date();
        Task::requireWritableDueDate(start.value_or(QDateTime()));
        // Rejects a start later than the due date. Both dates are tested against
        // requireWritableDueDate before this comparison.
        if (dueDate && *start > *dueDate)
            throw EventStoreError(EventStoreError::Code::invalidObject,
                                  QStringLiteral("A task cannot start after it is due."));
    }
    const Private::WriteMark written{d.get()};
    Calendar calendar;
    if (list)
        calendar = list->calendar();
    if (calendar.isNull()) {
        if (List* fallback = listForNewTasks())
            calendar = fallback->calendar();
    }
    if (calendar.isNull()) {
        BRAX_LOG_ERROR(log())
            << "No calendar was specified and the event store has no default calendar for "
               "reminders";
        return nullptr;
    }
    // Checked after the fallback, so a read-only default list is refused too.
    engine::requireChangeable(calendar);

    Reminder reminder = d->eventStore->newReminder();
    reminder.setCalendar(calendar);
    reminder.setTitle(title);
    auto* context = managedContext();
    Task* task = context ? context->performAndWait([&] { return Task::create(reminder, *context); })
                         : nullptr;
    if (task) {
        task->setNotes(notes);
        task->setFlagged(flagged);
        task->setPriority(priority);
        task->setDueDate(dueDate);
        task->setStartDateComponents(details.start);
        for (const QString& category : details.categories)
            task->addCategory(category);
    }
    reminder.setParentIdentifier(details.parentIdentifier);
    // A recurrence rule is kept only together with a due date. Without one, the rule is dropped
    // without an error.
    if (dueDate && !recurrenceRule.isEmpty())
        reminder.setRecurrenceRule(recurrenceRule);
    try {
        ++d->writesStarted;
        d->eventStore->saveReminder(reminder, true);
    } catch (...) {
        // No file, no mirror: a mirror without its file would be saved as a phantom task.
        if (task)
            context->deleteObject(task);
        throw;
    }
    // Both caches change only after a successful save, so a failed save leaves them as they were.
    if (task) {
        std::lock_guard lock(d->mutex);
        d->cachedResults.tasks.push_back(task);
        d->openTasks.push_back(task);
    }
    return task;
}

// Refuses a read-only calendar before copying. The copy keeps only the data part of the old
// storage, clearing its other two fields. It is saved with an immediate commit and then mirrored
// like a fresh task.
Task* CalendarIO::restoreTask(const Reminder& removed) {
    const Private::WriteMark written{d.get()};
    // A copy that the store takes for a new item, written over the text it was last read from,
    // so that its identifier and every property Tarvo does not know come back with it.
    engine::requireChangeable(removed.calendar());
    Reminder reminder = removed.detachedCopy();
    reminder.setStorage({QString(), QByteArray(), removed.storage().data});
    ++d->writesStarted;
    d->eventStore->saveReminder(reminder, true);
    return d->mirrorRestored(reminder);
}

void CalendarIO::restoreNumber(Task* task, int number) {
    auto* context = managedContext();
    // Does nothing for a null task, a missing context, or a number that is zero or negative. For
    // example, number 7 is set back only when no other task holds 7; otherwise it becomes 0.
    if (!task || !context || number <= 0)
        return;
    // Taken meanwhile: none, so that the command line gives it the next free one.
    task->setNumber(numbersInUse(*context, task).contains(number) ? 0 : number);
}

// Builds the mirror and marks it completed when the reminder is closed. The cache holds either
// completed or open tasks, per completedOnly, and the task enters it only when it matches that
// mode. It goes in at the place remove() recorded for its key. Open tasks also join openTasks.
// Both lists change under the mutex.
Task* CalendarIO::Private::mirrorRestored(const Reminder& reminder) {
    auto* context = q->managedContext();
    Task* task = context ? context->performAndWait([&] { return Task::create(reminder, *context); })
                         : nullptr;
    if (task) {
        task->setCompleted(reminder.isClosed());
        std::lock_guard lock(mutex);
        if (reminder.isClosed() == cachedResults.completedOnly)
            insertAtRememberedPlace(placeKey(reminder), task);
        if (!reminder.isClosed())
            openTasks.push_back(task);
    }
    return task;
}

void CalendarIO::requireChangeable(const List& list) {
    engine::requireChangeable(list.calendar());
}

// After saving, the list is pointed at the calendar the store returns for the same identifier. The
// list then holds the store's current object, not the one just saved.
void CalendarIO::save(List* list) {
    const Private::WriteMark written{d.get()};
    const Calendar calendar = storedCalendar(*list);
    engine::requireChangeable(calendar);
    ++d->writesStarted;
    d->eventStore->saveCalendar(calendar, true);
    list->setCalendar(d->eventStore->calendarWithIdentifier(calendar.calendarIdentifier()));
}

// A batch save passes false as the second argument, the same flag remove() names commit. The write
// then waits for commit().
void CalendarIO::save(Task* task, bool batch) {
    const Private::WriteMark written{d.get()};
    const Reminder reminder = storedReminder(*task);
    engine::requireChangeable(reminder.calendar());
    ++d->writesStarted;
    d->eventStore->saveReminder(reminder, !batch);
}

void CalendarIO::commit() {
    const Private::WriteMark written{d.get()};
    ++d->writesStarted;
    d->eventStore->commit();
}

// Both calendars must take changes: the task's current one, which it leaves, and the target. The
// save goes through save(task, false), which commits at once. When it throws, the earlier calendar
// is set back on the reminder before rethrowing.
void CalendarIO::move(Task* task, List* list) {
    const Calendar calendar = storedCalendar(*list);
    Reminder reminder = storedReminder(*task);
    engine::requireChangeable(reminder.calendar());
    engine::requireChangeable(calendar);
    const Calendar before = reminder.calendar();
    reminder.setCalendar(calendar);
    try {
        save(task, false);
    } catch (...) {
        reminder.setCalendar(before);
        throw;
    }
}

// The place is recorded from the cached task list before the task leaves it. A task at index 3 is
// remembered at 3 under its key, so mirrorRestored can put it back there. With commit false,
// removal waits for a later commit, as purgeCompleted does.
void CalendarIO::remove(Task* task, bool commit) {
    const Private::WriteMark written{d.get()};
    const Reminder reminder = storedReminder(*task);
    engine::requireChangeable(reminder.calendar());
    // The file first: when it cannot be removed, the task stays everywhere.
    ++d->writesStarted;
    d->eventStore->removeReminder(reminder, commit);
    {
        std::lock_guard lock(d->mutex);
        const auto& tasks = d->cachedResults.tasks;
        const auto found = std::find(tasks.begin(), tasks.end(), task);
        if (found != tasks.end())
            d->rememberPlace(placeKey(reminder), std::size_t(found - tasks.begin()));
    }
    d->removeFromCache(task);
    if (auto* context = managedContext())
        context->deleteObject(task);
}

// Runs asynchronously: the fetch and the deletions happen later, and the completion is posted to
// the main thread. inFlight is raised once here. Each path below releases it once through
// workDone(), either directly or through finish.
void CalendarIO::purgeCompleted(PurgeCompletion completion) {
    QList<Calendar> calendars;
    // Lists that take no changes keep their completed tasks.
    for (const List* list : lists()) {
        const Calendar calendar = list->calendar();
        if (!calendar.isNull() && calendar.allowsContentModifications())
            calendars.append(calendar);
    }
    const auto predicate =
        EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, calendars);
    // Logs any message, posts the completion with that message (empty on success) to the main
    // thread, and releases the work count.
    const auto finish = [this](PurgeCompletion done, QString message) {
        if (!message.isEmpty())
            BRAX_LOG_ERROR(log()).noquote() << message;
        brax::dispatchMain([done = std::move(done), message = std::move(message)] {
            if (done)
                done(message);
        });
        d->workDone();
    };
    ++d->inFlight;
    d->eventStore->fetchReminders(predicate, [this, finish, completion = std::move(completion)](
                                                 const std::optional<QList<Reminder>>& reminders) {
        if (!reminders) {
            finish(completion, QStringLiteral("Could not read the completed tasks; none was "
                                              "purged."));
            return;
        }
        auto* context = managedContext();
        // With no context or nothing completed, the work count is released here and nothing is
        // written.
        if (!context || reminders->isEmpty()) {
            d->workDone();
            return;
        }
        // Mirrors are looked up and deleted on the context's thread.
        context->perform([this, context, finish, reminders = *reminders, completion] {
            const Private::WriteMark written{d.get()};
            // All at once, so that reminders sharing an identifier find their own mirrors.
            std::vector<Task*> mirrors;
            try {
                mirrors = Task::fetch(reminders, *context);
            } catch (const std::exception& error) {
                finish(completion,
                       QStringLiteral("Could not read the mirrors of the completed tasks; none "
                                      "was purged: %1")
                           .arg(QString::fromUtf8(error.what())));
                return;
            }
            // Pads the fetched mirrors with nulls so that index i exists for every reminder. For
            // three reminders and two mirrors, the third entry is null and only its file is
            // removed.
            mirrors.resize(static_cast<std::size_t>(reminders.size()));
            QStringList failures;
            for (qsizetype i = 0; i < reminders.size(); ++i) {
                try {
                    if (Task* task = mirrors[static_cast<std::size_t>(i)]) {
                        // Each removal is uncommitted. A single commit follows the loop.
                        remove(task, false);
                    } else {
                        // Completed elsewhere and never shown: only its file goes.
                        ++d->writesStarted;
                        d->eventStore->removeReminder(reminders[i], false);
                    }
                } catch (const std::exception& error) {
                    // A failure is collected and the loop goes on with the next reminder.
                    failures << QString::fromUtf8(error.what());
                }
            }
            try {
                // The commit is attempted even after failures, so removals that succeeded are
                // still written.
                ++d->writesStarted;
                d->eventStore->commit();
            } catch (const std::exception& error) {
                failures << QString::fromUtf8(error.what());
            }
            // Repeated errors are reported once, joined by spaces.
            failures.removeDuplicates();
            finish(completion, failures.isEmpty()
                                   ? QString()
                                   : QStringLiteral("Not every completed task could be purged: %1")
                                         .arg(failures.join(u' ')));
        });
    });
}

} // namespace tarvo
