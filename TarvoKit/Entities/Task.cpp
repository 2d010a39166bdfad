// SPDX-License-Identifier: GPL-3.0-or-later
#include "Task.h"

#include "StringSearch.h"
#include "Tag.h"

#include <TarvoKit/EventStore/EventStoreError.h>

#include <BraxCore/Clock.h>
#include <BraxCore/Log.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <compare>

namespace tarvo {
namespace {

// Read and written only through colorizeTitles() and setColorizeTitles(); being atomic, a write
// from one thread and a read from another do not race.
std::atomic<bool> colorizeTitlesSetting = false;

// Attribute keys of the stored Task entity; the name of kReminderId is also what the fetch
// predicate matches on, and kTags names the to-many relationship behind tags() and addTag().
const brax::AttributeKey kReminderId(QStringLiteral("reminderId"));
const brax::AttributeKey kCompleted(QStringLiteral("completed"));
const brax::AttributeKey kFlagged(QStringLiteral("flagged"));
const brax::AttributeKey kImportant(QStringLiteral("important"));
const brax::AttributeKey kOrder(QStringLiteral("order"));
const brax::AttributeKey kHexColor(QStringLiteral("hexColor"));
const brax::AttributeKey kNumber(QStringLiteral("number"));
const QString kTags = QStringLiteral("tags");

// Orders canonically equivalent texts alike and otherwise by code point.
int compareTitles(const QString& a, const QString& b) {
    // True when every UTF-16 unit is below U+0300; such text is compared as is, and only other
    // text pays for normalization.
    const auto simple = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
    };
    // Example: "café" with a precomposed é (U+00E9) and "cafe" followed by U+0301 differ as given,
    // but the second is not simple, NFC turns it into U+00E9, and the two compare as 0.
    const QString x = simple(a) ? a : a.normalized(QString::NormalizationForm_C);
    const QString y = simple(b) ? b : b.normalized(QString::NormalizationForm_C);
    // Comparing UCS-4 code points rather than UTF-16 units keeps characters beyond U+FFFF, which
    // are stored as surrogate pairs, in code-point order.
    const QList<uint> xs = x.toUcs4();
    const QList<uint> ys = y.toUcs4();
    const auto order =
        std::lexicographical_compare_three_way(xs.begin(), xs.end(), ys.begin(), ys.end());
    // Collapses the std::strong_ordering into -1, 0 or 1 for the sorter.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

// Absent entries are dropped and the order is kept: {f, nullopt, g} holds f, then g.
Task::CompoundFilter::CompoundFilter(const std::vector<std::optional<Filter>>& parts) {
    for (const auto& filter : parts) {
        if (filter)
            filters.push_back(*filter);
    }
}

bool Task::CompoundFilter::evaluate(const Task* task) const {
    for (const Filter& filter : filters) {
        if (!filter(task))
            return false;
    }
    return true;
}

Task* Task::fetch(const Reminder& reminder, brax::ManagedObjectContext& managedContext) {
    using brax::Predicate;
    const QString externalId = reminder.calendarItemExternalIdentifier();
    const Source source = reminder.calendar().source();
    brax::FetchRequest request = fetchRequest();
    // A mirror matches when its reminderId is the external identifier and its sourceId is either
    // the source's identifier or its title; create() stores the title, so both spellings must be
    // accepted.
    request.predicate = Predicate::equal(kReminderId.name(), externalId) &&
                        (Predicate::equal(QStringLiteral("sourceId"), source.sourceIdentifier()) ||
                         Predicate::equal(QStringLiteral("sourceId"), source.title()));
    // Ascending timestamps put the oldest mirror at the front, which is the one kept below.
    request.sortDescriptors = {{QStringLiteral("timestamp"), true}};
    // The fetch, the attachment of the reminder and the deletions all run inside one
    // performAndWait call, whose result is returned.
    return managedContext.performAndWait([&]() -> Task* {
        const std::vector<Task*> found = managedContext.fetch<Task>(request);
        if (found.empty()) {
            BRAX_LOG_DEBUG(brax::logCategory("Mirror")).noquote()
                << QStringLiteral("Task with reminderId '%1' not found in database")
                       .arg(externalId);
            return nullptr;
        }
        Task* oldest = found.front();
        oldest->setReminder(reminder);
        // Every match after the first is deleted, leaving one mirror per reminder in this context.
        for (std::size_t i = 1; i < found.size(); ++i)
            managedContext.deleteObject(found[i]);
        return oldest;
    });
}

std::vector<Task*> Task::fetch(const QList<Reminder>& reminders,
                               brax::ManagedObjectContext& managedContext) {
    return fetch(reminders, mirrorKeys(reminders), managedContext);
}

std::vector<Task*> Task::fetch(const QList<Reminder>& reminders, const std::vector<QString>& keys,
                               brax::ManagedObjectContext& managedContext) {
    return managedContext.performAndWait([&] {
        // One read of every Task, then matching in memory, instead of one fetch per reminder.
        const std::vector<Task*> all = brax::fetchAll<Task>(managedContext);
        // Almost every identifier has one mirror; the few with more keep them in a list of
        // their own, oldest first, so that the first is the one to keep.
        QHash<QString, Task*> only;
        only.reserve(static_cast<qsizetype>(all.size()));
        QHash<QString, std::vector<Task*>> several;
        for (Task* task : all) {
            const QString id = task->reminderId();
            // The reference creates a null slot for a new id, so the first task seen fills it and
            // each later task with that id goes to `several`.
            Task*& first = only[id];
            if (!first) {
                first = task;
                continue;
            }
            std::vector<Task*>& mirrors = several[id];
            // On the second task for an id the first is copied in too, so `several` then holds
            // every mirror of that id, while `only` still points at the first.
            if (mirrors.empty())
                mirrors.push_back(first);
            mirrors.push_back(task);
        }
        for (std::vector<Task*>& mirrors : several) {
            // Only ids with more than one mirror are sorted; stable_sort keeps fetch order among
            // equal timestamps.
            std::stable_sort(mirrors.begin(), mirrors.end(), [](const Task* a, const Task* b) {
                return a->timestamp() < b->timestamp();
            });
        }
        std::vector<Task*> found;
        found.reserve(static_cast<std::size_t>(reminders.size()));
        for (qsizetype i = 0; i < reminders.size(); ++i) {
            const Reminder& reminder = reminders[i];
            const Source source = reminder.calendar().source();
            const QString sourceId = source.sourceIdentifier();
            const QString sourceTitle = source.title();
            const auto fromSource = [&](const Task* task) {
                const QString taskSource = task->sourceId();
                return taskSource == sourceId || taskSource == sourceTitle;
            };
            // `keys` must hold one entry per reminder, in the same order, as mirrorKeys() gives
            // them.
            const QString& key = keys[static_cast<std::size_t>(i)];
            Task* kept = nullptr;
            // With several mirrors under the key, the oldest from this reminder's source is kept
            // and every later one from that source is deleted and erased from the list; mirrors of
            // other sources stay for their own reminders.
            if (auto candidates = several.find(key); candidates != several.end()) {
                std::vector<Task*>& mirrors = *candidates;
                for (auto it = mirrors.begin(); it != mirrors.end();) {
                    Task* task = *it;
                    if (!fromSource(task)) {
                        ++it;
                    } else if (!kept) {
                        kept = task;
                        ++it;
                    } else {
                        managedContext.deleteObject(task);
                        it = mirrors.erase(it);
                    }
                }
            } else if (Task* mirror = only.value(key); mirror && fromSource(mirror)) {
                kept = mirror;
            }
            if (kept)
                kept->setReminder(reminder);
            // Null is pushed when nothing matches, keeping `found` aligned index by index with
            // `reminders`.
            found.push_back(kept);
        }
        return found;
    });
}

Task* Task::create(const Reminder& reminder, brax::ManagedObjectContext& managedContext,
                   const QString& mirrorKey) {
    return brax::createObject<Task>(managedContext, [&](Task& task) {
        task.setReminder(reminder);
        // The stored `completed` starts from the reminder's closed state.
        task.setCompleted(reminder.isClosed());
        // An empty key falls back to the external identifier, the key mirrorKeys() gives every
        // identifier that does not repeat.
        task.setReminderId(mirrorKey.isEmpty() ? reminder.calendarItemExternalIdentifier()
                                               : mirrorKey);
        // The source title is stored, one of the two values both fetch() overloads accept.
        task.setSourceId(reminder.calendar().source().title());
    });
}

std::vector<QString> Task::mirrorKeys(const QList<Reminder>& reminders) {
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(reminders.size()));
    // Identifiers almost never repeat: those that do are found first, by identifier alone, and
    // only their reminders are told apart.
    QHash<QString, qsizetype> firstWithIdentifier;
    firstWithIdentifier.reserve(reminders.size());
    QSet<QString> repeated;
    // First pass: every key starts as the external identifier, and an identifier met a second time
    // is recorded as repeated.
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        keys.push_back(reminders[i].calendarItemExternalIdentifier());
        if (firstWithIdentifier.contains(keys.back()))
            repeated.insert(keys.back());
        else
            firstWithIdentifier.insert(keys.back(), i);
    }
    // The usual case: no repeats, so the keys are just the external identifiers.
    if (repeated.isEmpty())
        return keys;

