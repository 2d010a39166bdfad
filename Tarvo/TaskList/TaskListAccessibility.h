// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tarvo::app {

// What assistive technology sees of the task list, whose rows are painted without a widget:
// each row is a list item (a task with its title and notes, or a list header), and each painted
// control of a row (the completion check, the flag, the priority, the colour swatch, the due
// date, the delete button, a header's add button) is a child with a name, a role, its state
// and an action that does what a click does.
//
// The accessibility factory of TaskListView; TaskListView installs it.
QAccessibleInterface* taskListAccessibleFactory(const QString& className, QObject* object);

} // namespace tarvo::app
