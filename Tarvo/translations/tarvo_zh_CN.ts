<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Unknown</source>
        <comment>Missing about text</comment>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>tarvo: %1
See &apos;tarvo help account&apos; and &apos;tarvo help sync&apos;.
</source>
        <translation>tarvo：%1
参见“tarvo help account”和“tarvo help sync”。
</translation>
    </message>
    <message>
        <source>%1: %2 from the server, %3 to the server, %4 removed here, %5 removed on the server</source>
        <translation>%1：从服务器 %2 个，到服务器 %3 个，在本地移除 %4 个，在服务器上移除 %5 个</translation>
    </message>
    <message>
        <source>
  changed on both sides: kept your version as &quot;%1&quot;</source>
        <translation>
  两边都有更改：已将您的版本保留为“%1”</translation>
    </message>
    <message>
        <source>
  the changes wait for the next sync</source>
        <translation>
  更改将在下次同步时提交</translation>
    </message>
    <message>
        <source>accounts sync the tasks on this computer; the desktop&apos;s task store (EDS) syncs its own (use --store local)</source>
        <translation>帐户同步的是本机上的任务；桌面的任务存储（EDS）会同步它自己的任务（请使用 --store local）</translation>
    </message>
    <message>
        <source>--user needs a name</source>
        <translation>--user 需要一个名称</translation>
    </message>
    <message>
        <source>a password is never given as an argument (others can read those); use --password-stdin or type it when asked</source>
        <translation>切勿以参数形式给出密码（其他人可以看到参数）；请使用 --password-stdin，或在提示时输入</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; of &apos;account add&apos;</source>
        <translation>“account add”的未知选项“%1”</translation>
    </message>
    <message>
        <source>usage: tarvo account add URL --user NAME [--password-stdin]</source>
        <translation>用法：tarvo account add URL --user NAME [--password-stdin]</translation>
    </message>
    <message>
        <source>Password of %1 (an app password for Nextcloud): </source>
        <translation>%1 的密码（Nextcloud 请使用应用密码）：</translation>
    </message>
    <message>
        <source>give the password on standard input with --password-stdin</source>
        <translation>请使用 --password-stdin 在标准输入上给出密码</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 with %n lists: %2
</source>
        <extracomment>%1 is the account, %2 the names of its lists</extracomment>
        <translation>
            <numerusform>已添加 %1，包含 %n 个列表：%2
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  %2
  lists: %3
  last sync: %4
</source>
        <translation>%1  %2
  列表：%3
  上次同步：%4
</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从未</translation>
    </message>
    <message>
        <source>  last error: %1
</source>
        <translation>  上次错误：%1
</translation>
    </message>
    <message>
        <source>usage: tarvo account remove NAME [--keep-tasks]</source>
        <translation>用法：tarvo account remove NAME [--keep-tasks]</translation>
    </message>
    <message>
        <source>Removed %1; its lists stay on this computer.
</source>
        <translation>已移除 %1；其列表保留在本机上。
</translation>
    </message>
    <message>
        <source>Removed %1 and its lists from this computer; the server keeps its tasks.
</source>
        <translation>已从本机移除 %1 及其列表；服务器保留其任务。
</translation>
    </message>
    <message>
        <source>usage: tarvo sync [--json]</source>
        <translation>用法：tarvo sync [--json]</translation>
    </message>
    <message>
        <source>No accounts; add one with &apos;tarvo account add URL --user NAME&apos;.
</source>
        <translation>没有帐户；请用“tarvo account add URL --user NAME”添加一个。
</translation>
    </message>
    <message>
        <source>Usage: tarvo sync [--json]

Syncs every account now: what changed here goes to the server, what changed
there comes here. A task changed on both sides takes both changes; where both
changed the same detail the server&apos;s wins and your version is kept as a task
&quot;TITLE (conflict copy)&quot;. A task removed on one side and changed on the other
stays. Prints what went each way (--json: as JSON). Exit status 1 when an account
could not be synced (its changes wait for the next sync).
</source>
        <extracomment>&quot;TITLE (conflict copy)&quot; stands for the title the sync gives such a task: write it as the translation of &quot;%1 (conflict copy)&quot; has it</extracomment>
        <translation>用法：tarvo sync [--json]

立即同步所有帐户：本地的更改发送到服务器，服务器上的更改传到本地。两边都
更改过的任务会合并两边的更改；两边更改了同一项时以服务器为准，您的版本保留
为任务 “TITLE（冲突副本）”。一边删除、另一边更改的任务会保留。输出双向
各传送了什么（--json：以 JSON 格式）。有帐户未能同步时退出状态为 1（其更改
将在下次同步时提交）。
</translation>
    </message>
    <message>
        <source>usage: tarvo account move-list LIST [ACCOUNT]</source>
        <translation>用法：tarvo account move-list 列表 [帐户]</translation>
    </message>
    <message>
        <source>there is no account; add one with &apos;tarvo account add&apos;</source>
        <translation>没有帐户；请用“tarvo account add”添加一个</translation>
    </message>
    <message>
        <source>there are several accounts; name the one to move the list to</source>
        <translation>有多个帐户；请指定要把列表移到哪一个</translation>
    </message>
    <message>
        <source>Moved the list %1 to %2.
</source>
        <extracomment>%1 is the list, %2 the account</extracomment>
        <translation>已将列表 %1 移到 %2。
</translation>
    </message>
    <message>
        <source>  tarvo account add URL --user NAME [--password-stdin]
    keeps the lists of a CalDAV account (Nextcloud, Radicale...) in sync with lists
    on this computer; the password goes to the desktop&apos;s secret store
  tarvo account list | account remove NAME [--keep-tasks]
  tarvo account move-list LIST [ACCOUNT]
    puts a list of this computer on an account, with its tasks
  tarvo sync [--json]
    syncs every account now and says what went each way
</source>
        <translation>  tarvo account add URL --user NAME [--password-stdin]
    使 CalDAV 帐户（Nextcloud、Radicale 等）的列表与本机上的列表保持同步；
    密码保存在桌面的密钥存储中
  tarvo account list | account remove NAME [--keep-tasks]
  tarvo account move-list 列表 [帐户]
    将本机上的一个列表连同其任务移到帐户上
  tarvo sync [--json]
    立即同步所有帐户，并说明双向各传送了什么
</translation>
    </message>
    <message>
        <source>Usage: tarvo account add URL --user NAME [--password-stdin]
       tarvo account list
       tarvo account remove NAME [--keep-tasks]
       tarvo account move-list LIST [ACCOUNT]

