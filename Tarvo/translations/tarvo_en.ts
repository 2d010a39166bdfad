<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Unknown</source>
        <comment>Missing about text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataTableCellView</name>
    <message numerus="yes">
        <source>remaining_days</source>
        <comment>Do not translate. Copy as is</comment>
        <extracomment>Do not translate. Copy as is</extracomment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>List</name>
    <message numerus="yes">
        <source>task_count</source>
        <comment>Do not translate. Copy as is</comment>
        <extracomment>Do not translate. Copy as is</extracomment>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>&quot;%1&quot; was changed by another program after Tarvo read it, so your change was not saved. The task now shows as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program, so your change was not saved.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelUndo</name>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can work with the tasks on this computer for now; the desktop&apos;s tasks stay where they are, and Tarvo tries them again on its next start.</source>
        <comment>Alert text when Evolution Data Server is not reachable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Tasks on This Computer</source>
        <comment>Alert action button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert action button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceProvider</name>
    <message>
        <source>There is no list to add the task to.</source>
        <comment>Error when a task from selected text finds no list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Created</source>
        <comment>User notification title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new task was created from selected text.</source>
        <comment>User notification body text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskDueDate</name>
    <message>
        <source>Today</source>
        <comment>Due date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>Due date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Due in some days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <comment>Due date passed less than a day ago</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <comment>Due date passed some days ago</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskListAccessibility</name>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message>
        <source>New Task</source>
        <comment>Default task title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Default list title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Complete swipe action title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <comment>Mark Incomplete swipe action title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove swipe action title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>Action: to flag something</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unflag</source>
        <comment>Action: to unflag something</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <comment>Alert title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will delete all tasks in the list.</source>
        <comment>Alert text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Alert action button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert action button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to purge all completed tasks?</source>
        <comment>Alert title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will delete all completed tasks and cannot be undone!</source>
        <comment>Alert text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purge Completed</source>
        <comment>Alert action button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program changed this task after Tarvo read it, so your change was not saved. Tarvo now shows the task as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has tasks now, so making it is not undone.</source>
        <comment>Error when undoing New List; %1 is the list&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task deleted</source>
        <comment>Message after deleting a task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</numerusform>
            <numerusform>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete List</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List deleted</source>
        <comment>Message after deleting a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Task Incomplete</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task completed — next %1</source>
        <comment>Message after completing one occurrence of a repeating task; %1 is the next due date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task completed</source>
        <comment>Message after completing a task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unflag Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Priority</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <comment>Undo error</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename List</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Notes</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Colour</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show List</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskListDragAndDrop</name>
    <message>
        <source>Move List</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::AppDelegate</name>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <comment>Quit without saves error question message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <comment>Quit without saves error question info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <comment>Quit anyway button title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel button title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoying Tarvo?</source>
        <comment>Rating invitation title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rating or a few words on the project&apos;s page help others find it.</source>
        <comment>Rating invitation text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Tarvo</source>
        <comment>Rating invitation button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Rating invitation dismiss button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo cannot open its database.</source>
        <comment>Store load error title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::ColorPaletteMenu</name>
    <message>
        <source>Red</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <comment>Colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Colour menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::CustomExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date control</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Placeholder of an empty due time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due time</source>
        <comment>Accessible name of the due time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave empty for the whole day</source>
        <comment>Accessible description of the due time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the due date</source>
        <comment>Clear due date button tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove due date</source>
        <comment>Accessible name of the clear button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a time such as %1, or leave it empty</source>
        <comment>Due time error tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePickerPanel</name>
    <message>
        <source>Choose a due date</source>
        <comment>Accessible name of the date picker panel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Accessible name of the date picker&apos;s month calendar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Month</source>
        <comment>Calendar button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>Calendar button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <comment>Calendar button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Calendar days</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::GlobalShortcutBinder</name>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewController</name>
    <message>
        <source>Lists</source>
        <comment>Lists menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <comment>View mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>View mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Button tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <comment>Main menu tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Search field placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <comment>Listing mode: all tasks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Listing mode: top priority tasks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <comment>Listing mode: flagged tasks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <comment>Due mode menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Date</source>
        <comment>Due mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Today</source>
        <comment>Due mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <comment>Due mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>Sort menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority: High to Low</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority: Low to High</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date: Latest First</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date: Earliest First</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: Newest First</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: Oldest First</source>
        <comment>Sort mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue on Top</source>
        <comment>Sort option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purge Completed…</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Lists</source>
        <comment>Lists menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Due Date…</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour…</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>Colour panel title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Alert window title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View mode</source>
        <comment>Accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching tasks</source>
        <comment>Search without result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Accessible name of the listing modes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Completed Tasks</source>
        <comment>Menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a task with + or %1</source>
        <comment>Hint in an empty task list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or press %1 anywhere for quick entry</source>
        <comment>Hint in an empty task list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No completed tasks</source>
        <comment>Hint in an empty list of completed tasks</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::PortalShortcutBackend</name>
    <message>
        <source>Show or hide the Tarvo panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a task with Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop did not open a shortcut session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s shortcut dialog was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop did not bind it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut %1 (%2) is not bound: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskViewController</name>
    <message>
        <source>New task: Buy milk tomorrow 5pm #groceries !!</source>
        <comment>Quick entry placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no list to add the task to. Create a list first.</source>
        <comment>Quick entry error</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::ReminderScheduler</name>
    <message numerus="yes">
        <source>%n tasks are due</source>
        <comment>Reminder summary notification title</comment>
        <translation>
            <numerusform>%n task is due</numerusform>
            <numerusform>%n tasks are due</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>Reminder summary notification body; %1 is a list of task titles</comment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled task</source>
        <comment>Reminder notification without a title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Reminder notification body: the list, then when the task is due</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Reminder notification button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze 10 minutes</source>
        <comment>Reminder notification button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::RemindersAccessViewController</name>
    <message>
        <source>Allow Access</source>
        <comment>Button title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo needs access to your reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo keeps your tasks as reminders in a folder of calendar files that other task tools, such as todoman, khal and vdirsyncer, can read and write too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow access to create that folder, or to use it if it is already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo cannot use the reminders folder. Make sure that you can read and write it, then start Tarvo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <comment>Button title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Button title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Another Folder…</source>
        <comment>Button title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Folder of Your Task Lists</source>
        <comment>Dialog title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message>
        <source>Open Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 open task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 due today or overdue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowDelegate</name>
    <message>
        <source>List name</source>
        <comment>Accessible name of a list&apos;s name field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task is past due</source>
        <comment>Tooltip</comment>
        <extracomment>Tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowEditor</name>
    <message>
        <source>Title</source>
        <comment>Accessible name of a task&apos;s title field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Placeholder of an empty task title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Accessible name of a task&apos;s notes field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Placeholder of empty task notes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Due Date</source>
        <comment>Button that gives a task a due date</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::UndoMessageBar</name>
    <message>
        <source>Undo</source>
        <comment>Button after a change</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::X11ShortcutBackend</name>
    <message>
        <source>The shortcut %1 cannot be set: there is no connection to the X display.</source>
        <comment>Global shortcut error</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut %1 cannot be set: its key is not on this keyboard.</source>
        <comment>Global shortcut error</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut %1 is already used by another program. Choose another one in Tarvo&apos;s preferences.</source>
        <comment>Global shortcut error</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AboutPreferencesViewController</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>About pane version and build</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>Preference pane title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::GeneralPreferencesViewController</name>
    <message>
        <source>Start Tarvo when you log in</source>
        <comment>Launch at login</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>Open the tasks folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a folder on this computer</source>
        <comment>Tasks place</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the desktop&apos;s shared task store (Evolution Data Server)</source>
        <comment>Tasks place</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo uses the new place when it starts again.</source>
        <comment>Tasks place change note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One iCalendar file per task, one folder per list: todoman, khal and vdirsyncer can share them.</source>
        <comment>Tasks location note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tarvo:</source>
        <comment>Global shortcut label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks live:</source>
        <comment>Tasks place label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder:</source>
        <comment>Tasks location label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preference pane title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::ShortcutRecorder</name>
    <message>
        <source>Click, then press the keys of the shortcut</source>
        <comment>Shortcut recorder tip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <comment>Shortcut recorder clear button tip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shortcut is one key with its modifiers.</source>
        <comment>Shortcut refused</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shortcut needs a key besides Shift, Ctrl, Alt or Super.</source>
        <comment>Shortcut refused</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Ctrl, Alt or Super to this key: on its own it is needed for typing.</source>
        <comment>Shortcut refused</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::TasksPreferencesViewController</name>
    <message>
        <source>Quick entry turns one typed line into a task; the list for new tasks receives tasks that name no list.</source>
        <comment>Tasks pane note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick entry:</source>
        <comment>Quick entry shortcut label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New tasks go to:</source>
        <comment>Default list label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Preference pane title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
