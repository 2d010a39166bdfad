<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountCommands</name>
    <message numerus="yes">
        <source>Added %1 with %n lists: %2
</source>
        <extracomment>%1 is the account, %2 the names of its lists</extracomment>
        <translation>
            <numerusform>Added %1 with %n list: %2
</numerusform>
            <numerusform>Added %1 with %n lists: %2
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message numerus="yes">
        <source>&apos;%1&apos; takes %n arguments: %2</source>
        <extracomment>%1 is the command, %2 its usage</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; takes %n argument: %2</numerusform>
            <numerusform>&apos;%1&apos; takes %n arguments: %2</numerusform>
        </translation>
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
    <name>PanelUndo</name>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</numerusform>
            <numerusform>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message numerus="yes">
        <source>%n task(s) deleted</source>
        <comment>Message after deleting a task with its subtasks</comment>
        <translation>
            <numerusform>%n task deleted</numerusform>
            <numerusform>%n tasks deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) completed</source>
        <comment>Message after completing a task with its subtasks</comment>
        <translation>
            <numerusform>%n task completed</numerusform>
            <numerusform>%n tasks completed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complete %n subtask(s) too?</source>
        <comment>Alert title</comment>
        <translation>
            <numerusform>Complete %n subtask too?</numerusform>
            <numerusform>Complete %n subtasks too?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskReference</name>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</source>
        <extracomment>%1 is what was typed, %2 the matching tasks, one per line</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; matches %n task; nothing was changed. Give its number or more of its id or title:%2</numerusform>
            <numerusform>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvo::app</name>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Every %n hour</numerusform>
            <numerusform>Every %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Every %n minute</numerusform>
            <numerusform>Every %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n seconds</source>
        <translation>
            <numerusform>Every %n second</numerusform>
            <numerusform>Every %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Every %n day</numerusform>
            <numerusform>Every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n days on %1</source>
        <translation>
            <numerusform>Every %n day on %1</numerusform>
            <numerusform>Every %n days on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Every %n week</numerusform>
            <numerusform>Every %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks on %1</source>
        <translation>
            <numerusform>Every %n week on %1</numerusform>
            <numerusform>Every %n weeks on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on the last day</source>
        <translation>
            <numerusform>Every %n month on the last day</numerusform>
            <numerusform>Every %n months on the last day</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on day %1</source>
        <translation>
            <numerusform>Every %n month on day %1</numerusform>
            <numerusform>Every %n months on day %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on %1</source>
        <translation>
            <numerusform>Every %n month on %1</numerusform>
            <numerusform>Every %n months on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Every %n month</numerusform>
            <numerusform>Every %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Every %n year</numerusform>
            <numerusform>Every %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n years on %1</source>
        <translation>
            <numerusform>Every %n year on %1</numerusform>
            <numerusform>Every %n years on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n times</source>
        <translation>
            <numerusform>, %n time</numerusform>
            <numerusform>, %n times</numerusform>
        </translation>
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
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message numerus="yes">
        <source>%n open tasks</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n open task</numerusform>
            <numerusform>%n open tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today or overdue</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n due today or overdue</numerusform>
            <numerusform>%n due today or overdue</numerusform>
        </translation>
    </message>
</context>
</TS>