add finds the task lists of the CalDAV account at URL (for Nextcloud
https://SERVER/remote.php/dav, with an app password), stores the password in the
desktop&apos;s secret store (GNOME Keyring, KWallet), makes a list on this computer for
each and syncs them. The password is read from the terminal, or with
--password-stdin as the first line of standard input; never give it as an
argument. An account without task lists gets one, &quot;Tasks&quot;.
list shows the accounts, their lists, the last sync and its error.
remove forgets an account and its password and removes its lists from this
computer (with --keep-tasks they stay, as lists of this computer only); the
server keeps its tasks.
move-list puts a list that is on this computer only (made before the first
account, or kept when one was removed) on the account (the only one when none is
named): the server gets a new list and every task of it. Lists made while an
account exists go to the first account by themselves.
</source>
        <extracomment>&quot;Tasks&quot; is the list the sync makes: write it as its own translation has it</extracomment>
        <translation>用法： tarvo account add URL --user NAME [--password-stdin]
       tarvo account list
       tarvo account remove NAME [--keep-tasks]
       tarvo account move-list 列表 [帐户]

add 查找位于 URL 的 CalDAV 帐户的任务列表（Nextcloud 为
https://SERVER/remote.php/dav，并使用应用密码），将密码保存到桌面的密钥存储
（GNOME Keyring、KWallet），为每个列表在本机上创建一个列表并进行同步。密码
在终端中询问，或使用 --password-stdin 从标准输入的第一行读取；切勿以参数形式
给出。没有任务列表的帐户会得到一个列表“任务”。
list 显示各帐户、其列表、上次同步及其错误。
remove 删除帐户及其密码，并从本机移除其列表（使用 --keep-tasks 时列表保留，
作为仅在本机上的列表）；服务器保留其任务。
move-list 将仅在本机上的列表（在第一个帐户之前创建，或移除帐户时保留的）移到
该帐户（未指定时为唯一的帐户）：服务器得到一个新列表及其每个任务。存在帐户时
创建的列表会自动放到第一个帐户上。
</translation>
    </message>
    <message>
        <source>&apos;account&apos; needs add, list, remove or move-list</source>
        <translation>“account”需要 add、list、remove 或 move-list</translation>
    </message>
</context>
<context>
    <name>AddSelectionCommand</name>
    <message>
        <source>there is no session bus to reach the application on</source>
        <translation>没有可用于连接应用程序的会话总线</translation>
    </message>
    <message>
        <source>could not start the application</source>
        <translation>无法启动应用程序</translation>
    </message>
    <message>
        <source>the application did not start in time</source>
        <translation>应用程序未能及时启动</translation>
    </message>
    <message>
        <source>the application did not take the text: %1</source>
        <translation>应用程序未接收该文本：%1</translation>
    </message>
    <message>
        <source>option &apos;--from&apos; needs a value</source>
        <translation>选项“--from”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;add-selection&apos;</source>
        <translation>“add-selection”的未知选项“%1”</translation>
    </message>
    <message>
        <source>&apos;--from&apos; takes primary, clipboard or stdin, not &apos;%1&apos;</source>
        <translation>“--from”只接受 primary、clipboard 或 stdin，而不是“%1”</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>请尝试“tarvo --help”。</translation>
    </message>
    <message>
        <source>there is no graphical display to read the selection from; use &apos;--from stdin&apos;</source>
        <translation>没有可读取选中内容的图形显示；请使用“--from stdin”</translation>
    </message>
    <message>
        <source>this program cannot read the selection; run &apos;tarvo add-selection&apos; or use &apos;--from stdin&apos;</source>
        <translation>此程序无法读取选中内容；请运行“tarvo add-selection”或使用“--from stdin”</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters; nothing was added</source>
        <translation>文本超过 %1 个字符；未添加任何内容</translation>
    </message>
    <message>
        <source>%1; nothing was added</source>
        <translation>%1；未添加任何内容</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>tarvo: Tarvo cannot open its database: %1
</source>
        <translation>tarvo：Tarvo 无法打开其数据库：%1
</translation>
    </message>
    <message>
        <source>tarvo: %1; this copy of Tarvo quits
</source>
        <translation>tarvo：%1；此 Tarvo 副本将退出
</translation>
    </message>
</context>
<context>
    <name>AppStore</name>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>无法打开其锁文件 %1（%2）</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>无法锁定其锁文件 %1（%2）</translation>
    </message>
</context>
<context>
    <name>ApplicationBus</name>
    <message>
        <source>tarvo: the running application does not take commands
</source>
        <translation>tarvo：正在运行的应用程序不接受命令
</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>  tarvo backup [FOLDER]            writes a backup of the tasks (the reminders folder
                                   and the database) into FOLDER, or into the backups
                                   folder, and prints its path
  tarvo backups                    lists the backups folder&apos;s archives with their
                                   dates and sizes
  tarvo restore ARCHIVE [--quit]   replaces the tasks with a backup after checking it;
                                   the replaced files are kept for undoing it. Tarvo
                                   must not run: --quit asks it to quit first
</source>
        <translation>  tarvo backup [FOLDER]            将任务（提醒文件夹和数据库）备份到 FOLDER
                                   或备份文件夹中，并显示其路径
  tarvo backups                    列出备份文件夹中的归档及其日期和大小
  tarvo restore ARCHIVE [--quit]   检查备份后用它替换任务；被替换的文件会
                                   保留，以便撤销。Tarvo 不能在运行：
                                   --quit 会先请求它退出
</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>请尝试“tarvo --help”。</translation>
    </message>
    <message>
        <source>&apos;backups&apos; takes no arguments</source>
        <translation>“backups”不接受参数</translation>
    </message>
    <message>
        <source>No backups in %1
</source>
        <translation>%1 中没有备份
</translation>
    </message>
    <message>
        <source>Backups in %1:
</source>
        <translation>%1 中的备份：
</translation>
    </message>
    <message>
        <source>tarvo: the running application cannot restore its own tasks; quit it first
</source>
        <translation>tarvo：正在运行的应用程序无法恢复自己的任务；请先退出它
</translation>
    </message>
    <message>
        <source>&apos;backup&apos; takes one folder at most</source>
        <translation>“backup”最多接受一个文件夹</translation>
    </message>
    <message>
        <source>tarvo: could not save the tasks before the backup: %1
</source>
        <translation>tarvo：备份前无法保存任务：%1
</translation>
    </message>
    <message>
        <source>tarvo: &apos;restore&apos; takes one archive (and --quit)
Try &apos;tarvo --help&apos;.
</source>
        <translation>tarvo：“restore”接受一个归档（以及 --quit）
请尝试“tarvo --help”。
</translation>
    </message>
    <message>
        <source>tarvo: %1
Nothing was changed.
</source>
        <translation>tarvo：%1
未做任何更改。
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo is running and holds the tasks open; quit it first, or run &apos;tarvo restore ARCHIVE --quit&apos;
</source>
        <translation>tarvo：Tarvo 正在运行并打开着任务；请先退出它，或运行“tarvo restore ARCHIVE --quit”
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo did not quit; nothing was changed
</source>
        <translation>tarvo：Tarvo 没有退出；未做任何更改
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process is using the tasks; nothing was changed, try again when it has finished
</source>
        <translation>tarvo：另一个 Tarvo 进程正在使用任务；未做任何更改，请在它结束后重试
</translation>
    </message>
    <message>
        <source>Restored %1
The replaced files are in %2; move them back to undo the restore.
</source>
        <translation>已恢复 %1
被替换的文件在 %2 中；将它们移回原处即可撤销此次恢复。
</translation>
    </message>
</context>
<context>
    <name>CommandDeadline</name>
    <message>
        <source>tarvo: the task store did not answer within %1 s; check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo：任务存储在 %1 秒内没有响应；请用“tarvo list”检查更改是否已完成
</translation>
    </message>
    <message>
        <source>tarvo: the task store did not answer within %1 s; nothing was changed
</source>
        <translation>tarvo：任务存储在 %1 秒内没有响应；未做任何更改
</translation>
    </message>
</context>
<context>
    <name>CommandHandOver</name>
    <message>
        <source>tarvo: the running application did not answer (%1); check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo：正在运行的应用程序没有响应（%1）；请用“tarvo list”检查更改是否已完成
</translation>
    </message>
    <message>
        <source>its answer could not be read</source>
        <translation>无法读取其响应</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>会话总线已消失</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未在限定时间内应答</translation>
    </message>
</context>
<context>
    <name>CommandInput</name>
    <message>
        <source>the title holds a control character (%1)</source>
        <translation>标题包含控制字符（%1）</translation>
    </message>
    <message>
        <source>the notes hold a control character (%1)</source>
        <translation>备注包含控制字符（%1）</translation>
    </message>
    <message>
        <source>the list name holds a control character (%1)</source>
        <translation>列表名称包含控制字符（%1）</translation>
    </message>
    <message>
        <source>the task id is empty</source>
        <translation>任务 ID 为空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2027-01-05, 2027-01-05T09:00 or 2027-01-05T09:00+01:00</source>
        <translation>“%1”不是日期，日期应如 2027-01-05、2027-01-05T09:00 或 2027-01-05T09:00+01:00</translation>
    </message>
    <message>
        <source>the title is %1 characters long; a title may have at most %2</source>
        <translation>标题长 %1 个字符；标题最多 %2 个字符</translation>
    </message>
    <message>
        <source>the notes are %1 characters long; notes may have at most %2</source>
        <translation>备注长 %1 个字符；备注最多 %2 个字符</translation>
    </message>
    <message>
        <source>the list name is %1 characters long; a list name may have at most %2</source>
        <translation>列表名称长 %1 个字符；列表名称最多 %2 个字符</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the priority must be 0, 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>优先级必须是 0、1、2 或 3，而不是“%1”</translation>
    </message>
    <message>
        <source>several lists are named &apos;%1&apos;; give the exact name</source>
        <translation>有多个名为“%1”的列表；请给出准确的名称</translation>
    </message>
    <message>
        <source>no list named &apos;%1&apos; (see &apos;tarvo lists&apos;)</source>
        <translation>没有名为“%1”的列表（参见“tarvo lists”）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date; give one such as 2027-01-05T09:00, &quot;tomorrow 5pm&quot; or &quot;next friday&quot;</source>
        <translation>“%1”不是日期；请给出如 2027-01-05T09:00、&quot;tomorrow 5pm&quot; 或 &quot;next friday&quot; 的日期</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far away for a due date</source>
        <translation>“%1”作为截止日期太远了</translation>
    </message>
    <message>
        <source>no completed task matches &apos;%1&apos;</source>
        <translation>没有与“%1”匹配的已完成任务</translation>
    </message>
    <message>
        <source>--due takes today, overdue or week, not &apos;%1&apos;</source>
        <translation>--due 只接受 today、overdue 或 week，而不是“%1”</translation>
    </message>
    <message>
        <source>tarvo: warning: the change is saved in the tasks folder, but Tarvo&apos;s database could not be updated (%1); it catches up at the next refresh
</source>
        <translation>tarvo：警告：更改已保存到任务文件夹，但无法更新 Tarvo 的数据库（%1）；它会在下次刷新时同步
</translation>
    </message>
    <message>
        <source>Deleted %1
</source>
        <translation>已删除 %1
</translation>
    </message>
    <message>
        <source>Moved %1 to %2
</source>
        <translation>已将 %1 移到 %2
</translation>
    </message>
    <message>
        <source>Completed %1%2</source>
        <extracomment>%1 is the task&apos;s title in quotes, %2 what follows (when it repeats)</extracomment>
        <translation>已完成 %1%2</translation>
    </message>
    <message>
        <source>Marked open %1%2</source>
        <translation>已将 %1 标为未完成%2</translation>
    </message>
    <message>
        <source>Changed %1%2</source>
        <translation>已更改 %1%2</translation>
    </message>
    <message>
        <source>; next due %1</source>
        <translation>；下次截止 %1</translation>
    </message>
    <message>
        <source>; it repeats</source>
        <translation>；这是重复任务</translation>
    </message>
    <message>
        <source>give either --due or --no-due</source>
        <translation>请只给出 --due 或 --no-due 之一</translation>
    </message>
    <message>
        <source>give either --flag or --no-flag</source>
        <translation>请只给出 --flag 或 --no-flag 之一</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>标题为空</translation>
    </message>
    <message>
        <source>nothing to change; see &apos;tarvo help edit&apos;</source>
        <translation>没有要更改的内容；参见“tarvo help edit”</translation>
    </message>
    <message>
        <source>the list name is empty</source>
        <translation>列表名称为空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour such as #1E88E5</source>
        <translation>“%1”不是颜色，颜色应如 #1E88E5</translation>
    </message>
    <message>
        <source>there is already a list named &apos;%1&apos;</source>
        <translation>已有名为“%1”的列表</translation>
    </message>
    <message>
        <source>the list could not be made</source>
        <translation>无法创建列表</translation>
    </message>
    <message>
        <source>Added the list %1
</source>
        <translation>已添加列表 %1
</translation>
    </message>
    <message>
        <source>Renamed the list %1 to %2
</source>
        <translation>已将列表 %1 重命名为 %2
</translation>
    </message>
    <message>
        <source>deleting the list %1 deletes its tasks too; add --yes to go ahead</source>
        <translation>删除列表 %1 也会删除其中的任务；添加 --yes 以继续</translation>
    </message>
    <message>
        <source>Deleted the list %1
</source>
        <translation>已删除列表 %1
</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>没有可添加任务的列表</translation>
    </message>
    <message>
        <source>Try &apos;tarvo help %1&apos;.</source>
        <translation>请尝试“tarvo help %1”。</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>请尝试“tarvo --help”。</translation>
    </message>
    <message>
        <source>Delete the list &quot;%1&quot; and all its tasks? [y/N] </source>
        <translation>删除列表“%1”及其所有任务？[y/N] </translation>
    </message>
    <message>
        <source>Nothing was deleted.
</source>
        <translation>未删除任何内容。
</translation>
    </message>
    <message>
        <source>the reminders folder %1 cannot be read and written</source>
        <translation>无法读写提醒文件夹 %1</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>could not create the reminders folder: %1</source>
        <translation>无法创建提醒文件夹：%1</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder %1
</source>
        <translation>tarvo：已创建提醒文件夹 %1
</translation>
    </message>
    <message>
        <source>tarvo: no help on &apos;%1&apos;; &apos;tarvo --help&apos; lists the commands
</source>
        <translation>tarvo：没有关于“%1”的帮助；“tarvo --help”会列出所有命令
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process has been using the task database for %1 seconds; try again when it has finished
</source>
        <translation>tarvo：另一个 Tarvo 进程已使用任务数据库 %1 秒；请在它结束后重试
</translation>
    </message>
    <message>
        <source>Usage: tarvo [--folder PATH | --store local|eds] [COMMAND [ARGUMENTS]]

Without a command, starts the tray application (or brings the running one forward).

Commands, on the same tasks as the application (handed to it when it runs):
%1  tarvo add-selection [--from primary|clipboard|stdin]
    makes a task of the selected text: its first line is the title, the others
    the notes
%2%3%4  tarvo --toggle-panel | --toggle-quick-entry
    opens or closes the running application&apos;s panel or quick entry (bind these
    to keys in the desktop&apos;s keyboard settings)
  tarvo help [COMMAND] | --help | --version

TASK is a task&apos;s number or id as &apos;tarvo list&apos; prints them, an unambiguous
beginning of its id, or its title or an unambiguous beginning of it.
WHEN is a date such as 2027-01-05, 2027-01-05T09:00 (local time) or
2027-01-05T09:00+01:00, or words such as &quot;tomorrow 5pm&quot;, &quot;next friday&quot; or
&quot;in 3 days&quot;.
Priorities: 0 none, 1 low, 2 medium, 3 high.

--folder PATH uses the task folder PATH (a folder of list folders of .ics files,
as todoman and vdirsyncer keep them) for this run; the setting ReminderFolder
chooses it otherwise.
--store local|eds, before or after a command, works on the tasks on this computer
or on the desktop&apos;s task store (Evolution Data Server) for this run; the setting
EventStoreBackend chooses otherwise (local by default).

Exit status: 0 on success, 1 when the command failed, 2 for a usage error, 3 when
the running application stopped before it answered.
</source>
        <translation>用法：tarvo [--folder PATH | --store local|eds] [命令 [参数]]

不带命令时，启动托盘应用程序（或将正在运行的程序调到前台）。

命令，作用于与应用程序相同的任务（应用程序运行时交由它执行）：
%1  tarvo add-selection [--from primary|clipboard|stdin]
    用选中的文本创建任务：第一行为标题，其余为备注
%2%3%4  tarvo --toggle-panel | --toggle-quick-entry
    打开或关闭正在运行的应用程序的面板或快速输入（可在桌面的键盘
    设置中为其绑定按键）
  tarvo help [命令] | --help | --version

TASK 是“tarvo list”显示的任务编号或 ID、ID 的无歧义开头，或者任务
标题或其无歧义开头。
WHEN 是如 2027-01-05、2027-01-05T09:00（本地时间）或
2027-01-05T09:00+01:00 的日期，或如 &quot;tomorrow 5pm&quot;、&quot;next friday&quot;、
&quot;in 3 days&quot; 的词语（也可以用中文：&quot;明天下午5点&quot;、&quot;下周五&quot;）。
优先级：0 无，1 低，2 中，3 高。

--folder PATH 在本次运行中使用任务文件夹 PATH（一个包含若干列表文件夹
的文件夹，其中是 .ics 文件，与 todoman 和 vdirsyncer 的格式相同）；否则
由设置 ReminderFolder 决定。
--store local|eds 可放在命令之前或之后，在本次运行中使用本机上的任务或
桌面的任务存储（Evolution Data Server）；否则由设置 EventStoreBackend
决定（默认为 local）。

退出状态：0 成功，1 命令失败，2 用法错误，3 正在运行的应用程序在响应前
停止。
</translation>
    </message>
    <message>
        <source>--repeat &apos;%1&apos;: %2</source>
        <translation>--repeat“%1”：%2</translation>
    </message>
    <message>
        <source>give either --repeat or --no-repeat</source>
        <translation>请只给出 --repeat 或 --no-repeat 之一</translation>
    </message>
    <message>
        <source>a repeating task needs a due date to count from; add --due</source>
        <translation>重复任务需要一个截止日期作为起点；请添加 --due</translation>
    </message>
    <message>
        <source>tarvo: the task was added, but its due date or repeat could not be saved: %1
</source>
        <translation>tarvo：任务已添加，但无法保存其截止日期或重复设置：%1
</translation>
    </message>
    <message>
        <source>--repeat takes words such as &quot;every monday&quot; or a rule such as FREQ=WEEKLY;BYDAY=MO, not &apos;%1&apos;</source>
        <translation>--repeat 需要“每周一”这样的词语或 FREQ=WEEKLY;BYDAY=MO 这样的规则，而不是“%1”</translation>
    </message>
    <message>
        <source>no task matches &apos;%1&apos;</source>
        <translation>没有与“%1”匹配的任务</translation>
    </message>
    <message>
        <source>%1 is already completed
</source>
        <translation>%1 已完成
</translation>
    </message>
    <message>
        <source>tarvo: %1 cannot be used while Tarvo runs on another store (%2); quit Tarvo first, or leave the option out
</source>
        <translation>tarvo：Tarvo 正在使用另一个存储（%2），此时不能使用 %1；请先退出 Tarvo，或去掉该选项
</translation>
    </message>
    <message>
        <source>the desktop&apos;s task store</source>
        <translation>桌面的任务存储</translation>
    </message>
    <message>
        <source>give either --start or --no-start</source>
        <translation>请只给出 --start 或 --no-start 之一</translation>
    </message>
    <message>
        <source>give either --parent or --no-parent</source>
        <translation>请只给出 --parent 或 --no-parent 之一</translation>
    </message>
    <message>
        <source>the start is after the due date</source>
        <translation>开始日期晚于截止日期</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>Prints the lists in their order, with their number of open tasks.
</source>
        <translation>按顺序显示列表及其未完成任务的数量。
</translation>
    </message>
    <message>
        <source>Marks an open task completed.
</source>
        <translation>将一个未完成的任务标为已完成。
</translation>
    </message>
    <message>
        <source>Marks a completed task open again (see &apos;tarvo list --completed&apos;).
</source>
        <translation>将一个已完成的任务重新标为未完成（参见“tarvo list --completed”）。
</translation>
    </message>
    <message>
        <source>Moves an open task into another list.
</source>
        <translation>将一个未完成的任务移到另一个列表。
</translation>
    </message>
    <message>
        <source>Deletes an open task.
</source>
        <translation>删除一个未完成的任务。
</translation>
    </message>
    <message>
        <source>Adds a list.
</source>
        <translation>添加一个列表。
</translation>
    </message>
    <message>
        <source>Renames a list.
</source>
        <translation>重命名一个列表。
</translation>
    </message>
    <message>
        <source>Deletes a list with all its tasks. Asks first on a terminal; elsewhere
--yes is needed.
</source>
        <translation>删除一个列表及其所有任务。在终端中会先询问；在其他情况下需要 --yes。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>“%2”的未知选项“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no arguments</source>
        <translation>“%1”不接受参数</translation>
    </message>
    <message>
        <source>Usage: %1

%2</source>
        <translation>用法：%1

%2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; takes %n arguments: %2</source>
        <extracomment>%1 is the command, %2 its usage</extracomment>
        <translation>
            <numerusform>“%1”接受 %n 个参数：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Prints the open tasks (the completed ones with --completed), grouped by list and
in the panel&apos;s order, each subtask indented under its parent. Each line shows the
completion mark, the task&apos;s number (use it wherever an ID is asked), its priority
(! low, !! medium, !!! high), its due date, a flag, the title with the task&apos;s tags
(+home) and the beginning of its ID.
  --list NAME     only the tasks of that list
  --due WHEN      today (due today or earlier), overdue, or week (the next 7 days)
  --flagged       only flagged tasks
  --search TEXT   only tasks whose title or notes contain TEXT
  --tag TAG       only tasks with that tag (ignoring case)
  --notes         each task&apos;s notes on the lines below it
  --json          one array of objects with number, id, list, title, notes (line
                  feeds kept), due (&quot;YYYY-MM-DD&quot; for a whole day, see dueIsDate),
                  start, priority (0-3), flagged, completed, status (needs-action,
                  in-process, completed, cancelled), percent, repeats (the rule or
                  null), parent (the parent&apos;s ID or null) and tags (an array)
  --color WHEN    colours on a terminal (auto, the default; NO_COLOR turns them
                  off), always or never
</source>
        <translation>按列表分组并按面板中的顺序显示未完成的任务（使用 --completed 时显示
已完成的任务），子任务缩进显示在其父任务下方。每行显示完成标记、任务编号
（可用于任何需要 ID 的地方）、优先级（! 低，!! 中，!!! 高）、截止日期、
旗标、带有任务标签（+home）的标题以及 ID 的开头。
  --list NAME     只显示该列表的任务
  --due WHEN      today（今天或更早截止）、overdue（已逾期）或
                  week（未来 7 天）
  --flagged       只显示带旗标的任务
  --search TEXT   只显示标题或备注包含 TEXT 的任务
  --tag TAG       只显示带有该标签的任务（不区分大小写）
  --notes         在每个任务下方的行中显示其备注
  --json          输出一个对象数组，包含 number、id、list、title、notes（保留
                  换行）、due（全天任务为 &quot;YYYY-MM-DD&quot;，参见 dueIsDate）、
                  start、priority (0-3)、flagged、completed、status
                  （needs-action、in-process、completed、cancelled）、percent、
                  repeats（规则或 null）、parent（父任务的 ID 或 null）和
                  tags（数组）
  --color WHEN    终端中的颜色（auto 为默认值，NO_COLOR 可关闭）、
                  always 或 never
</translation>
    </message>
    <message>
        <source>Adds a task (to the default list without --list) and prints its id.
  --repeat RULE   repeats the task from its due date by an iCalendar
                  rule, such as FREQ=WEEKLY;BYDAY=MO (every Monday) or
                  FREQ=MONTHLY;BYMONTHDAY=1 (monthly on the 1st),
                  or words such as &quot;every monday&quot; or &quot;jeden Montag&quot;
  --start WHEN    when work on it may start (as --due takes it; not after
                  the due date)
  --tag TAG       a tag (give it again for more)
  --parent TASK   makes it a subtask of that task, in its list
</source>
        <translation>添加一个任务（未给出 --list 时添加到默认列表）并显示其 ID。
  --repeat RULE   按 iCalendar 规则从截止日期起重复任务，例如
                  FREQ=WEEKLY;BYDAY=MO（每周一）或
                  FREQ=MONTHLY;BYMONTHDAY=1（每月 1 日），
                  或“每周一”“every monday”这样的词语
  --start WHEN    何时可以开始处理（写法同 --due；不能晚于截止日期）
  --tag TAG       一个标签（可重复给出多个）
  --parent TASK   使其成为该任务的子任务，放在该任务的列表中
</translation>
    </message>
    <message>
        <source>Changes an open task; what is not given stays as it is. --notes &quot;&quot;
removes the notes. --repeat takes a rule as &apos;tarvo help add&apos; shows;
--no-repeat makes the task stop repeating. --tag adds a tag and
--no-tag removes one (ignoring case; both may be given again);
--no-start removes the start; --no-parent makes a subtask a task of
its own.
</source>
        <translation>更改一个未完成的任务；未给出的内容保持不变。--notes &quot;&quot; 会删除备注。
--repeat 接受“tarvo help add”所示的规则；--no-repeat 使任务不再重复。--tag
添加一个标签，--no-tag 移除一个标签（不区分大小写；两者都可重复给出）；
--no-start 删除开始日期；--no-parent 使子任务成为独立的任务。
</translation>
    </message>
    <message>
        <source>Prints the tags in use with their number of open tasks; a tag spelt
in several ways counts once, under its most common spelling.
</source>
        <translation>显示正在使用的标签及其未完成任务的数量；写法不同的同一标签只计一次，
以最常见的写法显示。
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
            <numerusform>%n 天</numerusform>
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
            <numerusform>%n 个任务</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalSocketClient</name>
    <message>
        <source>no answer in time</source>
        <translation>未及时响应</translation>
    </message>
    <message>
        <source>the socket&apos;s path is too long</source>
        <translation>套接字的路径过长</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>连接已关闭</translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>&quot;%1&quot; was changed by another program after Tarvo read it, so your change was not saved. The task now shows as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>Tarvo 读取“%1”后，它被另一个程序更改了，因此您的更改未保存。该任务现在显示为另一个程序留下的样子；如果仍需要，请重新进行更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program, so your change was not saved.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>“%1”已被另一个程序删除，因此您的更改未保存。</translation>
    </message>
</context>
<context>
    <name>PanelUndo</name>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has tasks now, so making it is not undone.</source>
        <comment>Error when undoing New List; %1 is the list&apos;s title</comment>
        <translation>“%1”现在已有任务，因此不撤销其创建。</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>“%1”已恢复，但其中 %n 个任务无法恢复：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <comment>Undo error</comment>
        <translation>该列表已不存在。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can work with the tasks on this computer for now; the desktop&apos;s tasks stay where they are, and Tarvo tries them again on its next start.</source>
        <comment>Alert text when Evolution Data Server is not reachable</comment>
        <translation>您暂时可以使用本机上的任务；桌面的任务保持不变，Tarvo 会在下次启动时再次尝试。</translation>
    </message>
    <message>
        <source>Use Tasks on This Computer</source>
        <comment>Alert action button</comment>
        <translation>使用本机上的任务</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert action button</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tarvo Help</source>
        <translation>Tarvo 帮助</translation>
    </message>
</context>
<context>
    <name>QuickCommands</name>
    <message>
        <source>&apos;%1&apos; is not an ISO-8601 time such as 2027-03-10T09:00</source>
        <translation>“%1”不是如 2027-03-10T09:00 的 ISO-8601 时间</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;parse&apos;</source>
        <translation>“parse”的未知选项“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the line to read</source>
        <translation>“%1”需要要读取的行</translation>
    </message>
    <message>
        <source>the line has no title once its date, list and flag are read</source>
        <translation>读取日期、列表和旗标后，该行没有剩下标题</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>没有可添加任务的列表</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; in %2</source>
        <extracomment>%1 is the task&apos;s title, %2 its list</extracomment>
        <translation>已在 %2 中创建“%1”</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>，截止 %1</translation>
    </message>
    <message>
        <source>, flagged</source>
        <translation>，带旗标</translation>
    </message>
    <message>
        <source> (%1 names no list)</source>
        <translation>（没有名为 %1 的列表）</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>请尝试“tarvo --help”。</translation>
    </message>
    <message>
        <source>tarvo: there is no store to add the task to
</source>
        <translation>tarvo：没有可添加任务的存储
</translation>
    </message>
    <message>
        <source>tarvo: the reminders folder cannot be read and written
</source>
        <translation>tarvo：无法读写提醒文件夹
</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>tarvo: could not create the reminders folder: %1
</source>
        <translation>tarvo：无法创建提醒文件夹：%1
</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder
</source>
        <translation>tarvo：已创建提醒文件夹
</translation>
    </message>
    <message>
        <source>  tarvo quick LINE...              adds a task from a typed line, as quick entry does:
                                   &quot;Buy milk tomorrow 5pm #groceries !!&quot; (a date, a
                                   list as #name or {Some Name}, a final !! flags it)
  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
                                   shows how a line reads and creates nothing; --list
                                   (repeatable) matches these titles instead of the
                                   lists; --json prints one object with string, title,
                                   parsedList, listTitleRange, list, flagged, due,
                                   repeat (an RRULE or null), parsedDateString
</source>
        <translation>  tarvo quick LINE...              像快速输入一样，用输入的一行文字添加任务：
                                   &quot;明天下午5点买牛奶 #购物 !!&quot;（日期，以
                                   #名称 或 {某个名称} 表示的列表，末尾的 !!
                                   添加旗标）
  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
                                   显示一行文字如何被解读，不创建任何内容；
                                   --list（可重复）用这些标题代替列表进行
                                   匹配；--json 输出一个对象，包含 string、
                                   title、parsedList、listTitleRange、list、
                                   flagged、due、repeat（RRULE 或 null）、
                                   parsedDateString
</translation>
    </message>
    <message>
        <source>the line is %1 characters long; a title may have at most %2</source>
        <translation>该行长 %1 个字符；标题最多 %2 个字符</translation>
    </message>
</context>
<context>
    <name>QuickTaskViewController</name>
    <message>
        <source>%1, %2</source>
        <comment>Date and time</comment>
        <extracomment>%1 is the day, %2 the time</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>Date format of the date read from a typed line (Qt&apos;s QDate::toString letters)</comment>
        <translation>yyyy年M月d日 ddd</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>due now</source>
        <comment>Reminder notification: the task is due this minute</comment>
        <translation>现在截止</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>Reminder notification: a task due today, without a time</comment>
        <translation>今天截止</translation>
    </message>
    <message>
        <source>was due at %1</source>
        <comment>Reminder notification: earlier today; %1 is a time</comment>
        <translation>已于 %1 截止</translation>
    </message>
    <message>
        <source>due at %1</source>
        <comment>Reminder notification: later today; %1 is a time</comment>
        <translation>%1 截止</translation>
    </message>
    <message>
        <source>due yesterday at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>已于昨天 %1 截止</translation>
    </message>
    <message>
        <source>due yesterday</source>
        <comment>Reminder notification: a task due yesterday</comment>
        <translation>已于昨天截止</translation>
    </message>
    <message>
        <source>due tomorrow at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>明天 %1 截止</translation>
    </message>
    <message>
        <source>due tomorrow</source>
        <comment>Reminder notification: a task due tomorrow</comment>
        <translation>明天截止</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>Date format of a day in a reminder (Qt&apos;s QDate::toString letters)</comment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>was due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>已于 %1 截止</translation>
    </message>
    <message>
        <source>due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>%1 截止</translation>
    </message>
</context>
<context>
    <name>ServiceProvider</name>
    <message>
        <source>There is no list to add the task to.</source>
        <comment>Error when a task from selected text finds no list</comment>
        <translation>没有可添加任务的列表。</translation>
    </message>
    <message>
        <source>Task Created</source>
        <comment>User notification title</comment>
        <translation>已创建任务</translation>
    </message>
    <message>
        <source>“%1” added to %2</source>
        <comment>User notification body text; %1 is the task&apos;s title, %2 its list</comment>
        <translation>已将“%1”添加到 %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the request did not arrive within %1 seconds</source>
        <translation>请求未在 %1 秒内到达</translation>
    </message>
    <message>
        <source>the request is larger than %1 MiB; nothing was done</source>
        <translation>请求大于 %1 MiB；未执行任何操作</translation>
    </message>
    <message>
        <source>tarvo: the running application takes no requests
</source>
        <translation>tarvo：正在运行的应用程序不接受请求
</translation>
    </message>
    <message>
        <source>the application is busy with %1 other requests; try again</source>
        <translation>应用程序正忙于处理其他 %1 个请求；请重试</translation>
    </message>
</context>
<context>
    <name>StoreChoice</name>
    <message>
        <source>--store takes &quot;local&quot; (the tasks on this computer) or &quot;eds&quot; (the desktop&apos;s task store, Evolution Data Server)</source>
        <translation>--store 只接受 &quot;local&quot;（本机上的任务）或 &quot;eds&quot;（桌面的任务存储，Evolution Data Server）</translation>
    </message>
    <message>
        <source>--folder needs the path of a task folder</source>
        <translation>--folder 需要任务文件夹的路径</translation>
    </message>
    <message>
        <source>--folder: &quot;%1&quot; is not a folder</source>
        <translation>--folder：&quot;%1&quot; 不是文件夹</translation>
    </message>
    <message>
        <source>%1. Run with --store local for the tasks on this computer.</source>
        <translation>%1。请使用 --store local 运行，以使用本机上的任务。</translation>
    </message>
</context>
<context>
    <name>TaskDetailsOptions</name>
    <message>
        <source>a tag has no comma: give &apos;%1&apos; as several --tag options</source>
        <translation>标签不能含逗号：请用多个 --tag 选项给出“%1”</translation>
    </message>
    <message>
        <source>give &apos;%1&apos; either to --tag or --no-tag</source>
        <translation>请只在 --tag 或 --no-tag 之一中给出“%1”</translation>
    </message>
    <message>
        <source>no open task matches &apos;%1&apos;</source>
        <translation>没有与“%1”匹配的未完成任务</translation>
    </message>
    <message>
        <source>a subtask is in the list of its parent; leave out --list or give the parent&apos;s list</source>
        <translation>子任务位于其父任务的列表中；请省略 --list 或给出父任务的列表</translation>
    </message>
    <message>
        <source>a task cannot be a subtask of itself or of its subtasks</source>
        <translation>任务不能成为自身或其子任务的子任务</translation>
    </message>
</context>
<context>
    <name>TaskDueDate</name>
    <message>
        <source>Today</source>
        <comment>Due date</comment>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>Due date</comment>
        <translation>明天</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>Date format of a due date (Qt&apos;s QDate::toString letters)</comment>
        <translation>M月d日 ddd</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Due in some days</comment>
        <translation>%1后</translation>
    </message>
    <message>
        <source>Overdue</source>
        <comment>Due date passed less than a day ago</comment>
        <translation>已逾期</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <comment>Due date passed some days ago</comment>
        <translation>逾期 %1</translation>
    </message>
</context>
<context>
    <name>TaskDueLabels</name>
    <message>
        <source>Cancelled</source>
        <comment>Label of a cancelled task</comment>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>TaskListAccessibility</name>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>截止 %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>已逾期</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>带旗标</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>优先级：%1</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>标为未完成</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Unflag</source>
        <translation>移除旗标</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>添加旗标</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Repeats: %1</source>
        <extracomment>%1 says how the task repeats, such as &quot;Every 2 weeks on Friday&quot;</extracomment>
        <translation>重复：%1</translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message>
        <source>New Task</source>
        <comment>Default task title</comment>
        <translation>新任务</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Default list title</comment>
        <translation>新列表</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Complete swipe action title</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <comment>Mark Incomplete swipe action title</comment>
        <translation>标为未完成</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove swipe action title</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>Action: to flag something</comment>
        <translation>添加旗标</translation>
    </message>
    <message>
        <source>Unflag</source>
        <comment>Action: to unflag something</comment>
        <translation>移除旗标</translation>
    </message>
    <message>
        <source>Another program changed this task after Tarvo read it, so your change was not saved. Tarvo now shows the task as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save</comment>
        <translation>Tarvo 读取此任务后，另一个程序更改了它，因此您的更改未保存。Tarvo 现在显示的是另一个程序留下的样子；如果仍需要，请重新进行更改。</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Undo step</comment>
        <translation>新任务</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Undo step</comment>
        <translation>新列表</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <comment>Undo step</comment>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Task deleted</source>
        <comment>Message after deleting a task</comment>
        <translation>任务已删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <comment>Alert title</comment>
        <translation>确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>This action will delete all tasks in the list.</source>
        <comment>Alert text</comment>
        <translation>此操作将删除列表中的所有任务。</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Alert action button</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert action button</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete List</source>
        <comment>Undo step</comment>
        <translation>删除列表</translation>
    </message>
    <message>
        <source>List deleted</source>
        <comment>Message after deleting a list</comment>
        <translation>列表已删除</translation>
    </message>
    <message>
        <source>Are you sure you want to purge all completed tasks?</source>
        <comment>Alert title</comment>
        <translation>确定要清除所有已完成的任务吗？</translation>
    </message>
    <message>
        <source>This action will delete all completed tasks and cannot be undone!</source>
        <comment>Alert text</comment>
        <translation>此操作将删除所有已完成的任务，且无法撤销！</translation>
    </message>
    <message>
        <source>Purge Completed</source>
        <comment>Alert action button</comment>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Complete Task</source>
        <comment>Undo step</comment>
        <translation>完成任务</translation>
    </message>
    <message>
        <source>Mark Task Incomplete</source>
        <comment>Undo step</comment>
        <translation>将任务标为未完成</translation>
    </message>
    <message>
        <source>Task completed — next %1</source>
        <comment>Message after completing one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>任务已完成——下次 %1</translation>
    </message>
    <message>
        <source>Task completed</source>
        <comment>Message after completing a task</comment>
        <translation>任务已完成</translation>
    </message>
    <message>
        <source>Flag Task</source>
        <comment>Undo step</comment>
        <translation>为任务添加旗标</translation>
    </message>
    <message>
        <source>Unflag Task</source>
        <comment>Undo step</comment>
        <translation>移除任务旗标</translation>
    </message>
    <message>
        <source>Change Priority</source>
        <comment>Undo step</comment>
        <translation>更改优先级</translation>
    </message>
    <message>
        <source>Rename Task</source>
        <comment>Undo step</comment>
        <translation>重命名任务</translation>
    </message>
    <message>
        <source>Rename List</source>
        <comment>Undo step</comment>
        <translation>重命名列表</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <comment>Undo step</comment>
        <translation>更改截止日期</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <comment>Undo step</comment>
        <translation>编辑任务</translation>
    </message>
    <message>
        <source>Change Notes</source>
        <comment>Undo step</comment>
        <translation>更改备注</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <comment>Undo step</comment>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Undo step</comment>
        <translation>隐藏列表</translation>
    </message>
    <message>
        <source>Show List</source>
        <comment>Undo step</comment>
        <translation>显示列表</translation>
    </message>
    <message>
        <source>This is the series&apos; last occurrence</source>
        <comment>Message when skipping is not possible</comment>
        <translation>这是该系列的最后一次</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <comment>Undo step</comment>
        <translation>跳过本次</translation>
    </message>
    <message>
        <source>Skipped — next %1</source>
        <comment>Message after skipping one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>已跳过——下次 %1</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Undo step</comment>
        <translation>完成整个系列</translation>
    </message>
    <message>
        <source>Series completed</source>
        <comment>Message after completing a repeating task as a whole</comment>
        <translation>系列已完成</translation>
    </message>
    <message>
        <source>Change Repeat</source>
        <comment>Undo step</comment>
        <translation>更改重复</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Undo step</comment>
        <translation>新建子任务</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <comment>Undo step</comment>
        <translation>复制任务</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>移动任务</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <comment>Copied task text</comment>
        <translation>截止：%1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <comment>Copied task text</comment>
        <translation>开始：%1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>Copied task text</comment>
        <translation>标签：%1</translation>
    </message>
    <message>
        <source>A task cannot become a subtask of its own subtask.</source>
        <comment>Error when dragging a task onto its subtask</comment>
        <translation>任务不能成为其自身子任务的子任务。</translation>
    </message>
    <message>
        <source>Make Subtask</source>
        <comment>Undo step</comment>
        <translation>设为子任务</translation>
    </message>
    <message>
        <source>Make Task of Its Own</source>
        <comment>Undo step</comment>
        <translation>设为独立任务</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) deleted</source>
        <comment>Message after deleting a task with its subtasks</comment>
        <translation>
            <numerusform>已删除 %n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) completed</source>
        <comment>Message after completing a task with its subtasks</comment>
        <translation>
            <numerusform>已完成 %n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complete %n subtask(s) too?</source>
        <comment>Alert title</comment>
        <translation>
            <numerusform>同时完成 %n 个子任务？</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has open subtasks.</source>
        <comment>Alert text; %1 is the task&apos;s title</comment>
        <translation>“%1”有未完成的子任务。</translation>
    </message>
    <message>
        <source>Complete All</source>
        <comment>Alert action button</comment>
        <translation>全部完成</translation>
    </message>
    <message>
        <source>Change Tags</source>
        <comment>Undo step</comment>
        <translation>更改标签</translation>
    </message>
    <message>
        <source>Change Start</source>
        <comment>Undo step</comment>
        <translation>更改开始日期</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Message when a command would change a read-only list; %1 is the list&apos;s title</comment>
        <translation>“%1”是只读的：无法在此添加、更改或删除其中的任务。</translation>
    </message>
