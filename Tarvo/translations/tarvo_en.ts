<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>Show Completed Tasks</source>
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
        <source>Preferences…</source>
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
        <source>Preferences…</source>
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
        <source>1 task overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tasks overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
