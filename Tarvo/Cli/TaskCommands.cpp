// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskCommands.h"

#include "Tarvo/App/CommandDeadline.h"
#include "Tarvo/App/CommandInput.h"
#include "Tarvo/App/Defaults.h"
#include "Tarvo/Cli/CommandSyntax.h"
#include "Tarvo/Cli/TaskDetailsOptions.h"
#include "Tarvo/Cli/TaskPrinter.h"
#include "Tarvo/Cli/TaskReference.h"
#include "Tarvo/TaskList/TaskDueDate.h"
#include "Tarvo/TaskList/TaskRepeat.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/RecurrenceRule.h>
#include <TarvoKit/QuickEntry/KairosParseHelper.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace tarvo::app {
namespace {

// Accepts only text that toInt reads in full as 0 to 3: "2" gives 2, while "4", "-1", "high" or an
// empty value throw a UsageError, which fetched turns into exit status 2.
int parsePriority(const QString& text) {
    bool ok = false;
    const int priority = text.toInt(&ok);
    if (!ok || priority < 0 || priority > 3)
        throw UsageError(QCoreApplication::translate("CommandLine",
                                                     "the priority must be 0, 1, 2 or 3, not '%1'")
                             .arg(CommandInput::printable(text)));
    return priority;
}

// The list named `name` (its exact title, else the only one whose title matches ignoring case).
List* findList(CalendarIO& engine, const QString& name) {
    // The name is checked once, and that same checked text is used for both the exact lookup and
    // the case-insensitive scan below.
    const QString checked = CommandInput::checkedText(name, CommandInput::TextKind::listName);
    if (List* list = engine.list(checked))
        return list;
    // Holds the first case-insensitive match. A second match throws instead of picking one, so
    // with lists "Work" and "WORK", asking for "work" is refused, while "Work" is already found by
    // the exact lookup above.
    List* match = nullptr;
    for (List* list : engine.lists()) {
        if (list->title().compare(checked, Qt::CaseInsensitive) == 0) {
            if (match)
                throw UsageError(
                    QCoreApplication::translate("CommandLine",
                                                "several lists are named '%1'; give the exact name")
                        .arg(CommandInput::printable(checked)));
            match = list;
        }
    }
    // No exact match and no case-insensitive match is a usage error that points the user to the
    // lists command.
    if (!match)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "no list named '%1' (see 'tarvo lists')")
                .arg(CommandInput::printable(checked)));
    return match;
}

// The date parser that reads dates and repeats typed as words, made once per run.
const KairosParseHelper& dateReader() {
    // A function-local static, built on the first call and kept for the rest of the process.
    // parseDueText and parseRepeatText share it, and C++ makes its first initialisation
    // thread-safe.
    static const KairosParseHelper helper;
    return helper;
}

// A due date as typed: ISO 8601 (a date alone is a whole-day due date, as other task tools
// write it), or words the date parser reads ("tomorrow 5pm", "next friday", "in 3 days"), which
// must make up the whole text.
DueDate parseDueText(const QString& text) {
    // ISO 8601 is tried first. The word parser is reached only when CommandInput::parseDue throws
    // a CommandInputError.
    try {
        const QDateTime moment = CommandInput::parseDue(text);
        // Without a 'T' the text is a date alone: "2027-01-05" gives that day with no time.
        // "2027-01-05T09:00" goes on to the local date and 09:00.
        if (!text.contains(u'T'))
            return DueDate{moment.date(), std::nullopt};
        const QDateTime local = moment.toLocalTime();
        // Only hours and minutes are kept. Seconds in the typed moment are dropped.
        return DueDate{local.date(), QTime(local.time().hour(), local.time().minute())};
    } catch (const CommandInputError&) {
        // What starts as an ISO date is read as one, strictly.
        static const QRegularExpression isoStart(QStringLiteral("^\\s*\\d{4}-\\d"));
        // The bare throw rethrows parseDue's own error. A mistyped ISO date such as "2027-13-01"
        // reports what is wrong with it, rather than falling through to the word parser.
        if (isoStart.match(text).hasMatch())
            throw;
        // Words are read relative to brax::Clock::now(), so "tomorrow" depends on when the command
        // runs.
        const auto item = dateReader().parse(text, brax::Clock::now());
        // A title left over means some words were not read as a date. "tomorrow buy milk" is
        // refused here instead of being taken as tomorrow.
        if (!item || !item->title().trimmed().isEmpty() || !item->dueDate().isValid())
            throw CommandInputError(QCoreApplication::translate(
                                        "CommandLine",
                                        "'%1' is not a date; give one such as 2027-01-05T09:00, "
                                        "\"tomorrow 5pm\" or \"next friday\"")
                                        .arg(CommandInput::printable(text)));
        const QDateTime local = item->dueDate().toLocalTime();
        // Dates outside 1900 to 2999 are refused, even when the words parse, e.g. "in 5000 years".
        if (local.date().year() < 1900 || local.date().year() > 2999)
            throw CommandInputError(
                QCoreApplication::translate("CommandLine", "'%1' is too far away for a due date")
                    .arg(CommandInput::printable(text)));
        // Read from words, the due date always carries a time of day, unlike a date-only ISO text.
        return DueDate{local.date(), QTime(local.time().hour(), local.time().minute())};
    }
}