    // A reminder's place is its list identifier, a slash and its item identifier; it picks which
    // copy keeps the plain key and tells the others apart.
    const auto place = [](const Reminder& reminder) {
        return reminder.calendar().calendarIdentifier() + u'/' + reminder.calendarItemIdentifier();
    };
    // Positions by identifier and source.
    QHash<QString, std::vector<qsizetype>> byIdentifier;
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        const QString& key = keys[static_cast<std::size_t>(i)];
        // Only reminders with a repeated identifier are grouped, by identifier plus the separator
        // plus source identifier, so copies that sit in different sources are never split.
        if (repeated.contains(key))
            byIdentifier[key + QChar(0x1f) + reminders[i].calendar().source().sourceIdentifier()]
                .push_back(i);
    }
    for (const std::vector<qsizetype>& positions : std::as_const(byIdentifier)) {
        // A group of one (the identifier repeats only across sources) keeps the plain identifier.
        if (positions.size() < 2)
            continue;
        // The smallest place keeps the plain key, so the choice does not depend on the order
        // reminders arrive in.
        const qsizetype first =
            *std::min_element(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
                return place(reminders[a]) < place(reminders[b]);
            });
        for (const qsizetype i : positions) {
            // Example: identifier U twice in one source at places "A/1" and "B/2": the first keeps
            // U, the second's key becomes U, the separator, "B/2".
            if (i != first)
                keys[static_cast<std::size_t>(i)] += QChar(0x1f) + place(reminders[i]);
        }
    }
    return keys;
}

