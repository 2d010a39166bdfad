// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace tarvo {
class Task;
}

namespace tarvo::app {

// Finds the task a user means on the command line, among `tasks`: by its full id, by its short
// number, by an unambiguous beginning of its id, or by its title or an unambiguous beginning of
// it (case does not matter). Nothing when no task matches; throws UsageError naming the
// candidates when several do, so that nothing is changed on a guess.
Task* findTask(const std::vector<Task*>& tasks, const QString& reference);

} // namespace tarvo::app
