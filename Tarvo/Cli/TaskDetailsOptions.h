// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tarvo {
class Task;
}

namespace tarvo::app {

struct Invocation;

// The command line's options for a task's tags and parent, and `tarvo tags`.
namespace TaskDetailsOptions {

// The tags of --tag, blank ones dropped, each once (ignoring case). Throws UsageError for a tag
// with a comma, which other programs would read as two.
QStringList tagsToAdd(const Invocation& invocation);
// Adds the tags of --tag and removes those of --no-tag (ignoring case); a tag both added and
// removed is a usage error. Answers whether the task's tags changed.
bool applyTags(Task& task, const Invocation& invocation);
// Only the tasks with the tag of --tag (all of them without it).
std::vector<Task*> withTag(const std::vector<Task*>& tasks, const Invocation& invocation);
// The task --parent names among `tasks` (null without --parent). Throws UsageError when no task
// matches, when it is `task` itself or lies under it, or when it is in another list than
// `calendarId` (empty: any list).
Task* parentFor(const std::vector<Task*>& tasks, const Invocation& invocation, const Task* task,
                const QString& calendarId);

// The tags of `tasks` with their number of tasks, most used first (then by name); a tag spelt
// in several ways counts once, under its most common spelling. As lines ("home  3") or as one
// JSON array of objects with tag and count.
QString tagsListing(const std::vector<Task*>& tasks, bool json);

} // namespace TaskDetailsOptions

} // namespace tarvo::app