int Task::priorityFromEventStore(int eventStorePriority) {
    // The iCalendar reading, shared with the other programs on the same files: 1 to 4 high,
    // 5 medium, 6 to 9 low.
    switch (eventStorePriority) {
    // Example: 5 reads as 2 (medium), 7 as 1 (low); 0 and anything outside 1 to 9 read as 0
    // (none).
    case 1:
    case 2:
    case 3:
    case 4:
        return 3;
    case 5:
        return 2;
    case 6:
    case 7:
    case 8:
    case 9:
        return 1;
    default:
        return 0;
    }
}

int Task::eventStorePriority(int priority) {
    switch (priority) {
    // One value per level is written, so the round trip is not exact: a reminder at 4 reads as 3
    // and is written back as 1.
    case 1:
        return 9;
    case 2:
        return 5;
    case 3:
        return 1;
    default:
        return 0;
    }
}

bool Task::colorizeTitles() {
    return colorizeTitlesSetting;
}

void Task::setColorizeTitles(bool colorize) {
    colorizeTitlesSetting = colorize;
}

QString Task::reminderId() const {
    return value(kReminderId).toString();
}

void Task::setReminderId(const QString& reminderId) {
    setValue(kReminderId, reminderId);
}

bool Task::completed() const {
    return value(kCompleted).toBool();
}