</context>
<context>
    <name>TaskListDragAndDrop</name>
    <message>
        <source>Move List</source>
        <comment>Undo step</comment>
        <translation>移动列表</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>移动任务</translation>
    </message>
</context>
<context>
    <name>TaskPrinter</name>
    <message>
        <source>today</source>
        <comment>Due date</comment>
        <translation>今天</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>Due date</comment>
        <translation>明天</translation>
    </message>
    <message>
        <source>yesterday</source>
        <comment>Due date</comment>
        <translation>昨天</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not &apos;%1&apos;</source>
        <translation>--color 只接受 auto、always 或 never，而不是“%1”</translation>
    </message>
    <message>
        <source>(other list)</source>
        <translation>（其他列表）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <comment>Status of a task</comment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>in progress</source>
        <comment>Status of a task</comment>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>TaskReference</name>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</source>
        <extracomment>%1 is what was typed, %2 the matching tasks, one per line</extracomment>
        <translation>
            <numerusform>“%1”匹配 %n 个任务；未做任何更改。请给出其编号，或其 ID 或标题的更多部分：%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRowPainter</name>
    <message>
        <source>In progress</source>
        <comment>Label of a task being worked on</comment>
        <translation>进行中</translation>
    </message>
    <message>
        <source>%1 · %2 %</source>
        <extracomment>%1 says the task is in progress, %2 how much of it is done, in percent</extracomment>
        <translation>%1 · %2 %</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <comment>Start of a task that cannot be worked on yet; %1 is the date</comment>
        <translation>%1 开始</translation>
    </message>
