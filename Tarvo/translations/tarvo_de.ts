<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Unknown</source>
        <comment>Missing about text</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>tarvo: %1
See &apos;tarvo help account&apos; and &apos;tarvo help sync&apos;.
</source>
        <translation>tarvo: %1
Siehe &apos;tarvo help account&apos; und &apos;tarvo help sync&apos;.
</translation>
    </message>
    <message>
        <source>%1: %2 from the server, %3 to the server, %4 removed here, %5 removed on the server</source>
        <translation>%1: %2 vom Server, %3 zum Server, %4 hier entfernt, %5 auf dem Server entfernt</translation>
    </message>
    <message>
        <source>
  changed on both sides: kept your version as &quot;%1&quot;</source>
        <translation>
  auf beiden Seiten geändert: Ihre Fassung wurde als „%1“ behalten</translation>
    </message>
    <message>
        <source>
  the changes wait for the next sync</source>
        <translation>
  die Änderungen warten auf den nächsten Abgleich</translation>
    </message>
    <message>
        <source>accounts sync the tasks on this computer; the desktop&apos;s task store (EDS) syncs its own (use --store local)</source>
        <translation>Konten gleichen die Aufgaben auf diesem Computer ab; der Aufgabenspeicher der Arbeitsumgebung (EDS) gleicht seine eigenen ab (verwenden Sie --store local)</translation>
    </message>
    <message>
        <source>--user needs a name</source>
        <translation>--user braucht einen Namen</translation>
    </message>
    <message>
        <source>a password is never given as an argument (others can read those); use --password-stdin or type it when asked</source>
        <translation>ein Passwort wird nie als Argument übergeben (andere können diese lesen); verwenden Sie --password-stdin oder tippen Sie es ein, wenn danach gefragt wird</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; of &apos;account add&apos;</source>
        <translation>unbekannte Option &apos;%1&apos; für &apos;account add&apos;</translation>
    </message>
    <message>
        <source>usage: tarvo account add URL --user NAME [--password-stdin]</source>
        <translation>Aufruf: tarvo account add URL --user NAME [--password-stdin]</translation>
    </message>
    <message>
        <source>Password of %1 (an app password for Nextcloud): </source>
        <translation>Passwort von %1 (bei Nextcloud ein App-Passwort): </translation>
    </message>
    <message>
        <source>give the password on standard input with --password-stdin</source>
        <translation>geben Sie das Passwort mit --password-stdin auf der Standardeingabe an</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 with %n lists: %2
</source>
        <extracomment>%1 is the account, %2 the names of its lists</extracomment>
        <translation>
            <numerusform>%1 mit %n Liste hinzugefügt: %2
</numerusform>
            <numerusform>%1 mit %n Listen hinzugefügt: %2
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  %2
  lists: %3
  last sync: %4
</source>
        <translation>%1  %2
  Listen: %3
  letzter Abgleich: %4
</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>  last error: %1
</source>
        <translation>  letzter Fehler: %1
</translation>
    </message>
    <message>
        <source>usage: tarvo account remove NAME [--keep-tasks]</source>
        <translation>Aufruf: tarvo account remove NAME [--keep-tasks]</translation>
    </message>
    <message>
        <source>Removed %1; its lists stay on this computer.
</source>
        <translation>%1 entfernt; seine Listen bleiben auf diesem Computer.
</translation>
    </message>
    <message>
        <source>Removed %1 and its lists from this computer; the server keeps its tasks.
</source>
        <translation>%1 und seine Listen von diesem Computer entfernt; der Server behält seine Aufgaben.
</translation>
    </message>
    <message>
        <source>usage: tarvo sync [--json]</source>
        <translation>Aufruf: tarvo sync [--json]</translation>
    </message>
    <message>
        <source>No accounts; add one with &apos;tarvo account add URL --user NAME&apos;.
</source>
        <translation>Keine Konten; fügen Sie eines mit &apos;tarvo account add URL --user NAME&apos; hinzu.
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
        <translation>Aufruf: tarvo sync [--json]

Gleicht jetzt alle Konten ab: was sich hier geändert hat, geht zum Server, was
sich dort geändert hat, kommt hierher. Eine auf beiden Seiten geänderte Aufgabe
übernimmt beide Änderungen; wo beide dieselbe Angabe geändert haben, gewinnt der
Server, und Ihre Fassung bleibt als Aufgabe „TITLE (Konfliktkopie)“ erhalten.
Eine auf einer Seite entfernte und auf der anderen geänderte Aufgabe bleibt.
Gibt aus, was in welche Richtung ging (--json: als JSON). Rückgabewert 1, wenn
ein Konto nicht abgeglichen werden konnte (seine Änderungen warten auf den
nächsten Abgleich).
</translation>
    </message>
    <message>
        <source>usage: tarvo account move-list LIST [ACCOUNT]</source>
        <translation>Aufruf: tarvo account move-list LISTE [KONTO]</translation>
    </message>
    <message>
        <source>there is no account; add one with &apos;tarvo account add&apos;</source>
        <translation>es gibt kein Konto; fügen Sie eines mit &apos;tarvo account add&apos; hinzu</translation>
    </message>
    <message>
        <source>there are several accounts; name the one to move the list to</source>
        <translation>es gibt mehrere Konten; nennen Sie das, auf das die Liste soll</translation>
    </message>
    <message>
        <source>Moved the list %1 to %2.
</source>
        <extracomment>%1 is the list, %2 the account</extracomment>
        <translation>Die Liste %1 ist jetzt auf %2.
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
    hält die Listen eines CalDAV-Kontos (Nextcloud, Radicale …) mit Listen auf
    diesem Computer abgeglichen; das Passwort kommt in den Schlüsselbund der
    Arbeitsumgebung
  tarvo account list | account remove NAME [--keep-tasks]
  tarvo account move-list LISTE [KONTO]
    bringt eine Liste dieses Computers mit ihren Aufgaben auf ein Konto
  tarvo sync [--json]
    gleicht jetzt alle Konten ab und sagt, was in welche Richtung ging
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
        <translation>Usage: tarvo account add URL --user NAME [--password-stdin]
       tarvo account list
       tarvo account remove NAME [--keep-tasks]
       tarvo account move-list LISTE [KONTO]

