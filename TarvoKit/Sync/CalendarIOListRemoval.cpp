// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a list with every task it held, and putting it back as it was.
#include "CalendarIOPrivate.h"

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/EventStoreError.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>

#include <chrono>
#include <future>
#include <memory>

namespace tarvo {

using namespace engine;

namespace {

// Every reminder of one list, open and completed, as the store holds them now. Throws when the
// store cannot answer.
QList<Reminder> readAllReminders(EventStore& store, const Calendar& calendar) {
    QList<Reminder> all;
    for (const bool completed : {false, true}) {
        const ReminderPredicate predicate =
            completed
                ? EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {calendar})
                : EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt,
                                                              {calendar});
        // Shared with the completion, which may come after a wait that gave up.
        auto answer = std::make_shared<std::promise<std::optional<QList<Reminder>>>>();
        std::future<std::optional<QList<Reminder>>> answered = answer->get_future();
        store.fetchReminders(predicate, [answer](const std::optional<QList<Reminder>>& reminders) {
            answer->set_value(reminders);
        });
        std::optional<QList<Reminder>> reminders;
        if (answered.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
            reminders = answered.get();
        if (!reminders) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("Could not read the tasks of the list \"%1\".")
                                      .arg(calendar.title()));
        }
        all += *reminders;
    }
    return all;
}

} // namespace

RemovedList CalendarIO::remove(List* list) {
    const Private::WriteMark written{d.get()};
    const Calendar calendar = storedCalendar(*list);
    engine::requireChangeable(calendar);
    RemovedList removed;
    removed.identifier = calendar.calendarIdentifier();
    removed.title = calendar.title();
    removed.color = calendar.color();
    removed.source = calendar.source();
    removed.order = list->order();
    removed.visible = list->visible();
    removed.collapsed = list->collapsed();

    // A separate connection, so that the removal does not disturb objects handed out by ours.
    // What the list holds is read first: a list whose tasks cannot be read is not removed.
    const std::shared_ptr<EventStore> separate = d->eventStore->newConnection();
    const Calendar stored = separate->calendarWithIdentifier(calendar.calendarIdentifier());
    QList<Reminder> reminders;
    if (!stored.isNull()) {
        reminders = readAllReminders(*separate, stored);
        ++d->writesStarted;
        separate->removeCalendar(stored, true);
    }

    // Only once the folder is gone do the mirrors go (their flags and colours with them): those
    // of the cached tasks and those of every task the list held.
    auto* context = managedContext();
    std::vector<Task*> doomed;
    {
        std::lock_guard lock(d->mutex);
        for (Task* task : d->cachedResults.tasks) {
            if (task->reminder().calendar().calendarIdentifier() == calendar.calendarIdentifier())
                doomed.push_back(task);
        }
        std::erase_if(d->cachedResults.tasks, [&](Task* task) {
            return std::find(doomed.begin(), doomed.end(), task) != doomed.end();
        });
        std::erase_if(d->openTasks, [&](Task* task) {
            return task->reminder().calendar().calendarIdentifier() ==
                   calendar.calendarIdentifier();
        });
    }
    std::vector<Task*> mirrors;
    if (context && !reminders.isEmpty()) {
        try {
            mirrors = Task::fetch(reminders, *context);
        } catch (const std::exception& error) {
            BRAX_LOG_ERROR(log()) << QStringLiteral(
                                         "Could not read the mirrors of the list '%1': %2")
                                         .arg(removed.title, QString::fromUtf8(error.what()));
        }
    }
    mirrors.resize(static_cast<std::size_t>(reminders.size()));
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        RemovedList::RemovedTask task{reminders[i].detachedCopy(), false, QString()};
        if (Task* mirror = mirrors[static_cast<std::size_t>(i)]) {
            task.flagged = mirror->flagged();
            task.hexColor = mirror->hexColor();
            task.number = mirror->number();
            if (std::find(doomed.begin(), doomed.end(), mirror) == doomed.end())
                doomed.push_back(mirror);
        }
        removed.tasks.push_back(std::move(task));
    }
    if (context) {
        for (Task* task : doomed)
            context->deleteObject(task);
    }

    {
        std::lock_guard lock(d->mutex);
        removeAll(d->lists, list);
        if (d->defaultList == list)
            d->defaultList = nullptr;
    }
    if (context)
        context->deleteObject(list);
    return removed;
}

RestoredList CalendarIO::restoreList(const RemovedList& removed) {
    const Private::WriteMark written{d.get()};
    RestoredList restored;
    Calendar calendar = Calendar::create(removed.identifier, removed.source);
    calendar.setTitle(removed.title);
    calendar.setColor(removed.color);
    ++d->writesStarted;
    d->eventStore->saveCalendar(calendar, true);
    // The store's own object for the list, where it hands one out.
    if (const Calendar stored = d->eventStore->calendarWithIdentifier(removed.identifier);
        !stored.isNull())
        calendar = stored;

    auto* context = managedContext();
    List* list = nullptr;
    if (context) {
        list = mirrorOrNull([&] { return List::fetch(calendar, *context); });
        if (!list)
            list = context->performAndWait([&] { return List::create(calendar, *context); });
    }
    if (list) {
        list->setCalendar(calendar);
        list->setOrder(removed.order);
        list->setVisible(removed.visible);
        list->setCollapsed(removed.collapsed);
        std::lock_guard lock(d->mutex);
        auto& lists = d->lists;
        const auto place = std::find_if(lists.begin(), lists.end(), [&](const List* other) {
            return other->order() > removed.order;
        });
        lists.insert(place, list);
    }

    // A store may keep what a removed list held and give it back with the list (the desktop's
    // store does): what is there already is not written a second time.
    QHash<QString, Reminder> present;
    try {
        for (const Reminder& reminder : readAllReminders(*d->eventStore, calendar))
            present.insert(reminder.calendarItemExternalIdentifier(), reminder);
    } catch (const EventStoreError& error) {
        BRAX_LOG_ERROR(log()) << error.message();
    }
    QSet<int> usedNumbers;
    if (context)
        usedNumbers = numbersInUse(*context);
    for (const RemovedList::RemovedTask& removedTask : removed.tasks) {
        Reminder reminder = removedTask.reminder.detachedCopy();
        reminder.setCalendar(calendar);
        Task* task = nullptr;
        try {
            const auto there = present.constFind(reminder.calendarItemExternalIdentifier());
            task = there != present.cend() ? d->mirrorRestored(*there) : restoreTask(reminder);
        } catch (const std::exception& error) {
            restored.failures << QString::fromUtf8(error.what());
        }
        if (task) {
            task->setFlagged(removedTask.flagged);
            task->setHexColor(removedTask.hexColor);
            if (removedTask.number > 0 && !usedNumbers.contains(removedTask.number)) {
                task->setNumber(removedTask.number);
                usedNumbers.insert(removedTask.number);
            }
        }
        restored.tasks.push_back(task);
    }
    restored.list = list;
    return restored;
}

int CalendarIO::storedTaskCount(List* list) {
    const Calendar calendar = list->calendar();
    if (calendar.isNull())
        return 0;
    return int(readAllReminders(*d->eventStore, calendar).size());
}

} // namespace tarvo