</context>
<context>
    <name>ToggleSwitches</name>
    <message>
        <source>tarvo: Tarvo is not running; start it first (it lives in the tray)
</source>
        <translation>tarvo：Tarvo 没有运行；请先启动它（它驻留在系统托盘中）
</translation>
    </message>
    <message>
        <source>tarvo: the running application did not answer: %1
</source>
        <translation>tarvo：正在运行的应用程序没有响应：%1
</translation>
    </message>
</context>
<context>
    <name>TrayMain</name>
    <message>
        <source>tarvo: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or see &apos;tarvo --help&apos; for its command line
</source>
        <translation>tarvo：未找到图形显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；请在桌面会话中启动它，或参见“tarvo --help”了解其命令行
</translation>
    </message>
</context>
<context>
    <name>helvane::HelvaneViewController</name>
    <message>
        <source>Search the manual</source>
        <comment>Help search field</comment>
        <translation>搜索手册</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Help search field</comment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Previous Match (Shift+Return)</source>
        <comment>Help search button</comment>
        <translation>上一个匹配项（Shift+回车）</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <comment>Help search button</comment>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <source>Next Match (Return)</source>
        <comment>Help search button</comment>
        <translation>下一个匹配项（回车）</translation>
    </message>
    <message>
        <source>Next Match</source>
        <comment>Help search button</comment>
        <translation>下一个匹配项</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Help search</comment>
        <translation>未找到</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Help search: the match shown of all matches</comment>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