void Task::setCompleted(bool completed) {
    setValue(kCompleted, completed);
}

bool Task::flagged() const {
    return value(kFlagged).toBool();
}

void Task::setFlagged(bool flagged) {
    setValue(kFlagged, flagged);
}

bool Task::important() const {
    return value(kImportant).toBool();
}

qint16 Task::order() const {
    // The stored integer is narrowed to 16 bits on every read.
    return static_cast<qint16>(value(kOrder).toInt());
}

void Task::setOrder(qint16 order) {
    setValue(kOrder, order);
}

int Task::number() const {
    return value(kNumber).toInt();
}

void Task::setNumber(int number) {
    setValue(kNumber, number);
}

QString Task::hexColor() const {
    return value(kHexColor).toString();
}

void Task::setHexColor(const QString& hexColor) {
    setValue(kHexColor, hexColor);
}

std::vector<Tag*> Task::tags() const {
    std::vector<Tag*> tags;
    for (brax::ManagedObject* object : relatedObjects(kTags))
        tags.push_back(static_cast<Tag*>(object));
    return tags;
}

void Task::addTag(Tag* tag) {
    addRelatedObject(kTags, tag);
}

std::optional<QString> Task::title() const {
    if (m_reminder.isNull())
        return std::nullopt;
    return m_reminder.title();
}

void Task::setTitle(const QString& title) {
    m_reminder.setTitle(title);
}

std::optional<QString> Task::notes() const {
    return m_reminder.notes();
}

void Task::setNotes(const std::optional<QString>& notes) {
    m_reminder.setNotes(notes);
}

int Task::priority() const {
    // Without a reminder the priority is 0 (none), not the reading of an empty reminder.
    return m_reminder.isNull() ? 0 : priorityFromEventStore(m_reminder.priority());
}

void Task::setPriority(int priority) {
    m_reminder.setPriority(eventStorePriority(priority));
}

std::optional<QDateTime> Task::dueDate() const {
    const std::optional<DateComponents> components = m_reminder.dueDateComponents();
    // date() is optional itself, so components that form no moment also give no due date.
    return components ? components->date() : std::nullopt;
}

bool Task::isWritableDueDay(QDate day) {
    // Both bounds are inclusive: 1900-01-01 and 2999-12-31 pass, 3000-01-01 fails, and an invalid
    // QDate always fails.
    return day.isValid() && day.year() >= firstDueYear && day.year() <= lastDueYear;
}

void Task::requireWritableDueDay(QDate day) {
    if (isWritableDueDay(day))
        return;
    // The message names the day when it is a real date and otherwise says it is none.
    throw EventStoreError(
        EventStoreError::Code::invalidObject,
        day.isValid()
            ? QStringLiteral("The due date %1 is too far away: a due date lies in the years %2 "
                             "to %3.")
                  .arg(day.toString(Qt::ISODate))
                  .arg(firstDueYear)
                  .arg(lastDueYear)
            : QStringLiteral("The due date is not a date of the calendar."));
}

void Task::requireWritableDueDate(const QDateTime& moment) {
    // An invalid moment becomes an invalid QDate and fails; a valid one is judged by its local
    // day, so a moment late on 2999-12-31 in UTC may fall on 3000-01-01 locally and be refused.
    requireWritableDueDay(moment.isValid() ? moment.toLocalTime().date() : QDate());
}

void Task::setDueDate(const std::optional<QDateTime>& dueDate) {
    // The check runs before any write, so a refused date leaves the reminder and its alarms as
    // they were.
    if (dueDate)
        requireWritableDueDate(*dueDate);
    if (dueDate) {
        // The components are taken in the system time zone, while the alarm is placed at the exact
        // moment given.
        m_reminder.setDueDateComponents(
            DateComponents::fromDateTime(*dueDate, QTimeZone::systemTimeZone()));
        m_reminder.replaceOwnAlarms({Alarm::withAbsoluteDate(*dueDate)});
    } else {
        m_reminder.setDueDateComponents(std::nullopt);
        m_reminder.replaceOwnAlarms({});
    }
}