// How a task repeats, as typed after --repeat: words the date parser reads ("every monday",
// "jeden Montag", "monthly on the 1st"), which must make up the whole text, or a recurrence rule
// ("FREQ=WEEKLY;BYDAY=MO"). Answers the rule in iCalendar's spelling and, for words, the first
// date they name; a rule that cannot be read is a usage error that says what is wrong with it.
struct RepeatText {
    // Always in iCalendar spelling, because parseRepeatText returns the rule after a round trip
    // through RecurrenceRule.
    QString rule;
    // Set only when the text was words and they named a valid date. For a typed rule it stays
    // empty.
    std::optional<DueDate> first;
};

RepeatText parseRepeatText(const QString& text) {
    // Used only in the error messages below, never as the rule itself.
    const QString checked = CommandInput::printable(text.trimmed());
    QString rule = text;
    std::optional<DueDate> first;
    // Text without '=' is read as words. Text with '=' is taken as a rule as typed and goes
    // straight to RecurrenceRule::parse.
    if (!text.contains(u'=')) {
        const auto item = dateReader().parse(text, brax::Clock::now());
        // The words must yield a recurrence rule and leave no title. "every monday" passes, but
        // "monday" alone or "every monday call mum" is refused.
        if (!item || !item->recurrenceRule() || !item->title().trimmed().isEmpty())
            throw UsageError(QCoreApplication::translate(
                                 "CommandLine",
                                 "--repeat takes words such as \"every monday\" or a rule such as "
                                 "FREQ=WEEKLY;BYDAY=MO, not '%1'")
                                 .arg(checked));
        rule = *item->recurrenceRule();
        const QDateTime local = item->dueDate().toLocalTime();
        // Words that name no start date leave first empty. add then asks for --due, and edit keeps
        // the task's current due date.
        if (local.isValid())
            first = DueDate{local.date(), QTime(local.time().hour(), local.time().minute())};
    }
    // The result holds either a QString fault or a rule. A fault becomes a usage error quoting
    // both the text and the reason.
    const auto parsed = RecurrenceRule::parse(rule);
    if (const auto* fault = std::get_if<QString>(&parsed))
        throw UsageError(QCoreApplication::translate("CommandLine", "--repeat '%1': %2")
                             .arg(checked, CommandInput::printable(*fault)));
    return RepeatText{std::get<RecurrenceRule>(parsed).toString(), first};
}

// Runs the part of a command that follows the fetch of `tasks`.
struct Runner final : TaskCommand, std::enable_shared_from_this<Runner> {
    // Parsed in TaskCommand::read before the runner is set up, so a command line with bad syntax
    // never reaches a fetch.
    Invocation invocation;
    // Points at the engine passed by reference to read. The runner does not own it.
    CalendarIO* engine = nullptr;
    // Called by numbers and by savedMirror. Only savedMirror catches its exceptions; a throw from
    // numbers reaches the catch blocks in fetched.
    std::function<void()> save;
    Done done;
    // May be null, which wanted treats as no time limit.
    std::shared_ptr<CommandDeadline> deadline;
    // Said before whatever the command says on the error stream.
    QString notice;
    // The task named was looked for among the completed tasks too.
    bool searchedCompleted = false;
    // The tasks the command was given (a parent is looked up among them).
    std::vector<Task*> fetchedTasks;

    // Whether the command may still go on: not once its deadline has answered for it.
    bool wanted() const { return !deadline || !deadline->hasExpired(); }

    // The notice is always put before the errors. A notice set through setNotice therefore reaches
    // the error stream even when the command itself says nothing there.
    void finish(int status, const CommandOutput& output, const QString& errors = {}) {
        done(status, output, notice + errors);
    }
    void setNotice(const QString& text) override { notice = text; }
    // Status 1 unless a caller passes another. The catch blocks in fetched pass 2 for usage and
    // input errors.
    void fail(const QString& message, int status = 1) override {
        finish(status, {}, QStringLiteral("tarvo: ") + message + u'\n');
    }

