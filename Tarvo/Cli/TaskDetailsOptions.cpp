// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskDetailsOptions.h"

#include "CommandSyntax.h"
#include "JsonText.h"
#include "Tarvo/App/CommandInput.h"
#include "TaskReference.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Entities/TaskTree.h>

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace tarvo::app::TaskDetailsOptions {

namespace {

QStringList distinct(const QStringList& given) {
    QStringList tags;
    for (const QString& each : given) {
        const QString tag =
            CommandInput::checkedText(each.trimmed(), CommandInput::TextKind::title);
        if (!tag.isEmpty() && !tags.contains(tag, Qt::CaseInsensitive))
            tags << tag;
    }
    return tags;
}

} // namespace

// Takes the distinct --tag values and rejects any that still contain a comma, so "a,b" has to be
// given as two --tag options. Without it, the tag would be stored as one tag holding a comma.
QStringList tagsToAdd(const Invocation& invocation) {
    const QStringList tags = distinct(invocation.values(QStringLiteral("--tag")));
    for (const QString& tag : tags) {
        if (tag.contains(u','))
            throw UsageError(
                QCoreApplication::translate(
                    "TaskDetailsOptions", "a tag has no comma: give '%1' as several --tag options")
                    .arg(CommandInput::printable(tag)));
    }
    return tags;
}

// A tag given to both --tag and --no-tag, ignoring case, is a usage error, raised before the task
// is touched. Removals run before additions, and the result is true when any remove or add call
// reported a change.
bool applyTags(Task& task, const Invocation& invocation) {
    const QStringList added = tagsToAdd(invocation);
    const QStringList removed = distinct(invocation.values(QStringLiteral("--no-tag")));
    for (const QString& tag : removed) {
        if (added.contains(tag, Qt::CaseInsensitive))
            throw UsageError(QCoreApplication::translate("TaskDetailsOptions",
                                                         "give '%1' either to --tag or --no-tag")
                                 .arg(CommandInput::printable(tag)));
    }
    bool changed = false;
    for (const QString& tag : removed)
        changed = task.removeCategory(tag) || changed;
    for (const QString& tag : added)
        changed = task.addCategory(tag) || changed;
    return changed;
}

std::vector<Task*> withTag(const std::vector<Task*>& tasks, const Invocation& invocation) {
    // Without --tag the list is returned as it is. Otherwise only tasks whose hasCategory accepts
    // the trimmed value are kept.
    if (!invocation.has(QStringLiteral("--tag")))
        return tasks;
    const QString tag = invocation.value(QStringLiteral("--tag")).trimmed();
    std::vector<Task*> found;
    std::copy_if(tasks.begin(), tasks.end(), std::back_inserter(found),
                 [&](const Task* task) { return task->hasCategory(tag); });
    return found;
}

Task* parentFor(const std::vector<Task*>& tasks, const Invocation& invocation, const Task* task,
                const QString& calendarId) {
    // Returns null when no --parent is given. An empty `calendarId` means no list was asked for,
    // and a null `task` skips the check for cycles.
    if (!invocation.has(QStringLiteral("--parent")))
        return nullptr;
    const QString reference = invocation.value(QStringLiteral("--parent"));
    Task* parent = findTask(tasks, reference);
    if (!parent)
        throw UsageError(
            QCoreApplication::translate("TaskDetailsOptions", "no open task matches '%1'")
                .arg(CommandInput::printable(reference)));
    if (!calendarId.isEmpty() && parent->calendarId() != calendarId)
        throw UsageError(QCoreApplication::translate(
            "TaskDetailsOptions", "a subtask is in the list of its parent; leave out --list or "
                                  "give the parent's list"));
    if (task) {
        // Not under itself: walk up from the parent.
        std::vector<TaskTree::Node> nodes;
        int taskAt = -1;
        int parentAt = -1;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            nodes.push_back({tasks[i]->calendarId(), tasks[i]->externalIdentifier(),
                             tasks[i]->parentIdentifier()});
            if (tasks[i] == task)
                taskAt = int(i);
            if (tasks[i] == parent)
                parentAt = int(i);
        }
        // Rejects a parent that is the task itself, or one that TaskTree::isWithin places under
        // the task through the parent links. Allowing it would make a loop in the tree.
        if (parent == task ||
            (taskAt >= 0 && TaskTree::isWithin(TaskTree::parents(nodes), parentAt, taskAt)))
            throw UsageError(QCoreApplication::translate(
                "TaskDetailsOptions", "a task cannot be a subtask of itself or of its subtasks"));
    }
    return parent;
}

QString tagsListing(const std::vector<Task*>& tasks, bool json) {
    // Per tag ignoring case: its tasks, and how often each spelling is used.
    struct Count {
        int tasks = 0;
        QHash<QString, int> spellings;
        QString firstSpelling;
    };
    QHash<QString, Count> counts;
    for (const Task* task : tasks) {
        QStringList seen;
        for (const QString& tag : task->categories()) {
            const QString key = tag.toCaseFolded();
            // A task carrying both "Work" and "work" counts once for that tag. Its second spelling
            // is not added to `spellings`.
            if (seen.contains(key))
                continue;
            seen << key;
            Count& count = counts[key];
            ++count.tasks;
            if (count.firstSpelling.isEmpty())
                count.firstSpelling = tag;
            ++count.spellings[tag];
        }
    }
    std::vector<std::pair<QString, int>> rows;
    for (const Count& count : std::as_const(counts)) {
        QString spelling = count.firstSpelling;
        for (auto it = count.spellings.cbegin(); it != count.spellings.cend(); ++it) {
            // A spelling replaces the current pick only when it is used strictly more often. So
            // the first seen spelling wins any tie with it, e.g. {"Work": 2, "work": 2} shows
            // "Work".
            if (it.value() > count.spellings.value(spelling))
                spelling = it.key();
        }
        rows.emplace_back(spelling, count.tasks);
    }
    // Example: Home 3, errands 3 and Work 5 sort as Work, errands, Home.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second)
            return a.second > b.second;
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    if (json) {
        JsonText out(qsizetype(rows.size()) * 40 + 4);
        out.append('[');
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0)
                out.append(',');
            // Each row is written as `{"count": 3, "tag": "Work"}` on its own indented line. No
            // rows gives "[]" and a newline.
            out.appendLiteral("\n    {\"count\": ");
            out.appendNumber(rows[i].second);
            out.appendLiteral(", \"tag\": ");
            out.appendString(rows[i].first);
            out.append('}');
        }
        if (!rows.empty())
            out.append('\n');
        out.appendLiteral("]\n");
        return QString::fromUtf8(out.take());
    }
    qsizetype width = 0;
    // The column width is taken from the printable form, which is what gets printed. For tags
    // "Errands" and "Home", "Home" is padded to 7 characters, followed by two spaces and the
    // count.
    for (const auto& [tag, count] : rows)
        width = std::max(width, CommandInput::printable(tag).size());
    QString text;
    for (const auto& [tag, count] : rows)
        text += CommandInput::printable(tag).leftJustified(width) + QStringLiteral("  ") +
                QString::number(count) + u'\n';
    return text;
}

} // namespace tarvo::app::TaskDetailsOptions