std::optional<QDateTime> Task::startDate() const {
    const std::optional<DateComponents> components = m_reminder.startDateComponents();
    return components ? components->date() : std::nullopt;
}

void Task::setStartDate(const std::optional<QDateTime>& startDate) {
    // A date is turned into system-time-zone components and goes through the same checks as given
    // components.
    setStartDateComponents(startDate ? std::optional(DateComponents::fromDateTime(
                                           *startDate, QTimeZone::systemTimeZone()))
                                     : std::nullopt);
}

void Task::setStartDateComponents(const std::optional<DateComponents>& components) {
    if (!components) {
        m_reminder.setStartDateComponents(std::nullopt);
        return;
    }
    // Checks run in order (present and valid, writable local day, not after the due date), each
    // throwing before anything is written.
    const std::optional<QDateTime> start = components->date();
    if (!start || !start->isValid() || !isWritableDueDay(start->toLocalTime().date()))
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The start date is not a date Tarvo can write."));
    const std::optional<QDateTime> due = dueDate();
    // Only a strictly later start is refused; a start equal to the due date is allowed.
    if (due && *start > *due)
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The start %1 is after the due date %2: a task cannot start after it is "
                           "due.")
                .arg(start->toLocalTime().toString(Qt::ISODate),
                     due->toLocalTime().toString(Qt::ISODate)));
    m_reminder.setStartDateComponents(components);
}

bool Task::isNotStartedYet() const {
    // Example: start tomorrow 09:00 and due tomorrow 17:00 gives true; start and due both tomorrow
    // 09:00 gives false; a missing or past start gives false.
    const std::optional<QDateTime> start = startDate();
    if (!start || *start <= brax::Clock::now())
        return false;
    // A start at the due date (how a repeating task anchors its series) says nothing about when
    // work can begin.
    const std::optional<QDateTime> due = dueDate();
    return !due || *start < *due;
}

QStringList Task::categories() const {
    return m_reminder.categories();
}

void Task::setCategories(const QStringList& categories) {
    m_reminder.setCategories(categories);
}

bool Task::hasCategory(const QString& category) const {
    return categories().contains(category, Qt::CaseInsensitive);
}

bool Task::addCategory(const QString& category) {
    const QString trimmed = category.trimmed();
    // Trimmed first, so " Home " is stored as "Home"; refused without a reminder, for blank text
    // and for any case variant already present.
    if (m_reminder.isNull() || trimmed.isEmpty() || hasCategory(trimmed))
        return false;
    // Appends to a copy of the list and writes the whole list back.
    m_reminder.setCategories(categories() << trimmed);
    return true;
}

