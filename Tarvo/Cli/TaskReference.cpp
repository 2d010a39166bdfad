// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskReference.h"

#include "CommandSyntax.h"
#include "Tarvo/App/CommandInput.h"

#include <TarvoKit/Entities/Task.h>

#include <QCoreApplication>

namespace tarvo::app {
namespace {

// The one task of `matches`, none for no match; several are refused with their names.
Task* single(const std::vector<Task*>& matches, const QString& reference) {
    // Zero or one match returns at once. With several, the error lists each candidate's number,
    // first 8 id characters and title, and %n picks the plural form.
    if (matches.size() <= 1)
        return matches.empty() ? nullptr : matches.front();
    QString candidates;
    for (const Task* task : matches) {
        candidates += QStringLiteral("\n  %1  %2  %3")
                          .arg(task->number())
                          .arg(CommandInput::printable(
                                   task->reminder().calendarItemExternalIdentifier().left(8)),
                               CommandInput::printable(task->title().value_or(QString())));
    }
    //: %1 is what was typed, %2 the matching tasks, one per line
    throw UsageError(QCoreApplication::translate("TaskReference",
                                                 "'%1' matches %n tasks; nothing was changed. "
                                                 "Give its number or more of its id or title:%2",
                                                 nullptr, int(matches.size()))
                         .arg(CommandInput::printable(reference), candidates));
}

} // namespace

Task* findTask(const std::vector<Task*>& tasks, const QString& reference) {
    CommandInput::requireId(reference);
    bool isNumber = false;
    // Only a positive integer counts as a number, so "0" or "-2" is matched only as an id or
    // title.
    const int number = reference.toInt(&isNumber);
    // Copies of one task file share its id: an id is then no answer on its own.
    std::vector<Task*> sameId;
    std::vector<Task*> idPrefix;
    std::vector<Task*> sameTitle;
    std::vector<Task*> titlePrefix;
    // Ids are compared with the reference as typed, titles with its trimmed form, ignoring case.
    const QString wanted = reference.trimmed();
    for (Task* task : tasks) {
        const QString id = task->reminder().calendarItemExternalIdentifier();
        if (id == reference)
            sameId.push_back(task);
        // A number match returns from inside the loop before any other list is looked at, so "12"
        // picks task 12 even when another task's id starts with "12".
        if (isNumber && number > 0 && task->number() == number)
            return task;
        if (id.startsWith(reference))
            idPrefix.push_back(task);
        const QString title = task->title().value_or(QString());
        if (title.compare(wanted, Qt::CaseInsensitive) == 0)
            sameTitle.push_back(task);
        else if (title.startsWith(wanted, Qt::CaseInsensitive))
            titlePrefix.push_back(task);
    }
    // After numbers, the order is exact id, id prefix, exact title, then title prefix. The first
    // non-empty list decides, and a tie within it is refused by single. An exact title is never
    // also counted as a prefix.
    if (!sameId.empty())
        return single(sameId, reference);
    if (!idPrefix.empty())
        return single(idPrefix, reference);
    if (!sameTitle.empty())
        return single(sameTitle, reference);
    return single(titlePrefix, reference);
}

} // namespace tarvo::app