    // Once the deadline has expired, start returns without fetching and without calling done.
    void start() override {
        if (!wanted())
            return;
        // uncomplete only ever looks among completed tasks. --completed does the same for any
        // command.
        const bool completedOnly = invocation.flags.contains(QStringLiteral("--completed")) ||
                                   invocation.command == u"uncomplete";
        // The lambda holds a shared_ptr to the runner, which keeps it alive until the fetch calls
        // back. This needs the runner to be owned by a shared_ptr, as read makes it.
        auto self = shared_from_this();
        auto fetched = [self](const std::vector<Task*>& tasks) { self->fetched(tasks); };
        // Another program may have changed the folder a moment ago, before the store noticed.
        // What only reads is answered from the tasks at hand when the store knows of no change.
        const QString& command = invocation.command;
        if (command == u"list" || command == u"lists")
            engine->fetchCurrent(std::nullopt, completedOnly, std::move(fetched));
        else
            engine->fetchLatest(std::nullopt, completedOnly, std::move(fetched));
    }

    // May run twice for one command: first with the open tasks, then with the completed ones when
    // the reference was not found. searchedCompleted stops a third round, and fetchedTasks then
    // holds only the second batch.
    void fetched(const std::vector<Task*>& tasks) {
        if (!wanted())
            return;
        fetchedTasks = tasks;
        try {
            const QString& command = invocation.command;
            if (command == u"lists") {
                // The list that takes new tasks (`add` without --list, quick, selections).
                auto& defaults = brax::UserDefaults::standard();
                // The default list is loaded from the user defaults before listForNewTasks is
                // asked, so "(default)" marks the list that add would use.
                engine->setDefaultList(defaults.string(kDefaultListId),
                                       defaults.string(kDefaultListTitle));
                const List* target = engine->listForNewTasks();
                QString text;
                for (const List* list : engine->lists()) {
                    text += CommandInput::printable(list->title()) +
                            (list == target ? QStringLiteral("  (default)") : QString()) + u'\n';
                }
                finish(0, text);
            } else if (command == u"list") {
                list(tasks);
            } else if (command == u"tags") {
                finish(0, TaskDetailsOptions::tagsListing(
                              tasks, invocation.flags.contains(QStringLiteral("--json"))));
            } else if (command == u"add") {
                add();
            } else if (command == u"list-add" || command == u"list-rename" ||
                       command == u"list-delete") {
                changeList();
            } else {
                // Every remaining command names a task first.
                const QString& reference = invocation.positional[0];
                // A number names the task `list` numbered, open or completed, before any task
                // whose id happens to begin with those digits.
                Task* task =
                    numberedElsewhere(tasks, reference) ? nullptr : findTask(tasks, reference);
                // Example: "tarvo complete 12" where task 12 is already completed. The first round
                // finds nothing among the open tasks, so completed tasks are fetched and fetched
                // runs again. The check below then answers "already completed" with status 0.
                if (!task && command != u"uncomplete" && !searchedCompleted) {
                    // Not among the open tasks: a completed one is found by the number or id
                    // that `list --completed` shows.
                    searchedCompleted = true;
                    auto self = shared_from_this();
                    // The early return ends this call. The rest of the command runs in the second
                    // call of fetched.
                    return engine->fetchCurrent(
                        std::nullopt, true,
                        [self](const std::vector<Task*>& completed) { self->fetched(completed); });
                }
                // uncomplete fetched completed tasks from the start and gets no second round,
                // hence its own message.
                if (!task)
                    return fail(
                        (command == u"uncomplete"
                             ? QCoreApplication::translate("CommandLine",
                                                           "no completed task matches '%1'")
                             : QCoreApplication::translate("CommandLine", "no task matches '%1'"))
                            .arg(CommandInput::printable(reference)));
                // Completing an already completed task writes nothing and still succeeds.
                if (command == u"complete" && task->isCompleted())
                    return finish(
                        0, QCoreApplication::translate("CommandLine", "%1 is already completed\n")
                               .arg(quotedTitle(task)));
                changeTask(task);
            }
        } catch (const UsageError& error) {
            // UsageError derives from std::runtime_error, so it must be caught before
            // std::exception to keep exit status 2.
            fail(error.message(), 2);
        } catch (const CommandInputError& error) {
            fail(error.message(), 2);
        } catch (const std::exception& error) {
            // Any other failure, such as a write the engine refused, gives status 1.
            fail(QString::fromUtf8(error.what()));
        }
    }

    // Whether `reference` is a task number that none of `tasks` but another task in the mirror
    // carries.
    bool numberedElsewhere(const std::vector<Task*>& tasks, const QString& reference) const {
        // Example: "12" when no fetched task carries 12 but some other task in the managed context
        // does. The answer is true, so findTask is skipped and the completed tasks are searched.
        // Non-numbers, zero, negatives and a missing context answer false.
        bool isNumber = false;
        const int number = reference.toInt(&isNumber);
        auto* context = engine->managedContext();
        if (!isNumber || number <= 0 || !context)
            return false;
        const auto hasNumber = [number](const Task* task) { return task->number() == number; };
        if (std::any_of(tasks.begin(), tasks.end(), hasNumber))
            return false;
        // Fetches every task in the context, so the cost grows with the whole mirror, not with the
        // fetched batch.
        const auto all = brax::fetchAll<Task>(*context);
        return std::any_of(all.begin(), all.end(), hasNumber);
    }