bool Task::removeCategory(const QString& category) {
    QStringList kept = categories();
    // Every entry equal to the trimmed name ignoring case goes: removing "home" from ["Home",
    // "HOME", "work"] leaves ["work"].
    const qsizetype removed = kept.removeIf([&](const QString& each) {
        return each.compare(category.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (removed == 0)
        return false;
    m_reminder.setCategories(kept);
    return true;
}

QString Task::externalIdentifier() const {
    return m_reminder.calendarItemExternalIdentifier();
}

QString Task::parentIdentifier() const {
    return m_reminder.parentIdentifier();
}

void Task::setParentIdentifier(const QString& identifier) {
    m_reminder.setParentIdentifier(identifier);
}

std::optional<QDateTime> Task::creationDate() const {
    return m_reminder.creationDate();
}

std::optional<QDateTime> Task::completionDate() const {
    return m_reminder.completionDate();
}

bool Task::isCompleted() const {
    // A completed flag without a completion date does not count as done, whereas cancellation
    // always does.
    return !m_reminder.isNull() &&
           ((m_reminder.isCompleted() && m_reminder.completionDate().has_value()) ||
            m_reminder.isCancelled());
}

bool Task::isCancelled() const {
    return !m_reminder.isNull() && m_reminder.isCancelled();
}

void Task::setIsCompleted(bool completed) {
    // Completing a repeating task completes its current occurrence: the task moves on to the
    // next one and stays open. Only the last occurrence completes the series.
    if (completed && !isCompleted() && m_reminder.moveToNextOccurrence())
        return;
    m_reminder.setCompleted(completed);
    // The stored attribute is kept equal to what was written to the reminder.
    setCompleted(completed);
    if (completed)
        m_reminder.replaceOwnAlarms({});
}

bool Task::skipOccurrence() {
    return !isCompleted() && m_reminder.moveToNextOccurrence();
}

void Task::completeSeries() {
    // Never tries moveToNextOccurrence(), so a repeating task ends instead of moving on.
    m_reminder.setCompleted(true);
    setCompleted(true);
    m_reminder.replaceOwnAlarms({});
}

bool Task::isPastDue() const {
    const std::optional<QDateTime> due = dueDate();
    // A due date equal to now already counts as past due.
    return due && *due <= brax::Clock::now();
}

bool Task::isDueTodayOrEarlier() const {
    const std::optional<QDateTime> due = dueDate();
    if (!due)
        return false;
    const QDateTime now = brax::Clock::now();
    // A due later today passes through the date test, any earlier moment through the second test.
    return due->toLocalTime().date() == now.date() || *due < now;
}

int Task::dueDays() const {
    const std::optional<QDateTime> due = dueDate();
    if (!due)
        return 0;
    const QDateTime from = due->toLocalTime();
    const QDateTime now = brax::Clock::now();
    // Example: due three days ago at 18:00, now 10:00: daysTo gives 3, but the due moment plus 3
    // days is 18:00 today, after now, so 2 whole days count.
    qint64 days = from.date().daysTo(now.date());
    // Only whole days count: the last one is dropped while it is not complete.
    if (days > 0 && from.addDays(days) > now)
        --days;
    else if (days < 0 && from.addDays(days) < now)
        ++days;
    return static_cast<int>(days);
}

Color Task::titleColor() const {
    // Due today or earlier: orange while fewer than 7 whole days overdue (a due later today counts
    // as below 7), red from 7 on.
    const Color candidate = dueDays() < 7 ? Color::systemOrange() : Color::systemRed();
    const Color base = isDueTodayOrEarlier() ? candidate : Color::label();
    // Closed tasks are dimmed whatever their date, even with the setting off.
    if (!m_reminder.isNull() && m_reminder.isClosed())
        return Color::tertiaryLabel();
    return colorizeTitles() ? base : Color::label();
}

Color Task::notesColor() const {
    if (!m_reminder.isNull() && m_reminder.isClosed())
        return Color::tertiaryLabel();
    return Color::secondaryLabel();
}

QString Task::calendarId() const {
    const Calendar calendar = m_reminder.calendar();
    return calendar.isNull() ? QStringLiteral("NO CALENDAR") : calendar.calendarIdentifier();
}

int Task::nextPriority() const {
    // Clamped to 0 to 3, so high stays high and, in previousPriority, none stays none.
    return std::min(priority() + 1, 3);
}

int Task::previousPriority() const {
    return std::max(priority() - 1, 0);
}

Task::Filter Task::filterForFlaggedTasks() {
    return [](const Task* task) { return task->flagged(); };
}

Task::Filter Task::filterForTodayTasks() {
    return [](const Task* task) { return task->isDueTodayOrEarlier(); };
}

Task::Filter Task::filterForUpcomingTasks() {
    return [](const Task* task) {
        const std::optional<QDateTime> due = task->dueDate();
        if (!due)
            return false;
        // Midnight today (the first valid time when midnight is skipped), plus 86,400 seconds.
        const QDateTime startOfToday = brax::Clock::now().date().startOfDay();
        // When no valid start of today exists, every task is refused.
        if (!startOfToday.isValid())
            return false;
        return *due >= startOfToday.addSecs(86400);
    };
}

Task::Filter Task::filterForTopTasks() {
    // At least 3, that is high priority only.
    return filterForTasksBy(3, [](int a, int b) { return a >= b; });
}

Task::Filter Task::filterForTasksBy(int priority, std::function<bool(int, int)> comparison) {
    return [priority, comparison = std::move(comparison)](const Task* task) {
        // The task's priority is passed first, the given priority second.
        return comparison(task->priority(), priority);
    };
}

Task::Filter Task::filterForStartedTasks() {
    return [](const Task* task) { return !task->isNotStartedYet(); };
}

Task::Filter Task::filterForCategory(const QString& category) {
    return [category](const Task* task) { return task->hasCategory(category); };
}

std::optional<Task::Filter> Task::filterForSearch(const QString& string) {
    // "tag:home" words narrow to a tag; the rest of the text is searched as usual.
    QStringList wanted;
    QStringList words;
    // Example: "tag:Home milk" asks for the tag "Home" and searches "milk"; a bare "tag:" is too
    // short and stays a search word.
    for (const QString& word : string.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("tag:"), Qt::CaseInsensitive) && word.size() > 4)
            wanted.append(word.mid(4));
        else
            words.append(word);
    }
    // Without tag words the whole string is searched unchanged, spacing included; with them only
    // the other words, joined by single spaces.
    const QString text = wanted.isEmpty() ? string : words.join(u' ');
    if (text.isEmpty() && wanted.isEmpty())
        return std::nullopt;
    // Null when only tag words were given, so such a filter checks tags alone; shared so that
    // copies of the filter use one StringSearch.
    auto search = text.isEmpty() ? nullptr : std::make_shared<StringSearch>(text);
    return Filter([search, wanted](const Task* task) {
        // A search word has no blanks: a tag "Lake side" is asked for as "tag:lakeside".
        QStringList tags = task->categories();
        for (QString& tag : tags)
            tag.remove(u' ');
        // Every wanted tag must be present: "tag:a tag:b" needs both.
        for (const QString& category : wanted) {
            if (!tags.contains(category, Qt::CaseInsensitive))
                return false;
        }
        if (!search)
            return true;
        const std::optional<QString> title = task->title();
        if (title && search->isFoundIn(*title))
            return true;
        const std::optional<QString> notes = task->notes();
        return notes && search->isFoundIn(*notes);
    });
}

Task::Sorter Task::sorterForPriority(bool ascending) {
    if (ascending)
        return [](const Task* a, const Task* b) { return a->priority() <= b->priority(); };
    return [](const Task* a, const Task* b) { return a->priority() > b->priority(); };
}

Task::Sorter Task::sorterForDueDate(bool ascending) {
    // Tasks without a due date go after every dated task in both directions; among
    // themselves they are equal keys.
    return [ascending](const Task* a, const Task* b) {
        const std::optional<QDateTime> x = a->dueDate();
        const std::optional<QDateTime> y = b->dueDate();
        // When a date is missing: an undated b puts a first if a is dated or the order ascends,
        // and an undated a never goes before b; two undated tasks give true ascending and false
        // descending.
        if (!x || !y)
            return !y && (ascending || x);
        return ascending ? *x <= *y : *x > *y;
    };
}

Task::Sorter Task::sorterForCreationDate(bool ascending) {
    // The fallback is fixed when the sorter is made, so every undated task compares equal to the
    // others and to one created at that moment.
    const QDateTime made = brax::Clock::now();
    return [made, ascending](const Task* a, const Task* b) {
        const QDateTime x = a->creationDate().value_or(made);
        const QDateTime y = b->creationDate().value_or(made);
        return ascending ? x <= y : x > y;
    };
}

Task::Sorter Task::sorterForTitle() {
    return [](const Task* a, const Task* b) {
        // Missing titles count as empty strings, which order before any other title.
        return compareTitles(a->title().value_or(QString()), b->title().value_or(QString())) <= 0;
    };
}

Task::Sorter Task::sorterForOverdueOnTop() {
    // A task due today, even later today, goes before one not yet past due; nothing goes before a
    // task that is already past due.
    return [](const Task* a, const Task* b) { return a->isDueTodayOrEarlier() && !b->isPastDue(); };
}

} // namespace tarvo