</context>
<context>
    <name>tarvo::app</name>
    <message>
        <source>first</source>
        <comment>Repeat: the first Monday of the month</comment>
        <translation>第一个</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Repeat: the second Monday of the month</comment>
        <translation>第二个</translation>
    </message>
    <message>
        <source>third</source>
        <comment>Repeat: the third Monday of the month</comment>
        <translation>第三个</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>Repeat: the fourth Monday of the month</comment>
        <translation>第四个</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>Repeat: the fifth Monday of the month</comment>
        <translation>第五个</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Repeat: the last Monday of the month</comment>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Repeat: between weekdays in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Repeat: &quot;the second Tuesday&quot;; %1 is the ordinal word, %2 the weekday</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>每小时</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>每 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>每分钟</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>每 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>每秒</translation>
    </message>
    <message numerus="yes">
        <source>Every %n seconds</source>
        <translation>
            <numerusform>每 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>每 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Every day on %1</source>
        <extracomment>Repeat: %1 lists weekdays</extracomment>
        <translation>每天（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days on %1</source>
        <translation>
            <numerusform>每 %n 天（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>每 %n 周</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <extracomment>Repeat: &quot;Every 2 weeks on Friday&quot;; %1 lists weekdays</extracomment>
        <translation>每周%1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks on %1</source>
        <translation>
            <numerusform>每 %n 周的%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>每月最后一天</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on the last day</source>
        <translation>
            <numerusform>每 %n 个月的最后一天</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on day %1</source>
        <extracomment>Repeat: &quot;Every month on day 1, 15&quot;</extracomment>
        <translation>每月 %1 日</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on day %1</source>
        <translation>
            <numerusform>每 %n 个月的 %1 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <extracomment>Repeat: &quot;Every month on the second Tuesday&quot;</extracomment>
        <translation>每月%1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on %1</source>
        <translation>
            <numerusform>每 %n 个月的%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>每月</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>每 %n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>每年</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>每 %n 年</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <extracomment>Repeat: &quot;Every year on 5 January&quot;; %1 is the day and month</extracomment>
        <translation>每年 %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years on %1</source>
        <translation>
            <numerusform>每 %n 年的 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, once</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, 5 times&quot;</extracomment>
        <translation>，一次</translation>
    </message>
    <message numerus="yes">
        <source>, %n times</source>
        <translation>
            <numerusform>，%n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>, until %1</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, until 5 Jan 2027&quot;</extracomment>
        <translation>，直到 %1</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>Repeat: a rule the words cannot say; %1 is the rule itself (FREQ=...)</extracomment>
        <translation>自定义：%1</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat choice</comment>
        <translation>从不</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Repeat choice</comment>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>Repeat choice</comment>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekly on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>每周%1</translation>
    </message>
    <message>
        <source>Every 2 weeks on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>每 2 周的%1</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <comment>Repeat choice</comment>
        <translation>每月最后一天</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <extracomment>Repeat choice; %1 is the day of the month</extracomment>
        <translation>每月 %1 日</translation>
    </message>
    <message>
        <source>Monthly on the %1 %2</source>
        <extracomment>Repeat choice; %1 is an ordinal word (second), %2 a weekday</extracomment>
        <translation>每月%1%2</translation>
    </message>
    <message>
        <source>Yearly on %1</source>
        <extracomment>Repeat choice; %1 is a day and month</extracomment>
        <translation>每年 %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::AppDelegate</name>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <comment>Quit without saves error question message</comment>
        <translation>退出时无法保存更改。仍要退出吗？</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <comment>Quit without saves error question info</comment>
        <translation>现在退出将丢失自上次成功保存以来所做的所有更改</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <comment>Quit anyway button title</comment>
        <translation>仍要退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel button title</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tarvo cannot open its database.</source>
        <comment>Store load error title</comment>
        <translation>Tarvo 无法打开其数据库。</translation>
    </message>
    <message>
        <source>Rate Tarvo</source>
        <comment>Rating invitation button</comment>
        <translation>为 Tarvo 评分</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Rating invitation dismiss button</comment>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Enjoying Tarvo? A rating or a few words on the project&apos;s page help others find it.</source>
        <comment>Rating invitation text</comment>
        <translation>喜欢 Tarvo 吗？在项目页面上评分或留下几句话，可以帮助其他人找到它。</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <comment>Sync conflict title</comment>
        <translation>本地和服务器上都有更改</translation>
    </message>
    <message>
        <source>The server&apos;s version is kept, and yours as a task of its own: %1</source>
        <comment>Sync conflict text; %1 is the list of the copies&apos; titles</comment>
        <translation>已保留服务器的版本，您的版本另存为单独的任务：%1</translation>
    </message>
    <message>
        <source>Tarvo could not sync %1</source>
        <comment>Sync failure title; %1 is the account</comment>
        <translation>Tarvo 无法同步 %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ColorPaletteMenu</name>
    <message>
        <source>Red</source>
        <comment>Colour</comment>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Colour</comment>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Colour</comment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Colour</comment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Colour</comment>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Colour</comment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Colour</comment>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>Colour</comment>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>Colour</comment>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Grey</source>
        <comment>Colour</comment>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Colour menu item</comment>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>tarvo::app::CustomExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date control</comment>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Placeholder of an empty due time</comment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Due time</source>
        <comment>Accessible name of the due time</comment>
        <translation>截止时间</translation>
    </message>
    <message>
        <source>Leave empty for the whole day</source>
        <comment>Accessible description of the due time</comment>
        <translation>留空表示全天</translation>
    </message>
    <message>
        <source>Remove the due date</source>
        <comment>Clear due date button tooltip</comment>
        <translation>移除截止日期</translation>
    </message>
    <message>
        <source>Remove due date</source>
        <comment>Accessible name of the clear button</comment>
        <translation>移除截止日期</translation>
    </message>
    <message>
        <source>Type a time such as %1, or leave it empty</source>
        <comment>Due time error tooltip</comment>
        <translation>请输入如 %1 的时间，或留空</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date text</comment>
        <translation>截止日期</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePickerPanel</name>
    <message>
        <source>Choose a due date</source>
        <comment>Accessible name of the date picker panel</comment>
        <translation>选择截止日期</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Accessible name of the date picker&apos;s month calendar</comment>
        <translation>日历</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <comment>Calendar button</comment>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>Calendar button</comment>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>Calendar button</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar button</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar field</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Calendar days</comment>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>tarvo::app::GlobalShortcutBinder</name>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewController</name>
    <message>
        <source>Lists</source>
        <comment>Lists menu title</comment>
        <translation>列表</translation>
    </message>
    <message>
        <source>View mode</source>
        <comment>Accessible name</comment>
        <translation>视图模式</translation>
    </message>
    <message>
        <source>Expanded</source>
        <comment>View mode</comment>
        <translation>详细</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>View mode</comment>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Button tooltip</comment>
        <translation>新任务</translation>
    </message>
    <message>
        <source>More</source>
        <comment>Main menu tooltip</comment>
        <translation>更多</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Search field placeholder</comment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No matching tasks</source>
        <comment>Search without result</comment>
        <translation>没有匹配的任务</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>Colour panel title</comment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Alert window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Accessible name of the listing modes</comment>
        <translation>显示</translation>
    </message>
    <message>
        <source>All</source>
        <comment>Listing mode: all tasks</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Listing mode: top priority tasks</comment>
        <translation>重要</translation>
    </message>
    <message>
        <source>Flagged</source>
        <comment>Listing mode: flagged tasks</comment>
        <translation>带旗标</translation>
    </message>
    <message>
        <source>Due</source>
        <comment>Due mode menu title</comment>
        <translation>截止</translation>
    </message>
    <message>
        <source>Any Date</source>
        <comment>Due mode</comment>
        <translation>任意日期</translation>
    </message>
    <message>
        <source>Due Today</source>
        <comment>Due mode</comment>
        <translation>今天截止</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <comment>Due mode</comment>
        <translation>即将截止</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>Sort menu title</comment>
        <translation>排序</translation>
    </message>
    <message>
        <source>Priority: High to Low</source>
        <comment>Sort mode</comment>
        <translation>优先级：从高到低</translation>
    </message>
    <message>
        <source>Priority: Low to High</source>
        <comment>Sort mode</comment>
        <translation>优先级：从低到高</translation>
    </message>
    <message>
        <source>Due Date: Latest First</source>
        <comment>Sort mode</comment>
        <translation>截止日期：最晚的在前</translation>
    </message>
    <message>
        <source>Due Date: Earliest First</source>
        <comment>Sort mode</comment>
        <translation>截止日期：最早的在前</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Sort mode</comment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Created: Newest First</source>
        <comment>Sort mode</comment>
        <translation>创建时间：最新的在前</translation>
    </message>
    <message>
        <source>Created: Oldest First</source>
        <comment>Sort mode</comment>
        <translation>创建时间：最早的在前</translation>
    </message>
    <message>
        <source>Overdue on Top</source>
        <comment>Sort option</comment>
        <translation>逾期置顶</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Menu item</comment>
        <translation>新任务</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Menu item</comment>
        <translation>新列表</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>Menu item</comment>
        <translation>查找</translation>
    </message>
    <message>
        <source>Show Only Completed Tasks</source>
        <comment>Menu item</comment>
        <translation>只显示已完成的任务</translation>
    </message>
    <message>
        <source>Purge Completed…</source>
        <comment>Menu item</comment>
        <translation>清除已完成…</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Show Lists</source>
        <comment>Lists menu title</comment>
        <translation>显示列表</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>Menu item</comment>
        <translation>优先级</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Set Due Date…</source>
        <comment>Menu item</comment>
        <translation>设置截止日期…</translation>
    </message>
    <message>
        <source>Colour…</source>
        <comment>Menu item</comment>
        <translation>颜色…</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Menu item</comment>
        <translation>隐藏列表</translation>
    </message>
    <message>
        <source>Add a task with + or %1</source>
        <comment>Hint in an empty task list</comment>
        <translation>用 + 或 %1 添加任务</translation>
    </message>
    <message>
        <source>or press %1 anywhere for quick entry</source>
        <comment>Hint in an empty task list</comment>
        <translation>或在任意位置按 %1 快速输入</translation>
    </message>
    <message>
        <source>No completed tasks</source>
        <comment>Hint in an empty list of completed tasks</comment>
        <translation>没有已完成的任务</translation>
    </message>
    <message>
        <source>Search tasks</source>
        <comment>Accessible name of the search field</comment>
        <translation>搜索任务</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>Accessible name</comment>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Skip This Occurrence</source>
        <comment>Menu item of a repeating task</comment>
        <translation>跳过本次</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Menu item of a repeating task</comment>
        <translation>完成整个系列</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Menu item</comment>
        <translation>退出 Tarvo</translation>
    </message>
    <message>
        <source>Hide Tasks Not Started Yet</source>
        <comment>View option</comment>
        <translation>隐藏尚未开始的任务</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Menu item</comment>
        <translation>新建子任务</translation>
    </message>
    <message>
        <source>Move to</source>
        <comment>Menu item with the lists</comment>
        <translation>移动到</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Menu item</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <comment>Menu item</comment>
        <translation>复制为文本</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>Menu item of a list</comment>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewPanel</name>
    <message>
        <source>Tarvo tasks</source>
        <comment>Title of the task panel</comment>
        <translation>Tarvo 任务</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PanelSizeGrip</name>
    <message>
        <source>Resize the panel</source>
        <comment>Accessible name of the panel&apos;s size grip</comment>
        <translation>调整面板大小</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PortalShortcutBackend</name>
    <message>
        <source>Show or hide the Tarvo panel</source>
        <translation>显示或隐藏 Tarvo 面板</translation>
    </message>
    <message>
        <source>Add a task with Tarvo</source>
        <translation>用 Tarvo 添加任务</translation>
    </message>
    <message>
        <source>the desktop did not open a shortcut session</source>
        <translation>桌面没有打开快捷键会话</translation>
    </message>
    <message>
        <source>the desktop&apos;s shortcut dialog was cancelled</source>
        <translation>桌面的快捷键对话框已取消</translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation>桌面拒绝了它</translation>
    </message>
    <message>
        <source>the desktop did not bind it</source>
        <translation>桌面没有绑定它</translation>
    </message>
    <message>
        <source>The shortcut %1 (%2) is not bound: %3.</source>
        <translation>快捷键 %1（%2）未绑定：%3。</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskPanel</name>
    <message>
        <source>Tarvo quick entry</source>
        <comment>Title of the quick entry panel</comment>
        <translation>Tarvo 快速输入</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskViewController</name>
    <message>
        <source>New task: Buy milk tomorrow 5pm #groceries !!</source>
        <comment>Quick entry placeholder</comment>
        <translation>新任务：明天下午5点买牛奶 #购物 !!</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>There is no list to add the task to. Create a list first.</source>
        <comment>Quick entry error</comment>
        <translation>没有可添加任务的列表。请先创建一个列表。</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>Accessible name of the quick entry field</comment>
        <translation>新任务</translation>
    </message>
    <message>
        <source>A title with a date, #list and !! to flag it; Return adds the task</source>
        <comment>Accessible description of the quick entry field</comment>
        <translation>带日期、#列表和表示添加旗标的 !! 的标题；按回车键添加任务</translation>
    </message>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the quick entry date</comment>
        <translation>截止日期</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ReminderScheduler</name>
    <message numerus="yes">
        <source>%n tasks are due</source>
        <comment>Reminder summary notification title</comment>
        <translation>
            <numerusform>%n 个任务已到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>Reminder summary notification body; %1 is a list of task titles</comment>
        <translation>
            <numerusform>%1 等 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled task</source>
        <comment>Reminder notification without a title</comment>
        <translation>无标题任务</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Reminder notification body: the list, then when the task is due</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Reminder notification button</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Snooze 10 minutes</source>
        <comment>Reminder notification button</comment>
        <translation>10 分钟后再提醒</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RemindersAccessViewController</name>
    <message>
        <source>Allow Access</source>
        <comment>Button title</comment>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Tarvo needs access to your reminders</source>
        <translation>Tarvo 需要访问您的提醒</translation>
    </message>
    <message>
        <source>Tarvo keeps your tasks as reminders in a folder of calendar files that other task tools, such as todoman, khal and vdirsyncer, can read and write too.</source>
        <translation>Tarvo 将您的任务作为提醒保存在一个日历文件的文件夹中，todoman、khal 和 vdirsyncer 等其他任务工具也可以读写这些文件。</translation>
    </message>
    <message>
        <source>Allow access to create that folder, or to use it if it is already there.</source>
        <translation>允许访问以创建该文件夹，如果它已存在则使用它。</translation>
    </message>
    <message>
        <source>The folder: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>Use Another Folder…</source>
        <comment>Button title</comment>
        <translation>使用其他文件夹…</translation>
    </message>
    <message>
        <source>Tarvo cannot use the reminders folder. Make sure that you can read and write it, then start Tarvo again.</source>
        <translation>Tarvo 无法使用提醒文件夹。请确保您可以读写该文件夹，然后重新启动 Tarvo。</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <comment>Button title</comment>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Button title</comment>
        <translation>退出 Tarvo</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Task Lists</source>
        <comment>Dialog title</comment>
        <translation>选择任务列表所在的文件夹</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RepeatDialog</name>
    <message>
        <source>Custom Repeat</source>
        <comment>Dialog title</comment>
        <translation>自定义重复</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Accessible name of the repeat interval</comment>
        <translation>每</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>Accessible name of the repeat unit</comment>
        <translation>单位</translation>
    </message>
    <message>
        <source>days</source>
        <comment>Repeat unit</comment>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>Repeat unit</comment>
        <translation>周</translation>
    </message>
    <message>
        <source>months</source>
        <comment>Repeat unit</comment>
        <translation>个月</translation>
    </message>
    <message>
        <source>years</source>
        <comment>Repeat unit</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat ends</comment>
        <translation>从不</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Repeat ends after a number of times</comment>
        <translation>重复</translation>
    </message>
    <message>
        <source> times</source>
        <comment>Repeat ends after this many times</comment>
        <translation> 次</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>Accessible name of the repeat count</comment>
        <translation>次数</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat ends on a date</comment>
        <translation>于</translation>
    </message>
    <message>
        <source>End date</source>
        <comment>Accessible name of the repeat&apos;s end date</comment>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Repeat: every 2 weeks</comment>
        <translation>每</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat: on these weekdays</comment>
        <translation>于</translation>
    </message>
    <message>
        <source>Ends</source>
        <comment>Repeat: when the series ends</comment>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message>
        <source>Open Tarvo</source>
        <translation>打开 Tarvo</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>快速输入</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation>Tarvo 在此桌面上未找到系统托盘，因此以窗口形式打开。重新启动 Tarvo 即可找回此窗口。</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n 个未完成的任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today or overdue</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n 个今天截止或已逾期</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowDelegate</name>
    <message>
        <source>List name</source>
        <comment>Accessible name of a list&apos;s name field</comment>
        <translation>列表名称</translation>
    </message>
    <message>
        <source>Task is past due</source>
        <comment>Tooltip</comment>
        <extracomment>Tooltip</extracomment>
        <translation>任务已逾期</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Priority: %1. Click to change it.</source>
        <comment>Tooltip of a task&apos;s priority dots</comment>
        <translation>优先级：%1。点击可更改。</translation>
    </message>
    <message>
        <source>Read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Tooltip of a read-only list&apos;s header</comment>
        <translation>只读：无法在此添加、更改或删除其中的任务。</translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowEditor</name>
    <message>
        <source>Title</source>
        <comment>Accessible name of a task&apos;s title field</comment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Placeholder of an empty task title</comment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Accessible name of a task&apos;s notes field</comment>
        <translation>备注</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Placeholder of empty task notes</comment>
        <translation>备注</translation>
    </message>
    <message>
        <source>Add Due Date</source>
        <comment>Button that gives a task a due date</comment>
        <translation>添加截止日期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Accessible name of a task&apos;s repeat control</comment>
        <translation>重复</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Repeat control of a task that does not repeat</comment>
        <translation>重复</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <comment>Tooltip</comment>
        <translation>不重复</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Repeat choice that opens a dialog</comment>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>%1 to use</source>
        <comment>Hint on a date suggestion; %1 is a key</comment>
        <translation>按 %1 使用</translation>
    </message>
    <message>
        <source>Tags</source>
        <comment>Accessible name of a task&apos;s tags field</comment>
        <translation>标签</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <comment>Placeholder of a task without tags</comment>
        <translation>标签，以逗号分隔</translation>
    </message>
    <message>
        <source>Starts</source>
        <comment>Label of a task&apos;s start date</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Add Start Date</source>
        <comment>Button that gives a task a start date</comment>
        <translation>添加开始日期</translation>
    </message>