    // Gives every task without a number the next free one, so that numbers stay as they are
    // until the mirror is rebuilt.
    QHash<const Task*, int> numbers(const std::vector<Task*>& tasks) {
        // Numbers above zero are kept as they are. Only tasks with zero or less get new ones.
        QHash<const Task*, int> byTask;
        byTask.reserve(static_cast<qsizetype>(tasks.size()));
        std::vector<Task*> unnumbered;
        for (Task* task : tasks) {
            if (const int number = task->number(); number > 0)
                byTask.insert(task, number);
            else
                unnumbered.push_back(task);
        }
        if (unnumbered.empty())
            return byTask;
        // The highest number in use, also among the tasks not listed.
        int highest = 0;
        // The highest number is taken over every task in the context. Example: listed tasks 1 and
        // 2, a completed task holding 5 and one unnumbered task; the new number is 6, not 3.
        if (auto* context = engine->managedContext()) {
            for (const Task* task : brax::fetchAll<Task>(*context))
                highest = std::max(highest, task->number());
        }
        for (Task* task : unnumbered) {
            task->setNumber(++highest);
            byTask.insert(task, highest);
        }
        // Saved only when numbers were handed out. A failing save throws to fetched and the
        // listing fails with status 1.
        save();
        return byTask;
    }

    void list(const std::vector<Task*>& fetched) {
        std::vector<Task*> tasks;
        std::optional<QString> calendarId;
        // A --list name that matches no list, or several lists, throws before any task is
        // filtered.
        if (invocation.has(QStringLiteral("--list")))
            calendarId =
                findList(*engine, invocation.value(QStringLiteral("--list")))->calendarId();
        std::optional<Task::Filter> search;
        if (invocation.has(QStringLiteral("--search")))
            search = Task::filterForSearch(invocation.value(QStringLiteral("--search")));
        // value() is empty when --due is absent, so has() is checked too. A --due given with an
        // empty value is refused.
        const QString dueFilter = invocation.value(QStringLiteral("--due"));
        if (invocation.has(QStringLiteral("--due")) && dueFilter != u"today" &&
            dueFilter != u"overdue" && dueFilter != u"week")
            throw UsageError(QCoreApplication::translate(
                                 "CommandLine", "--due takes today, overdue or week, not '%1'")
                                 .arg(CommandInput::printable(dueFilter)));
        const QDateTime now = brax::Clock::now();
        const bool flaggedOnly = invocation.flags.contains(QStringLiteral("--flagged"));
        for (Task* task : fetched) {
            if (calendarId && task->calendarId() != *calendarId)
                continue;
            if (flaggedOnly && !task->flagged())
                continue;
            // The optional must hold a filter, and the filter must be callable. An empty filter
            // lets every task through.
            if (search && *search && !(*search)(task))
                continue;
            if (dueFilter == u"today" && !task->isDueTodayOrEarlier())
                continue;
            if (dueFilter == u"overdue" && !task->isPastDue())
                continue;
            // For week, tasks without a due date are dropped. Any due date up to seven days from
            // now is kept, overdue ones included.
            if (dueFilter == u"week") {
                const auto due = task->dueDate();
                if (!due || *due > now.addDays(7))
                    continue;
            }
            tasks.push_back(task);
        }
        // Tag filtering runs last, on what the other filters left.
        tasks = TaskDetailsOptions::withTag(tasks, invocation);
        // Numbers are worked out over every fetched task, not only the shown ones, so a filtered
        // listing numbers tasks as the full one does.
        const QHash<const Task*, int> numbered = numbers(fetched);
        TaskPrinter::Options options;
        options.colors = colors;
        options.notes = invocation.flags.contains(QStringLiteral("--notes"));
        options.sortMode = brax::UserDefaults::standard().integer(kSortMode);
        options.now = now;
        const TaskPrinter printer(options, numbered);
        // --json chooses the printer's JSON output. Otherwise text, which also gets the lists.
        finish(0, invocation.flags.contains(QStringLiteral("--json"))
                      ? printer.json(tasks)
                      : printer.text(tasks, engine->lists()));
    }

    // Saves the mirror after the task's file was written. The file is what counts: a mirror that
    // cannot be saved is a warning (it is brought up to date from the files at the next
    // refresh), never a failure that would make a script write the task again.
    QString savedMirror() {
        // Returns empty on success. On failure it returns a warning that the callers pass as
        // errors while the exit status stays 0.
        try {
            save();
            return {};
        } catch (const std::exception& error) {
            return QCoreApplication::translate(
                       "CommandLine",
                       "tarvo: warning: the change is saved in the tasks folder, but "
                       "Tarvo's database could not be updated (%1); it catches up at "
                       "the next refresh\n")
                .arg(QString::fromUtf8(error.what()));
        }
    }