add sucht die Aufgabenlisten des CalDAV-Kontos unter URL (bei Nextcloud
https://SERVER/remote.php/dav, mit einem App-Passwort), legt das Passwort im
Schlüsselbund der Arbeitsumgebung ab (GNOME Keyring, KWallet), legt für jede
eine Liste auf diesem Computer an und gleicht sie ab. Das Passwort wird im
Terminal abgefragt oder mit --password-stdin als erste Zeile der Standardeingabe
gelesen; geben Sie es nie als Argument an. Ein Konto ohne Aufgabenlisten bekommt
eine, „Aufgaben“.
list zeigt die Konten, ihre Listen, den letzten Abgleich und dessen Fehler.
remove vergisst ein Konto und sein Passwort und entfernt seine Listen von diesem
Computer (mit --keep-tasks bleiben sie, als Listen nur dieses Computers); der
Server behält seine Aufgaben.
move-list bringt eine Liste, die nur auf diesem Computer ist (angelegt vor dem
ersten Konto oder behalten, als ein Konto entfernt wurde), auf das Konto (das
einzige, wenn keines genannt ist): Der Server bekommt eine neue Liste und jede
ihrer Aufgaben. Listen, die angelegt werden, während es ein Konto gibt, kommen
von selbst auf das erste Konto.
</translation>
    </message>
    <message>
        <source>&apos;account&apos; needs add, list, remove or move-list</source>
        <translation>&apos;account&apos; braucht add, list, remove oder move-list</translation>
    </message>
</context>
<context>
    <name>AddSelectionCommand</name>
    <message>
        <source>there is no session bus to reach the application on</source>
        <translation>es gibt keinen Sitzungsbus, über den die Anwendung erreichbar wäre</translation>
    </message>
    <message>
        <source>could not start the application</source>
        <translation>die Anwendung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the application did not start in time</source>
        <translation>die Anwendung ist nicht rechtzeitig gestartet</translation>
    </message>
    <message>
        <source>the application did not take the text: %1</source>
        <translation>die Anwendung hat den Text nicht angenommen: %1</translation>
    </message>
    <message>
        <source>option &apos;--from&apos; needs a value</source>
        <translation>die Option &apos;--from&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;add-selection&apos;</source>
        <translation>unbekannte Option &apos;%1&apos; für &apos;add-selection&apos;</translation>
    </message>
    <message>
        <source>&apos;--from&apos; takes primary, clipboard or stdin, not &apos;%1&apos;</source>
        <translation>&apos;--from&apos; nimmt primary, clipboard oder stdin, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Siehe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>there is no graphical display to read the selection from; use &apos;--from stdin&apos;</source>
        <translation>es gibt keine grafische Anzeige, aus der die Auswahl gelesen werden könnte; verwenden Sie &apos;--from stdin&apos;</translation>
    </message>
    <message>
        <source>this program cannot read the selection; run &apos;tarvo add-selection&apos; or use &apos;--from stdin&apos;</source>
        <translation>dieses Programm kann die Auswahl nicht lesen; führen Sie &apos;tarvo add-selection&apos; aus oder verwenden Sie &apos;--from stdin&apos;</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters; nothing was added</source>
        <translation>der Text ist länger als %1 Zeichen; es wurde nichts hinzugefügt</translation>
    </message>
    <message>
        <source>%1; nothing was added</source>
        <translation>%1; es wurde nichts hinzugefügt</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>tarvo: Tarvo cannot open its database: %1
</source>
        <translation>tarvo: Tarvo kann seine Datenbank nicht öffnen: %1
</translation>
    </message>
    <message>
        <source>tarvo: %1; this copy of Tarvo quits
</source>
        <translation>tarvo: %1; diese Instanz von Tarvo wird beendet
</translation>
    </message>
</context>
<context>
    <name>AppStore</name>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>ihre Sperrdatei %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>ihre Sperrdatei %1 kann nicht gesperrt werden (%2)</translation>
    </message>
</context>
<context>
    <name>ApplicationBus</name>
    <message>
        <source>tarvo: the running application does not take commands
</source>
        <translation>tarvo: die laufende Anwendung nimmt keine Befehle an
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
        <translation>  tarvo backup [FOLDER]            schreibt eine Sicherung der Aufgaben (den
                                   Erinnerungsordner und die Datenbank) nach
                                   FOLDER oder in den Sicherungsordner und gibt
                                   ihren Pfad aus
  tarvo backups                    listet die Archive des Sicherungsordners mit
                                   Datum und Größe auf
  tarvo restore ARCHIVE [--quit]   ersetzt die Aufgaben nach einer Prüfung durch
                                   eine Sicherung; die ersetzten Dateien werden
                                   aufbewahrt, um es rückgängig machen zu
                                   können. Tarvo darf nicht laufen: --quit
                                   bittet es, sich vorher zu beenden
</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Siehe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;backups&apos; takes no arguments</source>
        <translation>&apos;backups&apos; nimmt keine Argumente</translation>
    </message>
    <message>
        <source>No backups in %1
</source>
        <translation>Keine Sicherungen in %1
</translation>
    </message>
    <message>
        <source>Backups in %1:
</source>
        <translation>Sicherungen in %1:
</translation>
    </message>
    <message>
        <source>tarvo: the running application cannot restore its own tasks; quit it first
</source>
        <translation>tarvo: die laufende Anwendung kann ihre eigenen Aufgaben nicht wiederherstellen; beenden Sie sie zuerst
</translation>
    </message>
    <message>
        <source>&apos;backup&apos; takes one folder at most</source>
        <translation>&apos;backup&apos; nimmt höchstens einen Ordner</translation>
    </message>
    <message>
        <source>tarvo: could not save the tasks before the backup: %1
</source>
        <translation>tarvo: die Aufgaben konnten vor der Sicherung nicht gespeichert werden: %1
</translation>
    </message>
    <message>
        <source>tarvo: &apos;restore&apos; takes one archive (and --quit)
Try &apos;tarvo --help&apos;.
</source>
        <translation>tarvo: &apos;restore&apos; nimmt ein Archiv (und --quit)
Siehe &apos;tarvo --help&apos;.
</translation>
    </message>
    <message>
        <source>tarvo: %1
Nothing was changed.
</source>
        <translation>tarvo: %1
Es wurde nichts geändert.
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo is running and holds the tasks open; quit it first, or run &apos;tarvo restore ARCHIVE --quit&apos;
</source>
        <translation>tarvo: Tarvo läuft und hält die Aufgaben geöffnet; beenden Sie es zuerst oder führen Sie &apos;tarvo restore ARCHIVE --quit&apos; aus
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo did not quit; nothing was changed
</source>
        <translation>tarvo: Tarvo hat sich nicht beendet; es wurde nichts geändert
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process is using the tasks; nothing was changed, try again when it has finished
</source>
        <translation>tarvo: ein anderer Tarvo-Prozess verwendet die Aufgaben; es wurde nichts geändert, versuchen Sie es erneut, wenn er fertig ist
</translation>
    </message>
    <message>
        <source>Restored %1
The replaced files are in %2; move them back to undo the restore.
</source>
        <translation>%1 wiederhergestellt
Die ersetzten Dateien liegen in %2; verschieben Sie sie zurück, um die Wiederherstellung rückgängig zu machen.
</translation>
    </message>
</context>
<context>
    <name>CommandDeadline</name>
    <message>
        <source>tarvo: the task store did not answer within %1 s; check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo: der Aufgabenspeicher hat nicht innerhalb von %1 s geantwortet; prüfen Sie mit &apos;tarvo list&apos;, ob die Änderung vorgenommen wurde
</translation>
    </message>
    <message>
        <source>tarvo: the task store did not answer within %1 s; nothing was changed
</source>
        <translation>tarvo: der Aufgabenspeicher hat nicht innerhalb von %1 s geantwortet; es wurde nichts geändert
</translation>
    </message>
</context>
<context>
    <name>CommandHandOver</name>
    <message>
        <source>tarvo: the running application did not answer (%1); check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo: die laufende Anwendung hat nicht geantwortet (%1); prüfen Sie mit &apos;tarvo list&apos;, ob die Änderung vorgenommen wurde
</translation>
    </message>
    <message>
        <source>its answer could not be read</source>
        <translation>ihre Antwort konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>der Sitzungsbus ist weg</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der Zeit</translation>
    </message>
</context>
<context>
    <name>CommandInput</name>
    <message>
        <source>the title holds a control character (%1)</source>
        <translation>der Titel enthält ein Steuerzeichen (%1)</translation>
    </message>
    <message>
        <source>the notes hold a control character (%1)</source>
        <translation>die Notizen enthalten ein Steuerzeichen (%1)</translation>
    </message>
    <message>
        <source>the list name holds a control character (%1)</source>
        <translation>der Listenname enthält ein Steuerzeichen (%1)</translation>
    </message>
    <message>
        <source>the task id is empty</source>
        <translation>die Aufgaben-ID ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2027-01-05, 2027-01-05T09:00 or 2027-01-05T09:00+01:00</source>
        <translation>&apos;%1&apos; ist kein Datum wie 2027-01-05, 2027-01-05T09:00 oder 2027-01-05T09:00+01:00</translation>
    </message>
    <message>
        <source>the title is %1 characters long; a title may have at most %2</source>
        <translation>der Titel ist %1 Zeichen lang; ein Titel darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>the notes are %1 characters long; notes may have at most %2</source>
        <translation>die Notizen sind %1 Zeichen lang; Notizen dürfen höchstens %2 haben</translation>
    </message>
    <message>
        <source>the list name is %1 characters long; a list name may have at most %2</source>
        <translation>der Listenname ist %1 Zeichen lang; ein Listenname darf höchstens %2 haben</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the priority must be 0, 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>die Priorität muss 0, 1, 2 oder 3 sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>several lists are named &apos;%1&apos;; give the exact name</source>
        <translation>mehrere Listen heißen &apos;%1&apos;; geben Sie den genauen Namen an</translation>
    </message>
    <message>
        <source>no list named &apos;%1&apos; (see &apos;tarvo lists&apos;)</source>
        <translation>keine Liste namens &apos;%1&apos; (siehe &apos;tarvo lists&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date; give one such as 2027-01-05T09:00, &quot;tomorrow 5pm&quot; or &quot;next friday&quot;</source>
        <translation>&apos;%1&apos; ist kein Datum; geben Sie eines wie 2027-01-05T09:00, &quot;tomorrow 5pm&quot; oder &quot;next friday&quot; an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far away for a due date</source>
        <translation>&apos;%1&apos; liegt für ein Fälligkeitsdatum zu weit entfernt</translation>
    </message>
    <message>
        <source>no completed task matches &apos;%1&apos;</source>
        <translation>keine erledigte Aufgabe passt zu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--due takes today, overdue or week, not &apos;%1&apos;</source>
        <translation>--due nimmt today, overdue oder week, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tarvo: warning: the change is saved in the tasks folder, but Tarvo&apos;s database could not be updated (%1); it catches up at the next refresh
</source>
        <translation>tarvo: Warnung: die Änderung ist im Aufgabenordner gespeichert, aber Tarvos Datenbank konnte nicht aktualisiert werden (%1); sie holt das bei der nächsten Aktualisierung nach
</translation>
    </message>
    <message>
        <source>Deleted %1
</source>
        <translation>%1 gelöscht
</translation>
    </message>
    <message>
        <source>Moved %1 to %2
</source>
        <translation>%1 nach %2 verschoben
</translation>
    </message>
    <message>
        <source>Completed %1%2</source>
        <extracomment>%1 is the task&apos;s title in quotes, %2 what follows (when it repeats)</extracomment>
        <translation>%1 erledigt%2</translation>
    </message>
    <message>
        <source>Marked open %1%2</source>
        <translation>%1 wieder geöffnet%2</translation>
    </message>
    <message>
        <source>Changed %1%2</source>
        <translation>%1 geändert%2</translation>
    </message>
    <message>
        <source>; next due %1</source>
        <translation>; nächste Fälligkeit %1</translation>
    </message>
    <message>
        <source>; it repeats</source>
        <translation>; sie wiederholt sich</translation>
    </message>
    <message>
        <source>give either --due or --no-due</source>
        <translation>geben Sie entweder --due oder --no-due an</translation>
    </message>
    <message>
        <source>give either --flag or --no-flag</source>
        <translation>geben Sie entweder --flag oder --no-flag an</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>der Titel ist leer</translation>
    </message>
    <message>
        <source>nothing to change; see &apos;tarvo help edit&apos;</source>
        <translation>nichts zu ändern; siehe &apos;tarvo help edit&apos;</translation>
    </message>
    <message>
        <source>the list name is empty</source>
        <translation>der Listenname ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour such as #1E88E5</source>
        <translation>&apos;%1&apos; ist keine Farbe wie #1E88E5</translation>
    </message>
    <message>
        <source>there is already a list named &apos;%1&apos;</source>
        <translation>es gibt bereits eine Liste namens &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the list could not be made</source>
        <translation>die Liste konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Added the list %1
</source>
        <translation>Liste %1 hinzugefügt
</translation>
    </message>
    <message>
        <source>Renamed the list %1 to %2
</source>
        <translation>Liste %1 in %2 umbenannt
</translation>
    </message>
    <message>
        <source>deleting the list %1 deletes its tasks too; add --yes to go ahead</source>
        <translation>das Löschen der Liste %1 löscht auch ihre Aufgaben; fügen Sie --yes hinzu, um fortzufahren</translation>
    </message>
    <message>
        <source>Deleted the list %1
</source>
        <translation>Liste %1 gelöscht
</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>es gibt keine Liste, zu der die Aufgabe hinzugefügt werden könnte</translation>
    </message>
    <message>
        <source>Try &apos;tarvo help %1&apos;.</source>
        <translation>Siehe &apos;tarvo help %1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Siehe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>Delete the list &quot;%1&quot; and all its tasks? [y/N] </source>
        <translation>Die Liste &quot;%1&quot; mit allen ihren Aufgaben löschen? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was deleted.
</source>
        <translation>Es wurde nichts gelöscht.
</translation>
    </message>
    <message>
        <source>the reminders folder %1 cannot be read and written</source>
        <translation>der Erinnerungsordner %1 kann nicht gelesen und beschrieben werden</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>could not create the reminders folder: %1</source>
        <translation>der Erinnerungsordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder %1
</source>
        <translation>tarvo: Erinnerungsordner %1 angelegt
</translation>
    </message>
    <message>
        <source>tarvo: no help on &apos;%1&apos;; &apos;tarvo --help&apos; lists the commands
</source>
        <translation>tarvo: keine Hilfe zu &apos;%1&apos;; &apos;tarvo --help&apos; listet die Befehle auf
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process has been using the task database for %1 seconds; try again when it has finished
</source>
        <translation>tarvo: ein anderer Tarvo-Prozess verwendet die Aufgabendatenbank seit %1 Sekunden; versuchen Sie es erneut, wenn er fertig ist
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
        <translation>Aufruf: tarvo [--folder PATH | --store local|eds] [BEFEHL [ARGUMENTE]]

Ohne Befehl startet die Anwendung im Systembereich (oder holt die laufende nach
vorn).

Befehle, auf denselben Aufgaben wie die Anwendung (an sie übergeben, wenn sie
läuft):
%1  tarvo add-selection [--from primary|clipboard|stdin]
    macht aus dem ausgewählten Text eine Aufgabe: die erste Zeile ist der Titel,
    die übrigen sind die Notizen
%2%3%4  tarvo --toggle-panel | --toggle-quick-entry
    öffnet oder schließt das Fenster oder die Schnelleingabe der laufenden
    Anwendung (in den Tastatureinstellungen der Arbeitsumgebung auf Tasten
    legen)
  tarvo help [BEFEHL] | --help | --version

TASK ist die Nummer oder ID einer Aufgabe, wie &apos;tarvo list&apos; sie ausgibt, ein
eindeutiger Anfang ihrer ID oder ihr Titel oder ein eindeutiger Anfang davon.
WHEN ist ein Datum wie 2027-01-05, 2027-01-05T09:00 (Ortszeit) oder
2027-01-05T09:00+01:00 oder Wörter wie &quot;tomorrow 5pm&quot;, &quot;next friday&quot; oder
&quot;in 3 days&quot; (auch auf Deutsch: &quot;morgen 17 Uhr&quot;, &quot;nächsten Freitag&quot;).
Prioritäten: 0 keine, 1 niedrig, 2 mittel, 3 hoch.

--folder PATH verwendet für diesen Aufruf den Aufgabenordner PATH (einen Ordner
mit Listenordnern voller .ics-Dateien, wie todoman und vdirsyncer sie führen);
sonst bestimmt ihn die Einstellung ReminderFolder.
--store local|eds, vor oder nach einem Befehl, arbeitet für diesen Aufruf mit
den Aufgaben auf diesem Computer oder mit dem Aufgabenspeicher der
Arbeitsumgebung (Evolution Data Server); sonst bestimmt es die Einstellung
EventStoreBackend (standardmäßig local).

Rückgabewert: 0 bei Erfolg, 1 wenn der Befehl fehlschlug, 2 bei einem
Aufruffehler, 3 wenn die laufende Anwendung endete, bevor sie antwortete.
</translation>
    </message>
    <message>
        <source>--repeat &apos;%1&apos;: %2</source>
        <translation>--repeat &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>give either --repeat or --no-repeat</source>
        <translation>geben Sie entweder --repeat oder --no-repeat an</translation>
    </message>
    <message>
        <source>a repeating task needs a due date to count from; add --due</source>
        <translation>eine wiederkehrende Aufgabe braucht ein Fälligkeitsdatum, von dem aus gezählt wird; fügen Sie --due hinzu</translation>
    </message>
    <message>
        <source>tarvo: the task was added, but its due date or repeat could not be saved: %1
</source>
        <translation>tarvo: die Aufgabe wurde hinzugefügt, aber ihr Fälligkeitsdatum oder ihre Wiederholung konnte nicht gespeichert werden: %1
</translation>
    </message>
    <message>
        <source>--repeat takes words such as &quot;every monday&quot; or a rule such as FREQ=WEEKLY;BYDAY=MO, not &apos;%1&apos;</source>
        <translation>--repeat nimmt Wörter wie &quot;jeden Montag&quot; oder eine Regel wie FREQ=WEEKLY;BYDAY=MO, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no task matches &apos;%1&apos;</source>
        <translation>keine Aufgabe passt zu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is already completed
</source>
        <translation>%1 ist bereits erledigt
</translation>
    </message>
    <message>
        <source>tarvo: %1 cannot be used while Tarvo runs on another store (%2); quit Tarvo first, or leave the option out
</source>
        <translation>tarvo: %1 kann nicht verwendet werden, während Tarvo mit einem anderen Speicher läuft (%2); beenden Sie Tarvo zuerst oder lassen Sie die Option weg
</translation>
    </message>
    <message>
        <source>the desktop&apos;s task store</source>
        <translation>der Aufgabenspeicher des Desktops</translation>
    </message>
    <message>
        <source>give either --start or --no-start</source>
        <translation>entweder --start oder --no-start angeben</translation>
    </message>
    <message>
        <source>give either --parent or --no-parent</source>
        <translation>entweder --parent oder --no-parent angeben</translation>
    </message>
    <message>
        <source>the start is after the due date</source>
        <translation>der Beginn liegt nach dem Fälligkeitsdatum</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>Prints the lists in their order, with their number of open tasks.
</source>
        <translation>Gibt die Listen in ihrer Reihenfolge mit der Zahl ihrer offenen Aufgaben aus.
</translation>
    </message>
    <message>
        <source>Marks an open task completed.
</source>
        <translation>Markiert eine offene Aufgabe als erledigt.
</translation>
    </message>
    <message>
        <source>Marks a completed task open again (see &apos;tarvo list --completed&apos;).
</source>
        <translation>Markiert eine erledigte Aufgabe wieder als offen (siehe &apos;tarvo list --completed&apos;).
</translation>
    </message>
    <message>
        <source>Moves an open task into another list.
</source>
        <translation>Verschiebt eine offene Aufgabe in eine andere Liste.
</translation>
    </message>
    <message>
        <source>Deletes an open task.
</source>
        <translation>Löscht eine offene Aufgabe.
</translation>
    </message>
    <message>
        <source>Adds a list.
</source>
        <translation>Fügt eine Liste hinzu.
</translation>
    </message>
    <message>
        <source>Renames a list.
</source>
        <translation>Benennt eine Liste um.
</translation>
    </message>
    <message>
        <source>Deletes a list with all its tasks. Asks first on a terminal; elsewhere
--yes is needed.
</source>
        <translation>Löscht eine Liste mit allen ihren Aufgaben. Fragt im Terminal zuerst nach;
anderswo ist --yes nötig.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>unbekannte Option &apos;%1&apos; für &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no arguments</source>
        <translation>&apos;%1&apos; nimmt keine Argumente</translation>
    </message>
    <message>
        <source>Usage: %1

%2</source>
        <translation>Aufruf: %1

%2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; takes %n arguments: %2</source>
        <extracomment>%1 is the command, %2 its usage</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; nimmt %n Argument: %2</numerusform>
            <numerusform>&apos;%1&apos; nimmt %n Argumente: %2</numerusform>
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
        <translation>Gibt die offenen Aufgaben aus (mit --completed die erledigten), nach Listen
gruppiert und in der Reihenfolge des Fensters, jede Unteraufgabe eingerückt unter
ihrer Aufgabe. Jede Zeile zeigt die Erledigt-Markierung, die Nummer der Aufgabe
(überall verwendbar, wo eine ID verlangt wird), ihre Priorität (! niedrig,
!! mittel, !!! hoch), ihr Fälligkeitsdatum, eine Markierung, den Titel mit den
Schlagwörtern der Aufgabe (+home) und den Anfang ihrer ID.
  --list NAME     nur die Aufgaben dieser Liste
  --due WHEN      today (heute oder früher fällig), overdue (überfällig) oder
                  week (die nächsten 7 Tage)
  --flagged       nur markierte Aufgaben
  --search TEXT   nur Aufgaben, deren Titel oder Notizen TEXT enthalten
  --tag TAG       nur Aufgaben mit diesem Schlagwort (ohne Rücksicht auf
                  Groß- und Kleinschreibung)
  --notes         die Notizen jeder Aufgabe in den Zeilen darunter
  --json          ein Array von Objekten mit number, id, list, title, notes
                  (mit Zeilenumbrüchen), due (&quot;YYYY-MM-DD&quot; für einen ganzen
                  Tag, siehe dueIsDate), start, priority (0-3), flagged,
                  completed, status (needs-action, in-process, completed,
                  cancelled), percent, repeats (die Regel oder null), parent
                  (die ID der übergeordneten Aufgabe oder null) und tags (ein Array)
  --color WHEN    Farben im Terminal (auto, die Voreinstellung; NO_COLOR
                  schaltet sie ab), always oder never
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
        <translation>Fügt eine Aufgabe hinzu (ohne --list zur Standardliste) und gibt ihre ID aus.
  --repeat RULE   wiederholt die Aufgabe ab ihrem Fälligkeitsdatum nach einer
                  iCalendar-Regel wie FREQ=WEEKLY;BYDAY=MO (jeden Montag) oder
                  FREQ=MONTHLY;BYMONTHDAY=1 (monatlich am 1.),
                  oder Wörter wie &quot;jeden Montag&quot; oder &quot;every monday&quot;
  --start WHEN    ab wann an ihr gearbeitet werden kann (wie --due es nimmt;
                  nicht nach dem Fälligkeitsdatum)
  --tag TAG       ein Schlagwort (für weitere wiederholen)
  --parent TASK   macht sie zur Unteraufgabe dieser Aufgabe, in deren Liste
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
        <translation>Ändert eine offene Aufgabe; was nicht angegeben ist, bleibt, wie es ist.
--notes &quot;&quot; entfernt die Notizen. --repeat nimmt eine Regel, wie &apos;tarvo help add&apos;
sie zeigt; --no-repeat beendet die Wiederholung der Aufgabe. --tag fügt ein
Schlagwort hinzu und --no-tag entfernt eines (ohne Rücksicht auf Groß- und
Kleinschreibung; beide wiederholbar); --no-start entfernt den Beginn;
--no-parent macht aus einer Unteraufgabe eine eigene Aufgabe.
</translation>
    </message>
    <message>
        <source>Prints the tags in use with their number of open tasks; a tag spelt
in several ways counts once, under its most common spelling.
</source>
        <translation>Gibt die verwendeten Schlagwörter mit ihrer Zahl offener Aufgaben aus; ein
verschieden geschriebenes Schlagwort zählt einmal, in seiner häufigsten Schreibweise.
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
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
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
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalSocketClient</name>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der vorgesehenen Zeit</translation>
    </message>
    <message>
        <source>the socket&apos;s path is too long</source>
        <translation>der Pfad des Sockets ist zu lang</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>die Verbindung wurde geschlossen</translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>&quot;%1&quot; was changed by another program after Tarvo read it, so your change was not saved. The task now shows as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>„%1“ wurde von einem anderen Programm geändert, nachdem Tarvo die Aufgabe gelesen hatte, daher wurde Ihre Änderung nicht gespeichert. Die Aufgabe wird jetzt so gezeigt, wie das andere Programm sie hinterlassen hat; nehmen Sie Ihre Änderung erneut vor, wenn Sie sie weiterhin möchten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program, so your change was not saved.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>„%1“ wurde von einem anderen Programm gelöscht, daher wurde Ihre Änderung nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>PanelUndo</name>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has tasks now, so making it is not undone.</source>
        <comment>Error when undoing New List; %1 is the list&apos;s title</comment>
        <translation>„%1“ enthält jetzt Aufgaben, daher wird das Anlegen nicht rückgängig gemacht.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>„%1“ ist wieder da, aber %n seiner Aufgaben konnte nicht wiederhergestellt werden: %2</numerusform>
            <numerusform>„%1“ ist wieder da, aber %n seiner Aufgaben konnten nicht wiederhergestellt werden: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <comment>Undo error</comment>
        <translation>Die Liste gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can work with the tasks on this computer for now; the desktop&apos;s tasks stay where they are, and Tarvo tries them again on its next start.</source>
        <comment>Alert text when Evolution Data Server is not reachable</comment>
        <translation>Sie können vorerst mit den Aufgaben auf diesem Computer arbeiten; die Aufgaben der Arbeitsumgebung bleiben, wo sie sind, und Tarvo versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>Use Tasks on This Computer</source>
        <comment>Alert action button</comment>
        <translation>Aufgaben auf diesem Computer verwenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert action button</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tarvo Help</source>
        <translation>Tarvo-Hilfe</translation>
    </message>
</context>
<context>
    <name>QuickCommands</name>
    <message>
        <source>&apos;%1&apos; is not an ISO-8601 time such as 2027-03-10T09:00</source>
        <translation>&apos;%1&apos; ist keine ISO-8601-Zeit wie 2027-03-10T09:00</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;parse&apos;</source>
        <translation>unbekannte Option &apos;%1&apos; für &apos;parse&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the line to read</source>
        <translation>&apos;%1&apos; braucht die zu lesende Zeile</translation>
    </message>
    <message>
        <source>the line has no title once its date, list and flag are read</source>
        <translation>die Zeile hat keinen Titel mehr, wenn Datum, Liste und Markierung gelesen sind</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>es gibt keine Liste, zu der die Aufgabe hinzugefügt werden könnte</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; in %2</source>
        <extracomment>%1 is the task&apos;s title, %2 its list</extracomment>
        <translation>„%1“ in %2 angelegt</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, fällig %1</translation>
    </message>
    <message>
        <source>, flagged</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source> (%1 names no list)</source>
        <translation> (%1 ist keine Liste)</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Siehe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>tarvo: there is no store to add the task to
</source>
        <translation>tarvo: es gibt keinen Speicher, zu dem die Aufgabe hinzugefügt werden könnte
</translation>
    </message>
    <message>
        <source>tarvo: the reminders folder cannot be read and written
</source>
        <translation>tarvo: der Erinnerungsordner kann nicht gelesen und beschrieben werden
</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>tarvo: could not create the reminders folder: %1
</source>
        <translation>tarvo: der Erinnerungsordner konnte nicht angelegt werden: %1
</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder
</source>
        <translation>tarvo: Erinnerungsordner angelegt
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
        <translation>  tarvo quick LINE...              fügt eine Aufgabe aus einer getippten Zeile
                                   hinzu, wie die Schnelleingabe: &quot;Milch kaufen
                                   morgen 17 Uhr #einkauf !!&quot; (ein Datum, eine
                                   Liste als #name oder {Ein Name}, ein
                                   abschließendes !! markiert sie)
  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
                                   zeigt, wie eine Zeile gelesen wird, und legt
                                   nichts an; --list (wiederholbar) vergleicht
                                   mit diesen Titeln statt mit den Listen;
                                   --json gibt ein Objekt mit string, title,
                                   parsedList, listTitleRange, list, flagged,
                                   due, repeat (eine RRULE oder null),
                                   parsedDateString aus
</translation>
    </message>
    <message>
        <source>the line is %1 characters long; a title may have at most %2</source>
        <translation>die Zeile ist %1 Zeichen lang; ein Titel darf höchstens %2 haben</translation>
    </message>
</context>
<context>
    <name>QuickTaskViewController</name>
    <message>
        <source>%1, %2</source>
        <comment>Date and time</comment>
        <extracomment>%1 is the day, %2 the time</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>Date format of the date read from a typed line (Qt&apos;s QDate::toString letters)</comment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>due now</source>
        <comment>Reminder notification: the task is due this minute</comment>
        <translation>jetzt fällig</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>Reminder notification: a task due today, without a time</comment>
        <translation>heute fällig</translation>
    </message>
    <message>
        <source>was due at %1</source>
        <comment>Reminder notification: earlier today; %1 is a time</comment>
        <translation>war um %1 fällig</translation>
    </message>
    <message>
        <source>due at %1</source>
        <comment>Reminder notification: later today; %1 is a time</comment>
        <translation>fällig um %1</translation>
    </message>
    <message>
        <source>due yesterday at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>gestern um %1 fällig</translation>
    </message>
    <message>
        <source>due yesterday</source>
        <comment>Reminder notification: a task due yesterday</comment>
        <translation>gestern fällig</translation>
    </message>
    <message>
        <source>due tomorrow at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>morgen um %1 fällig</translation>
    </message>
    <message>
        <source>due tomorrow</source>
        <comment>Reminder notification: a task due tomorrow</comment>
        <translation>morgen fällig</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>Date format of a day in a reminder (Qt&apos;s QDate::toString letters)</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>was due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>war am %1 fällig</translation>
    </message>
    <message>
        <source>due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>fällig am %1</translation>
    </message>
</context>
<context>
    <name>ServiceProvider</name>
    <message>
        <source>There is no list to add the task to.</source>
        <comment>Error when a task from selected text finds no list</comment>
        <translation>Es gibt keine Liste, zu der die Aufgabe hinzugefügt werden könnte.</translation>
    </message>
    <message>
        <source>Task Created</source>
        <comment>User notification title</comment>
        <translation>Aufgabe angelegt</translation>
    </message>
    <message>
        <source>“%1” added to %2</source>
        <comment>User notification body text; %1 is the task&apos;s title, %2 its list</comment>
        <translation>„%1“ zu %2 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the request did not arrive within %1 seconds</source>
        <translation>die Anfrage kam nicht innerhalb von %1 Sekunden an</translation>
    </message>
    <message>
        <source>the request is larger than %1 MiB; nothing was done</source>
        <translation>die Anfrage ist größer als %1 MiB; es wurde nichts getan</translation>
    </message>
    <message>
        <source>tarvo: the running application takes no requests
</source>
        <translation>tarvo: die laufende Anwendung nimmt keine Anfragen an
</translation>
    </message>
    <message>
        <source>the application is busy with %1 other requests; try again</source>
        <translation>die Anwendung bearbeitet gerade %1 andere Anfragen; versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>StoreChoice</name>
    <message>
        <source>--store takes &quot;local&quot; (the tasks on this computer) or &quot;eds&quot; (the desktop&apos;s task store, Evolution Data Server)</source>
        <translation>--store nimmt &quot;local&quot; (die Aufgaben auf diesem Computer) oder &quot;eds&quot; (den Aufgabenspeicher der Arbeitsumgebung, Evolution Data Server)</translation>
    </message>
    <message>
        <source>--folder needs the path of a task folder</source>
        <translation>--folder braucht den Pfad eines Aufgabenordners</translation>
    </message>
    <message>
        <source>--folder: &quot;%1&quot; is not a folder</source>
        <translation>--folder: &quot;%1&quot; ist kein Ordner</translation>
    </message>
    <message>
        <source>%1. Run with --store local for the tasks on this computer.</source>
        <translation>%1. Starten Sie mit --store local für die Aufgaben auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>TaskDetailsOptions</name>
    <message>
        <source>a tag has no comma: give &apos;%1&apos; as several --tag options</source>
        <translation>ein Schlagwort enthält kein Komma: &apos;%1&apos; als mehrere --tag-Optionen angeben</translation>
    </message>
    <message>
        <source>give &apos;%1&apos; either to --tag or --no-tag</source>
        <translation>&apos;%1&apos; entweder bei --tag oder bei --no-tag angeben</translation>
    </message>
    <message>
        <source>no open task matches &apos;%1&apos;</source>
        <translation>keine offene Aufgabe passt zu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a subtask is in the list of its parent; leave out --list or give the parent&apos;s list</source>
        <translation>eine Unteraufgabe steht in der Liste ihrer Aufgabe; --list weglassen oder deren Liste angeben</translation>
    </message>
    <message>
        <source>a task cannot be a subtask of itself or of its subtasks</source>
        <translation>eine Aufgabe kann keine Unteraufgabe ihrer selbst oder ihrer Unteraufgaben sein</translation>
    </message>
</context>
<context>
    <name>TaskDueDate</name>
    <message>
        <source>Today</source>
        <comment>Due date</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>Due date</comment>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>Date format of a due date (Qt&apos;s QDate::toString letters)</comment>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Due in some days</comment>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <comment>Due date passed less than a day ago</comment>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <comment>Due date passed some days ago</comment>
        <translation>seit %1 überfällig</translation>
    </message>
</context>
<context>
    <name>TaskDueLabels</name>
    <message>
        <source>Cancelled</source>
        <comment>Label of a cancelled task</comment>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>TaskListAccessibility</name>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Fällig %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorität: %1</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Als unerledigt markieren</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Unflag</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Repeats: %1</source>
        <extracomment>%1 says how the task repeats, such as &quot;Every 2 weeks on Friday&quot;</extracomment>
        <translation>Wiederholung: %1</translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message>
        <source>New Task</source>
        <comment>Default task title</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Default list title</comment>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Complete swipe action title</comment>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <comment>Mark Incomplete swipe action title</comment>
        <translation>Als unerledigt markieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove swipe action title</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>Action: to flag something</comment>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Unflag</source>
        <comment>Action: to unflag something</comment>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <source>Another program changed this task after Tarvo read it, so your change was not saved. Tarvo now shows the task as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save</comment>
        <translation>Ein anderes Programm hat diese Aufgabe geändert, nachdem Tarvo sie gelesen hatte, daher wurde Ihre Änderung nicht gespeichert. Tarvo zeigt die Aufgabe jetzt so, wie das andere Programm sie hinterlassen hat; nehmen Sie Ihre Änderung erneut vor, wenn Sie sie weiterhin möchten.</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Undo step</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Undo step</comment>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Task deleted</source>
        <comment>Message after deleting a task</comment>
        <translation>Aufgabe gelöscht</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <comment>Alert title</comment>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>This action will delete all tasks in the list.</source>
        <comment>Alert text</comment>
        <translation>Dabei werden alle Aufgaben der Liste gelöscht.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Alert action button</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert action button</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete List</source>
        <comment>Undo step</comment>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>List deleted</source>
        <comment>Message after deleting a list</comment>
        <translation>Liste gelöscht</translation>
    </message>
    <message>
        <source>Are you sure you want to purge all completed tasks?</source>
        <comment>Alert title</comment>
        <translation>Möchten Sie wirklich alle erledigten Aufgaben endgültig löschen?</translation>
    </message>
    <message>
        <source>This action will delete all completed tasks and cannot be undone!</source>
        <comment>Alert text</comment>
        <translation>Dabei werden alle erledigten Aufgaben gelöscht. Das kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Purge Completed</source>
        <comment>Alert action button</comment>
        <translation>Erledigte löschen</translation>
    </message>
    <message>
        <source>Complete Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe erledigen</translation>
    </message>
    <message>
        <source>Mark Task Incomplete</source>
        <comment>Undo step</comment>
        <translation>Aufgabe als unerledigt markieren</translation>
    </message>
    <message>
        <source>Task completed — next %1</source>
        <comment>Message after completing one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>Aufgabe erledigt – nächste %1</translation>
    </message>
    <message>
        <source>Task completed</source>
        <comment>Message after completing a task</comment>
        <translation>Aufgabe erledigt</translation>
    </message>
    <message>
        <source>Flag Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe markieren</translation>
    </message>
    <message>
        <source>Unflag Task</source>
        <comment>Undo step</comment>
        <translation>Markierung der Aufgabe entfernen</translation>
    </message>
    <message>
        <source>Change Priority</source>
        <comment>Undo step</comment>
        <translation>Priorität ändern</translation>
    </message>
    <message>
        <source>Rename Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe umbenennen</translation>
    </message>
    <message>
        <source>Rename List</source>
        <comment>Undo step</comment>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <comment>Undo step</comment>
        <translation>Fälligkeitsdatum ändern</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Change Notes</source>
        <comment>Undo step</comment>
        <translation>Notizen ändern</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <comment>Undo step</comment>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Undo step</comment>
        <translation>Liste ausblenden</translation>
    </message>
    <message>
        <source>Show List</source>
        <comment>Undo step</comment>
        <translation>Liste einblenden</translation>
    </message>
    <message>
        <source>This is the series&apos; last occurrence</source>
        <comment>Message when skipping is not possible</comment>
        <translation>Das ist das letzte Vorkommen der Serie</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <comment>Undo step</comment>
        <translation>Vorkommen überspringen</translation>
    </message>
    <message>
        <source>Skipped — next %1</source>
        <comment>Message after skipping one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>Übersprungen – nächste %1</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Undo step</comment>
        <translation>Serie erledigen</translation>
    </message>
    <message>
        <source>Series completed</source>
        <comment>Message after completing a repeating task as a whole</comment>
        <translation>Serie erledigt</translation>
    </message>
    <message>
        <source>Change Repeat</source>
        <comment>Undo step</comment>
        <translation>Wiederholung ändern</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Undo step</comment>
        <translation>Neue Unteraufgabe</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe verschieben</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <comment>Copied task text</comment>
        <translation>Fällig: %1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <comment>Copied task text</comment>
        <translation>Beginnt: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>Copied task text</comment>
        <translation>Schlagwörter: %1</translation>
    </message>
    <message>
        <source>A task cannot become a subtask of its own subtask.</source>
        <comment>Error when dragging a task onto its subtask</comment>
        <translation>Eine Aufgabe kann keine Unteraufgabe ihrer eigenen Unteraufgabe werden.</translation>
    </message>
    <message>
        <source>Make Subtask</source>
        <comment>Undo step</comment>
        <translation>Zur Unteraufgabe machen</translation>
    </message>
    <message>
        <source>Make Task of Its Own</source>
        <comment>Undo step</comment>
        <translation>Zur eigenen Aufgabe machen</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) deleted</source>
        <comment>Message after deleting a task with its subtasks</comment>
        <translation>
            <numerusform>%n Aufgabe gelöscht</numerusform>
            <numerusform>%n Aufgaben gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) completed</source>
        <comment>Message after completing a task with its subtasks</comment>
        <translation>
            <numerusform>%n Aufgabe erledigt</numerusform>
            <numerusform>%n Aufgaben erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complete %n subtask(s) too?</source>
        <comment>Alert title</comment>
        <translation>
            <numerusform>%n Unteraufgabe auch erledigen?</numerusform>
            <numerusform>%n Unteraufgaben auch erledigen?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has open subtasks.</source>
        <comment>Alert text; %1 is the task&apos;s title</comment>
        <translation>„%1“ hat offene Unteraufgaben.</translation>
    </message>
    <message>
        <source>Complete All</source>
        <comment>Alert action button</comment>
        <translation>Alle erledigen</translation>
    </message>
    <message>
        <source>Change Tags</source>
        <comment>Undo step</comment>
        <translation>Schlagwörter ändern</translation>
    </message>
    <message>
        <source>Change Start</source>
        <comment>Undo step</comment>
        <translation>Beginn ändern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Message when a command would change a read-only list; %1 is the list&apos;s title</comment>
        <translation>„%1“ ist schreibgeschützt: Aufgaben können hier weder hinzugefügt noch geändert oder gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>TaskListDragAndDrop</name>
    <message>
        <source>Move List</source>
        <comment>Undo step</comment>
        <translation>Liste verschieben</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>Aufgabe verschieben</translation>
    </message>