</context>
<context>
    <name>tarvo::app::UndoMessageBar</name>
    <message>
        <source>Undo</source>
        <comment>Button after a change</comment>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>tarvo::app::X11ShortcutBackend</name>
    <message>
        <source>The shortcut %1 cannot be set: there is no connection to the X display.</source>
        <comment>Global shortcut error</comment>
        <translation>无法设置快捷键 %1：没有连接到 X 显示。</translation>
    </message>
    <message>
        <source>The shortcut %1 cannot be set: its key is not on this keyboard.</source>
        <comment>Global shortcut error</comment>
        <translation>无法设置快捷键 %1：此键盘上没有该键。</translation>
    </message>
    <message>
        <source>The shortcut %1 is already used by another program. Choose another one in Tarvo&apos;s preferences.</source>
        <comment>Global shortcut error</comment>
        <translation>快捷键 %1 已被另一个程序使用。请在 Tarvo 的偏好设置中另选一个。</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AboutPreferencesViewController</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>About pane version and build</comment>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>The manual is in English for now.</source>
        <comment>About pane: the language of the manual</comment>
        <translation>手册目前只有英文版。</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Preference pane title</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tarvo is free software under the GNU General Public License, version 3 or later. &lt;a href=&quot;#license&quot;&gt;Show the licence&lt;/a&gt;</source>
        <comment>About pane; the link opens the licence&apos;s text</comment>
        <translation>Tarvo 是自由软件，依据 GNU 通用公共许可证第 3 版或（您选择的）任何更高版本发布。&lt;a href=&quot;#license&quot;&gt;显示许可证&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <comment>Title of the window with the licence&apos;s text</comment>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AccountsPreferencesViewController</name>
    <message>
        <source>Never</source>
        <comment>Account never synced</comment>
        <translation>从未</translation>
    </message>
    <message>
        <source>Lists of a CalDAV account (Nextcloud, Radicale and other servers) stay in sync with lists on this computer. Passwords are kept in the desktop&apos;s secret store.</source>
        <comment>Accounts pane</comment>
        <translation>CalDAV 帐户（Nextcloud、Radicale 及其他服务器）的列表与本机上的列表保持同步。密码保存在桌面的密钥存储中。</translation>
    </message>
    <message>
        <source>Account</source>
        <comment>Accounts pane column</comment>
        <translation>帐户</translation>
    </message>
    <message>
        <source>Lists</source>
        <comment>Accounts pane column</comment>
        <translation>列表</translation>
    </message>
    <message>
        <source>Last sync</source>
        <comment>Accounts pane column</comment>
        <translation>上次同步</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>Accounts pane column</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <comment>Accounts pane button</comment>
        <translation>添加帐户…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <comment>Accounts pane button</comment>
        <translation>移除…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <comment>Accounts pane button</comment>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>Accounts pane status</comment>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>The server cannot be reached; your changes wait for it.</source>
        <comment>Accounts pane status</comment>
        <translation>无法连接服务器；您的更改将等待服务器可用。</translation>
    </message>
    <message>
        <source>Accounts</source>
        <comment>Preferences pane title</comment>
        <translation>帐户</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>Account status</comment>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Remove account title</comment>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <source>Its lists are removed from this computer; the server keeps them.</source>
        <comment>Remove account text</comment>
        <translation>其列表将从本机移除；服务器会保留它们。</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove account button</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Keep its tasks on this computer</source>
        <comment>Remove account option</comment>
        <translation>在本机上保留其任务</translation>
    </message>
    <message>
        <source>The account was not removed</source>
        <comment>Remove account failure title</comment>
        <translation>未移除该帐户</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AddAccountDialog</name>
    <message>
        <source>Add an Account</source>
        <comment>Add account dialog title</comment>
        <translation>添加帐户</translation>
    </message>
    <message>
        <source>For Nextcloud, give the address of your server followed by /remote.php/dav and an app password (Settings, Security).</source>
        <comment>Add account dialog hint</comment>
        <translation>对于 Nextcloud，请给出服务器地址加上 /remote.php/dav，并使用应用密码（设置 &gt; 安全）。</translation>
    </message>
    <message>
        <source>Server address:</source>
        <comment>Add account dialog</comment>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Add account dialog</comment>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Add account dialog</comment>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>Add account dialog button</comment>
        <translation>添加</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <comment>Add account dialog message</comment>
        <translation>请给出服务器地址、您的用户名和密码。</translation>
    </message>
    <message>
        <source>Looking for the account&apos;s task lists…</source>
        <comment>Add account dialog message</comment>
        <translation>正在查找帐户的任务列表…</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::GeneralPreferencesViewController</name>
    <message>
        <source>Start Tarvo when you log in</source>
        <comment>Launch at login</comment>
        <translation>登录时启动 Tarvo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>Open the tasks folder</comment>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>In a folder on this computer</source>
        <comment>Tasks place</comment>
        <translation>在本机上的一个文件夹中</translation>
    </message>
    <message>
        <source>In the desktop&apos;s shared task store (Evolution Data Server)</source>
        <comment>Tasks place</comment>
        <translation>在桌面共享的任务存储中（Evolution Data Server）</translation>
    </message>
    <message>
        <source>Tarvo uses the new place when it starts again.</source>
        <comment>Tasks place change note</comment>
        <translation>Tarvo 下次启动时将使用新位置。</translation>
    </message>
    <message>
        <source>One iCalendar file per task, one folder per list: todoman, khal and vdirsyncer can share them.</source>
        <comment>Tasks location note</comment>
        <translation>每个任务一个 iCalendar 文件，每个列表一个文件夹：todoman、khal 和 vdirsyncer 可以共享它们。</translation>
    </message>
    <message>
        <source>Show Tarvo:</source>
        <comment>Global shortcut label</comment>
        <translation>显示 Tarvo：</translation>
    </message>
    <message>
        <source>Tasks live:</source>
        <comment>Tasks place label</comment>
        <translation>任务保存在：</translation>
    </message>
    <message>
        <source>The folder:</source>
        <comment>Tasks location label</comment>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preference pane title</comment>
        <translation>通用</translation>
    </message>
    <message>
        <source>Shortcut to show Tarvo</source>
        <comment>Accessible name of the global shortcut recorder</comment>
        <translation>显示 Tarvo 的快捷键</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Appearance</comment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Appearance</comment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Appearance</comment>
        <translation>深色</translation>
    </message>
    <message>
        <source>Show counts in the tray icon</source>
        <comment>Tray badge</comment>
        <translation>在托盘图标中显示数量</translation>
    </message>
    <message>
        <source>The number of open tasks and of overdue ones instead of Tarvo&apos;s icon</source>
        <comment>Tooltip</comment>
        <translation>用未完成和已逾期任务的数量代替 Tarvo 图标</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <comment>Appearance label</comment>
        <translation>外观：</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::ShortcutRecorder</name>
    <message>
        <source>Click, then press the keys of the shortcut</source>
        <comment>Shortcut recorder tip</comment>
        <translation>点击后按下快捷键的按键</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <comment>Shortcut recorder clear button tip</comment>
        <translation>移除快捷键</translation>
    </message>
    <message>
        <source>A shortcut is one key with its modifiers.</source>
        <comment>Shortcut refused</comment>
        <translation>快捷键是一个键加上它的修饰键。</translation>
    </message>
    <message>
        <source>A shortcut needs a key besides Shift, Ctrl, Alt or Super.</source>
        <comment>Shortcut refused</comment>
        <translation>快捷键除 Shift、Ctrl、Alt 或 Super 外还需要一个键。</translation>
    </message>
    <message>
        <source>Add Ctrl, Alt or Super to this key: on its own it is needed for typing.</source>
        <comment>Shortcut refused</comment>
        <translation>请为此键加上 Ctrl、Alt 或 Super：单独使用时它用于打字。</translation>
    </message>
    <message>
        <source>This desktop does not let applications set global shortcuts; bind this command in your desktop&apos;s keyboard settings:</source>
        <comment>Global shortcuts unavailable</comment>
        <translation>此桌面不允许应用程序设置全局快捷键；请在桌面的键盘设置中为以下命令绑定按键：</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <comment>Accessible name</comment>
        <translation>要绑定的命令</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Copy the command</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <comment>Accessible name</comment>
        <translation>复制命令</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::TasksPreferencesViewController</name>
    <message>
        <source>Quick entry turns one typed line into a task; the list for new tasks receives tasks that name no list.</source>
        <comment>Tasks pane note</comment>
        <translation>快速输入将输入的一行文字变成一个任务；未指定列表的任务会放入新任务的列表。</translation>
    </message>
    <message>
        <source>Quick entry:</source>
        <comment>Quick entry shortcut label</comment>
        <translation>快速输入：</translation>
    </message>
    <message>
        <source>New tasks go to:</source>
        <comment>Default list label</comment>
        <translation>新任务放入：</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Preference pane title</comment>
        <translation>任务</translation>
    </message>
    <message>
        <source>Quick entry shortcut</source>
        <comment>Accessible name of the quick entry shortcut recorder</comment>
        <translation>快速输入快捷键</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::AccountManager</name>
    <message>
        <source>The sync&apos;s lock file beside %1 cannot be used.</source>
        <translation>无法使用 %1 旁边的同步锁文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the address of a server (such as https://cloud.example.org/remote.php/dav).</source>
        <translation>“%1”不是服务器地址（例如 https://cloud.example.org/remote.php/dav）。</translation>
    </message>
    <message>
        <source>Give the user name and password apart from the address, not in it.</source>
        <translation>请将用户名和密码与地址分开给出，不要写在地址中。</translation>
    </message>
    <message>
        <source>The account needs a user name.</source>
        <translation>帐户需要用户名。</translation>
    </message>
    <message>
        <source>The account %1 exists already.</source>
        <translation>帐户 %1 已存在。</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>The account at %1 has no task lists.</source>
        <translation>位于 %1 的帐户没有任务列表。</translation>
    </message>
    <message>
        <source>The task folder %1 cannot be made.</source>
        <translation>无法创建任务文件夹 %1。</translation>
    </message>
    <message>
        <source>The account %1 was added, but its first sync failed: %2</source>
        <translation>已添加帐户 %1，但其首次同步失败：%2</translation>
    </message>
    <message>
        <source>There is no account %1 (see &apos;tarvo account list&apos;).</source>
        <translation>没有帐户 %1（参见“tarvo account list”）。</translation>
    </message>
    <message>
        <source>There is no account %1.</source>
        <translation>没有帐户 %1。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; was removed on this computer; it stays on the server.</source>
        <translation>列表“%1”已在本机上移除；它仍保留在服务器上。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; stays on this computer: the account&apos;s address is one collection, where no list can be made.</source>
        <translation>列表“%1”保留在本机上：该帐户的地址是单个集合，无法在其中创建列表。</translation>
    </message>
    <message>
        <source>There is no list &quot;%1&quot; that is on this computer only.</source>
        <translation>没有仅在本机上的列表“%1”。</translation>
    </message>
    <message>
        <source>Several lists are named &quot;%1&quot;; give the exact name.</source>
        <translation>有多个列表名为“%1”；请给出确切的名称。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::CollectionSync</name>
    <message>
        <source>The server does not let you change the list &quot;%1&quot;; changes made to it here stay on this computer.</source>
        <translation>服务器不允许您更改列表“%1”；在此处所做的更改保留在本机上。</translation>
    </message>
    <message>
        <source>The server did not take the new name or colour of the list &quot;%1&quot;.</source>
        <translation>服务器未接受列表“%1”的新名称或颜色。</translation>
    </message>
    <message>
        <source>The server did not list the changes of &quot;%1&quot; (it answered %2).</source>
        <translation>服务器未列出“%1”的更改（响应为 %2）。</translation>
    </message>
    <message>
        <source>The server did not list the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>服务器未列出“%1”的任务（响应为 %2）。</translation>
    </message>
    <message>
        <source>The server did not send the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>服务器未发送“%1”的任务（响应为 %2）。</translation>
    </message>
    <message>
        <source>A task of &quot;%1&quot; on the server was skipped: %2 (%3).</source>
        <translation>已跳过服务器上“%1”的一个任务：%2（%3）。</translation>
    </message>
    <message>
        <source>The file %1 of &quot;%2&quot; was not sent to the server: %3.</source>
        <translation>“%2”的文件 %1 未发送到服务器：%3。</translation>
    </message>
    <message>
        <source>it is no task</source>
        <translation>它不是任务</translation>
    </message>
    <message>
        <source>The server refused to remove a task of &quot;%1&quot; (%2).</source>
        <translation>服务器拒绝移除“%1”的一个任务（%2）。</translation>
    </message>
    <message>
        <source>The server refused the task &quot;%1&quot; of &quot;%2&quot; (%3).</source>
        <translation>服务器拒绝了“%2”的任务“%1”（%3）。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::DavClient</name>
    <message>
        <source>The server %1 sent Tarvo to another site (%2); Tarvo follows redirects only on the same site. Give the other address if you trust it.</source>
        <translation>服务器 %1 将 Tarvo 转到了另一个站点（%2）；Tarvo 只跟随同一站点内的重定向。如果您信任该地址，请直接给出它。</translation>
    </message>
    <message>
        <source>The server %1 redirected too often.</source>
        <translation>服务器 %1 重定向次数过多。</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be verified (%2). Tarvo does not connect to a server it cannot verify; install the server&apos;s certificate authority on this computer if you trust it.</source>
        <translation>无法验证 %1 的证书（%2）。Tarvo 不会连接无法验证的服务器；如果您信任该服务器，请在本机上安装其证书颁发机构。</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>无法连接 %1：%2</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <translation>服务器 %1 拒绝了用户名或密码。</translation>
    </message>
    <message>
        <source>The server %1 answered with an error (%2 %3).</source>
        <translation>服务器 %1 返回了错误（%2 %3）。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read (%1).</source>
        <translation>无法读取服务器的响应（%1）。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::Discovery</name>
    <message>
        <source>%1 is not a CalDAV address (the server answered %2).</source>
        <translation>%1 不是 CalDAV 地址（服务器的响应为 %2）。</translation>
    </message>
    <message>
        <source>No calendars were found at %1. Give the address of your CalDAV account (for Nextcloud: https://SERVER/remote.php/dav).</source>
        <translation>在 %1 未找到日历。请给出您的 CalDAV 帐户的地址（Nextcloud 为 https://SERVER/remote.php/dav）。</translation>
    </message>
    <message>
        <source>The server did not make the list &quot;%1&quot; (it answered %2).</source>
        <translation>服务器未创建列表“%1”（响应为 %2）。</translation>
    </message>
    <message>
        <source>The collection %1 is no longer on the server.</source>
        <translation>集合 %1 已不在服务器上。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::ItemText</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>它大于 %1 MiB</translation>
    </message>
    <message>
        <source>it is not an iCalendar object</source>
        <translation>它不是 iCalendar 对象</translation>
    </message>
    <message>
        <source>it has a line that is not iCalendar</source>
        <translation>它有一行不是 iCalendar 格式</translation>
    </message>
    <message>
        <source>its to-do cannot be read</source>
        <translation>无法读取其待办事项</translation>
    </message>
    <message>
        <source>%1 (conflict copy)</source>
        <comment>The title of a task kept from this computer when the server changed the same task differently</comment>
        <translation>%1（冲突副本）</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::PasswordStore</name>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store (%1). Tarvo keeps passwords nowhere else; start a secret service such as GNOME Keyring or KWallet.</source>
        <translation>无法将密码保存到桌面的密钥存储中（%1）。Tarvo 不会把密码保存在其他任何地方；请启动 GNOME Keyring 或 KWallet 等密钥服务。</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store has no password for %1; remove the account and add it again.</source>
        <translation>桌面的密钥存储中没有 %1 的密码；请移除该帐户后重新添加。</translation>
    </message>
    <message>
        <source>The password of %1 could not be read from the desktop&apos;s secret store (%2).</source>
        <translation>无法从桌面的密钥存储中读取 %1 的密码（%2）。</translation>
    </message>
    <message>
        <source>The password of %1 could not be removed from the desktop&apos;s secret store (%2).</source>
        <translation>无法从桌面的密钥存储中移除 %1 的密码（%2）。</translation>
    </message>
</context>
</TS>
