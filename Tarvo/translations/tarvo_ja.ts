<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Unknown</source>
        <comment>Missing about text</comment>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>tarvo: %1
See &apos;tarvo help account&apos; and &apos;tarvo help sync&apos;.
</source>
        <translation>tarvo: %1
&apos;tarvo help account&apos; と &apos;tarvo help sync&apos; を参照してください。
</translation>
    </message>
    <message>
        <source>%1: %2 from the server, %3 to the server, %4 removed here, %5 removed on the server</source>
        <translation>%1: サーバーから %2 件、サーバーへ %3 件、ここで削除 %4 件、サーバーで削除 %5 件</translation>
    </message>
    <message>
        <source>
  changed on both sides: kept your version as &quot;%1&quot;</source>
        <translation>
  両方で変更されました: あなたの版を「%1」として残しました</translation>
    </message>
    <message>
        <source>
  the changes wait for the next sync</source>
        <translation>
  変更は次回の同期まで保留されます</translation>
    </message>
    <message>
        <source>accounts sync the tasks on this computer; the desktop&apos;s task store (EDS) syncs its own (use --store local)</source>
        <translation>アカウントはこのコンピューター上のタスクを同期します。デスクトップのタスクストア (EDS) は自身のタスクを同期します (--store local を使ってください)</translation>
    </message>
    <message>
        <source>--user needs a name</source>
        <translation>--user には名前が必要です</translation>
    </message>
    <message>
        <source>a password is never given as an argument (others can read those); use --password-stdin or type it when asked</source>
        <translation>パスワードを引数で渡してはいけません (他人に読まれます)。--password-stdin を使うか、尋ねられたときに入力してください</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; of &apos;account add&apos;</source>
        <translation>&apos;account add&apos; に不明なオプション &apos;%1&apos; があります</translation>
    </message>
    <message>
        <source>usage: tarvo account add URL --user NAME [--password-stdin]</source>
        <translation>使い方: tarvo account add URL --user NAME [--password-stdin]</translation>
    </message>
    <message>
        <source>Password of %1 (an app password for Nextcloud): </source>
        <translation>%1 のパスワード (Nextcloud ではアプリパスワード): </translation>
    </message>
    <message>
        <source>give the password on standard input with --password-stdin</source>
        <translation>パスワードは --password-stdin を付けて標準入力から渡してください</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 with %n lists: %2
</source>
        <extracomment>%1 is the account, %2 the names of its lists</extracomment>
        <translation>
            <numerusform>%1 を追加しました (リスト %n 件: %2)
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  %2
  lists: %3
  last sync: %4
</source>
        <translation>%1  %2
  リスト: %3
  最終同期: %4
</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>  last error: %1
</source>
        <translation>  最後のエラー: %1
</translation>
    </message>
    <message>
        <source>usage: tarvo account remove NAME [--keep-tasks]</source>
        <translation>使い方: tarvo account remove NAME [--keep-tasks]</translation>
    </message>
    <message>
        <source>Removed %1; its lists stay on this computer.
</source>
        <translation>%1 を削除しました。リストはこのコンピューターに残ります。
</translation>
    </message>
    <message>
        <source>Removed %1 and its lists from this computer; the server keeps its tasks.
</source>
        <translation>%1 とそのリストをこのコンピューターから削除しました。サーバーのタスクはそのまま残ります。
</translation>
    </message>
    <message>
        <source>usage: tarvo sync [--json]</source>
        <translation>使い方: tarvo sync [--json]</translation>
    </message>
    <message>
        <source>No accounts; add one with &apos;tarvo account add URL --user NAME&apos;.
</source>
        <translation>アカウントがありません。&apos;tarvo account add URL --user NAME&apos; で追加してください。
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
        <translation>使い方: tarvo sync [--json]

すべてのアカウントを今すぐ同期します: ここでの変更はサーバーへ、サーバー
での変更はここへ送られます。両方で変更されたタスクは両方の変更を取り込み
ます。同じ項目が両方で変更されたときはサーバー側が優先され、あなたの版は
タスク 「TITLE (競合コピー)」 として残ります。片方で削除され、もう片方で
変更されたタスクは残ります。それぞれの方向に何が送られたかを表示します
(--json: JSON 形式)。同期できなかったアカウントがあれば終了ステータスは 1
です (その変更は次回の同期まで保留されます)。
</translation>
    </message>
    <message>
        <source>usage: tarvo account move-list LIST [ACCOUNT]</source>
        <translation>使い方: tarvo account move-list リスト [アカウント]</translation>
    </message>
    <message>
        <source>there is no account; add one with &apos;tarvo account add&apos;</source>
        <translation>アカウントがありません。&apos;tarvo account add&apos; で追加してください</translation>
    </message>
    <message>
        <source>there are several accounts; name the one to move the list to</source>
        <translation>アカウントが複数あります。リストの移動先を指定してください</translation>
    </message>
    <message>
        <source>Moved the list %1 to %2.
</source>
        <extracomment>%1 is the list, %2 the account</extracomment>
        <translation>リスト %1 を %2 に移しました。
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
    CalDAV アカウント (Nextcloud、Radicale など) のリストをこのコンピューター
    上のリストと同期させます。パスワードはデスクトップのシークレット
    ストアに保存されます
  tarvo account list | account remove NAME [--keep-tasks]
  tarvo account move-list リスト [アカウント]
    このコンピューターのリストをタスクごとアカウントに移します
  tarvo sync [--json]
    すべてのアカウントを今すぐ同期し、それぞれの方向に何が送られたかを
    表示します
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
        <translation>使い方: tarvo account add URL --user NAME [--password-stdin]
        tarvo account list
        tarvo account remove NAME [--keep-tasks]
        tarvo account move-list リスト [アカウント]