</context>
<context>
    <name>TaskPrinter</name>
    <message>
        <source>today</source>
        <comment>Due date</comment>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>Due date</comment>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <comment>Due date</comment>
        <translation>gestern</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not &apos;%1&apos;</source>
        <translation>--color nimmt auto, always oder never, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>(other list)</source>
        <translation>(andere Liste)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <comment>Status of a task</comment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>in progress</source>
        <comment>Status of a task</comment>
        <translation>in Arbeit</translation>
    </message>
</context>
<context>
    <name>TaskReference</name>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</source>
        <extracomment>%1 is what was typed, %2 the matching tasks, one per line</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; passt zu %n Aufgabe; es wurde nichts geändert. Geben Sie ihre Nummer oder mehr von ihrer ID oder ihrem Titel an:%2</numerusform>
            <numerusform>&apos;%1&apos; passt zu %n Aufgaben; es wurde nichts geändert. Geben Sie ihre Nummer oder mehr von ihrer ID oder ihrem Titel an:%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRowPainter</name>
    <message>
        <source>In progress</source>
        <comment>Label of a task being worked on</comment>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>%1 · %2 %</source>
        <extracomment>%1 says the task is in progress, %2 how much of it is done, in percent</extracomment>
        <translation>%1 · %2 %</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <comment>Start of a task that cannot be worked on yet; %1 is the date</comment>
        <translation>Beginnt %1</translation>
    </message>