    QString quotedTitle(const Task* task) const {
        // A task without a title prints as two quotes with nothing between them.
        return u'"' + CommandInput::printable(task->title().value_or(QString())) + u'"';
    }

    // Complete, uncomplete, edit, move and delete. The task's file is written first; when that
    // fails, the task in memory is put back as it was.
    void changeTask(Task* task) {
        const QString& command = invocation.command;
        if (command == u"delete") {
            // The title is read before remove, so the message never reads the task after its
            // removal.
            const QString title = quotedTitle(task);
            engine->remove(task, true);
            return finish(0, QCoreApplication::translate("CommandLine", "Deleted %1\n").arg(title),
                          savedMirror());
        }
        if (command == u"move") {
            // The second positional argument names the target list. findList throws a usage error
            // when it matches none or several lists.
            List* list = findList(*engine, invocation.positional[1]);
            engine->move(task, list);
            return finish(0,
                          QCoreApplication::translate("CommandLine", "Moved %1 to %2\n")
                              .arg(quotedTitle(task), CommandInput::printable(list->title())),
                          savedMirror());
        }

        // Every field that complete, uncomplete or applyEdits can change is read before any
        // change, so restore can write each one back through this reminder and the task.
        Reminder reminder = task->reminder();
        const QString titleBefore = reminder.title();
        const auto notesBefore = reminder.notes();
        const int priorityBefore = reminder.priority();
        const auto dueBefore = reminder.dueDateComponents();
        const auto startBefore = reminder.startDateComponents();
        const QString ruleBefore = reminder.recurrenceRule();
        const QList<Alarm> alarmsBefore = reminder.alarms();
        const Reminder::Status statusBefore = reminder.status();
        const auto percentBefore = reminder.percentComplete();
        const auto completionDateBefore = reminder.completionDate();
        const bool flaggedBefore = task->flagged();
        const bool mirrorCompletedBefore = task->completed();
        // Captures by reference. It is valid only while changeTask runs, and is called just in the
        // catch below.
        const auto restore = [&] {
            reminder.setTitle(titleBefore);
            reminder.setNotes(notesBefore);
            reminder.setPriority(priorityBefore);
            reminder.setDueDateComponents(dueBefore);
            reminder.setStartDateComponents(startBefore);
            reminder.setRecurrenceRule(ruleBefore);
            reminder.setAlarms(alarmsBefore);
            reminder.setStatus(statusBefore);
            reminder.setPercentComplete(percentBefore);
            reminder.setCompletionDate(completionDateBefore);
            task->setCompleted(mirrorCompletedBefore);
            task->setFlagged(flaggedBefore);
        };
        QString said;
        List* target = nullptr;
        if (command == u"complete" || command == u"uncomplete") {
            // Both commands go through setIsCompleted. uncomplete passes false.
            task->setIsCompleted(command == u"complete");
            //: %1 is the task's title in quotes, %2 what follows (when it repeats)
            said = command == u"complete"
                       ? QCoreApplication::translate("CommandLine", "Completed %1%2")
                       : QCoreApplication::translate("CommandLine", "Marked open %1%2");
        } else {
            said = QCoreApplication::translate("CommandLine", "Changed %1%2");
            // applyEdits throws for bad options before it sets anything, so such errors need no
            // restore.
            target = applyEdits(task);
        }
        try {
            // Edits and a move to another list are written together: a list that refuses
            // either leaves the task unwritten.
            if (target && target->calendarId() != task->calendarId())
                engine->move(task, target);
            else
                engine->save(task, false);
        } catch (...) {
            // Puts the task back and rethrows. fetched reports the failure, and memory still
            // matches the file that was not written.
            restore();
            throw;
        }
        QString next;
        // Checked after the save. A completed task that is open again has moved on to its next
        // occurrence, e.g. "Completed "Water plants"; next due ...".
        if (command == u"complete" && !task->isCompleted()) {
            // A repeating task moved on to its next occurrence.
            const auto due = reminder.dueDateComponents();
            // A next occurrence without a dated due date is reported only as repeating.
            next = due && due->date() ? QCoreApplication::translate("CommandLine", "; next due %1")
                                            .arg(TaskPrinter::dueText(*due->date(), due->hasTime(),
                                                                      brax::Clock::now()))
                                      : QCoreApplication::translate("CommandLine", "; it repeats");
        }
        // %1 is the quoted title and %2 the repeat note, which is empty for anything but a
        // repeating complete.
        finish(0, said.arg(quotedTitle(task), next) + u'\n', savedMirror());
    }