add は URL にある CalDAV アカウントのタスクリストを探し (Nextcloud では
https://SERVER/remote.php/dav とアプリパスワード)、パスワードをデスクトップ
のシークレットストア (GNOME Keyring、KWallet) に保存し、それぞれについて
このコンピューター上にリストを作って同期します。パスワードは端末で尋ね
られるか、--password-stdin を付けると標準入力の 1 行目から読まれます。
引数で渡してはいけません。タスクリストのないアカウントには 「タスク」 が
1 つ作られます。
list はアカウント、そのリスト、最終同期とそのエラーを表示します。
remove はアカウントとそのパスワードを削除し、そのリストをこのコンピュー
ターから削除します (--keep-tasks ではこのコンピューターだけのリストとして
残ります)。サーバーのタスクはそのまま残ります。
move-list はこのコンピューターだけにあるリスト (最初のアカウントより前に
作ったもの、またはアカウントを削除したときに残したもの) をアカウント (指定が
なければ唯一のアカウント) に移します。サーバーに新しいリストが作られ、その
タスクがすべて送られます。アカウントがある間に作ったリストは自動的に最初の
アカウントに作られます。
</translation>
    </message>
    <message>
        <source>&apos;account&apos; needs add, list, remove or move-list</source>
        <translation>&apos;account&apos; には add、list、remove、move-list のいずれかが必要です</translation>
    </message>
</context>
<context>
    <name>AddSelectionCommand</name>
    <message>
        <source>there is no session bus to reach the application on</source>
        <translation>アプリケーションに接続するためのセッションバスがありません</translation>
    </message>
    <message>
        <source>could not start the application</source>
        <translation>アプリケーションを起動できませんでした</translation>
    </message>
    <message>
        <source>the application did not start in time</source>
        <translation>アプリケーションが時間内に起動しませんでした</translation>
    </message>
    <message>
        <source>the application did not take the text: %1</source>
        <translation>アプリケーションがテキストを受け取りませんでした: %1</translation>
    </message>
    <message>
        <source>option &apos;--from&apos; needs a value</source>
        <translation>オプション &apos;--from&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;add-selection&apos;</source>
        <translation>&apos;add-selection&apos; に不明なオプション &apos;%1&apos; があります</translation>
    </message>
    <message>
        <source>&apos;--from&apos; takes primary, clipboard or stdin, not &apos;%1&apos;</source>
        <translation>&apos;--from&apos; に指定できるのは primary、clipboard、stdin のいずれかです (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>&apos;tarvo --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>there is no graphical display to read the selection from; use &apos;--from stdin&apos;</source>
        <translation>選択範囲を読み取るグラフィカルディスプレイがありません。&apos;--from stdin&apos; を使ってください</translation>
    </message>
    <message>
        <source>this program cannot read the selection; run &apos;tarvo add-selection&apos; or use &apos;--from stdin&apos;</source>
        <translation>このプログラムは選択範囲を読み取れません。&apos;tarvo add-selection&apos; を実行するか、&apos;--from stdin&apos; を使ってください</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters; nothing was added</source>
        <translation>テキストが %1 文字を超えています。何も追加されませんでした</translation>
    </message>
    <message>
        <source>%1; nothing was added</source>
        <translation>%1。何も追加されませんでした</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>tarvo: Tarvo cannot open its database: %1
</source>
        <translation>tarvo: Tarvo はデータベースを開けません: %1
</translation>
    </message>
    <message>
        <source>tarvo: %1; this copy of Tarvo quits
</source>
        <translation>tarvo: %1。この Tarvo は終了します
</translation>
    </message>
</context>
<context>
    <name>AppStore</name>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>ロックファイル %1 を開けません (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>ロックファイル %1 をロックできません (%2)</translation>
    </message>
</context>
<context>
    <name>ApplicationBus</name>
    <message>
        <source>tarvo: the running application does not take commands
</source>
        <translation>tarvo: 実行中のアプリケーションはコマンドを受け付けません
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
        <translation>  tarvo backup [FOLDER]            タスク (リマインダーフォルダーとデータベース)
                                   のバックアップを FOLDER またはバックアップ
                                   フォルダーに書き出し、そのパスを表示します
  tarvo backups                    バックアップフォルダーのアーカイブを日付と
                                   サイズ付きで一覧表示します
  tarvo restore ARCHIVE [--quit]   バックアップを検査したうえでタスクを置き換え
                                   ます。置き換えたファイルは元に戻せるよう保存
                                   されます。Tarvo は実行中であってはなりません:
                                   --quit を付けると先に終了を求めます
</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>&apos;tarvo --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>&apos;backups&apos; takes no arguments</source>
        <translation>&apos;backups&apos; は引数を取りません</translation>
    </message>
    <message>
        <source>No backups in %1
</source>
        <translation>%1 にバックアップはありません
</translation>
    </message>
    <message>
        <source>Backups in %1:
</source>
        <translation>%1 のバックアップ:
</translation>
    </message>
    <message>
        <source>tarvo: the running application cannot restore its own tasks; quit it first
</source>
        <translation>tarvo: 実行中のアプリケーションは自分のタスクを復元できません。先に終了してください
</translation>
    </message>
    <message>
        <source>&apos;backup&apos; takes one folder at most</source>
        <translation>&apos;backup&apos; に指定できるフォルダーは 1 つまでです</translation>
    </message>
    <message>
        <source>tarvo: could not save the tasks before the backup: %1
</source>
        <translation>tarvo: バックアップの前にタスクを保存できませんでした: %1
</translation>
    </message>
    <message>
        <source>tarvo: &apos;restore&apos; takes one archive (and --quit)
Try &apos;tarvo --help&apos;.
</source>
        <translation>tarvo: &apos;restore&apos; にはアーカイブを 1 つ (と --quit) 指定します
&apos;tarvo --help&apos; を参照してください。
</translation>
    </message>
    <message>
        <source>tarvo: %1
Nothing was changed.
</source>
        <translation>tarvo: %1
何も変更されませんでした。
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo is running and holds the tasks open; quit it first, or run &apos;tarvo restore ARCHIVE --quit&apos;
</source>
        <translation>tarvo: Tarvo が実行中でタスクを開いています。先に終了するか、&apos;tarvo restore ARCHIVE --quit&apos; を実行してください
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo did not quit; nothing was changed
</source>
        <translation>tarvo: Tarvo が終了しませんでした。何も変更されませんでした
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process is using the tasks; nothing was changed, try again when it has finished
</source>
        <translation>tarvo: 別の Tarvo プロセスがタスクを使用中です。何も変更されませんでした。終わってからもう一度試してください
</translation>
    </message>
    <message>
        <source>Restored %1
The replaced files are in %2; move them back to undo the restore.
</source>
        <translation>%1 を復元しました
置き換えられたファイルは %2 にあります。復元を取り消すにはそれらを元の場所に戻してください。
</translation>
    </message>
</context>
<context>
    <name>CommandDeadline</name>
    <message>
        <source>tarvo: the task store did not answer within %1 s; check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo: タスクストアが %1 秒以内に応答しませんでした。変更されたかどうかを &apos;tarvo list&apos; で確認してください
</translation>
    </message>
    <message>
        <source>tarvo: the task store did not answer within %1 s; nothing was changed
</source>
        <translation>tarvo: タスクストアが %1 秒以内に応答しませんでした。何も変更されませんでした
</translation>
    </message>
</context>
<context>
    <name>CommandHandOver</name>
    <message>
        <source>tarvo: the running application did not answer (%1); check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo: 実行中のアプリケーションが応答しませんでした (%1)。変更されたかどうかを &apos;tarvo list&apos; で確認してください
</translation>
    </message>
    <message>
        <source>its answer could not be read</source>
        <translation>応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>セッションバスがなくなりました</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
</context>
<context>
    <name>CommandInput</name>
    <message>
        <source>the title holds a control character (%1)</source>
        <translation>タイトルに制御文字 (%1) が含まれています</translation>
    </message>
    <message>
        <source>the notes hold a control character (%1)</source>
        <translation>メモに制御文字 (%1) が含まれています</translation>
    </message>
    <message>
        <source>the list name holds a control character (%1)</source>
        <translation>リスト名に制御文字 (%1) が含まれています</translation>
    </message>
    <message>
        <source>the task id is empty</source>
        <translation>タスク ID が空です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2027-01-05, 2027-01-05T09:00 or 2027-01-05T09:00+01:00</source>
        <translation>&apos;%1&apos; は 2027-01-05、2027-01-05T09:00、2027-01-05T09:00+01:00 のような日付ではありません</translation>
    </message>
    <message>
        <source>the title is %1 characters long; a title may have at most %2</source>
        <translation>タイトルが %1 文字あります。タイトルは最大 %2 文字です</translation>
    </message>
    <message>
        <source>the notes are %1 characters long; notes may have at most %2</source>
        <translation>メモが %1 文字あります。メモは最大 %2 文字です</translation>
    </message>
    <message>
        <source>the list name is %1 characters long; a list name may have at most %2</source>
        <translation>リスト名が %1 文字あります。リスト名は最大 %2 文字です</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the priority must be 0, 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>優先度は 0、1、2、3 のいずれかです (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>several lists are named &apos;%1&apos;; give the exact name</source>
        <translation>&apos;%1&apos; という名前のリストが複数あります。正確な名前を指定してください</translation>
    </message>
    <message>
        <source>no list named &apos;%1&apos; (see &apos;tarvo lists&apos;)</source>
        <translation>&apos;%1&apos; という名前のリストはありません (&apos;tarvo lists&apos; を参照)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date; give one such as 2027-01-05T09:00, &quot;tomorrow 5pm&quot; or &quot;next friday&quot;</source>
        <translation>&apos;%1&apos; は日付ではありません。2027-01-05T09:00、&quot;tomorrow 5pm&quot;、&quot;next friday&quot; のように指定してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far away for a due date</source>
        <translation>&apos;%1&apos; は期限としては遠すぎます</translation>
    </message>
    <message>
        <source>no completed task matches &apos;%1&apos;</source>
        <translation>&apos;%1&apos; に一致する完了済みタスクはありません</translation>
    </message>
    <message>
        <source>--due takes today, overdue or week, not &apos;%1&apos;</source>
        <translation>--due に指定できるのは today、overdue、week のいずれかです (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>tarvo: warning: the change is saved in the tasks folder, but Tarvo&apos;s database could not be updated (%1); it catches up at the next refresh
</source>
        <translation>tarvo: 警告: 変更はタスクフォルダーに保存されましたが、Tarvo のデータベースを更新できませんでした (%1)。次回の更新時に反映されます
</translation>
    </message>
    <message>
        <source>Deleted %1
</source>
        <translation>%1 を削除しました
</translation>
    </message>
    <message>
        <source>Moved %1 to %2
</source>
        <translation>%1 を %2 に移動しました
</translation>
    </message>
    <message>
        <source>Completed %1%2</source>
        <extracomment>%1 is the task&apos;s title in quotes, %2 what follows (when it repeats)</extracomment>
        <translation>%1 を完了しました%2</translation>
    </message>
    <message>
        <source>Marked open %1%2</source>
        <translation>%1 を未完了に戻しました%2</translation>
    </message>
    <message>
        <source>Changed %1%2</source>
        <translation>%1 を変更しました%2</translation>
    </message>
    <message>
        <source>; next due %1</source>
        <translation>。次の期限は %1</translation>
    </message>
    <message>
        <source>; it repeats</source>
        <translation>。繰り返しタスクです</translation>
    </message>
    <message>
        <source>give either --due or --no-due</source>
        <translation>--due と --no-due のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>give either --flag or --no-flag</source>
        <translation>--flag と --no-flag のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>タイトルが空です</translation>
    </message>
    <message>
        <source>nothing to change; see &apos;tarvo help edit&apos;</source>
        <translation>変更する内容がありません。&apos;tarvo help edit&apos; を参照してください</translation>
    </message>
    <message>
        <source>the list name is empty</source>
        <translation>リスト名が空です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour such as #1E88E5</source>
        <translation>&apos;%1&apos; は #1E88E5 のような色ではありません</translation>
    </message>
    <message>
        <source>there is already a list named &apos;%1&apos;</source>
        <translation>&apos;%1&apos; という名前のリストは既にあります</translation>
    </message>
    <message>
        <source>the list could not be made</source>
        <translation>リストを作成できませんでした</translation>
    </message>
    <message>
        <source>Added the list %1
</source>
        <translation>リスト %1 を追加しました
</translation>
    </message>
    <message>
        <source>Renamed the list %1 to %2
</source>
        <translation>リスト %1 の名前を %2 に変更しました
</translation>
    </message>
    <message>
        <source>deleting the list %1 deletes its tasks too; add --yes to go ahead</source>
        <translation>リスト %1 を削除するとそのタスクも削除されます。続けるには --yes を付けてください</translation>
    </message>
    <message>
        <source>Deleted the list %1
</source>
        <translation>リスト %1 を削除しました
</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>タスクを追加するリストがありません</translation>
    </message>
    <message>
        <source>Try &apos;tarvo help %1&apos;.</source>
        <translation>&apos;tarvo help %1&apos; を参照してください。</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>&apos;tarvo --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>Delete the list &quot;%1&quot; and all its tasks? [y/N] </source>
        <translation>リスト「%1」とそのすべてのタスクを削除しますか? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was deleted.
</source>
        <translation>何も削除されませんでした。
</translation>
    </message>
    <message>
        <source>the reminders folder %1 cannot be read and written</source>
        <translation>リマインダーフォルダー %1 を読み書きできません</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>could not create the reminders folder: %1</source>
        <translation>リマインダーフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder %1
</source>
        <translation>tarvo: リマインダーフォルダー %1 を作成しました
</translation>
    </message>
    <message>
        <source>tarvo: no help on &apos;%1&apos;; &apos;tarvo --help&apos; lists the commands
</source>
        <translation>tarvo: &apos;%1&apos; のヘルプはありません。コマンドの一覧は &apos;tarvo --help&apos; で表示されます
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process has been using the task database for %1 seconds; try again when it has finished
</source>
        <translation>tarvo: 別の Tarvo プロセスが %1 秒間タスクデータベースを使用しています。終わってからもう一度試してください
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
        <translation>使い方: tarvo [--folder PATH | --store local|eds] [コマンド [引数]]

コマンドを指定しないと、トレイアプリケーションを起動します (実行中
であれば、それを前面に出します)。

コマンド (アプリケーションと同じタスクを扱い、実行中ならアプリケーショ
ンに渡されます):
%1  tarvo add-selection [--from primary|clipboard|stdin]
    選択したテキストからタスクを作成します。1 行目がタイトル、残りが
    メモになります
%2%3%4  tarvo --toggle-panel | --toggle-quick-entry
    実行中のアプリケーションのパネルまたはクイック入力を開閉します
    (デスクトップのキーボード設定でキーに割り当ててください)
  tarvo help [コマンド] | --help | --version

TASK は &apos;tarvo list&apos; が表示するタスクの番号または ID、ID の一意な先頭
部分、またはタイトルかその一意な先頭部分です。
WHEN は 2027-01-05、2027-01-05T09:00 (現地時刻)、
2027-01-05T09:00+01:00 のような日付、または &quot;tomorrow 5pm&quot;、
&quot;next friday&quot;、&quot;in 3 days&quot; のような語句です (日本語でも書けます:
&quot;明日17時&quot;、&quot;3日後&quot;)。
優先度: 0 なし、1 低、2 中、3 高。

--folder PATH は今回の実行でタスクフォルダー PATH (todoman や vdirsyncer
と同じ、.ics ファイルのリストフォルダーを収めたフォルダー) を使います。
指定しないときは設定 ReminderFolder で決まります。
--store local|eds はコマンドの前後どちらにでも置け、今回の実行でこの
コンピューター上のタスク、またはデスクトップのタスクストア (Evolution
Data Server) を使います。指定しないときは設定 EventStoreBackend で決まり
ます (既定は local)。

終了ステータス: 0 成功、1 コマンドの失敗、2 使い方の誤り、3 実行中の
アプリケーションが応答前に停止。
</translation>
    </message>
    <message>
        <source>--repeat &apos;%1&apos;: %2</source>
        <translation>--repeat &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>give either --repeat or --no-repeat</source>
        <translation>--repeat と --no-repeat のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>a repeating task needs a due date to count from; add --due</source>
        <translation>繰り返しタスクには起点となる期限が必要です。--due を付けてください</translation>
    </message>
    <message>
        <source>tarvo: the task was added, but its due date or repeat could not be saved: %1
</source>
        <translation>tarvo: タスクは追加されましたが、期限または繰り返しを保存できませんでした: %1
</translation>
    </message>
    <message>
        <source>--repeat takes words such as &quot;every monday&quot; or a rule such as FREQ=WEEKLY;BYDAY=MO, not &apos;%1&apos;</source>
        <translation>--repeat には「毎週月曜日」のような言葉か FREQ=WEEKLY;BYDAY=MO のようなルールを指定します (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>no task matches &apos;%1&apos;</source>
        <translation>&apos;%1&apos; に一致するタスクはありません</translation>
    </message>
    <message>
        <source>%1 is already completed
</source>
        <translation>%1 はすでに完了しています
</translation>
    </message>
    <message>
        <source>tarvo: %1 cannot be used while Tarvo runs on another store (%2); quit Tarvo first, or leave the option out
</source>
        <translation>tarvo: Tarvo が別の保存先 (%2) で動作している間は %1 を使えません。先に Tarvo を終了するか、このオプションを省いてください
</translation>
    </message>
    <message>
        <source>the desktop&apos;s task store</source>
        <translation>デスクトップのタスク保存先</translation>
    </message>
    <message>
        <source>give either --start or --no-start</source>
        <translation>--start と --no-start のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>give either --parent or --no-parent</source>
        <translation>--parent と --no-parent のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>the start is after the due date</source>
        <translation>開始日が期限より後です</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>Prints the lists in their order, with their number of open tasks.
</source>
        <translation>リストを順番に、未完了のタスク数とともに表示します。
</translation>
    </message>
    <message>
        <source>Marks an open task completed.
</source>
        <translation>未完了のタスクを完了にします。
</translation>
    </message>
    <message>
        <source>Marks a completed task open again (see &apos;tarvo list --completed&apos;).
</source>
        <translation>完了済みのタスクを未完了に戻します (&apos;tarvo list --completed&apos; を参照)。
</translation>
    </message>
    <message>
        <source>Moves an open task into another list.
</source>
        <translation>未完了のタスクを別のリストに移動します。
</translation>
    </message>
    <message>
        <source>Deletes an open task.
</source>
        <translation>未完了のタスクを削除します。
</translation>
    </message>
    <message>
        <source>Adds a list.
</source>
        <translation>リストを追加します。
</translation>
    </message>
    <message>
        <source>Renames a list.
</source>
        <translation>リストの名前を変更します。
</translation>
    </message>
    <message>
        <source>Deletes a list with all its tasks. Asks first on a terminal; elsewhere
--yes is needed.
</source>
        <translation>リストをそのすべてのタスクとともに削除します。端末では先に確認し、
それ以外では --yes が必要です。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>&apos;%2&apos; に不明なオプション &apos;%1&apos; があります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no arguments</source>
        <translation>&apos;%1&apos; は引数を取りません</translation>
    </message>
    <message>
        <source>Usage: %1

%2</source>
        <translation>使い方: %1

%2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; takes %n arguments: %2</source>
        <extracomment>%1 is the command, %2 its usage</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; は引数を %n 個取ります: %2</numerusform>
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
        <translation>未完了のタスク (--completed では完了済みのタスク) を、リストごとに
パネルと同じ順で表示します。サブタスクは親タスクの下に字下げして表示します。
各行には完了マーク、タスク番号 (ID を求められる場所ならどこでも使えます)、
優先度 (! 低、!! 中、!!! 高)、期限、フラグ、タグ (+home) 付きのタイトル、
ID の先頭部分が表示されます。
  --list NAME     そのリストのタスクだけ
  --due WHEN      today (今日までが期限)、overdue (期限切れ)、
                  week (今後 7 日間)
  --flagged       フラグ付きのタスクだけ
  --search TEXT   タイトルかメモに TEXT を含むタスクだけ
  --tag TAG       そのタグを持つタスクだけ (大文字と小文字を区別しません)
  --notes         各タスクのメモをその下の行に表示
  --json          number、id、list、title、notes (改行を含む)、due (終日なら
                  &quot;YYYY-MM-DD&quot;、dueIsDate を参照)、start、priority (0-3)、
                  flagged、completed、status (needs-action、in-process、
                  completed、cancelled)、percent、repeats (ルールまたは
                  null)、parent (親タスクの ID または null)、tags (配列) を
                  持つオブジェクトの配列
  --color WHEN    端末での色付け (auto が既定で、NO_COLOR で無効)、
                  always、never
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
        <translation>タスクを追加し (--list がなければ既定のリストへ)、その ID を表示します。
  --repeat RULE   期限を起点に iCalendar のルールでタスクを繰り返します。
                  例: FREQ=WEEKLY;BYDAY=MO (毎週月曜日)、
                  FREQ=MONTHLY;BYMONTHDAY=1 (毎月 1 日)、
                  または「毎週月曜日」「every monday」のような言葉
  --start WHEN    作業を始められる日時 (--due と同じ書き方。期限より後は不可)
  --tag TAG       タグ (複数なら繰り返し指定)
  --parent TASK   そのタスクのサブタスクとして、そのリストに追加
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
        <translation>未完了のタスクを変更します。指定しなかった項目はそのままです。
--notes &quot;&quot; でメモを削除します。--repeat には &apos;tarvo help add&apos; にある
ルールを指定します。--no-repeat で繰り返しをやめます。--tag でタグを追加し、
--no-tag でタグを外します (大文字と小文字を区別せず、どちらも繰り返し指定
できます)。--no-start で開始日を削除し、--no-parent でサブタスクを独立した
タスクにします。
</translation>
    </message>
    <message>
        <source>Prints the tags in use with their number of open tasks; a tag spelt
in several ways counts once, under its most common spelling.
</source>
        <translation>使われているタグを、未完了のタスクの数とともに表示します。表記の異なる
同じタグは、最も多い表記で 1 つとして数えます。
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
            <numerusform>%n日</numerusform>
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
            <numerusform>%n 件のタスク</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalSocketClient</name>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
    <message>
        <source>the socket&apos;s path is too long</source>
        <translation>ソケットのパスが長すぎます</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>接続が閉じられました</translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>&quot;%1&quot; was changed by another program after Tarvo read it, so your change was not saved. The task now shows as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>Tarvo が読み込んだ後で「%1」が別のプログラムによって変更されたため、変更は保存されませんでした。タスクは現在、別のプログラムが残した状態で表示されています。必要であれば、もう一度変更してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program, so your change was not saved.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>「%1」が別のプログラムによって削除されたため、変更は保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>PanelUndo</name>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>%1 を取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>%1 をやり直す</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has tasks now, so making it is not undone.</source>
        <comment>Error when undoing New List; %1 is the list&apos;s title</comment>
        <translation>「%1」には既にタスクがあるため、作成は取り消されません。</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>「%1」は元に戻りましたが、そのうち %n 件のタスクを復元できませんでした: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <comment>Undo error</comment>
        <translation>リストはもう存在しません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can work with the tasks on this computer for now; the desktop&apos;s tasks stay where they are, and Tarvo tries them again on its next start.</source>
        <comment>Alert text when Evolution Data Server is not reachable</comment>
        <translation>当面はこのコンピューター上のタスクで作業できます。デスクトップのタスクはそのまま残り、Tarvo は次回の起動時にもう一度試します。</translation>
    </message>
    <message>
        <source>Use Tasks on This Computer</source>
        <comment>Alert action button</comment>
        <translation>このコンピューターのタスクを使う</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert action button</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tarvo Help</source>
        <translation>Tarvo ヘルプ</translation>
    </message>
</context>
<context>
    <name>QuickCommands</name>
    <message>
        <source>&apos;%1&apos; is not an ISO-8601 time such as 2027-03-10T09:00</source>
        <translation>&apos;%1&apos; は 2027-03-10T09:00 のような ISO-8601 の時刻ではありません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;parse&apos;</source>
        <translation>&apos;parse&apos; に不明なオプション &apos;%1&apos; があります</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the line to read</source>
        <translation>&apos;%1&apos; には読み取る行が必要です</translation>
    </message>
    <message>
        <source>the line has no title once its date, list and flag are read</source>
        <translation>日付、リスト、フラグを読み取ると、行にタイトルが残りません</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>タスクを追加するリストがありません</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; in %2</source>
        <extracomment>%1 is the task&apos;s title, %2 its list</extracomment>
        <translation>「%1」を %2 に作成しました</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>、期限 %1</translation>
    </message>
    <message>
        <source>, flagged</source>
        <translation>、フラグ付き</translation>
    </message>
    <message>
        <source> (%1 names no list)</source>
        <translation> (%1 という名前のリストはありません)</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>&apos;tarvo --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>tarvo: there is no store to add the task to
</source>
        <translation>tarvo: タスクを追加するストアがありません
</translation>
    </message>
    <message>
        <source>tarvo: the reminders folder cannot be read and written
</source>
        <translation>tarvo: リマインダーフォルダーを読み書きできません
</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>tarvo: could not create the reminders folder: %1
</source>
        <translation>tarvo: リマインダーフォルダーを作成できませんでした: %1
</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder
</source>
        <translation>tarvo: リマインダーフォルダーを作成しました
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
        <translation>  tarvo quick LINE...              入力した 1 行からクイック入力と同じように
                                   タスクを追加します: &quot;牛乳を買う 明日17時
                                   #買い物 !!&quot; (日付、#名前 または {名前} の
                                   リスト、末尾の !! でフラグ)
  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
                                   行がどう読まれるかを表示し、何も作成しま
                                   せん。--list (複数可) はリストの代わりに
                                   これらのタイトルと照合します。--json は
                                   string、title、parsedList、listTitleRange、
                                   list、flagged、due、repeat (RRULE または
                                   null)、parsedDateString を持つオブジェクト
                                   を 1 つ表示します
</translation>
    </message>
    <message>
        <source>the line is %1 characters long; a title may have at most %2</source>
        <translation>行が %1 文字あります。タイトルは最大 %2 文字です</translation>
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
        <translation>yyyy年M月d日(ddd)</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>due now</source>
        <comment>Reminder notification: the task is due this minute</comment>
        <translation>今が期限です</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>Reminder notification: a task due today, without a time</comment>
        <translation>今日が期限です</translation>
    </message>
    <message>
        <source>was due at %1</source>
        <comment>Reminder notification: earlier today; %1 is a time</comment>
        <translation>%1 が期限でした</translation>
    </message>
    <message>
        <source>due at %1</source>
        <comment>Reminder notification: later today; %1 is a time</comment>
        <translation>%1 が期限です</translation>
    </message>
    <message>
        <source>due yesterday at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>昨日の %1 が期限でした</translation>
    </message>
    <message>
        <source>due yesterday</source>
        <comment>Reminder notification: a task due yesterday</comment>
        <translation>昨日が期限でした</translation>
    </message>
    <message>
        <source>due tomorrow at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>明日の %1 が期限です</translation>
    </message>
    <message>
        <source>due tomorrow</source>
        <comment>Reminder notification: a task due tomorrow</comment>
        <translation>明日が期限です</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>Date format of a day in a reminder (Qt&apos;s QDate::toString letters)</comment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>was due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>%1 が期限でした</translation>
    </message>
    <message>
        <source>due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>%1 が期限です</translation>
    </message>
</context>
<context>
    <name>ServiceProvider</name>
    <message>
        <source>There is no list to add the task to.</source>
        <comment>Error when a task from selected text finds no list</comment>
        <translation>タスクを追加するリストがありません。</translation>
    </message>
    <message>
        <source>Task Created</source>
        <comment>User notification title</comment>
        <translation>タスクを作成しました</translation>
    </message>
    <message>
        <source>“%1” added to %2</source>
        <comment>User notification body text; %1 is the task&apos;s title, %2 its list</comment>
        <translation>「%1」を %2 に追加しました</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the request did not arrive within %1 seconds</source>
        <translation>要求が %1 秒以内に届きませんでした</translation>
    </message>
    <message>
        <source>the request is larger than %1 MiB; nothing was done</source>
        <translation>要求が %1 MiB を超えています。何も行いませんでした</translation>
    </message>
    <message>
        <source>tarvo: the running application takes no requests
</source>
        <translation>tarvo: 実行中のアプリケーションは要求を受け付けていません
</translation>
    </message>
    <message>
        <source>the application is busy with %1 other requests; try again</source>
        <translation>アプリケーションは他の %1 件の要求を処理中です。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>StoreChoice</name>
    <message>
        <source>--store takes &quot;local&quot; (the tasks on this computer) or &quot;eds&quot; (the desktop&apos;s task store, Evolution Data Server)</source>
        <translation>--store に指定できるのは &quot;local&quot; (このコンピューター上のタスク) または &quot;eds&quot; (デスクトップのタスクストア、Evolution Data Server) です</translation>
    </message>
    <message>
        <source>--folder needs the path of a task folder</source>
        <translation>--folder にはタスクフォルダーのパスが必要です</translation>
    </message>
    <message>
        <source>--folder: &quot;%1&quot; is not a folder</source>
        <translation>--folder: &quot;%1&quot; はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1. Run with --store local for the tasks on this computer.</source>
        <translation>%1。このコンピューター上のタスクを使うには --store local を付けて実行してください。</translation>
    </message>
</context>
<context>
    <name>TaskDetailsOptions</name>
    <message>
        <source>a tag has no comma: give &apos;%1&apos; as several --tag options</source>
        <translation>タグにカンマは使えません: &apos;%1&apos; は複数の --tag で指定してください</translation>
    </message>
    <message>
        <source>give &apos;%1&apos; either to --tag or --no-tag</source>
        <translation>&apos;%1&apos; は --tag と --no-tag のどちらか一方に指定してください</translation>
    </message>
    <message>
        <source>no open task matches &apos;%1&apos;</source>
        <translation>&apos;%1&apos; に一致する未完了のタスクはありません</translation>
    </message>
    <message>
        <source>a subtask is in the list of its parent; leave out --list or give the parent&apos;s list</source>
        <translation>サブタスクは親タスクと同じリストに入ります。--list を省くか、親タスクのリストを指定してください</translation>
    </message>
    <message>
        <source>a task cannot be a subtask of itself or of its subtasks</source>
        <translation>タスクを自分自身やそのサブタスクのサブタスクにすることはできません</translation>
    </message>
</context>
<context>
    <name>TaskDueDate</name>
    <message>
        <source>Today</source>
        <comment>Due date</comment>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>Due date</comment>
        <translation>明日</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>Date format of a due date (Qt&apos;s QDate::toString letters)</comment>
        <translation>M月d日(ddd)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Due in some days</comment>
        <translation>%1後</translation>
    </message>
    <message>
        <source>Overdue</source>
        <comment>Due date passed less than a day ago</comment>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <comment>Due date passed some days ago</comment>
        <translation>%1超過</translation>
    </message>
</context>
<context>
    <name>TaskDueLabels</name>
    <message>
        <source>Cancelled</source>
        <comment>Label of a cancelled task</comment>
        <translation>キャンセル済み</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了済み</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>期限 %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>フラグ付き</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>優先度: %1</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Unflag</source>
        <translation>フラグを外す</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>フラグを付ける</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Repeats: %1</source>
        <extracomment>%1 says how the task repeats, such as &quot;Every 2 weeks on Friday&quot;</extracomment>
        <translation>繰り返し: %1</translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message>
        <source>New Task</source>
        <comment>Default task title</comment>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Default list title</comment>
        <translation>新規リスト</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Complete swipe action title</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <comment>Mark Incomplete swipe action title</comment>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove swipe action title</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>Action: to flag something</comment>
        <translation>フラグを付ける</translation>
    </message>
    <message>
        <source>Unflag</source>
        <comment>Action: to unflag something</comment>
        <translation>フラグを外す</translation>
    </message>
    <message>
        <source>Another program changed this task after Tarvo read it, so your change was not saved. Tarvo now shows the task as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save</comment>
        <translation>Tarvo が読み込んだ後で別のプログラムがこのタスクを変更したため、変更は保存されませんでした。タスクは現在、別のプログラムが残した状態で表示されています。必要であれば、もう一度変更してください。</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Undo step</comment>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Undo step</comment>
        <translation>新規リスト</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <comment>Undo step</comment>
        <translation>タスクの削除</translation>
    </message>
    <message>
        <source>Task deleted</source>
        <comment>Message after deleting a task</comment>
        <translation>タスクを削除しました</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <comment>Alert title</comment>
        <translation>「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>This action will delete all tasks in the list.</source>
        <comment>Alert text</comment>
        <translation>リスト内のすべてのタスクが削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Alert action button</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert action button</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete List</source>
        <comment>Undo step</comment>
        <translation>リストの削除</translation>
    </message>
    <message>
        <source>List deleted</source>
        <comment>Message after deleting a list</comment>
        <translation>リストを削除しました</translation>
    </message>
    <message>
        <source>Are you sure you want to purge all completed tasks?</source>
        <comment>Alert title</comment>
        <translation>完了済みのタスクをすべて消去してもよろしいですか?</translation>
    </message>
    <message>
        <source>This action will delete all completed tasks and cannot be undone!</source>
        <comment>Alert text</comment>
        <translation>完了済みのタスクがすべて削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Purge Completed</source>
        <comment>Alert action button</comment>
        <translation>完了済みを消去</translation>
    </message>
    <message>
        <source>Complete Task</source>
        <comment>Undo step</comment>
        <translation>タスクの完了</translation>
    </message>
    <message>
        <source>Mark Task Incomplete</source>
        <comment>Undo step</comment>
        <translation>タスクを未完了にする</translation>
    </message>
    <message>
        <source>Task completed — next %1</source>
        <comment>Message after completing one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>タスクを完了しました — 次回は %1</translation>
    </message>
    <message>
        <source>Task completed</source>
        <comment>Message after completing a task</comment>
        <translation>タスクを完了しました</translation>
    </message>
    <message>
        <source>Flag Task</source>
        <comment>Undo step</comment>
        <translation>タスクにフラグを付ける</translation>
    </message>
    <message>
        <source>Unflag Task</source>
        <comment>Undo step</comment>
        <translation>タスクのフラグを外す</translation>
    </message>
    <message>
        <source>Change Priority</source>
        <comment>Undo step</comment>
        <translation>優先度の変更</translation>
    </message>
    <message>
        <source>Rename Task</source>
        <comment>Undo step</comment>
        <translation>タスク名の変更</translation>
    </message>
    <message>
        <source>Rename List</source>
        <comment>Undo step</comment>
        <translation>リスト名の変更</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <comment>Undo step</comment>
        <translation>期限の変更</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <comment>Undo step</comment>
        <translation>タスクの編集</translation>
    </message>
    <message>
        <source>Change Notes</source>
        <comment>Undo step</comment>
        <translation>メモの変更</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <comment>Undo step</comment>
        <translation>色の変更</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Undo step</comment>
        <translation>リストを隠す</translation>
    </message>
    <message>
        <source>Show List</source>
        <comment>Undo step</comment>
        <translation>リストを表示</translation>
    </message>
    <message>
        <source>This is the series&apos; last occurrence</source>
        <comment>Message when skipping is not possible</comment>
        <translation>これがシリーズの最後の回です</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <comment>Undo step</comment>
        <translation>この回をスキップ</translation>
    </message>
    <message>
        <source>Skipped — next %1</source>
        <comment>Message after skipping one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>スキップしました — 次回は %1</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Undo step</comment>
        <translation>シリーズを完了</translation>
    </message>
    <message>
        <source>Series completed</source>
        <comment>Message after completing a repeating task as a whole</comment>
        <translation>シリーズを完了しました</translation>
    </message>
    <message>
        <source>Change Repeat</source>
        <comment>Undo step</comment>
        <translation>繰り返しの変更</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Undo step</comment>
        <translation>新しいサブタスク</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <comment>Undo step</comment>
        <translation>タスクを複製</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>タスクを移動</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <comment>Copied task text</comment>
        <translation>期限: %1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <comment>Copied task text</comment>
        <translation>開始: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>Copied task text</comment>
        <translation>タグ: %1</translation>
    </message>
    <message>
        <source>A task cannot become a subtask of its own subtask.</source>
        <comment>Error when dragging a task onto its subtask</comment>
        <translation>タスクを自分のサブタスクのサブタスクにすることはできません。</translation>
    </message>
    <message>
        <source>Make Subtask</source>
        <comment>Undo step</comment>
        <translation>サブタスクにする</translation>
    </message>
    <message>
        <source>Make Task of Its Own</source>
        <comment>Undo step</comment>
        <translation>独立したタスクにする</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) deleted</source>
        <comment>Message after deleting a task with its subtasks</comment>
        <translation>
            <numerusform>%n 件のタスクを削除しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) completed</source>
        <comment>Message after completing a task with its subtasks</comment>
        <translation>
            <numerusform>%n 件のタスクを完了しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complete %n subtask(s) too?</source>
        <comment>Alert title</comment>
        <translation>
            <numerusform>%n 件のサブタスクも完了しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has open subtasks.</source>
        <comment>Alert text; %1 is the task&apos;s title</comment>
        <translation>「%1」には未完了のサブタスクがあります。</translation>
    </message>
    <message>
        <source>Complete All</source>
        <comment>Alert action button</comment>
        <translation>すべて完了</translation>
    </message>
    <message>
        <source>Change Tags</source>
        <comment>Undo step</comment>
        <translation>タグを変更</translation>
    </message>
    <message>
        <source>Change Start</source>
        <comment>Undo step</comment>
        <translation>開始日を変更</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Message when a command would change a read-only list; %1 is the list&apos;s title</comment>
        <translation>「%1」は読み取り専用です。ここではタスクを追加、変更、削除できません。</translation>
    </message>
</context>
<context>
    <name>TaskListDragAndDrop</name>
    <message>
        <source>Move List</source>
        <comment>Undo step</comment>
        <translation>リストの移動</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>タスクの移動</translation>
    </message>
</context>
<context>
    <name>TaskPrinter</name>
    <message>
        <source>today</source>
        <comment>Due date</comment>
        <translation>今日</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>Due date</comment>
        <translation>明日</translation>
    </message>
    <message>
        <source>yesterday</source>
        <comment>Due date</comment>
        <translation>昨日</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not &apos;%1&apos;</source>
        <translation>--color に指定できるのは auto、always、never のいずれかです (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>(other list)</source>
        <translation>(その他のリスト)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <comment>Status of a task</comment>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>in progress</source>
        <comment>Status of a task</comment>
        <translation>進行中</translation>
    </message>
</context>
<context>
    <name>TaskReference</name>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</source>
        <extracomment>%1 is what was typed, %2 the matching tasks, one per line</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; に一致するタスクが %n 件あります。何も変更されませんでした。番号、または ID かタイトルをもっと長く指定してください:%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRowPainter</name>
    <message>
        <source>In progress</source>
        <comment>Label of a task being worked on</comment>
        <translation>進行中</translation>
    </message>
    <message>
        <source>%1 · %2 %</source>
        <extracomment>%1 says the task is in progress, %2 how much of it is done, in percent</extracomment>
        <translation>%1 · %2 %</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <comment>Start of a task that cannot be worked on yet; %1 is the date</comment>
        <translation>開始 %1</translation>
    </message>
</context>
<context>
    <name>ToggleSwitches</name>
    <message>
        <source>tarvo: Tarvo is not running; start it first (it lives in the tray)
</source>
        <translation>tarvo: Tarvo は実行されていません。先に起動してください (トレイに常駐します)
</translation>
    </message>
    <message>
        <source>tarvo: the running application did not answer: %1
</source>
        <translation>tarvo: 実行中のアプリケーションが応答しませんでした: %1
</translation>
    </message>
</context>
<context>
    <name>TrayMain</name>
    <message>
        <source>tarvo: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or see &apos;tarvo --help&apos; for its command line
</source>
        <translation>tarvo: グラフィカルディスプレイが見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。デスクトップセッションから起動するか、コマンドラインについては &apos;tarvo --help&apos; を参照してください
</translation>
    </message>
</context>
<context>
    <name>helvane::HelvaneViewController</name>
    <message>
        <source>Search the manual</source>
        <comment>Help search field</comment>
        <translation>マニュアルを検索</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Help search field</comment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Previous Match (Shift+Return)</source>
        <comment>Help search button</comment>
        <translation>前の一致 (Shift+Return)</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <comment>Help search button</comment>
        <translation>前の一致</translation>
    </message>
    <message>
        <source>Next Match (Return)</source>
        <comment>Help search button</comment>
        <translation>次の一致 (Return)</translation>
    </message>
    <message>
        <source>Next Match</source>
        <comment>Help search button</comment>
        <translation>次の一致</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Help search</comment>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Help search: the match shown of all matches</comment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>tarvo::app</name>
    <message>
        <source>first</source>
        <comment>Repeat: the first Monday of the month</comment>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Repeat: the second Monday of the month</comment>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <comment>Repeat: the third Monday of the month</comment>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>Repeat: the fourth Monday of the month</comment>
        <translation>第4</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>Repeat: the fifth Monday of the month</comment>
        <translation>第5</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Repeat: the last Monday of the month</comment>
        <translation>最終</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Repeat: between weekdays in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Repeat: &quot;the second Tuesday&quot;; %1 is the ordinal word, %2 the weekday</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>1 時間ごと</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>%n 時間ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>1 分ごと</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>%n 分ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>1 秒ごと</translation>
    </message>
    <message numerus="yes">
        <source>Every %n seconds</source>
        <translation>
            <numerusform>%n 秒ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>平日ごと</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>%n 日ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every day on %1</source>
        <extracomment>Repeat: %1 lists weekdays</extracomment>
        <translation>毎日 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days on %1</source>
        <translation>
            <numerusform>%n 日ごと (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>毎週</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>%n 週間ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <extracomment>Repeat: &quot;Every 2 weeks on Friday&quot;; %1 lists weekdays</extracomment>
        <translation>毎週%1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks on %1</source>
        <translation>
            <numerusform>%n 週間ごとの%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>毎月末日</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on the last day</source>
        <translation>
            <numerusform>%n か月ごとの末日</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on day %1</source>
        <extracomment>Repeat: &quot;Every month on day 1, 15&quot;</extracomment>
        <translation>毎月 %1 日</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on day %1</source>
        <translation>
            <numerusform>%n か月ごとの %1 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <extracomment>Repeat: &quot;Every month on the second Tuesday&quot;</extracomment>
        <translation>毎月%1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on %1</source>
        <translation>
            <numerusform>%n か月ごとの%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>毎月</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>%n か月ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>毎年</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>%n 年ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <extracomment>Repeat: &quot;Every year on 5 January&quot;; %1 is the day and month</extracomment>
        <translation>毎年 %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years on %1</source>
        <translation>
            <numerusform>%n 年ごとの %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, once</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, 5 times&quot;</extracomment>
        <translation>、1 回</translation>
    </message>
    <message numerus="yes">
        <source>, %n times</source>
        <translation>
            <numerusform>、%n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>, until %1</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, until 5 Jan 2027&quot;</extracomment>
        <translation>、%1 まで</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>Repeat: a rule the words cannot say; %1 is the rule itself (FREQ=...)</extracomment>
        <translation>カスタム: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat choice</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Repeat choice</comment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>Repeat choice</comment>
        <translation>平日</translation>
    </message>
    <message>
        <source>Weekly on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>毎週%1</translation>
    </message>
    <message>
        <source>Every 2 weeks on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>2 週間ごとの%1</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <comment>Repeat choice</comment>
        <translation>毎月末日</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <extracomment>Repeat choice; %1 is the day of the month</extracomment>
        <translation>毎月 %1 日</translation>
    </message>
    <message>
        <source>Monthly on the %1 %2</source>
        <extracomment>Repeat choice; %1 is an ordinal word (second), %2 a weekday</extracomment>
        <translation>毎月%1%2</translation>
    </message>
    <message>
        <source>Yearly on %1</source>
        <extracomment>Repeat choice; %1 is a day and month</extracomment>
        <translation>毎年 %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::AppDelegate</name>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <comment>Quit without saves error question message</comment>
        <translation>終了時に変更を保存できませんでした。それでも終了しますか?</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <comment>Quit without saves error question info</comment>
        <translation>今終了すると、最後に正常に保存してから行った変更はすべて失われます</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <comment>Quit anyway button title</comment>
        <translation>それでも終了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel button title</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tarvo cannot open its database.</source>
        <comment>Store load error title</comment>
        <translation>Tarvo はデータベースを開けません。</translation>
    </message>
    <message>
        <source>Rate Tarvo</source>
        <comment>Rating invitation button</comment>
        <translation>Tarvo を評価</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Rating invitation dismiss button</comment>
        <translation>後で</translation>
    </message>
    <message>
        <source>Enjoying Tarvo? A rating or a few words on the project&apos;s page help others find it.</source>
        <comment>Rating invitation text</comment>
        <translation>Tarvo を気に入っていただけましたか? プロジェクトのページでの評価や一言が、ほかの人が Tarvo を見つける助けになります。</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <comment>Sync conflict title</comment>
        <translation>ここでもサーバーでも変更されました</translation>
    </message>
    <message>
        <source>The server&apos;s version is kept, and yours as a task of its own: %1</source>
        <comment>Sync conflict text; %1 is the list of the copies&apos; titles</comment>
        <translation>サーバーの版を残し、あなたの版は別のタスクとして残しました: %1</translation>
    </message>
    <message>
        <source>Tarvo could not sync %1</source>
        <comment>Sync failure title; %1 is the account</comment>
        <translation>Tarvo は %1 を同期できませんでした</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ColorPaletteMenu</name>
    <message>
        <source>Red</source>
        <comment>Colour</comment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Colour</comment>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Colour</comment>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Colour</comment>
        <translation>緑</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Colour</comment>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Colour</comment>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Colour</comment>
        <translation>紫</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>Colour</comment>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>Colour</comment>
        <translation>茶</translation>
    </message>
    <message>
        <source>Grey</source>
        <comment>Colour</comment>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Colour menu item</comment>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>tarvo::app::CustomExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date control</comment>
        <translation>期限</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Placeholder of an empty due time</comment>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Due time</source>
        <comment>Accessible name of the due time</comment>
        <translation>期限の時刻</translation>
    </message>
    <message>
        <source>Leave empty for the whole day</source>
        <comment>Accessible description of the due time</comment>
        <translation>終日にするには空のままにします</translation>
    </message>
    <message>
        <source>Remove the due date</source>
        <comment>Clear due date button tooltip</comment>
        <translation>期限を削除</translation>
    </message>
    <message>
        <source>Remove due date</source>
        <comment>Accessible name of the clear button</comment>
        <translation>期限を削除</translation>
    </message>
    <message>
        <source>Type a time such as %1, or leave it empty</source>
        <comment>Due time error tooltip</comment>
        <translation>%1 のような時刻を入力するか、空のままにしてください</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date text</comment>
        <translation>期限</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePickerPanel</name>
    <message>
        <source>Choose a due date</source>
        <comment>Accessible name of the date picker panel</comment>
        <translation>期限を選択</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Accessible name of the date picker&apos;s month calendar</comment>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <comment>Calendar button</comment>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>Calendar button</comment>
        <translation>次の月</translation>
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
        <translation>リスト</translation>
    </message>
    <message>
        <source>View mode</source>
        <comment>Accessible name</comment>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Expanded</source>
        <comment>View mode</comment>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>View mode</comment>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Button tooltip</comment>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>More</source>
        <comment>Main menu tooltip</comment>
        <translation>その他</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Search field placeholder</comment>
        <translation>検索</translation>
    </message>
    <message>
        <source>No matching tasks</source>
        <comment>Search without result</comment>
        <translation>一致するタスクはありません</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>Colour panel title</comment>
        <translation>色</translation>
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
        <translation>表示</translation>
    </message>
    <message>
        <source>All</source>
        <comment>Listing mode: all tasks</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Listing mode: top priority tasks</comment>
        <translation>重要</translation>
    </message>
    <message>
        <source>Flagged</source>
        <comment>Listing mode: flagged tasks</comment>
        <translation>フラグ付き</translation>
    </message>
    <message>
        <source>Due</source>
        <comment>Due mode menu title</comment>
        <translation>期限</translation>
    </message>
    <message>
        <source>Any Date</source>
        <comment>Due mode</comment>
        <translation>すべての日付</translation>
    </message>
    <message>
        <source>Due Today</source>
        <comment>Due mode</comment>
        <translation>今日が期限</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <comment>Due mode</comment>
        <translation>今後の予定</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>Sort menu title</comment>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Priority: High to Low</source>
        <comment>Sort mode</comment>
        <translation>優先度: 高い順</translation>
    </message>
    <message>
        <source>Priority: Low to High</source>
        <comment>Sort mode</comment>
        <translation>優先度: 低い順</translation>
    </message>
    <message>
        <source>Due Date: Latest First</source>
        <comment>Sort mode</comment>
        <translation>期限: 遅い順</translation>
    </message>
    <message>
        <source>Due Date: Earliest First</source>
        <comment>Sort mode</comment>
        <translation>期限: 早い順</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Sort mode</comment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Created: Newest First</source>
        <comment>Sort mode</comment>
        <translation>作成日: 新しい順</translation>
    </message>
    <message>
        <source>Created: Oldest First</source>
        <comment>Sort mode</comment>
        <translation>作成日: 古い順</translation>
    </message>
    <message>
        <source>Overdue on Top</source>
        <comment>Sort option</comment>
        <translation>期限切れを上に</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Menu item</comment>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Menu item</comment>
        <translation>新規リスト</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>Menu item</comment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Show Only Completed Tasks</source>
        <comment>Menu item</comment>
        <translation>完了済みのタスクだけを表示</translation>
    </message>
    <message>
        <source>Purge Completed…</source>
        <comment>Menu item</comment>
        <translation>完了済みを消去…</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Show Lists</source>
        <comment>Lists menu title</comment>
        <translation>リストを表示</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>Menu item</comment>
        <translation>優先度</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>なし</translation>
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
        <translation>期限を設定…</translation>
    </message>
    <message>
        <source>Colour…</source>
        <comment>Menu item</comment>
        <translation>色…</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Menu item</comment>
        <translation>リストを隠す</translation>
    </message>
    <message>
        <source>Add a task with + or %1</source>
        <comment>Hint in an empty task list</comment>
        <translation>+ または %1 でタスクを追加</translation>
    </message>
    <message>
        <source>or press %1 anywhere for quick entry</source>
        <comment>Hint in an empty task list</comment>
        <translation>どこからでも %1 でクイック入力</translation>
    </message>
    <message>
        <source>No completed tasks</source>
        <comment>Hint in an empty list of completed tasks</comment>
        <translation>完了済みのタスクはありません</translation>
    </message>
    <message>
        <source>Search tasks</source>
        <comment>Accessible name of the search field</comment>
        <translation>タスクを検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>Accessible name</comment>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Skip This Occurrence</source>
        <comment>Menu item of a repeating task</comment>
        <translation>この回をスキップ</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Menu item of a repeating task</comment>
        <translation>シリーズを完了</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Menu item</comment>
        <translation>Tarvo を終了</translation>
    </message>
    <message>
        <source>Hide Tasks Not Started Yet</source>
        <comment>View option</comment>
        <translation>まだ開始していないタスクを隠す</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Menu item</comment>
        <translation>新しいサブタスク</translation>
    </message>
    <message>
        <source>Move to</source>
        <comment>Menu item with the lists</comment>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Menu item</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <comment>Menu item</comment>
        <translation>テキストとしてコピー</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>Menu item of a list</comment>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewPanel</name>
    <message>
        <source>Tarvo tasks</source>
        <comment>Title of the task panel</comment>
        <translation>Tarvo のタスク</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PanelSizeGrip</name>
    <message>
        <source>Resize the panel</source>
        <comment>Accessible name of the panel&apos;s size grip</comment>
        <translation>パネルのサイズを変更</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PortalShortcutBackend</name>
    <message>
        <source>Show or hide the Tarvo panel</source>
        <translation>Tarvo のパネルを表示/非表示</translation>
    </message>
    <message>
        <source>Add a task with Tarvo</source>
        <translation>Tarvo でタスクを追加</translation>
    </message>
    <message>
        <source>the desktop did not open a shortcut session</source>
        <translation>デスクトップがショートカットのセッションを開きませんでした</translation>
    </message>
    <message>
        <source>the desktop&apos;s shortcut dialog was cancelled</source>
        <translation>デスクトップのショートカットダイアログがキャンセルされました</translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation>デスクトップが拒否しました</translation>
    </message>
    <message>
        <source>the desktop did not bind it</source>
        <translation>デスクトップが割り当てませんでした</translation>
    </message>
    <message>
        <source>The shortcut %1 (%2) is not bound: %3.</source>
        <translation>ショートカット %1 (%2) は割り当てられていません: %3。</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskPanel</name>
    <message>
        <source>Tarvo quick entry</source>
        <comment>Title of the quick entry panel</comment>
        <translation>Tarvo のクイック入力</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskViewController</name>
    <message>
        <source>New task: Buy milk tomorrow 5pm #groceries !!</source>
        <comment>Quick entry placeholder</comment>
        <translation>新規タスク: 牛乳を買う 明日17時 #買い物 !!</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>There is no list to add the task to. Create a list first.</source>
        <comment>Quick entry error</comment>
        <translation>タスクを追加するリストがありません。先にリストを作成してください。</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>Accessible name of the quick entry field</comment>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>A title with a date, #list and !! to flag it; Return adds the task</source>
        <comment>Accessible description of the quick entry field</comment>
        <translation>日付、#リスト、フラグを付ける !! を含むタイトル。Return キーでタスクを追加します</translation>
    </message>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the quick entry date</comment>
        <translation>期限</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ReminderScheduler</name>
    <message numerus="yes">
        <source>%n tasks are due</source>
        <comment>Reminder summary notification title</comment>
        <translation>
            <numerusform>%n 件のタスクが期限です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>Reminder summary notification body; %1 is a list of task titles</comment>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled task</source>
        <comment>Reminder notification without a title</comment>
        <translation>無題のタスク</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Reminder notification body: the list, then when the task is due</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Reminder notification button</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Snooze 10 minutes</source>
        <comment>Reminder notification button</comment>
        <translation>10 分後に再通知</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RemindersAccessViewController</name>
    <message>
        <source>Allow Access</source>
        <comment>Button title</comment>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Tarvo needs access to your reminders</source>
        <translation>Tarvo はリマインダーへのアクセスを必要としています</translation>
    </message>
    <message>
        <source>Tarvo keeps your tasks as reminders in a folder of calendar files that other task tools, such as todoman, khal and vdirsyncer, can read and write too.</source>
        <translation>Tarvo はタスクをリマインダーとして、カレンダーファイルのフォルダーに保存します。todoman、khal、vdirsyncer などほかのタスクツールもこのフォルダーを読み書きできます。</translation>
    </message>
    <message>
        <source>Allow access to create that folder, or to use it if it is already there.</source>
        <translation>アクセスを許可すると、そのフォルダーを作成するか、既にあればそれを使います。</translation>
    </message>
    <message>
        <source>The folder: %1</source>
        <translation>フォルダー: %1</translation>
    </message>
    <message>
        <source>Use Another Folder…</source>
        <comment>Button title</comment>
        <translation>別のフォルダーを使う…</translation>
    </message>
    <message>
        <source>Tarvo cannot use the reminders folder. Make sure that you can read and write it, then start Tarvo again.</source>
        <translation>Tarvo はリマインダーフォルダーを使えません。フォルダーを読み書きできることを確認してから、Tarvo をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <comment>Button title</comment>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Button title</comment>
        <translation>Tarvo を終了</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Task Lists</source>
        <comment>Dialog title</comment>
        <translation>タスクリストのフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RepeatDialog</name>
    <message>
        <source>Custom Repeat</source>
        <comment>Dialog title</comment>
        <translation>カスタムの繰り返し</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Accessible name of the repeat interval</comment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>Accessible name of the repeat unit</comment>
        <translation>単位</translation>
    </message>
    <message>
        <source>days</source>
        <comment>Repeat unit</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>Repeat unit</comment>
        <translation>週</translation>
    </message>
    <message>
        <source>months</source>
        <comment>Repeat unit</comment>
        <translation>か月</translation>
    </message>
    <message>
        <source>years</source>
        <comment>Repeat unit</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat ends</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Repeat ends after a number of times</comment>
        <translation>回数指定</translation>
    </message>
    <message>
        <source> times</source>
        <comment>Repeat ends after this many times</comment>
        <translation> 回</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>Accessible name of the repeat count</comment>
        <translation>回数</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat ends on a date</comment>
        <translation>日付指定</translation>
    </message>
    <message>
        <source>End date</source>
        <comment>Accessible name of the repeat&apos;s end date</comment>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Repeat: every 2 weeks</comment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat: on these weekdays</comment>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Ends</source>
        <comment>Repeat: when the series ends</comment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message>
        <source>Open Tarvo</source>
        <translation>Tarvo を開く</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>クイック入力</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation>このデスクトップにはシステムトレイがないため、Tarvo はウィンドウとして開きます。このウィンドウを再び表示するには Tarvo をもう一度起動してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>未完了のタスク %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today or overdue</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>今日が期限または期限切れ %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowDelegate</name>
    <message>
        <source>List name</source>
        <comment>Accessible name of a list&apos;s name field</comment>
        <translation>リスト名</translation>
    </message>
    <message>
        <source>Task is past due</source>
        <comment>Tooltip</comment>
        <extracomment>Tooltip</extracomment>
        <translation>タスクは期限切れです</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>なし</translation>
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
        <translation>優先度: %1。クリックして変更します。</translation>
    </message>
    <message>
        <source>Read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Tooltip of a read-only list&apos;s header</comment>
        <translation>読み取り専用：ここではタスクを追加、変更、削除できません。</translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowEditor</name>
    <message>
        <source>Title</source>
        <comment>Accessible name of a task&apos;s title field</comment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Placeholder of an empty task title</comment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Accessible name of a task&apos;s notes field</comment>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Placeholder of empty task notes</comment>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Add Due Date</source>
        <comment>Button that gives a task a due date</comment>
        <translation>期限を追加</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Accessible name of a task&apos;s repeat control</comment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Repeat control of a task that does not repeat</comment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <comment>Tooltip</comment>
        <translation>繰り返しなし</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Repeat choice that opens a dialog</comment>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>%1 to use</source>
        <comment>Hint on a date suggestion; %1 is a key</comment>
        <translation>%1 で使用</translation>
    </message>
    <message>
        <source>Tags</source>
        <comment>Accessible name of a task&apos;s tags field</comment>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <comment>Placeholder of a task without tags</comment>
        <translation>タグ (カンマ区切り)</translation>
    </message>
    <message>
        <source>Starts</source>
        <comment>Label of a task&apos;s start date</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Add Start Date</source>
        <comment>Button that gives a task a start date</comment>
        <translation>開始日を追加</translation>
    </message>
</context>
<context>
    <name>tarvo::app::UndoMessageBar</name>
    <message>
        <source>Undo</source>
        <comment>Button after a change</comment>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>tarvo::app::X11ShortcutBackend</name>
    <message>
        <source>The shortcut %1 cannot be set: there is no connection to the X display.</source>
        <comment>Global shortcut error</comment>
        <translation>ショートカット %1 を設定できません: X ディスプレイに接続されていません。</translation>
    </message>
    <message>
        <source>The shortcut %1 cannot be set: its key is not on this keyboard.</source>
        <comment>Global shortcut error</comment>
        <translation>ショートカット %1 を設定できません: そのキーがこのキーボードにありません。</translation>
    </message>
    <message>
        <source>The shortcut %1 is already used by another program. Choose another one in Tarvo&apos;s preferences.</source>
        <comment>Global shortcut error</comment>
        <translation>ショートカット %1 はほかのプログラムが使用しています。Tarvo の設定で別のショートカットを選んでください。</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AboutPreferencesViewController</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>About pane version and build</comment>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>The manual is in English for now.</source>
        <comment>About pane: the language of the manual</comment>
        <translation>マニュアルは現在のところ英語のみです。</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Preference pane title</comment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Tarvo is free software under the GNU General Public License, version 3 or later. &lt;a href=&quot;#license&quot;&gt;Show the licence&lt;/a&gt;</source>
        <comment>About pane; the link opens the licence&apos;s text</comment>
        <translation>Tarvo は GNU General Public License バージョン 3 またはそれ以降のもとで配布されるフリーソフトウェアです。&lt;a href=&quot;#license&quot;&gt;ライセンスを表示&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <comment>Title of the window with the licence&apos;s text</comment>
        <translation>ライセンス</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AccountsPreferencesViewController</name>
    <message>
        <source>Never</source>
        <comment>Account never synced</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Lists of a CalDAV account (Nextcloud, Radicale and other servers) stay in sync with lists on this computer. Passwords are kept in the desktop&apos;s secret store.</source>
        <comment>Accounts pane</comment>
        <translation>CalDAV アカウント (Nextcloud、Radicale などのサーバー) のリストを、このコンピューター上のリストと同期させます。パスワードはデスクトップのシークレットストアに保存されます。</translation>
    </message>
    <message>
        <source>Account</source>
        <comment>Accounts pane column</comment>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Lists</source>
        <comment>Accounts pane column</comment>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Last sync</source>
        <comment>Accounts pane column</comment>
        <translation>最終同期</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>Accounts pane column</comment>
        <translation>状態</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <comment>Accounts pane button</comment>
        <translation>アカウントを追加…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <comment>Accounts pane button</comment>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <comment>Accounts pane button</comment>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>Accounts pane status</comment>
        <translation>同期中…</translation>
    </message>
    <message>
        <source>The server cannot be reached; your changes wait for it.</source>
        <comment>Accounts pane status</comment>
        <translation>サーバーに接続できません。変更は接続できるまで保留されます。</translation>
    </message>
    <message>
        <source>Accounts</source>
        <comment>Preferences pane title</comment>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>Account status</comment>
        <translation>最新</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Remove account title</comment>
        <translation>%1 を削除しますか?</translation>
    </message>
    <message>
        <source>Its lists are removed from this computer; the server keeps them.</source>
        <comment>Remove account text</comment>
        <translation>そのリストはこのコンピューターから削除されます。サーバーには残ります。</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove account button</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Keep its tasks on this computer</source>
        <comment>Remove account option</comment>
        <translation>タスクをこのコンピューターに残す</translation>
    </message>
    <message>
        <source>The account was not removed</source>
        <comment>Remove account failure title</comment>
        <translation>アカウントは削除されませんでした</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AddAccountDialog</name>
    <message>
        <source>Add an Account</source>
        <comment>Add account dialog title</comment>
        <translation>アカウントの追加</translation>
    </message>
    <message>
        <source>For Nextcloud, give the address of your server followed by /remote.php/dav and an app password (Settings, Security).</source>
        <comment>Add account dialog hint</comment>
        <translation>Nextcloud では、サーバーのアドレスに /remote.php/dav を続けたものと、アプリパスワード (設定 &gt; セキュリティ) を指定してください。</translation>
    </message>
    <message>
        <source>Server address:</source>
        <comment>Add account dialog</comment>
        <translation>サーバーのアドレス:</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Add account dialog</comment>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Add account dialog</comment>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>Add account dialog button</comment>
        <translation>追加</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <comment>Add account dialog message</comment>
        <translation>サーバーのアドレス、ユーザー名、パスワードを指定してください。</translation>
    </message>
    <message>
        <source>Looking for the account&apos;s task lists…</source>
        <comment>Add account dialog message</comment>
        <translation>アカウントのタスクリストを探しています…</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::GeneralPreferencesViewController</name>
    <message>
        <source>Start Tarvo when you log in</source>
        <comment>Launch at login</comment>
        <translation>ログイン時に Tarvo を起動</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>Open the tasks folder</comment>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>In a folder on this computer</source>
        <comment>Tasks place</comment>
        <translation>このコンピューター上のフォルダー</translation>
    </message>
    <message>
        <source>In the desktop&apos;s shared task store (Evolution Data Server)</source>
        <comment>Tasks place</comment>
        <translation>デスクトップの共有タスクストア (Evolution Data Server)</translation>
    </message>
    <message>
        <source>Tarvo uses the new place when it starts again.</source>
        <comment>Tasks place change note</comment>
        <translation>新しい保存場所は Tarvo の次回起動時から使われます。</translation>
    </message>
    <message>
        <source>One iCalendar file per task, one folder per list: todoman, khal and vdirsyncer can share them.</source>
        <comment>Tasks location note</comment>
        <translation>タスクごとに 1 つの iCalendar ファイル、リストごとに 1 つのフォルダー: todoman、khal、vdirsyncer と共有できます。</translation>
    </message>
    <message>
        <source>Show Tarvo:</source>
        <comment>Global shortcut label</comment>
        <translation>Tarvo を表示:</translation>
    </message>
    <message>
        <source>Tasks live:</source>
        <comment>Tasks place label</comment>
        <translation>タスクの保存場所:</translation>
    </message>
    <message>
        <source>The folder:</source>
        <comment>Tasks location label</comment>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preference pane title</comment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Shortcut to show Tarvo</source>
        <comment>Accessible name of the global shortcut recorder</comment>
        <translation>Tarvo を表示するショートカット</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Appearance</comment>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Appearance</comment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Appearance</comment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Show counts in the tray icon</source>
        <comment>Tray badge</comment>
        <translation>トレイアイコンに件数を表示</translation>
    </message>
    <message>
        <source>The number of open tasks and of overdue ones instead of Tarvo&apos;s icon</source>
        <comment>Tooltip</comment>
        <translation>Tarvo のアイコンの代わりに、未完了と期限切れのタスク数を表示します</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <comment>Appearance label</comment>
        <translation>外観:</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::ShortcutRecorder</name>
    <message>
        <source>Click, then press the keys of the shortcut</source>
        <comment>Shortcut recorder tip</comment>
        <translation>クリックしてから、ショートカットのキーを押してください</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <comment>Shortcut recorder clear button tip</comment>
        <translation>ショートカットを削除</translation>
    </message>
    <message>
        <source>A shortcut is one key with its modifiers.</source>
        <comment>Shortcut refused</comment>
        <translation>ショートカットは 1 つのキーと修飾キーの組み合わせです。</translation>
    </message>
    <message>
        <source>A shortcut needs a key besides Shift, Ctrl, Alt or Super.</source>
        <comment>Shortcut refused</comment>
        <translation>ショートカットには Shift、Ctrl、Alt、Super 以外のキーが必要です。</translation>
    </message>
    <message>
        <source>Add Ctrl, Alt or Super to this key: on its own it is needed for typing.</source>
        <comment>Shortcut refused</comment>
        <translation>このキーには Ctrl、Alt、Super のいずれかを加えてください。単独では文字入力に使われます。</translation>
    </message>
    <message>
        <source>This desktop does not let applications set global shortcuts; bind this command in your desktop&apos;s keyboard settings:</source>
        <comment>Global shortcuts unavailable</comment>
        <translation>このデスクトップではアプリケーションがグローバルショートカットを設定できません。デスクトップのキーボード設定で次のコマンドをキーに割り当ててください:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <comment>Accessible name</comment>
        <translation>割り当てるコマンド</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Copy the command</comment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <comment>Accessible name</comment>
        <translation>コマンドをコピー</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::TasksPreferencesViewController</name>
    <message>
        <source>Quick entry turns one typed line into a task; the list for new tasks receives tasks that name no list.</source>
        <comment>Tasks pane note</comment>
        <translation>クイック入力は入力した 1 行をタスクにします。リストを指定しないタスクは新規タスク用のリストに入ります。</translation>
    </message>
    <message>
        <source>Quick entry:</source>
        <comment>Quick entry shortcut label</comment>
        <translation>クイック入力:</translation>
    </message>
    <message>
        <source>New tasks go to:</source>
        <comment>Default list label</comment>
        <translation>新規タスクの追加先:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Preference pane title</comment>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Quick entry shortcut</source>
        <comment>Accessible name of the quick entry shortcut recorder</comment>
        <translation>クイック入力のショートカット</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::AccountManager</name>
    <message>
        <source>The sync&apos;s lock file beside %1 cannot be used.</source>
        <translation>%1 の隣にある同期のロックファイルを使えません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the address of a server (such as https://cloud.example.org/remote.php/dav).</source>
        <translation>&apos;%1&apos; はサーバーのアドレス (https://cloud.example.org/remote.php/dav など) ではありません。</translation>
    </message>
    <message>
        <source>Give the user name and password apart from the address, not in it.</source>
        <translation>ユーザー名とパスワードはアドレスに含めず、別に指定してください。</translation>
    </message>
    <message>
        <source>The account needs a user name.</source>
        <translation>アカウントにはユーザー名が必要です。</translation>
    </message>
    <message>
        <source>The account %1 exists already.</source>
        <translation>アカウント %1 は既にあります。</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>The account at %1 has no task lists.</source>
        <translation>%1 のアカウントにはタスクリストがありません。</translation>
    </message>
    <message>
        <source>The task folder %1 cannot be made.</source>
        <translation>タスクフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The account %1 was added, but its first sync failed: %2</source>
        <translation>アカウント %1 を追加しましたが、最初の同期に失敗しました: %2</translation>
    </message>
    <message>
        <source>There is no account %1 (see &apos;tarvo account list&apos;).</source>
        <translation>アカウント %1 はありません (&apos;tarvo account list&apos; を参照)。</translation>
    </message>
    <message>
        <source>There is no account %1.</source>
        <translation>アカウント %1 はありません。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; was removed on this computer; it stays on the server.</source>
        <translation>リスト「%1」はこのコンピューターで削除されました。サーバーには残ります。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; stays on this computer: the account&apos;s address is one collection, where no list can be made.</source>
        <translation>リスト「%1」はこのコンピューターに残ります: アカウントのアドレスは単一のコレクションで、リストを作成できません。</translation>
    </message>
    <message>
        <source>There is no list &quot;%1&quot; that is on this computer only.</source>
        <translation>このコンピューターだけにあるリスト「%1」はありません。</translation>
    </message>
    <message>
        <source>Several lists are named &quot;%1&quot;; give the exact name.</source>
        <translation>「%1」という名前のリストが複数あります。正確な名前を指定してください。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::CollectionSync</name>
    <message>
        <source>The server does not let you change the list &quot;%1&quot;; changes made to it here stay on this computer.</source>
        <translation>サーバーではリスト「%1」を変更できません。ここで行った変更はこのコンピューターに残ります。</translation>
    </message>
    <message>
        <source>The server did not take the new name or colour of the list &quot;%1&quot;.</source>
        <translation>サーバーはリスト「%1」の新しい名前または色を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The server did not list the changes of &quot;%1&quot; (it answered %2).</source>
        <translation>サーバーは「%1」の変更を一覧表示しませんでした (応答: %2)。</translation>
    </message>
    <message>
        <source>The server did not list the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>サーバーは「%1」のタスクを一覧表示しませんでした (応答: %2)。</translation>
    </message>
    <message>
        <source>The server did not send the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>サーバーは「%1」のタスクを送信しませんでした (応答: %2)。</translation>
    </message>
    <message>
        <source>A task of &quot;%1&quot; on the server was skipped: %2 (%3).</source>
        <translation>サーバー上の「%1」のタスクを 1 件スキップしました: %2 (%3)。</translation>
    </message>
    <message>
        <source>The file %1 of &quot;%2&quot; was not sent to the server: %3.</source>
        <translation>「%2」のファイル %1 はサーバーに送信されませんでした: %3。</translation>
    </message>
    <message>
        <source>it is no task</source>
        <translation>タスクではありません</translation>
    </message>
    <message>
        <source>The server refused to remove a task of &quot;%1&quot; (%2).</source>
        <translation>サーバーは「%1」のタスクの削除を拒否しました (%2)。</translation>
    </message>
    <message>
        <source>The server refused the task &quot;%1&quot; of &quot;%2&quot; (%3).</source>
        <translation>サーバーは「%2」のタスク「%1」を拒否しました (%3)。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::DavClient</name>
    <message>
        <source>The server %1 sent Tarvo to another site (%2); Tarvo follows redirects only on the same site. Give the other address if you trust it.</source>
        <translation>サーバー %1 が Tarvo を別のサイト (%2) に転送しました。Tarvo は同じサイト内の転送にだけ従います。信頼できる場合は、転送先のアドレスを指定してください。</translation>
    </message>
    <message>
        <source>The server %1 redirected too often.</source>
        <translation>サーバー %1 の転送が多すぎます。</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be verified (%2). Tarvo does not connect to a server it cannot verify; install the server&apos;s certificate authority on this computer if you trust it.</source>
        <translation>%1 の証明書を検証できません (%2)。Tarvo は検証できないサーバーには接続しません。信頼できる場合は、サーバーの認証局をこのコンピューターにインストールしてください。</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 に接続できませんでした: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <translation>サーバー %1 がユーザー名またはパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>The server %1 answered with an error (%2 %3).</source>
        <translation>サーバー %1 がエラーを返しました (%2 %3)。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read (%1).</source>
        <translation>サーバーの応答を読み取れませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::Discovery</name>
    <message>
        <source>%1 is not a CalDAV address (the server answered %2).</source>
        <translation>%1 は CalDAV のアドレスではありません (サーバーの応答: %2)。</translation>
    </message>
    <message>
        <source>No calendars were found at %1. Give the address of your CalDAV account (for Nextcloud: https://SERVER/remote.php/dav).</source>
        <translation>%1 にカレンダーが見つかりませんでした。CalDAV アカウントのアドレスを指定してください (Nextcloud では https://SERVER/remote.php/dav)。</translation>
    </message>
    <message>
        <source>The server did not make the list &quot;%1&quot; (it answered %2).</source>
        <translation>サーバーはリスト「%1」を作成しませんでした (応答: %2)。</translation>
    </message>
    <message>
        <source>The collection %1 is no longer on the server.</source>
        <translation>コレクション %1 はもうサーバーにありません。</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::ItemText</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB を超えています</translation>
    </message>
    <message>
        <source>it is not an iCalendar object</source>
        <translation>iCalendar オブジェクトではありません</translation>
    </message>
    <message>
        <source>it has a line that is not iCalendar</source>
        <translation>iCalendar ではない行があります</translation>
    </message>
    <message>
        <source>its to-do cannot be read</source>
        <translation>その ToDo を読み取れません</translation>
    </message>
    <message>
        <source>%1 (conflict copy)</source>
        <comment>The title of a task kept from this computer when the server changed the same task differently</comment>
        <translation>%1 (競合コピー)</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::PasswordStore</name>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store (%1). Tarvo keeps passwords nowhere else; start a secret service such as GNOME Keyring or KWallet.</source>
        <translation>パスワードをデスクトップのシークレットストアに保存できませんでした (%1)。Tarvo はほかの場所にパスワードを保存しません。GNOME Keyring や KWallet などのシークレットサービスを起動してください。</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store has no password for %1; remove the account and add it again.</source>
        <translation>デスクトップのシークレットストアに %1 のパスワードがありません。アカウントを削除してから、もう一度追加してください。</translation>
    </message>
    <message>
        <source>The password of %1 could not be read from the desktop&apos;s secret store (%2).</source>
        <translation>%1 のパスワードをデスクトップのシークレットストアから読み取れませんでした (%2)。</translation>
    </message>
    <message>
        <source>The password of %1 could not be removed from the desktop&apos;s secret store (%2).</source>
        <translation>%1 のパスワードをデスクトップのシークレットストアから削除できませんでした (%2)。</translation>
    </message>
</context>
</TS>