</context>
<context>
    <name>ToggleSwitches</name>
    <message>
        <source>tarvo: Tarvo is not running; start it first (it lives in the tray)
</source>
        <translation>tarvo: Tarvo läuft nicht; starten Sie es zuerst (es lebt im Systembereich)
</translation>
    </message>
    <message>
        <source>tarvo: the running application did not answer: %1
</source>
        <translation>tarvo: die laufende Anwendung hat nicht geantwortet: %1
</translation>
    </message>
</context>
<context>
    <name>TrayMain</name>
    <message>
        <source>tarvo: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or see &apos;tarvo --help&apos; for its command line
</source>
        <translation>tarvo: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie es aus einer Desktop-Sitzung, oder siehe &apos;tarvo --help&apos; für die Befehlszeile
</translation>
    </message>
</context>
<context>
    <name>helvane::HelvaneViewController</name>
    <message>
        <source>Search the manual</source>
        <comment>Help search field</comment>
        <translation>Handbuch durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Help search field</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Previous Match (Shift+Return)</source>
        <comment>Help search button</comment>
        <translation>Vorheriger Treffer (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <comment>Help search button</comment>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next Match (Return)</source>
        <comment>Help search button</comment>
        <translation>Nächster Treffer (Eingabe)</translation>
    </message>
    <message>
        <source>Next Match</source>
        <comment>Help search button</comment>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Help search</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Help search: the match shown of all matches</comment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>tarvo::app</name>
    <message>
        <source>first</source>
        <comment>Repeat: the first Monday of the month</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Repeat: the second Monday of the month</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>Repeat: the third Monday of the month</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>Repeat: the fourth Monday of the month</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>Repeat: the fifth Monday of the month</comment>
        <translation>fünften</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Repeat: the last Monday of the month</comment>
        <translation>letzten</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Repeat: between weekdays in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Repeat: &quot;the second Tuesday&quot;; %1 is the ordinal word, %2 the weekday</extracomment>
        <translation>am %1 %2</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Alle %n Stunde</numerusform>
            <numerusform>Alle %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Alle %n Minute</numerusform>
            <numerusform>Alle %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Every %n seconds</source>
        <translation>
            <numerusform>Alle %n Sekunde</numerusform>
            <numerusform>Alle %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Jeden Werktag</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Alle %n Tag</numerusform>
            <numerusform>Alle %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Every day on %1</source>
        <extracomment>Repeat: %1 lists weekdays</extracomment>
        <translation>Jeden Tag am %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days on %1</source>
        <translation>
            <numerusform>Alle %n Tag am %1</numerusform>
            <numerusform>Alle %n Tage am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Alle %n Woche</numerusform>
            <numerusform>Alle %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <extracomment>Repeat: &quot;Every 2 weeks on Friday&quot;; %1 lists weekdays</extracomment>
        <translation>Jede Woche am %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks on %1</source>
        <translation>
            <numerusform>Alle %n Woche am %1</numerusform>
            <numerusform>Alle %n Wochen am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Jeden Monat am letzten Tag</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on the last day</source>
        <translation>
            <numerusform>Alle %n Monat am letzten Tag</numerusform>
            <numerusform>Alle %n Monate am letzten Tag</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on day %1</source>
        <extracomment>Repeat: &quot;Every month on day 1, 15&quot;</extracomment>
        <translation>Jeden Monat am %1.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on day %1</source>
        <translation>
            <numerusform>Alle %n Monat am %1.</numerusform>
            <numerusform>Alle %n Monate am %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <extracomment>Repeat: &quot;Every month on the second Tuesday&quot;</extracomment>
        <translation>Jeden Monat %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on %1</source>
        <translation>
            <numerusform>Alle %n Monat %1</numerusform>
            <numerusform>Alle %n Monate %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Alle %n Monat</numerusform>
            <numerusform>Alle %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Alle %n Jahr</numerusform>
            <numerusform>Alle %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <extracomment>Repeat: &quot;Every year on 5 January&quot;; %1 is the day and month</extracomment>
        <translation>Jedes Jahr am %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years on %1</source>
        <translation>
            <numerusform>Alle %n Jahr am %1</numerusform>
            <numerusform>Alle %n Jahre am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, once</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, 5 times&quot;</extracomment>
        <translation>, einmal</translation>
    </message>
    <message numerus="yes">
        <source>, %n times</source>
        <translation>
            <numerusform>, %n-mal</numerusform>
            <numerusform>, %n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>, until %1</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, until 5 Jan 2027&quot;</extracomment>
        <translation>, bis %1</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>Repeat: a rule the words cannot say; %1 is the rule itself (FREQ=...)</extracomment>
        <translation>Eigene: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat choice</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Repeat choice</comment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>Repeat choice</comment>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekly on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>Wöchentlich am %1</translation>
    </message>
    <message>
        <source>Every 2 weeks on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>Alle 2 Wochen am %1</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <comment>Repeat choice</comment>
        <translation>Monatlich am letzten Tag</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <extracomment>Repeat choice; %1 is the day of the month</extracomment>
        <translation>Monatlich am %1.</translation>
    </message>
    <message>
        <source>Monthly on the %1 %2</source>
        <extracomment>Repeat choice; %1 is an ordinal word (second), %2 a weekday</extracomment>
        <translation>Monatlich am %1 %2</translation>
    </message>
    <message>
        <source>Yearly on %1</source>
        <extracomment>Repeat choice; %1 is a day and month</extracomment>
        <translation>Jährlich am %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::AppDelegate</name>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <comment>Quit without saves error question message</comment>
        <translation>Die Änderungen konnten beim Beenden nicht gespeichert werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <comment>Quit without saves error question info</comment>
        <translation>Wenn Sie jetzt beenden, gehen alle Änderungen seit dem letzten erfolgreichen Speichern verloren</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <comment>Quit anyway button title</comment>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel button title</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tarvo cannot open its database.</source>
        <comment>Store load error title</comment>
        <translation>Tarvo kann seine Datenbank nicht öffnen.</translation>
    </message>
    <message>
        <source>Rate Tarvo</source>
        <comment>Rating invitation button</comment>
        <translation>Tarvo bewerten</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Rating invitation dismiss button</comment>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Enjoying Tarvo? A rating or a few words on the project&apos;s page help others find it.</source>
        <comment>Rating invitation text</comment>
        <translation>Gefällt Ihnen Tarvo? Eine Bewertung oder ein paar Worte auf der Seite des Projekts helfen anderen, es zu finden.</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <comment>Sync conflict title</comment>
        <translation>Hier und auf dem Server geändert</translation>
    </message>
    <message>
        <source>The server&apos;s version is kept, and yours as a task of its own: %1</source>
        <comment>Sync conflict text; %1 is the list of the copies&apos; titles</comment>
        <translation>Die Fassung des Servers bleibt erhalten und Ihre als eigene Aufgabe: %1</translation>
    </message>
    <message>
        <source>Tarvo could not sync %1</source>
        <comment>Sync failure title; %1 is the account</comment>
        <translation>Tarvo konnte %1 nicht abgleichen</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ColorPaletteMenu</name>
    <message>
        <source>Red</source>
        <comment>Colour</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Colour</comment>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Colour</comment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Colour</comment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Colour</comment>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Colour</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Colour</comment>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>Colour</comment>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>Colour</comment>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Grey</source>
        <comment>Colour</comment>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Colour menu item</comment>
        <translation>Eigene …</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>tarvo::app::CustomExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date control</comment>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Placeholder of an empty due time</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Due time</source>
        <comment>Accessible name of the due time</comment>
        <translation>Fälligkeitszeit</translation>
    </message>
    <message>
        <source>Leave empty for the whole day</source>
        <comment>Accessible description of the due time</comment>
        <translation>Leer lassen für den ganzen Tag</translation>
    </message>
    <message>
        <source>Remove the due date</source>
        <comment>Clear due date button tooltip</comment>
        <translation>Fälligkeitsdatum entfernen</translation>
    </message>
    <message>
        <source>Remove due date</source>
        <comment>Accessible name of the clear button</comment>
        <translation>Fälligkeitsdatum entfernen</translation>
    </message>
    <message>
        <source>Type a time such as %1, or leave it empty</source>
        <comment>Due time error tooltip</comment>
        <translation>Geben Sie eine Uhrzeit wie %1 ein oder lassen Sie das Feld leer</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date text</comment>
        <translation>Fälligkeitsdatum</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePickerPanel</name>
    <message>
        <source>Choose a due date</source>
        <comment>Accessible name of the date picker panel</comment>
        <translation>Fälligkeitsdatum wählen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Accessible name of the date picker&apos;s month calendar</comment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <comment>Calendar button</comment>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>Calendar button</comment>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>Calendar button</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar button</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar field</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Calendar days</comment>
        <translation>Tage</translation>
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
        <translation>Listen</translation>
    </message>
    <message>
        <source>View mode</source>
        <comment>Accessible name</comment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Expanded</source>
        <comment>View mode</comment>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>View mode</comment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Button tooltip</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>More</source>
        <comment>Main menu tooltip</comment>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Search field placeholder</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No matching tasks</source>
        <comment>Search without result</comment>
        <translation>Keine passenden Aufgaben</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>Colour panel title</comment>
        <translation>Farben</translation>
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
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <comment>Listing mode: all tasks</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Listing mode: top priority tasks</comment>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Flagged</source>
        <comment>Listing mode: flagged tasks</comment>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Due</source>
        <comment>Due mode menu title</comment>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Any Date</source>
        <comment>Due mode</comment>
        <translation>Jederzeit</translation>
    </message>
    <message>
        <source>Due Today</source>
        <comment>Due mode</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <comment>Due mode</comment>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>Sort menu title</comment>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Priority: High to Low</source>
        <comment>Sort mode</comment>
        <translation>Priorität: hoch nach niedrig</translation>
    </message>
    <message>
        <source>Priority: Low to High</source>
        <comment>Sort mode</comment>
        <translation>Priorität: niedrig nach hoch</translation>
    </message>
    <message>
        <source>Due Date: Latest First</source>
        <comment>Sort mode</comment>
        <translation>Fälligkeit: späteste zuerst</translation>
    </message>
    <message>
        <source>Due Date: Earliest First</source>
        <comment>Sort mode</comment>
        <translation>Fälligkeit: früheste zuerst</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Sort mode</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Created: Newest First</source>
        <comment>Sort mode</comment>
        <translation>Erstellt: neueste zuerst</translation>
    </message>
    <message>
        <source>Created: Oldest First</source>
        <comment>Sort mode</comment>
        <translation>Erstellt: älteste zuerst</translation>
    </message>
    <message>
        <source>Overdue on Top</source>
        <comment>Sort option</comment>
        <translation>Überfällige oben</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Menu item</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Menu item</comment>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>Menu item</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show Only Completed Tasks</source>
        <comment>Menu item</comment>
        <translation>Nur erledigte Aufgaben zeigen</translation>
    </message>
    <message>
        <source>Purge Completed…</source>
        <comment>Menu item</comment>
        <translation>Erledigte löschen …</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Lists</source>
        <comment>Lists menu title</comment>
        <translation>Listen zeigen</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>Menu item</comment>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Set Due Date…</source>
        <comment>Menu item</comment>
        <translation>Fälligkeitsdatum festlegen …</translation>
    </message>
    <message>
        <source>Colour…</source>
        <comment>Menu item</comment>
        <translation>Farbe …</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Menu item</comment>
        <translation>Liste ausblenden</translation>
    </message>
    <message>
        <source>Add a task with + or %1</source>
        <comment>Hint in an empty task list</comment>
        <translation>Fügen Sie eine Aufgabe mit + oder %1 hinzu</translation>
    </message>
    <message>
        <source>or press %1 anywhere for quick entry</source>
        <comment>Hint in an empty task list</comment>
        <translation>oder drücken Sie überall %1 für die Schnelleingabe</translation>
    </message>
    <message>
        <source>No completed tasks</source>
        <comment>Hint in an empty list of completed tasks</comment>
        <translation>Keine erledigten Aufgaben</translation>
    </message>
    <message>
        <source>Search tasks</source>
        <comment>Accessible name of the search field</comment>
        <translation>Aufgaben suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>Accessible name</comment>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Skip This Occurrence</source>
        <comment>Menu item of a repeating task</comment>
        <translation>Dieses Vorkommen überspringen</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Menu item of a repeating task</comment>
        <translation>Serie erledigen</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Menu item</comment>
        <translation>Tarvo beenden</translation>
    </message>
    <message>
        <source>Hide Tasks Not Started Yet</source>
        <comment>View option</comment>
        <translation>Noch nicht begonnene Aufgaben ausblenden</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Menu item</comment>
        <translation>Neue Unteraufgabe</translation>
    </message>
    <message>
        <source>Move to</source>
        <comment>Menu item with the lists</comment>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Menu item</comment>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <comment>Menu item</comment>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>Menu item of a list</comment>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewPanel</name>
    <message>
        <source>Tarvo tasks</source>
        <comment>Title of the task panel</comment>
        <translation>Tarvo-Aufgaben</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PanelSizeGrip</name>
    <message>
        <source>Resize the panel</source>
        <comment>Accessible name of the panel&apos;s size grip</comment>
        <translation>Fenstergröße ändern</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PortalShortcutBackend</name>
    <message>
        <source>Show or hide the Tarvo panel</source>
        <translation>Das Tarvo-Fenster zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Add a task with Tarvo</source>
        <translation>Eine Aufgabe mit Tarvo hinzufügen</translation>
    </message>
    <message>
        <source>the desktop did not open a shortcut session</source>
        <translation>die Arbeitsumgebung hat keine Tastenkürzel-Sitzung geöffnet</translation>
    </message>
    <message>
        <source>the desktop&apos;s shortcut dialog was cancelled</source>
        <translation>der Tastenkürzel-Dialog der Arbeitsumgebung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation>die Arbeitsumgebung hat es abgelehnt</translation>
    </message>
    <message>
        <source>the desktop did not bind it</source>
        <translation>die Arbeitsumgebung hat es nicht zugewiesen</translation>
    </message>
    <message>
        <source>The shortcut %1 (%2) is not bound: %3.</source>
        <translation>Das Tastenkürzel %1 (%2) ist nicht zugewiesen: %3.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskPanel</name>
    <message>
        <source>Tarvo quick entry</source>
        <comment>Title of the quick entry panel</comment>
        <translation>Tarvo-Schnelleingabe</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskViewController</name>
    <message>
        <source>New task: Buy milk tomorrow 5pm #groceries !!</source>
        <comment>Quick entry placeholder</comment>
        <translation>Neue Aufgabe: Milch kaufen morgen 17 Uhr #einkauf !!</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>There is no list to add the task to. Create a list first.</source>
        <comment>Quick entry error</comment>
        <translation>Es gibt keine Liste, zu der die Aufgabe hinzugefügt werden könnte. Legen Sie zuerst eine Liste an.</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>Accessible name of the quick entry field</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>A title with a date, #list and !! to flag it; Return adds the task</source>
        <comment>Accessible description of the quick entry field</comment>
        <translation>Ein Titel mit einem Datum, #Liste und !! zum Markieren; die Eingabetaste fügt die Aufgabe hinzu</translation>
    </message>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the quick entry date</comment>
        <translation>Fälligkeitsdatum</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ReminderScheduler</name>
    <message numerus="yes">
        <source>%n tasks are due</source>
        <comment>Reminder summary notification title</comment>
        <translation>
            <numerusform>%n Aufgabe ist fällig</numerusform>
            <numerusform>%n Aufgaben sind fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>Reminder summary notification body; %1 is a list of task titles</comment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled task</source>
        <comment>Reminder notification without a title</comment>
        <translation>Aufgabe ohne Titel</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Reminder notification body: the list, then when the task is due</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Reminder notification button</comment>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Snooze 10 minutes</source>
        <comment>Reminder notification button</comment>
        <translation>10 Minuten später erinnern</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RemindersAccessViewController</name>
    <message>
        <source>Allow Access</source>
        <comment>Button title</comment>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Tarvo needs access to your reminders</source>
        <translation>Tarvo braucht Zugriff auf Ihre Erinnerungen</translation>
    </message>
    <message>
        <source>Tarvo keeps your tasks as reminders in a folder of calendar files that other task tools, such as todoman, khal and vdirsyncer, can read and write too.</source>
        <translation>Tarvo speichert Ihre Aufgaben als Erinnerungen in einem Ordner mit Kalenderdateien, die auch andere Aufgabenprogramme wie todoman, khal und vdirsyncer lesen und schreiben können.</translation>
    </message>
    <message>
        <source>Allow access to create that folder, or to use it if it is already there.</source>
        <translation>Erlauben Sie den Zugriff, um diesen Ordner anzulegen oder ihn zu verwenden, falls es ihn schon gibt.</translation>
    </message>
    <message>
        <source>The folder: %1</source>
        <translation>Der Ordner: %1</translation>
    </message>
    <message>
        <source>Use Another Folder…</source>
        <comment>Button title</comment>
        <translation>Anderen Ordner verwenden …</translation>
    </message>
    <message>
        <source>Tarvo cannot use the reminders folder. Make sure that you can read and write it, then start Tarvo again.</source>
        <translation>Tarvo kann den Erinnerungsordner nicht verwenden. Stellen Sie sicher, dass Sie ihn lesen und beschreiben können, und starten Sie Tarvo dann erneut.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <comment>Button title</comment>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Button title</comment>
        <translation>Tarvo beenden</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Task Lists</source>
        <comment>Dialog title</comment>
        <translation>Den Ordner Ihrer Aufgabenlisten wählen</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RepeatDialog</name>
    <message>
        <source>Custom Repeat</source>
        <comment>Dialog title</comment>
        <translation>Eigene Wiederholung</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Accessible name of the repeat interval</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>Accessible name of the repeat unit</comment>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>days</source>
        <comment>Repeat unit</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>Repeat unit</comment>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <comment>Repeat unit</comment>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <comment>Repeat unit</comment>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat ends</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Repeat ends after a number of times</comment>
        <translation>Nach</translation>
    </message>
    <message>
        <source> times</source>
        <comment>Repeat ends after this many times</comment>
        <translation>-mal</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>Accessible name of the repeat count</comment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat ends on a date</comment>
        <translation>Am</translation>
    </message>
    <message>
        <source>End date</source>
        <comment>Accessible name of the repeat&apos;s end date</comment>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Repeat: every 2 weeks</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat: on these weekdays</comment>
        <translation>Am</translation>
    </message>
    <message>
        <source>Ends</source>
        <comment>Repeat: when the series ends</comment>
        <translation>Endet</translation>
    </message>
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message>
        <source>Open Tarvo</source>
        <translation>Tarvo öffnen</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation>Tarvo hat in dieser Arbeitsumgebung keinen Systembereich gefunden und öffnet sich daher als Fenster. Starten Sie Tarvo erneut, um dieses Fenster zurückzuholen.</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n offene Aufgabe</numerusform>
            <numerusform>%n offene Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today or overdue</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n heute fällig oder überfällig</numerusform>
            <numerusform>%n heute fällig oder überfällig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowDelegate</name>
    <message>
        <source>List name</source>
        <comment>Accessible name of a list&apos;s name field</comment>
        <translation>Listenname</translation>
    </message>
    <message>
        <source>Task is past due</source>
        <comment>Tooltip</comment>
        <extracomment>Tooltip</extracomment>
        <translation>Aufgabe ist überfällig</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Priority: %1. Click to change it.</source>
        <comment>Tooltip of a task&apos;s priority dots</comment>
        <translation>Priorität: %1. Zum Ändern klicken.</translation>
    </message>
    <message>
        <source>Read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Tooltip of a read-only list&apos;s header</comment>
        <translation>Schreibgeschützt: Aufgaben können hier weder hinzugefügt noch geändert oder gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowEditor</name>
    <message>
        <source>Title</source>
        <comment>Accessible name of a task&apos;s title field</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Placeholder of an empty task title</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Accessible name of a task&apos;s notes field</comment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Placeholder of empty task notes</comment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Add Due Date</source>
        <comment>Button that gives a task a due date</comment>
        <translation>Fälligkeitsdatum hinzufügen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Accessible name of a task&apos;s repeat control</comment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Repeat control of a task that does not repeat</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <comment>Tooltip</comment>
        <translation>Wiederholt sich nicht</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Repeat choice that opens a dialog</comment>
        <translation>Eigene …</translation>
    </message>
    <message>
        <source>%1 to use</source>
        <comment>Hint on a date suggestion; %1 is a key</comment>
        <translation>%1 zum Übernehmen</translation>
    </message>
    <message>
        <source>Tags</source>
        <comment>Accessible name of a task&apos;s tags field</comment>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <comment>Placeholder of a task without tags</comment>
        <translation>Schlagwörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Starts</source>
        <comment>Label of a task&apos;s start date</comment>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Add Start Date</source>
        <comment>Button that gives a task a start date</comment>
        <translation>Beginn hinzufügen</translation>
    </message>
</context>
<context>
    <name>tarvo::app::UndoMessageBar</name>
    <message>
        <source>Undo</source>
        <comment>Button after a change</comment>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>tarvo::app::X11ShortcutBackend</name>
    <message>
        <source>The shortcut %1 cannot be set: there is no connection to the X display.</source>
        <comment>Global shortcut error</comment>
        <translation>Das Tastenkürzel %1 kann nicht festgelegt werden: es gibt keine Verbindung zur X-Anzeige.</translation>
    </message>
    <message>
        <source>The shortcut %1 cannot be set: its key is not on this keyboard.</source>
        <comment>Global shortcut error</comment>
        <translation>Das Tastenkürzel %1 kann nicht festgelegt werden: seine Taste gibt es auf dieser Tastatur nicht.</translation>
    </message>
    <message>
        <source>The shortcut %1 is already used by another program. Choose another one in Tarvo&apos;s preferences.</source>
        <comment>Global shortcut error</comment>
        <translation>Das Tastenkürzel %1 wird bereits von einem anderen Programm verwendet. Wählen Sie in Tarvos Einstellungen ein anderes.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AboutPreferencesViewController</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>About pane version and build</comment>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>The manual is in English for now.</source>
        <comment>About pane: the language of the manual</comment>
        <translation>Das Handbuch gibt es vorerst nur auf Englisch.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Preference pane title</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tarvo is free software under the GNU General Public License, version 3 or later. &lt;a href=&quot;#license&quot;&gt;Show the licence&lt;/a&gt;</source>
        <comment>About pane; the link opens the licence&apos;s text</comment>
        <translation>Tarvo ist freie Software unter der GNU General Public License, Version 3 oder später. &lt;a href=&quot;#license&quot;&gt;Lizenz anzeigen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <comment>Title of the window with the licence&apos;s text</comment>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AccountsPreferencesViewController</name>
    <message>
        <source>Never</source>
        <comment>Account never synced</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Lists of a CalDAV account (Nextcloud, Radicale and other servers) stay in sync with lists on this computer. Passwords are kept in the desktop&apos;s secret store.</source>
        <comment>Accounts pane</comment>
        <translation>Listen eines CalDAV-Kontos (Nextcloud, Radicale und andere Server) bleiben mit Listen auf diesem Computer abgeglichen. Passwörter liegen im Schlüsselbund der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Account</source>
        <comment>Accounts pane column</comment>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Lists</source>
        <comment>Accounts pane column</comment>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Last sync</source>
        <comment>Accounts pane column</comment>
        <translation>Letzter Abgleich</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>Accounts pane column</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <comment>Accounts pane button</comment>
        <translation>Konto hinzufügen …</translation>
    </message>
    <message>
        <source>Remove…</source>
        <comment>Accounts pane button</comment>
        <translation>Entfernen …</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <comment>Accounts pane button</comment>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>Accounts pane status</comment>
        <translation>Wird abgeglichen …</translation>
    </message>
    <message>
        <source>The server cannot be reached; your changes wait for it.</source>
        <comment>Accounts pane status</comment>
        <translation>Der Server ist nicht erreichbar; Ihre Änderungen warten auf ihn.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <comment>Preferences pane title</comment>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>Account status</comment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Remove account title</comment>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>Its lists are removed from this computer; the server keeps them.</source>
        <comment>Remove account text</comment>
        <translation>Seine Listen werden von diesem Computer entfernt; der Server behält sie.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove account button</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep its tasks on this computer</source>
        <comment>Remove account option</comment>
        <translation>Seine Aufgaben auf diesem Computer behalten</translation>
    </message>
    <message>
        <source>The account was not removed</source>
        <comment>Remove account failure title</comment>
        <translation>Das Konto wurde nicht entfernt</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AddAccountDialog</name>
    <message>
        <source>Add an Account</source>
        <comment>Add account dialog title</comment>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>For Nextcloud, give the address of your server followed by /remote.php/dav and an app password (Settings, Security).</source>
        <comment>Add account dialog hint</comment>
        <translation>Geben Sie bei Nextcloud die Adresse Ihres Servers gefolgt von /remote.php/dav und ein App-Passwort an (Einstellungen, Sicherheit).</translation>
    </message>
    <message>
        <source>Server address:</source>
        <comment>Add account dialog</comment>
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Add account dialog</comment>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Add account dialog</comment>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>Add account dialog button</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <comment>Add account dialog message</comment>
        <translation>Geben Sie die Adresse des Servers, Ihren Benutzernamen und Ihr Passwort an.</translation>
    </message>
    <message>
        <source>Looking for the account&apos;s task lists…</source>
        <comment>Add account dialog message</comment>
        <translation>Die Aufgabenlisten des Kontos werden gesucht …</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::GeneralPreferencesViewController</name>
    <message>
        <source>Start Tarvo when you log in</source>
        <comment>Launch at login</comment>
        <translation>Tarvo beim Anmelden starten</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>Open the tasks folder</comment>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>In a folder on this computer</source>
        <comment>Tasks place</comment>
        <translation>In einem Ordner auf diesem Computer</translation>
    </message>
    <message>
        <source>In the desktop&apos;s shared task store (Evolution Data Server)</source>
        <comment>Tasks place</comment>
        <translation>Im gemeinsamen Aufgabenspeicher der Arbeitsumgebung (Evolution Data Server)</translation>
    </message>
    <message>
        <source>Tarvo uses the new place when it starts again.</source>
        <comment>Tasks place change note</comment>
        <translation>Tarvo verwendet den neuen Ort beim nächsten Start.</translation>
    </message>
    <message>
        <source>One iCalendar file per task, one folder per list: todoman, khal and vdirsyncer can share them.</source>
        <comment>Tasks location note</comment>
        <translation>Eine iCalendar-Datei pro Aufgabe, ein Ordner pro Liste: todoman, khal und vdirsyncer können sie mitbenutzen.</translation>
    </message>
    <message>
        <source>Show Tarvo:</source>
        <comment>Global shortcut label</comment>
        <translation>Tarvo zeigen:</translation>
    </message>
    <message>
        <source>Tasks live:</source>
        <comment>Tasks place label</comment>
        <translation>Aufgaben liegen:</translation>
    </message>
    <message>
        <source>The folder:</source>
        <comment>Tasks location label</comment>
        <translation>Der Ordner:</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preference pane title</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Shortcut to show Tarvo</source>
        <comment>Accessible name of the global shortcut recorder</comment>
        <translation>Tastenkürzel zum Zeigen von Tarvo</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Appearance</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Appearance</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Appearance</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Show counts in the tray icon</source>
        <comment>Tray badge</comment>
        <translation>Zahlen im Tray-Symbol zeigen</translation>
    </message>
    <message>
        <source>The number of open tasks and of overdue ones instead of Tarvo&apos;s icon</source>
        <comment>Tooltip</comment>
        <translation>Die Zahl der offenen und der überfälligen Aufgaben statt des Tarvo-Symbols</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <comment>Appearance label</comment>
        <translation>Erscheinungsbild:</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::ShortcutRecorder</name>
    <message>
        <source>Click, then press the keys of the shortcut</source>
        <comment>Shortcut recorder tip</comment>
        <translation>Klicken Sie und drücken Sie dann die Tasten des Tastenkürzels</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <comment>Shortcut recorder clear button tip</comment>
        <translation>Tastenkürzel entfernen</translation>
    </message>
    <message>
        <source>A shortcut is one key with its modifiers.</source>
        <comment>Shortcut refused</comment>
        <translation>Ein Tastenkürzel ist eine Taste mit ihren Umschalttasten.</translation>
    </message>
    <message>
        <source>A shortcut needs a key besides Shift, Ctrl, Alt or Super.</source>
        <comment>Shortcut refused</comment>
        <translation>Ein Tastenkürzel braucht außer Umschalt, Strg, Alt oder Super eine weitere Taste.</translation>
    </message>
    <message>
        <source>Add Ctrl, Alt or Super to this key: on its own it is needed for typing.</source>
        <comment>Shortcut refused</comment>
        <translation>Fügen Sie dieser Taste Strg, Alt oder Super hinzu: allein wird sie zum Tippen gebraucht.</translation>
    </message>
    <message>
        <source>This desktop does not let applications set global shortcuts; bind this command in your desktop&apos;s keyboard settings:</source>
        <comment>Global shortcuts unavailable</comment>
        <translation>Diese Arbeitsumgebung lässt Anwendungen keine globalen Tastenkürzel festlegen; legen Sie diesen Befehl in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <comment>Accessible name</comment>
        <translation>Zuzuweisender Befehl</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Copy the command</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <comment>Accessible name</comment>
        <translation>Befehl kopieren</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::TasksPreferencesViewController</name>
    <message>
        <source>Quick entry turns one typed line into a task; the list for new tasks receives tasks that name no list.</source>
        <comment>Tasks pane note</comment>
        <translation>Die Schnelleingabe macht aus einer getippten Zeile eine Aufgabe; die Liste für neue Aufgaben erhält Aufgaben, die keine Liste nennen.</translation>
    </message>
    <message>
        <source>Quick entry:</source>
        <comment>Quick entry shortcut label</comment>
        <translation>Schnelleingabe:</translation>
    </message>
    <message>
        <source>New tasks go to:</source>
        <comment>Default list label</comment>
        <translation>Neue Aufgaben kommen in:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Preference pane title</comment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Quick entry shortcut</source>
        <comment>Accessible name of the quick entry shortcut recorder</comment>
        <translation>Tastenkürzel der Schnelleingabe</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::AccountManager</name>
    <message>
        <source>The sync&apos;s lock file beside %1 cannot be used.</source>
        <translation>Die Sperrdatei des Abgleichs neben %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the address of a server (such as https://cloud.example.org/remote.php/dav).</source>
        <translation>&apos;%1&apos; ist nicht die Adresse eines Servers (wie https://cloud.example.org/remote.php/dav).</translation>
    </message>
    <message>
        <source>Give the user name and password apart from the address, not in it.</source>
        <translation>Geben Sie Benutzername und Passwort getrennt von der Adresse an, nicht darin.</translation>
    </message>
    <message>
        <source>The account needs a user name.</source>
        <translation>Das Konto braucht einen Benutzernamen.</translation>
    </message>
    <message>
        <source>The account %1 exists already.</source>
        <translation>Das Konto %1 gibt es bereits.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>The account at %1 has no task lists.</source>
        <translation>Das Konto unter %1 hat keine Aufgabenlisten.</translation>
    </message>
    <message>
        <source>The task folder %1 cannot be made.</source>
        <translation>Der Aufgabenordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The account %1 was added, but its first sync failed: %2</source>
        <translation>Das Konto %1 wurde hinzugefügt, aber sein erster Abgleich ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>There is no account %1 (see &apos;tarvo account list&apos;).</source>
        <translation>Es gibt kein Konto %1 (siehe &apos;tarvo account list&apos;).</translation>
    </message>
    <message>
        <source>There is no account %1.</source>
        <translation>Es gibt kein Konto %1.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; was removed on this computer; it stays on the server.</source>
        <translation>Die Liste „%1“ wurde auf diesem Computer entfernt; auf dem Server bleibt sie.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; stays on this computer: the account&apos;s address is one collection, where no list can be made.</source>
        <translation>Die Liste „%1“ bleibt auf diesem Computer: die Adresse des Kontos ist eine einzelne Sammlung, in der keine Liste angelegt werden kann.</translation>
    </message>
    <message>
        <source>There is no list &quot;%1&quot; that is on this computer only.</source>
        <translation>Es gibt keine Liste „%1“, die nur auf diesem Computer ist.</translation>
    </message>
    <message>
        <source>Several lists are named &quot;%1&quot;; give the exact name.</source>
        <translation>Mehrere Listen heißen „%1“; geben Sie den genauen Namen an.</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::CollectionSync</name>
    <message>
        <source>The server does not let you change the list &quot;%1&quot;; changes made to it here stay on this computer.</source>
        <translation>Der Server erlaubt keine Änderungen an der Liste „%1“; hier vorgenommene Änderungen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>The server did not take the new name or colour of the list &quot;%1&quot;.</source>
        <translation>Der Server hat den neuen Namen oder die neue Farbe der Liste „%1“ nicht übernommen.</translation>
    </message>
    <message>
        <source>The server did not list the changes of &quot;%1&quot; (it answered %2).</source>
        <translation>Der Server hat die Änderungen von „%1“ nicht aufgelistet (er antwortete %2).</translation>
    </message>
    <message>
        <source>The server did not list the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>Der Server hat die Aufgaben von „%1“ nicht aufgelistet (er antwortete %2).</translation>
    </message>
    <message>
        <source>The server did not send the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>Der Server hat die Aufgaben von „%1“ nicht gesendet (er antwortete %2).</translation>
    </message>
    <message>
        <source>A task of &quot;%1&quot; on the server was skipped: %2 (%3).</source>
        <translation>Eine Aufgabe von „%1“ auf dem Server wurde übersprungen: %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 of &quot;%2&quot; was not sent to the server: %3.</source>
        <translation>Die Datei %1 von „%2“ wurde nicht an den Server gesendet: %3.</translation>
    </message>
    <message>
        <source>it is no task</source>
        <translation>sie ist keine Aufgabe</translation>
    </message>
    <message>
        <source>The server refused to remove a task of &quot;%1&quot; (%2).</source>
        <translation>Der Server hat abgelehnt, eine Aufgabe von „%1“ zu entfernen (%2).</translation>
    </message>
    <message>
        <source>The server refused the task &quot;%1&quot; of &quot;%2&quot; (%3).</source>
        <translation>Der Server hat die Aufgabe „%1“ von „%2“ abgelehnt (%3).</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::DavClient</name>
    <message>
        <source>The server %1 sent Tarvo to another site (%2); Tarvo follows redirects only on the same site. Give the other address if you trust it.</source>
        <translation>Der Server %1 hat Tarvo auf eine andere Website umgeleitet (%2); Tarvo folgt Umleitungen nur innerhalb derselben Website. Geben Sie die andere Adresse an, wenn Sie ihr vertrauen.</translation>
    </message>
    <message>
        <source>The server %1 redirected too often.</source>
        <translation>Der Server %1 hat zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be verified (%2). Tarvo does not connect to a server it cannot verify; install the server&apos;s certificate authority on this computer if you trust it.</source>
        <translation>Das Zertifikat von %1 kann nicht geprüft werden (%2). Tarvo verbindet sich mit keinem Server, den es nicht prüfen kann; installieren Sie die Zertifizierungsstelle des Servers auf diesem Computer, wenn Sie ihr vertrauen.</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <translation>Der Server %1 hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server %1 answered with an error (%2 %3).</source>
        <translation>Der Server %1 hat mit einem Fehler geantwortet (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read (%1).</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden (%1).</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::Discovery</name>
    <message>
        <source>%1 is not a CalDAV address (the server answered %2).</source>
        <translation>%1 ist keine CalDAV-Adresse (der Server antwortete %2).</translation>
    </message>
    <message>
        <source>No calendars were found at %1. Give the address of your CalDAV account (for Nextcloud: https://SERVER/remote.php/dav).</source>
        <translation>Unter %1 wurden keine Kalender gefunden. Geben Sie die Adresse Ihres CalDAV-Kontos an (bei Nextcloud: https://SERVER/remote.php/dav).</translation>
    </message>
    <message>
        <source>The server did not make the list &quot;%1&quot; (it answered %2).</source>
        <translation>Der Server hat die Liste „%1“ nicht angelegt (er antwortete %2).</translation>
    </message>
    <message>
        <source>The collection %1 is no longer on the server.</source>
        <translation>Die Sammlung %1 ist nicht mehr auf dem Server.</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::ItemText</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is not an iCalendar object</source>
        <translation>sie ist kein iCalendar-Objekt</translation>
    </message>
    <message>
        <source>it has a line that is not iCalendar</source>
        <translation>sie hat eine Zeile, die kein iCalendar ist</translation>
    </message>
    <message>
        <source>its to-do cannot be read</source>
        <translation>ihre Aufgabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 (conflict copy)</source>
        <comment>The title of a task kept from this computer when the server changed the same task differently</comment>
        <translation>%1 (Konfliktkopie)</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::PasswordStore</name>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store (%1). Tarvo keeps passwords nowhere else; start a secret service such as GNOME Keyring or KWallet.</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund der Arbeitsumgebung gespeichert werden (%1). Tarvo speichert Passwörter nirgendwo sonst; starten Sie einen Schlüsseldienst wie GNOME Keyring oder KWallet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store has no password for %1; remove the account and add it again.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat kein Passwort für %1; entfernen Sie das Konto und fügen Sie es erneut hinzu.</translation>
    </message>
    <message>
        <source>The password of %1 could not be read from the desktop&apos;s secret store (%2).</source>
        <translation>Das Passwort von %1 konnte nicht aus dem Schlüsselbund der Arbeitsumgebung gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The password of %1 could not be removed from the desktop&apos;s secret store (%2).</source>
        <translation>Das Passwort von %1 konnte nicht aus dem Schlüsselbund der Arbeitsumgebung entfernt werden (%2).</translation>
    </message>
</context>
</TS>