    // Sets what `tarvo edit` was given on the task in memory; answers the list to move it to.
    List* applyEdits(Task* task) {
        using CommandInput::TextKind;
        // These lambdas wrap has() and value() for Latin-1 option names.
        const auto given = [this](const char* option) {
            return invocation.has(QString::fromLatin1(option));
        };
        const auto value = [this](const char* option) {
            return invocation.value(QString::fromLatin1(option));
        };
        // Each option and its "--no-" opposite exclude each other. Giving both is refused before
        // anything else is read.
        if (given("--due") && given("--no-due"))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "give either --due or --no-due"));
        if (given("--flag") && given("--no-flag"))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "give either --flag or --no-flag"));
        if (given("--repeat") && given("--no-repeat"))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "give either --repeat or --no-repeat"));
        if (given("--start") && given("--no-start"))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "give either --start or --no-start"));
        if (given("--parent") && given("--no-parent"))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "give either --parent or --no-parent"));
        // Everything is checked before anything changes.
        std::optional<QString> title;
        if (given("--title")) {
            // Trimmed before the check, so a title of spaces alone counts as empty.
            title = CommandInput::checkedText(value("--title").trimmed(), TextKind::title);
            if (title->isEmpty())
                throw UsageError(QCoreApplication::translate("CommandLine", "the title is empty"));
        }
        std::optional<DueDate> due;
        if (given("--due"))
            due = parseDueText(value("--due"));
        std::optional<int> priority;
        if (given("--priority"))
            priority = parsePriority(value("--priority"));
        std::optional<QString> notes;
        if (given("--notes"))
            notes = CommandInput::checkedText(value("--notes"), TextKind::notes);
        std::optional<QString> repeat;
        if (given("--repeat")) {
            // Parsed before --list and --start, so an unreadable repeat is reported first. The
            // words' first date fills in the due date only when none is given or already set.
            auto repeatText = parseRepeatText(value("--repeat"));
            repeat = repeatText.rule;
            // Words that name the first day ("every monday") date a task that has no due date.
            if (!due && !given("--no-due") && !task->reminder().dueDateComponents())
                due = repeatText.first;
        }
        // The target list is resolved here, so --parent is looked up in the list the task will be
        // in.
        List* list = given("--list") ? findList(*engine, value("--list")) : nullptr;
        std::optional<DueDate> start;
        if (given("--start"))
            start = parseDueText(value("--start"));
        TaskDetailsOptions::tagsToAdd(invocation);
        // parentFor is given the target list's calendar when --list is given, else the task's
        // current one.
        Task* parent = TaskDetailsOptions::parentFor(
            fetchedTasks, invocation, task, list ? list->calendarId() : task->calendarId());
        // An edit that names nothing to change is a usage error, so a mistyped option is never
        // read as a successful edit.
        if (!title && !due && !given("--no-due") && !priority && !notes && !given("--flag") &&
            !given("--no-flag") && !list && !repeat && !given("--no-repeat") && !start &&
            !given("--no-start") && !given("--tag") && !given("--no-tag") && !parent &&
            !given("--no-parent"))
            throw UsageError(QCoreApplication::translate(
                "CommandLine", "nothing to change; see 'tarvo help edit'"));
        const Reminder reminder = task->reminder();
        // True when the task will have a due date after the edit, or already has a start date. A
        // repeat with --no-due on a task with only a start date is allowed.
        const bool datedAfter = due || (!given("--no-due") && reminder.dueDateComponents()) ||
                                reminder.startDateComponents();
        if (repeat && !datedAfter)
            throw UsageError(QCoreApplication::translate(
                "CommandLine", "a repeating task needs a due date to count from; add --due"));
        // The due date after the edit: the new one, none when cleared, or the task's current one.
        // The start is worked out the same way.
        const std::optional<QDateTime> dueAfter = due                 ? std::optional(due->moment())
                                                  : given("--no-due") ? std::nullopt
                                                                      : task->dueDate();
        const std::optional<QDateTime> startAfter = start ? std::optional(start->moment())
                                                    : given("--no-start") ? std::nullopt
                                                                          : task->startDate();
        // Both dates are compared as they will be. Moving only --start past an existing due date
        // is refused too.
        if (startAfter && dueAfter && *startAfter > *dueAfter)
            throw UsageError(
                QCoreApplication::translate("CommandLine", "the start is after the due date"));

        // Only from here on is the task changed. Every check above has already passed.
        if (title)
            task->setTitle(*title);
        if (due)
            setDueDateOf(*task, due);
        if (given("--no-due"))
            setDueDateOf(*task, std::nullopt);
        if (priority)
            task->setPriority(*priority);
        // An empty --notes value clears the notes instead of storing empty text.
        if (notes)
            task->setNotes(notes->isEmpty() ? std::nullopt : notes);
        // --flag sets the flag and --no-flag clears it. Both were refused together above.
        if (given("--flag") || given("--no-flag"))
            task->setFlagged(given("--flag"));
        if (repeat)
            setRepeatOf(*task, *repeat);
        // An empty rule is what clears the repeat.
        if (given("--no-repeat"))
            setRepeatOf(*task, QString());
        // With --no-start, start is empty, so the start date is cleared.
        if (start || given("--no-start"))
            setStartDateOf(*task, start);
        TaskDetailsOptions::applyTags(*task, invocation);
        if (parent)
            task->setParentIdentifier(parent->externalIdentifier());
        // A subtask moved into another list leaves its parent behind.
        if (given("--no-parent") || (list && !parent && list->calendarId() != task->calendarId()))
            task->setParentIdentifier({});
        // changeTask moves the task only when this list's calendar differs from the task's.
        return list;
    }

    void changeList() {
        using CommandInput::TextKind;
        const QString& command = invocation.command;
        // list-add reads its name and colour, checks that no list already has the exact title,
        // then creates the list.
        if (command == u"list-add") {
            const QString title =
                CommandInput::checkedText(invocation.positional[0].trimmed(), TextKind::listName);
            if (title.isEmpty())
                throw UsageError(
                    QCoreApplication::translate("CommandLine", "the list name is empty"));
            std::optional<Color> color;
            if (invocation.has(QStringLiteral("--color"))) {
                const QString hex = invocation.value(QStringLiteral("--color"));
                // A colour that fromHex cannot read leaves color empty, which is then refused.
                if (const auto rgb = RgbColor::fromHex(hex))
                    color = Color::fromRgb(*rgb);
                if (!color)
                    throw UsageError(QCoreApplication::translate(
                                         "CommandLine", "'%1' is not a colour such as #1E88E5")
                                         .arg(CommandInput::printable(hex)));
            }
            // Only an exact title clash is refused, using the same lookup findList tries first.
            if (engine->list(title))
                throw UsageError(
                    QCoreApplication::translate("CommandLine", "there is already a list named '%1'")
                        .arg(CommandInput::printable(title)));
            // A list that cannot be made is a plain failure with status 1, not a usage error.
            List* list = engine->createList(title);
            if (!list)
                return fail(
                    QCoreApplication::translate("CommandLine", "the list could not be made"));
            // The colour is set after creation and needs a second save.
            if (color) {
                list->setColor(*color);
                engine->save(list);
            }
            return finish(0,
                          QCoreApplication::translate("CommandLine", "Added the list %1\n")
                              .arg(CommandInput::printable(title)),
                          savedMirror());
        }
        // list-rename and list-delete both find the list through findList, with its exact and
        // case-insensitive rules.
        List* list = findList(*engine, invocation.positional[0]);
        // Kept in printable form, for messages that must still show the old name after a rename.
        const QString oldTitle = CommandInput::printable(list->title());
        if (command == u"list-rename") {
            const QString title =
                CommandInput::checkedText(invocation.positional[1].trimmed(), TextKind::listName);
            if (title.isEmpty())
                throw UsageError(
                    QCoreApplication::translate("CommandLine", "the list name is empty"));
            // Refused by its old name, before the new one is set.
            CalendarIO::requireChangeable(*list);
            // If the save fails, the old title is put back and the error rethrown, so memory keeps
            // matching the stored list.
            const QString previous = list->title();
            list->setTitle(title);
            try {
                engine->save(list);
            } catch (...) {
                list->setTitle(previous);
                throw;
            }
            return finish(0,
                          QCoreApplication::translate("CommandLine", "Renamed the list %1 to %2\n")
                              .arg(oldTitle, CommandInput::printable(title)),
                          savedMirror());
        }
        // Without --yes nothing is removed, and the warning leaves with status 2.
        if (!invocation.flags.contains(QStringLiteral("--yes")))
            throw UsageError(QCoreApplication::translate(
                                 "CommandLine", "deleting the list %1 deletes its tasks too; add "
                                                "--yes to go ahead")
                                 .arg(oldTitle));
        engine->remove(list);
        finish(0, QCoreApplication::translate("CommandLine", "Deleted the list %1\n").arg(oldTitle),
               savedMirror());
    }

    void add() {
        using CommandInput::TextKind;
        const QString title =
            CommandInput::checkedText(invocation.positional[0].trimmed(), TextKind::title);
        if (title.isEmpty())
            throw UsageError(QCoreApplication::translate("CommandLine", "the title is empty"));
        List* list = nullptr;
        // Without --list, list stays null, and the engine's default list is loaded from the user
        // defaults first.
        if (invocation.options.contains(QStringLiteral("--list"))) {
            list = findList(*engine, invocation.options.value(QStringLiteral("--list")));
        } else {
            auto& defaults = brax::UserDefaults::standard();
            engine->setDefaultList(defaults.string(kDefaultListId),
                                   defaults.string(kDefaultListTitle));
        }
        std::optional<DueDate> due;
        if (invocation.options.contains(QStringLiteral("--due")))
            due = parseDueText(invocation.options.value(QStringLiteral("--due")));
        // A task added without --priority gets 0.
        const int priority =
            invocation.options.contains(QStringLiteral("--priority"))
                ? parsePriority(invocation.options.value(QStringLiteral("--priority")))
                : 0;
        std::optional<QString> notes;
        if (invocation.options.contains(QStringLiteral("--notes")))
            notes = CommandInput::checkedText(invocation.options.value(QStringLiteral("--notes")),
                                              TextKind::notes);
        std::optional<QString> repeat;
        // Example: --repeat "every monday" without --due takes the first day the words name as the
        // due date. A typed rule without --due is refused.
        if (invocation.options.contains(QStringLiteral("--repeat"))) {
            auto repeatText = parseRepeatText(invocation.options.value(QStringLiteral("--repeat")));
            repeat = repeatText.rule;
            if (!due)
                due = repeatText.first;
            if (!due)
                throw UsageError(QCoreApplication::translate(
                    "CommandLine", "a repeating task needs a due date to count from; add --due"));
        }
        CalendarIO::NewTaskDetails details;
        // Tags are gathered into the details given to createTask, not set afterwards.
        details.categories = TaskDetailsOptions::tagsToAdd(invocation);
        if (invocation.has(QStringLiteral("--start"))) {
            const DueDate start = parseDueText(invocation.value(QStringLiteral("--start")));
            // Compared only when a due date exists. A start alone is accepted at any date.
            if (due && start.moment() > due->moment())
                throw UsageError(
                    QCoreApplication::translate("CommandLine", "the start is after the due date"));
            // A start with a time is stored with the system time zone. A start without one is
            // stored as a date alone.
            details.start = start.time ? DateComponents::fromDateTime(start.moment(),
                                                                      QTimeZone::systemTimeZone())
                                       : DateComponents::fromDate(start.day);
        }
        // Without --list the parent is looked up with an empty calendar id.
        if (Task* parent = TaskDetailsOptions::parentFor(fetchedTasks, invocation, nullptr,
                                                         list ? list->calendarId() : QString())) {
            details.parentIdentifier = parent->externalIdentifier();
            // A subtask goes into its parent's list.
            for (List* each : engine->lists()) {
                if (!list && each->calendarId() == parent->calendarId())
                    list = each;
            }
        }
        // A due date typed without a time, as in "--due 2027-01-05".
        const bool wholeDay = due && !due->time;
        // createTask gets a moment only for a timed due date. A whole-day due date and a repeat
        // are set afterwards and need a second save.
        Task* task = engine->createTask(
            title, list, notes, invocation.flags.contains(QStringLiteral("--flag")), priority,
            due && !wholeDay ? std::optional<QDateTime>(due->moment()) : std::nullopt, QString(),
            details);
        if (!task)
            return fail(
                QCoreApplication::translate("CommandLine", "there is no list to add the task to"));
        // The id is read before the second save, so it can be printed even if that save fails.
        const QString id = task->reminder().calendarItemExternalIdentifier();
        if (wholeDay || repeat) {
            if (wholeDay)
                setDueDateOf(*task, due);
            if (repeat)
                setRepeatOf(*task, *repeat);
            try {
                engine->save(task, false);
            } catch (const std::exception& error) {
                // The task exists already, so its id still goes to the output with status 1. A
                // script can then find the task instead of adding it again.
                return finish(1, id + u'\n',
                              savedMirror() + QCoreApplication::translate(
                                                  "CommandLine",
                                                  "tarvo: the task was added, but its due date "
                                                  "or repeat could not be saved: %1\n")
                                                  .arg(QString::fromUtf8(error.what())));
            }
        }
        finish(0, id + u'\n', savedMirror());
    }

    // Set by read, for the list command only. Every other command leaves it false.
    bool colors = false;
};

} // namespace

// parse throws a UsageError straight to the caller of read. No runner is returned then.
std::shared_ptr<TaskCommand> TaskCommand::read(const QStringList& arguments, CalendarIO& engine,
                                               std::function<void()> save, Done done,
                                               std::shared_ptr<CommandDeadline> deadline) {
    // make_shared is required here, because start and fetched call shared_from_this.
    auto runner = std::make_shared<Runner>();
    runner->invocation = CommandSyntax::parse(arguments);
    if (runner->invocation.command == u"list")
        runner->colors =
            TaskPrinter::wantsColors(runner->invocation.value(QStringLiteral("--color")), false);
    runner->engine = &engine;
    runner->deadline = std::move(deadline);
    runner->save = std::move(save);
    runner->done = std::move(done);
    return runner;
}

} // namespace tarvo::app
