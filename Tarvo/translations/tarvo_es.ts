<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Unknown</source>
        <comment>Missing about text</comment>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>tarvo: %1
See &apos;tarvo help account&apos; and &apos;tarvo help sync&apos;.
</source>
        <translation>tarvo: %1
Vea &apos;tarvo help account&apos; y &apos;tarvo help sync&apos;.
</translation>
    </message>
    <message>
        <source>%1: %2 from the server, %3 to the server, %4 removed here, %5 removed on the server</source>
        <translation>%1: %2 desde el servidor, %3 hacia el servidor, %4 quitadas aquí, %5 quitadas en el servidor</translation>
    </message>
    <message>
        <source>
  changed on both sides: kept your version as &quot;%1&quot;</source>
        <translation>
  cambiada en ambos lados: se conservó su versión como «%1»</translation>
    </message>
    <message>
        <source>
  the changes wait for the next sync</source>
        <translation>
  los cambios esperan a la próxima sincronización</translation>
    </message>
    <message>
        <source>accounts sync the tasks on this computer; the desktop&apos;s task store (EDS) syncs its own (use --store local)</source>
        <translation>las cuentas sincronizan las tareas de este equipo; el almacén de tareas del escritorio (EDS) sincroniza las suyas (use --store local)</translation>
    </message>
    <message>
        <source>--user needs a name</source>
        <translation>--user necesita un nombre</translation>
    </message>
    <message>
        <source>a password is never given as an argument (others can read those); use --password-stdin or type it when asked</source>
        <translation>una contraseña nunca se da como argumento (otros pueden leerlos); use --password-stdin o escríbala cuando se le pida</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; of &apos;account add&apos;</source>
        <translation>opción desconocida &apos;%1&apos; para &apos;account add&apos;</translation>
    </message>
    <message>
        <source>usage: tarvo account add URL --user NAME [--password-stdin]</source>
        <translation>uso: tarvo account add URL --user NAME [--password-stdin]</translation>
    </message>
    <message>
        <source>Password of %1 (an app password for Nextcloud): </source>
        <translation>Contraseña de %1 (una contraseña de aplicación en Nextcloud): </translation>
    </message>
    <message>
        <source>give the password on standard input with --password-stdin</source>
        <translation>dé la contraseña por la entrada estándar con --password-stdin</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 with %n lists: %2
</source>
        <extracomment>%1 is the account, %2 the names of its lists</extracomment>
        <translation>
            <numerusform>Se añadió %1 con %n lista: %2
</numerusform>
            <numerusform>Se añadió %1 con %n listas: %2
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  %2
  lists: %3
  last sync: %4
</source>
        <translation>%1  %2
  listas: %3
  última sincronización: %4
</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>  last error: %1
</source>
        <translation>  último error: %1
</translation>
    </message>
    <message>
        <source>usage: tarvo account remove NAME [--keep-tasks]</source>
        <translation>uso: tarvo account remove NAME [--keep-tasks]</translation>
    </message>
    <message>
        <source>Removed %1; its lists stay on this computer.
</source>
        <translation>Se quitó %1; sus listas se quedan en este equipo.
</translation>
    </message>
    <message>
        <source>Removed %1 and its lists from this computer; the server keeps its tasks.
</source>
        <translation>Se quitaron %1 y sus listas de este equipo; el servidor conserva sus tareas.
</translation>
    </message>
    <message>
        <source>usage: tarvo sync [--json]</source>
        <translation>uso: tarvo sync [--json]</translation>
    </message>
    <message>
        <source>No accounts; add one with &apos;tarvo account add URL --user NAME&apos;.
</source>
        <translation>No hay cuentas; añada una con &apos;tarvo account add URL --user NAME&apos;.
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
        <translation>Uso: tarvo sync [--json]

Sincroniza ahora todas las cuentas: lo que cambió aquí va al servidor y lo que
cambió allí viene aquí. Una tarea cambiada en ambos lados recibe ambos cambios;
si ambos cambiaron el mismo dato, gana el del servidor y su versión se conserva
como una tarea «TITLE (copia en conflicto)». Una tarea quitada en un lado y
cambiada en el otro se queda. Muestra qué fue en cada sentido (--json: en JSON).
Estado de salida 1 si no se pudo sincronizar una cuenta (sus cambios esperan a
la próxima sincronización).
</translation>
    </message>
    <message>
        <source>usage: tarvo account move-list LIST [ACCOUNT]</source>
        <translation>uso: tarvo account move-list LISTA [CUENTA]</translation>
    </message>
    <message>
        <source>there is no account; add one with &apos;tarvo account add&apos;</source>
        <translation>no hay ninguna cuenta; añada una con &apos;tarvo account add&apos;</translation>
    </message>
    <message>
        <source>there are several accounts; name the one to move the list to</source>
        <translation>hay varias cuentas; nombre aquella a la que llevar la lista</translation>
    </message>
    <message>
        <source>Moved the list %1 to %2.
</source>
        <extracomment>%1 is the list, %2 the account</extracomment>
        <translation>La lista %1 está ahora en %2.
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
    mantiene sincronizadas las listas de una cuenta CalDAV (Nextcloud,
    Radicale...) con listas de este equipo; la contraseña va al almacén de
    secretos del escritorio
  tarvo account list | account remove NAME [--keep-tasks]
  tarvo account move-list LISTA [CUENTA]
    lleva una lista de este equipo a una cuenta, con sus tareas
  tarvo sync [--json]
    sincroniza ahora todas las cuentas y dice qué fue en cada sentido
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
        <translation>Uso:   tarvo account add URL --user NAME [--password-stdin]
       tarvo account list
       tarvo account remove NAME [--keep-tasks]
       tarvo account move-list LISTA [CUENTA]

add busca las listas de tareas de la cuenta CalDAV en URL (en Nextcloud
https://SERVER/remote.php/dav, con una contraseña de aplicación), guarda la
contraseña en el almacén de secretos del escritorio (GNOME Keyring, KWallet),
crea una lista en este equipo para cada una y las sincroniza. La contraseña se
pide en el terminal, o con --password-stdin se lee como primera línea de la
entrada estándar; nunca la dé como argumento. Una cuenta sin listas de tareas
recibe una, «Tareas».
list muestra las cuentas, sus listas, la última sincronización y su error.
remove olvida una cuenta y su contraseña y quita sus listas de este equipo (con
--keep-tasks se quedan, como listas solo de este equipo); el servidor conserva
sus tareas.
move-list lleva una lista que está solo en este equipo (creada antes de la
primera cuenta, o conservada al quitar una) a la cuenta (la única, si no se
nombra ninguna): el servidor recibe una lista nueva y cada una de sus tareas.
Las listas creadas mientras existe una cuenta van solas a la primera cuenta.
</translation>
    </message>
    <message>
        <source>&apos;account&apos; needs add, list, remove or move-list</source>
        <translation>&apos;account&apos; necesita add, list, remove o move-list</translation>
    </message>
</context>
<context>
    <name>AddSelectionCommand</name>
    <message>
        <source>there is no session bus to reach the application on</source>
        <translation>no hay bus de sesión por el que llegar a la aplicación</translation>
    </message>
    <message>
        <source>could not start the application</source>
        <translation>no se pudo iniciar la aplicación</translation>
    </message>
    <message>
        <source>the application did not start in time</source>
        <translation>la aplicación no se inició a tiempo</translation>
    </message>
    <message>
        <source>the application did not take the text: %1</source>
        <translation>la aplicación no aceptó el texto: %1</translation>
    </message>
    <message>
        <source>option &apos;--from&apos; needs a value</source>
        <translation>la opción &apos;--from&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;add-selection&apos;</source>
        <translation>opción desconocida &apos;%1&apos; para &apos;add-selection&apos;</translation>
    </message>
    <message>
        <source>&apos;--from&apos; takes primary, clipboard or stdin, not &apos;%1&apos;</source>
        <translation>&apos;--from&apos; admite primary, clipboard o stdin, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Pruebe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>there is no graphical display to read the selection from; use &apos;--from stdin&apos;</source>
        <translation>no hay pantalla gráfica de la que leer la selección; use &apos;--from stdin&apos;</translation>
    </message>
    <message>
        <source>this program cannot read the selection; run &apos;tarvo add-selection&apos; or use &apos;--from stdin&apos;</source>
        <translation>este programa no puede leer la selección; ejecute &apos;tarvo add-selection&apos; o use &apos;--from stdin&apos;</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters; nothing was added</source>
        <translation>el texto tiene más de %1 caracteres; no se añadió nada</translation>
    </message>
    <message>
        <source>%1; nothing was added</source>
        <translation>%1; no se añadió nada</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>tarvo: Tarvo cannot open its database: %1
</source>
        <translation>tarvo: Tarvo no puede abrir su base de datos: %1
</translation>
    </message>
    <message>
        <source>tarvo: %1; this copy of Tarvo quits
</source>
        <translation>tarvo: %1; esta copia de Tarvo se cierra
</translation>
    </message>
</context>
<context>
    <name>AppStore</name>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>no se puede abrir su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>no se puede bloquear su archivo de bloqueo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ApplicationBus</name>
    <message>
        <source>tarvo: the running application does not take commands
</source>
        <translation>tarvo: la aplicación en ejecución no acepta órdenes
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
        <translation>  tarvo backup [FOLDER]            escribe una copia de seguridad de las tareas
                                   (la carpeta de recordatorios y la base de
                                   datos) en FOLDER, o en la carpeta de copias,
                                   y muestra su ruta
  tarvo backups                    enumera los archivos de la carpeta de copias
                                   con sus fechas y tamaños
  tarvo restore ARCHIVE [--quit]   sustituye las tareas por una copia tras
                                   comprobarla; los archivos sustituidos se
                                   guardan para poder deshacerlo. Tarvo no debe
                                   estar en ejecución: --quit le pide que se
                                   cierre antes
</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Pruebe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;backups&apos; takes no arguments</source>
        <translation>&apos;backups&apos; no admite argumentos</translation>
    </message>
    <message>
        <source>No backups in %1
</source>
        <translation>No hay copias de seguridad en %1
</translation>
    </message>
    <message>
        <source>Backups in %1:
</source>
        <translation>Copias de seguridad en %1:
</translation>
    </message>
    <message>
        <source>tarvo: the running application cannot restore its own tasks; quit it first
</source>
        <translation>tarvo: la aplicación en ejecución no puede restaurar sus propias tareas; ciérrela primero
</translation>
    </message>
    <message>
        <source>&apos;backup&apos; takes one folder at most</source>
        <translation>&apos;backup&apos; admite como mucho una carpeta</translation>
    </message>
    <message>
        <source>tarvo: could not save the tasks before the backup: %1
</source>
        <translation>tarvo: no se pudieron guardar las tareas antes de la copia: %1
</translation>
    </message>
    <message>
        <source>tarvo: &apos;restore&apos; takes one archive (and --quit)
Try &apos;tarvo --help&apos;.
</source>
        <translation>tarvo: &apos;restore&apos; admite un archivo (y --quit)
Pruebe &apos;tarvo --help&apos;.
</translation>
    </message>
    <message>
        <source>tarvo: %1
Nothing was changed.
</source>
        <translation>tarvo: %1
No se cambió nada.
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo is running and holds the tasks open; quit it first, or run &apos;tarvo restore ARCHIVE --quit&apos;
</source>
        <translation>tarvo: Tarvo está en ejecución y mantiene abiertas las tareas; ciérrelo primero o ejecute &apos;tarvo restore ARCHIVE --quit&apos;
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo did not quit; nothing was changed
</source>
        <translation>tarvo: Tarvo no se cerró; no se cambió nada
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process is using the tasks; nothing was changed, try again when it has finished
</source>
        <translation>tarvo: otro proceso de Tarvo está usando las tareas; no se cambió nada, inténtelo de nuevo cuando termine
</translation>
    </message>
    <message>
        <source>Restored %1
The replaced files are in %2; move them back to undo the restore.
</source>
        <translation>Se restauró %1
Los archivos sustituidos están en %2; devuélvalos a su sitio para deshacer la restauración.
</translation>
    </message>
</context>
<context>
    <name>CommandDeadline</name>
    <message>
        <source>tarvo: the task store did not answer within %1 s; check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo: el almacén de tareas no respondió en %1 s; compruebe con &apos;tarvo list&apos; si se hizo el cambio
</translation>
    </message>
    <message>
        <source>tarvo: the task store did not answer within %1 s; nothing was changed
</source>
        <translation>tarvo: el almacén de tareas no respondió en %1 s; no se cambió nada
</translation>
    </message>
</context>
<context>
    <name>CommandHandOver</name>
    <message>
        <source>tarvo: the running application did not answer (%1); check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo: la aplicación en ejecución no respondió (%1); compruebe con &apos;tarvo list&apos; si se hizo el cambio
</translation>
    </message>
    <message>
        <source>its answer could not be read</source>
        <translation>no se pudo leer su respuesta</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>el bus de sesión desapareció</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sin respuesta a tiempo</translation>
    </message>
</context>
<context>
    <name>CommandInput</name>
    <message>
        <source>the title holds a control character (%1)</source>
        <translation>el título contiene un carácter de control (%1)</translation>
    </message>
    <message>
        <source>the notes hold a control character (%1)</source>
        <translation>las notas contienen un carácter de control (%1)</translation>
    </message>
    <message>
        <source>the list name holds a control character (%1)</source>
        <translation>el nombre de la lista contiene un carácter de control (%1)</translation>
    </message>
    <message>
        <source>the task id is empty</source>
        <translation>el identificador de la tarea está vacío</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2027-01-05, 2027-01-05T09:00 or 2027-01-05T09:00+01:00</source>
        <translation>&apos;%1&apos; no es una fecha como 2027-01-05, 2027-01-05T09:00 o 2027-01-05T09:00+01:00</translation>
    </message>
    <message>
        <source>the title is %1 characters long; a title may have at most %2</source>
        <translation>el título tiene %1 caracteres; un título puede tener como máximo %2</translation>
    </message>
    <message>
        <source>the notes are %1 characters long; notes may have at most %2</source>
        <translation>las notas tienen %1 caracteres; las notas pueden tener como máximo %2</translation>
    </message>
    <message>
        <source>the list name is %1 characters long; a list name may have at most %2</source>
        <translation>el nombre de la lista tiene %1 caracteres; puede tener como máximo %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the priority must be 0, 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>la prioridad debe ser 0, 1, 2 o 3, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>several lists are named &apos;%1&apos;; give the exact name</source>
        <translation>hay varias listas llamadas &apos;%1&apos;; indique el nombre exacto</translation>
    </message>
    <message>
        <source>no list named &apos;%1&apos; (see &apos;tarvo lists&apos;)</source>
        <translation>no hay ninguna lista llamada &apos;%1&apos; (vea &apos;tarvo lists&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date; give one such as 2027-01-05T09:00, &quot;tomorrow 5pm&quot; or &quot;next friday&quot;</source>
        <translation>&apos;%1&apos; no es una fecha; indique una como 2027-01-05T09:00, &quot;tomorrow 5pm&quot; o &quot;next friday&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far away for a due date</source>
        <translation>&apos;%1&apos; queda demasiado lejos para una fecha de vencimiento</translation>
    </message>
    <message>
        <source>no completed task matches &apos;%1&apos;</source>
        <translation>ninguna tarea completada coincide con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--due takes today, overdue or week, not &apos;%1&apos;</source>
        <translation>--due admite today, overdue o week, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tarvo: warning: the change is saved in the tasks folder, but Tarvo&apos;s database could not be updated (%1); it catches up at the next refresh
</source>
        <translation>tarvo: aviso: el cambio está guardado en la carpeta de tareas, pero no se pudo actualizar la base de datos de Tarvo (%1); se pondrá al día en la próxima actualización
</translation>
    </message>
    <message>
        <source>Deleted %1
</source>
        <translation>Se eliminó %1
</translation>
    </message>
    <message>
        <source>Moved %1 to %2
</source>
        <translation>Se movió %1 a %2
</translation>
    </message>
    <message>
        <source>Completed %1%2</source>
        <extracomment>%1 is the task&apos;s title in quotes, %2 what follows (when it repeats)</extracomment>
        <translation>Se completó %1%2</translation>
    </message>
    <message>
        <source>Marked open %1%2</source>
        <translation>Se marcó como abierta %1%2</translation>
    </message>
    <message>
        <source>Changed %1%2</source>
        <translation>Se cambió %1%2</translation>
    </message>
    <message>
        <source>; next due %1</source>
        <translation>; próximo vencimiento %1</translation>
    </message>
    <message>
        <source>; it repeats</source>
        <translation>; se repite</translation>
    </message>
    <message>
        <source>give either --due or --no-due</source>
        <translation>indique --due o --no-due, no ambos</translation>
    </message>
    <message>
        <source>give either --flag or --no-flag</source>
        <translation>indique --flag o --no-flag, no ambos</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>el título está vacío</translation>
    </message>
    <message>
        <source>nothing to change; see &apos;tarvo help edit&apos;</source>
        <translation>no hay nada que cambiar; vea &apos;tarvo help edit&apos;</translation>
    </message>
    <message>
        <source>the list name is empty</source>
        <translation>el nombre de la lista está vacío</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour such as #1E88E5</source>
        <translation>&apos;%1&apos; no es un color como #1E88E5</translation>
    </message>
    <message>
        <source>there is already a list named &apos;%1&apos;</source>
        <translation>ya hay una lista llamada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the list could not be made</source>
        <translation>no se pudo crear la lista</translation>
    </message>
    <message>
        <source>Added the list %1
</source>
        <translation>Se añadió la lista %1
</translation>
    </message>
    <message>
        <source>Renamed the list %1 to %2
</source>
        <translation>Se cambió el nombre de la lista %1 a %2
</translation>
    </message>
    <message>
        <source>deleting the list %1 deletes its tasks too; add --yes to go ahead</source>
        <translation>eliminar la lista %1 elimina también sus tareas; añada --yes para continuar</translation>
    </message>
    <message>
        <source>Deleted the list %1
</source>
        <translation>Se eliminó la lista %1
</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>no hay ninguna lista a la que añadir la tarea</translation>
    </message>
    <message>
        <source>Try &apos;tarvo help %1&apos;.</source>
        <translation>Pruebe &apos;tarvo help %1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Pruebe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>Delete the list &quot;%1&quot; and all its tasks? [y/N] </source>
        <translation>¿Eliminar la lista «%1» y todas sus tareas? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was deleted.
</source>
        <translation>No se eliminó nada.
</translation>
    </message>
    <message>
        <source>the reminders folder %1 cannot be read and written</source>
        <translation>no se puede leer ni escribir la carpeta de recordatorios %1</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>se denegó el acceso</translation>
    </message>
    <message>
        <source>could not create the reminders folder: %1</source>
        <translation>no se pudo crear la carpeta de recordatorios: %1</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder %1
</source>
        <translation>tarvo: se creó la carpeta de recordatorios %1
</translation>
    </message>
    <message>
        <source>tarvo: no help on &apos;%1&apos;; &apos;tarvo --help&apos; lists the commands
</source>
        <translation>tarvo: no hay ayuda sobre &apos;%1&apos;; &apos;tarvo --help&apos; enumera las órdenes
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process has been using the task database for %1 seconds; try again when it has finished
</source>
        <translation>tarvo: otro proceso de Tarvo lleva %1 segundos usando la base de datos de tareas; inténtelo de nuevo cuando termine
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
        <translation>Uso: tarvo [--folder PATH | --store local|eds] [ORDEN [ARGUMENTOS]]

Sin una orden, inicia la aplicación de la bandeja del sistema (o trae al frente
la que ya está en ejecución).

Órdenes, sobre las mismas tareas que la aplicación (que las ejecuta si está en
marcha):
%1  tarvo add-selection [--from primary|clipboard|stdin]
    crea una tarea con el texto seleccionado: la primera línea es el título, las
    demás las notas
%2%3%4  tarvo --toggle-panel | --toggle-quick-entry
    abre o cierra el panel o la entrada rápida de la aplicación en ejecución
    (asígnelas a teclas en la configuración de teclado del escritorio)
  tarvo help [ORDEN] | --help | --version

TASK es el número o el identificador de una tarea tal como los muestra
&apos;tarvo list&apos;, un comienzo inequívoco de su identificador, o su título o un
comienzo inequívoco de este.
WHEN es una fecha como 2027-01-05, 2027-01-05T09:00 (hora local) o
2027-01-05T09:00+01:00, o palabras como &quot;tomorrow 5pm&quot;, &quot;next friday&quot; o
&quot;in 3 days&quot; (también en español: &quot;mañana&quot;, &quot;viernes&quot;, &quot;en 3 días&quot;).
Prioridades: 0 ninguna, 1 baja, 2 media, 3 alta.

--folder PATH usa la carpeta de tareas PATH (una carpeta de carpetas de listas
con archivos .ics, como las mantienen todoman y vdirsyncer) en esta ejecución;
si no, la elige el ajuste ReminderFolder.
--store local|eds, antes o después de una orden, trabaja en esta ejecución con
las tareas de este equipo o con el almacén de tareas del escritorio (Evolution
Data Server); si no, lo elige el ajuste EventStoreBackend (local por omisión).

Estado de salida: 0 si todo fue bien, 1 si la orden falló, 2 si hubo un error
de uso, 3 si la aplicación en ejecución se detuvo antes de responder.
</translation>
    </message>
    <message>
        <source>--repeat &apos;%1&apos;: %2</source>
        <translation>--repeat &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>give either --repeat or --no-repeat</source>
        <translation>indique --repeat o --no-repeat, no ambos</translation>
    </message>
    <message>
        <source>a repeating task needs a due date to count from; add --due</source>
        <translation>una tarea que se repite necesita una fecha de vencimiento desde la que contar; añada --due</translation>
    </message>
    <message>
        <source>tarvo: the task was added, but its due date or repeat could not be saved: %1
</source>
        <translation>tarvo: se añadió la tarea, pero no se pudo guardar su vencimiento o su repetición: %1
</translation>
    </message>
    <message>
        <source>--repeat takes words such as &quot;every monday&quot; or a rule such as FREQ=WEEKLY;BYDAY=MO, not &apos;%1&apos;</source>
        <translation>--repeat admite palabras como &quot;cada lunes&quot; o una regla como FREQ=WEEKLY;BYDAY=MO, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no task matches &apos;%1&apos;</source>
        <translation>ninguna tarea coincide con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is already completed
</source>
        <translation>%1 ya está completada
</translation>
    </message>
    <message>
        <source>tarvo: %1 cannot be used while Tarvo runs on another store (%2); quit Tarvo first, or leave the option out
</source>
        <translation>tarvo: %1 no se puede usar mientras Tarvo trabaja con otro almacén (%2); cierre Tarvo primero u omita la opción
</translation>
    </message>
    <message>
        <source>the desktop&apos;s task store</source>
        <translation>el almacén de tareas del escritorio</translation>
    </message>
    <message>
        <source>give either --start or --no-start</source>
        <translation>indique --start o --no-start, no ambos</translation>
    </message>
    <message>
        <source>give either --parent or --no-parent</source>
        <translation>indique --parent o --no-parent, no ambos</translation>
    </message>
    <message>
        <source>the start is after the due date</source>
        <translation>el comienzo es posterior al vencimiento</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>Prints the lists in their order, with their number of open tasks.
</source>
        <translation>Muestra las listas en su orden, con su número de tareas abiertas.
</translation>
    </message>
    <message>
        <source>Marks an open task completed.
</source>
        <translation>Marca como completada una tarea abierta.
</translation>
    </message>
    <message>
        <source>Marks a completed task open again (see &apos;tarvo list --completed&apos;).
</source>
        <translation>Vuelve a marcar como abierta una tarea completada (vea &apos;tarvo list --completed&apos;).
</translation>
    </message>
    <message>
        <source>Moves an open task into another list.
</source>
        <translation>Mueve una tarea abierta a otra lista.
</translation>
    </message>
    <message>
        <source>Deletes an open task.
</source>
        <translation>Elimina una tarea abierta.
</translation>
    </message>
    <message>
        <source>Adds a list.
</source>
        <translation>Añade una lista.
</translation>
    </message>
    <message>
        <source>Renames a list.
</source>
        <translation>Cambia el nombre de una lista.
</translation>
    </message>
    <message>
        <source>Deletes a list with all its tasks. Asks first on a terminal; elsewhere
--yes is needed.
</source>
        <translation>Elimina una lista con todas sus tareas. En un terminal pregunta antes; en otros
casos hace falta --yes.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>opción desconocida &apos;%1&apos; para &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no arguments</source>
        <translation>&apos;%1&apos; no admite argumentos</translation>
    </message>
    <message>
        <source>Usage: %1

%2</source>
        <translation>Uso: %1

%2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; takes %n arguments: %2</source>
        <extracomment>%1 is the command, %2 its usage</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; admite %n argumento: %2</numerusform>
            <numerusform>&apos;%1&apos; admite %n argumentos: %2</numerusform>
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
        <translation>Muestra las tareas abiertas (las completadas con --completed), agrupadas por
lista y en el orden del panel, cada subtarea sangrada bajo su tarea. Cada línea
muestra la marca de completada, el número de la tarea (úselo donde se pida un
identificador), su prioridad (! baja, !! media, !!! alta), su vencimiento, una
bandera, el título con las etiquetas de la tarea (+home) y el comienzo de su
identificador.
  --list NAME     solo las tareas de esa lista
  --due WHEN      today (vence hoy o antes), overdue (vencida) o week (los
                  próximos 7 días)
  --flagged       solo las tareas marcadas
  --search TEXT   solo las tareas cuyo título o notas contienen TEXT
  --tag TAG       solo las tareas con esa etiqueta (sin distinguir mayúsculas)
  --notes         las notas de cada tarea en las líneas de debajo
  --json          una matriz de objetos con number, id, list, title, notes (con
                  sus saltos de línea), due (&quot;YYYY-MM-DD&quot; para un día entero,
                  vea dueIsDate), start, priority (0-3), flagged, completed,
                  status (needs-action, in-process, completed, cancelled),
                  percent, repeats (la regla o null), parent (el identificador
                  de la tarea superior o null) y tags (una matriz)
  --color WHEN    colores en un terminal (auto, por omisión; NO_COLOR los
                  desactiva), always o never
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
        <translation>Añade una tarea (a la lista predeterminada si no se da --list) y muestra su
identificador.
  --repeat RULE   repite la tarea desde su vencimiento según una regla
                  iCalendar, como FREQ=WEEKLY;BYDAY=MO (cada lunes) o
                  FREQ=MONTHLY;BYMONTHDAY=1 (cada mes el día 1),
                  o palabras como &quot;cada lunes&quot; o &quot;every monday&quot;
  --start WHEN    desde cuándo se puede trabajar en ella (como lo admite --due;
                  no después del vencimiento)
  --tag TAG       una etiqueta (repítalo para más)
  --parent TASK   la convierte en subtarea de esa tarea, en su lista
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
        <translation>Cambia una tarea abierta; lo que no se indica queda como está. --notes &quot;&quot;
borra las notas. --repeat admite una regla como la que muestra &apos;tarvo help add&apos;;
--no-repeat hace que la tarea deje de repetirse. --tag añade una etiqueta y
--no-tag quita una (sin distinguir mayúsculas; ambos se pueden repetir);
--no-start quita el comienzo; --no-parent convierte una subtarea en una tarea
propia.
</translation>
    </message>
    <message>
        <source>Prints the tags in use with their number of open tasks; a tag spelt
in several ways counts once, under its most common spelling.
</source>
        <translation>Muestra las etiquetas en uso con su número de tareas abiertas; una etiqueta
escrita de varias formas cuenta una vez, con su forma más común.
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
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
            <numerusform>%n tarea</numerusform>
            <numerusform>%n tareas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalSocketClient</name>
    <message>
        <source>no answer in time</source>
        <translation>no hubo respuesta a tiempo</translation>
    </message>
    <message>
        <source>the socket&apos;s path is too long</source>
        <translation>la ruta del socket es demasiado larga</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>se cerró la conexión</translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>&quot;%1&quot; was changed by another program after Tarvo read it, so your change was not saved. The task now shows as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>Otro programa cambió «%1» después de que Tarvo la leyera, así que su cambio no se guardó. La tarea se muestra ahora como la dejó el otro programa; vuelva a hacer el cambio si aún lo quiere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program, so your change was not saved.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>Otro programa eliminó «%1», así que su cambio no se guardó.</translation>
    </message>
</context>
<context>
    <name>PanelUndo</name>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has tasks now, so making it is not undone.</source>
        <comment>Error when undoing New List; %1 is the list&apos;s title</comment>
        <translation>«%1» ya tiene tareas, así que su creación no se deshace.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>«%1» ha vuelto, pero no se pudo restaurar %n de sus tareas: %2</numerusform>
            <numerusform>«%1» ha vuelto, pero no se pudieron restaurar %n de sus tareas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <comment>Undo error</comment>
        <translation>La lista ya no existe.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can work with the tasks on this computer for now; the desktop&apos;s tasks stay where they are, and Tarvo tries them again on its next start.</source>
        <comment>Alert text when Evolution Data Server is not reachable</comment>
        <translation>Por ahora puede trabajar con las tareas de este equipo; las tareas del escritorio siguen donde están y Tarvo volverá a intentarlo la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Use Tasks on This Computer</source>
        <comment>Alert action button</comment>
        <translation>Usar las tareas de este equipo</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert action button</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tarvo Help</source>
        <translation>Ayuda de Tarvo</translation>
    </message>
</context>
<context>
    <name>QuickCommands</name>
    <message>
        <source>&apos;%1&apos; is not an ISO-8601 time such as 2027-03-10T09:00</source>
        <translation>&apos;%1&apos; no es una hora ISO-8601 como 2027-03-10T09:00</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;parse&apos;</source>
        <translation>opción desconocida &apos;%1&apos; para &apos;parse&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the line to read</source>
        <translation>&apos;%1&apos; necesita la línea que leer</translation>
    </message>
    <message>
        <source>the line has no title once its date, list and flag are read</source>
        <translation>a la línea no le queda título después de leer su fecha, su lista y su bandera</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>no hay ninguna lista a la que añadir la tarea</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; in %2</source>
        <extracomment>%1 is the task&apos;s title, %2 its list</extracomment>
        <translation>Se creó «%1» en %2</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, vence %1</translation>
    </message>
    <message>
        <source>, flagged</source>
        <translation>, marcada</translation>
    </message>
    <message>
        <source> (%1 names no list)</source>
        <translation> (%1 no es el nombre de ninguna lista)</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Pruebe &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>tarvo: there is no store to add the task to
</source>
        <translation>tarvo: no hay ningún almacén al que añadir la tarea
</translation>
    </message>
    <message>
        <source>tarvo: the reminders folder cannot be read and written
</source>
        <translation>tarvo: no se puede leer ni escribir la carpeta de recordatorios
</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>se denegó el acceso</translation>
    </message>
    <message>
        <source>tarvo: could not create the reminders folder: %1
</source>
        <translation>tarvo: no se pudo crear la carpeta de recordatorios: %1
</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder
</source>
        <translation>tarvo: se creó la carpeta de recordatorios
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
        <translation>  tarvo quick LINE...              añade una tarea a partir de una línea
                                   escrita, como la entrada rápida: &quot;Comprar
                                   leche mañana #compras !!&quot; (una fecha, una
                                   lista como #nombre o {Un nombre}, un !! final
                                   la marca)
  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
                                   muestra cómo se lee una línea y no crea nada;
                                   --list (repetible) compara con esos títulos
                                   en vez de con las listas; --json muestra un
                                   objeto con string, title, parsedList,
                                   listTitleRange, list, flagged, due, repeat
                                   (una RRULE o null), parsedDateString
</translation>
    </message>
    <message>
        <source>the line is %1 characters long; a title may have at most %2</source>
        <translation>la línea tiene %1 caracteres; un título puede tener como máximo %2</translation>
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
        <translation>ddd d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ReminderText</name>
    <message>
        <source>due now</source>
        <comment>Reminder notification: the task is due this minute</comment>
        <translation>vence ahora</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>Reminder notification: a task due today, without a time</comment>
        <translation>vence hoy</translation>
    </message>
    <message>
        <source>was due at %1</source>
        <comment>Reminder notification: earlier today; %1 is a time</comment>
        <translation>vencía a las %1</translation>
    </message>
    <message>
        <source>due at %1</source>
        <comment>Reminder notification: later today; %1 is a time</comment>
        <translation>vence a las %1</translation>
    </message>
    <message>
        <source>due yesterday at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>venció ayer a las %1</translation>
    </message>
    <message>
        <source>due yesterday</source>
        <comment>Reminder notification: a task due yesterday</comment>
        <translation>venció ayer</translation>
    </message>
    <message>
        <source>due tomorrow at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>vence mañana a las %1</translation>
    </message>
    <message>
        <source>due tomorrow</source>
        <comment>Reminder notification: a task due tomorrow</comment>
        <translation>vence mañana</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>Date format of a day in a reminder (Qt&apos;s QDate::toString letters)</comment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>was due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>venció el %1</translation>
    </message>
    <message>
        <source>due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>vence el %1</translation>
    </message>
</context>
<context>
    <name>ServiceProvider</name>
    <message>
        <source>There is no list to add the task to.</source>
        <comment>Error when a task from selected text finds no list</comment>
        <translation>No hay ninguna lista a la que añadir la tarea.</translation>
    </message>
    <message>
        <source>Task Created</source>
        <comment>User notification title</comment>
        <translation>Tarea creada</translation>
    </message>
    <message>
        <source>“%1” added to %2</source>
        <comment>User notification body text; %1 is the task&apos;s title, %2 its list</comment>
        <translation>«%1» añadida a %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the request did not arrive within %1 seconds</source>
        <translation>la solicitud no llegó en %1 segundos</translation>
    </message>
    <message>
        <source>the request is larger than %1 MiB; nothing was done</source>
        <translation>la solicitud ocupa más de %1 MiB; no se hizo nada</translation>
    </message>
    <message>
        <source>tarvo: the running application takes no requests
</source>
        <translation>tarvo: la aplicación en ejecución no acepta solicitudes
</translation>
    </message>
    <message>
        <source>the application is busy with %1 other requests; try again</source>
        <translation>la aplicación está ocupada con otras %1 solicitudes; inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>StoreChoice</name>
    <message>
        <source>--store takes &quot;local&quot; (the tasks on this computer) or &quot;eds&quot; (the desktop&apos;s task store, Evolution Data Server)</source>
        <translation>--store admite &quot;local&quot; (las tareas de este equipo) o &quot;eds&quot; (el almacén de tareas del escritorio, Evolution Data Server)</translation>
    </message>
    <message>
        <source>--folder needs the path of a task folder</source>
        <translation>--folder necesita la ruta de una carpeta de tareas</translation>
    </message>
    <message>
        <source>--folder: &quot;%1&quot; is not a folder</source>
        <translation>--folder: &quot;%1&quot; no es una carpeta</translation>
    </message>
    <message>
        <source>%1. Run with --store local for the tasks on this computer.</source>
        <translation>%1. Ejecútelo con --store local para usar las tareas de este equipo.</translation>
    </message>
</context>
<context>
    <name>TaskDetailsOptions</name>
    <message>
        <source>a tag has no comma: give &apos;%1&apos; as several --tag options</source>
        <translation>una etiqueta no lleva comas: indique &apos;%1&apos; con varias opciones --tag</translation>
    </message>
    <message>
        <source>give &apos;%1&apos; either to --tag or --no-tag</source>
        <translation>indique &apos;%1&apos; en --tag o en --no-tag, no en ambos</translation>
    </message>
    <message>
        <source>no open task matches &apos;%1&apos;</source>
        <translation>ninguna tarea abierta coincide con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a subtask is in the list of its parent; leave out --list or give the parent&apos;s list</source>
        <translation>una subtarea está en la lista de su tarea; omita --list o indique la lista de esa tarea</translation>
    </message>
    <message>
        <source>a task cannot be a subtask of itself or of its subtasks</source>
        <translation>una tarea no puede ser subtarea de sí misma ni de sus subtareas</translation>
    </message>
</context>
<context>
    <name>TaskDueDate</name>
    <message>
        <source>Today</source>
        <comment>Due date</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>Due date</comment>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>Date format of a due date (Qt&apos;s QDate::toString letters)</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Due in some days</comment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <comment>Due date passed less than a day ago</comment>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <comment>Due date passed some days ago</comment>
        <translation>vencida hace %1</translation>
    </message>
</context>
<context>
    <name>TaskDueLabels</name>
    <message>
        <source>Cancelled</source>
        <comment>Label of a cancelled task</comment>
        <translation>Cancelada</translation>
    </message>
</context>
<context>
    <name>TaskListAccessibility</name>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Vence %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marcada</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Prioridad: %1</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marcar como no completada</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Unflag</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Repeats: %1</source>
        <extracomment>%1 says how the task repeats, such as &quot;Every 2 weeks on Friday&quot;</extracomment>
        <translation>Se repite: %1</translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message>
        <source>New Task</source>
        <comment>Default task title</comment>
        <translation>Tarea nueva</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Default list title</comment>
        <translation>Lista nueva</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Complete swipe action title</comment>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <comment>Mark Incomplete swipe action title</comment>
        <translation>Marcar como no completada</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove swipe action title</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>Action: to flag something</comment>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Unflag</source>
        <comment>Action: to unflag something</comment>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Another program changed this task after Tarvo read it, so your change was not saved. Tarvo now shows the task as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save</comment>
        <translation>Otro programa cambió esta tarea después de que Tarvo la leyera, así que su cambio no se guardó. Tarvo muestra ahora la tarea como la dejó el otro programa; vuelva a hacer el cambio si aún lo quiere.</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Undo step</comment>
        <translation>Tarea nueva</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Undo step</comment>
        <translation>Lista nueva</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <comment>Undo step</comment>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Task deleted</source>
        <comment>Message after deleting a task</comment>
        <translation>Tarea eliminada</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <comment>Alert title</comment>
        <translation>¿Seguro que quiere eliminar «%1»?</translation>
    </message>
    <message>
        <source>This action will delete all tasks in the list.</source>
        <comment>Alert text</comment>
        <translation>Se eliminarán todas las tareas de la lista.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Alert action button</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert action button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete List</source>
        <comment>Undo step</comment>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>List deleted</source>
        <comment>Message after deleting a list</comment>
        <translation>Lista eliminada</translation>
    </message>
    <message>
        <source>Are you sure you want to purge all completed tasks?</source>
        <comment>Alert title</comment>
        <translation>¿Seguro que quiere purgar todas las tareas completadas?</translation>
    </message>
    <message>
        <source>This action will delete all completed tasks and cannot be undone!</source>
        <comment>Alert text</comment>
        <translation>Se eliminarán todas las tareas completadas y no se podrá deshacer.</translation>
    </message>
    <message>
        <source>Purge Completed</source>
        <comment>Alert action button</comment>
        <translation>Purgar completadas</translation>
    </message>
    <message>
        <source>Complete Task</source>
        <comment>Undo step</comment>
        <translation>Completar tarea</translation>
    </message>
    <message>
        <source>Mark Task Incomplete</source>
        <comment>Undo step</comment>
        <translation>Marcar tarea como no completada</translation>
    </message>
    <message>
        <source>Task completed — next %1</source>
        <comment>Message after completing one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>Tarea completada: la próxima, %1</translation>
    </message>
    <message>
        <source>Task completed</source>
        <comment>Message after completing a task</comment>
        <translation>Tarea completada</translation>
    </message>
    <message>
        <source>Flag Task</source>
        <comment>Undo step</comment>
        <translation>Marcar tarea</translation>
    </message>
    <message>
        <source>Unflag Task</source>
        <comment>Undo step</comment>
        <translation>Desmarcar tarea</translation>
    </message>
    <message>
        <source>Change Priority</source>
        <comment>Undo step</comment>
        <translation>Cambiar prioridad</translation>
    </message>
    <message>
        <source>Rename Task</source>
        <comment>Undo step</comment>
        <translation>Renombrar tarea</translation>
    </message>
    <message>
        <source>Rename List</source>
        <comment>Undo step</comment>
        <translation>Renombrar lista</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <comment>Undo step</comment>
        <translation>Cambiar vencimiento</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <comment>Undo step</comment>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>Change Notes</source>
        <comment>Undo step</comment>
        <translation>Cambiar notas</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <comment>Undo step</comment>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Undo step</comment>
        <translation>Ocultar lista</translation>
    </message>
    <message>
        <source>Show List</source>
        <comment>Undo step</comment>
        <translation>Mostrar lista</translation>
    </message>
    <message>
        <source>This is the series&apos; last occurrence</source>
        <comment>Message when skipping is not possible</comment>
        <translation>Es la última repetición de la serie</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <comment>Undo step</comment>
        <translation>Omitir repetición</translation>
    </message>
    <message>
        <source>Skipped — next %1</source>
        <comment>Message after skipping one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>Omitida: la próxima, %1</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Undo step</comment>
        <translation>Completar serie</translation>
    </message>
    <message>
        <source>Series completed</source>
        <comment>Message after completing a repeating task as a whole</comment>
        <translation>Serie completada</translation>
    </message>
    <message>
        <source>Change Repeat</source>
        <comment>Undo step</comment>
        <translation>Cambiar repetición</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Undo step</comment>
        <translation>Nueva subtarea</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <comment>Undo step</comment>
        <translation>Duplicar tarea</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>Mover tarea</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <comment>Copied task text</comment>
        <translation>Vence: %1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <comment>Copied task text</comment>
        <translation>Empieza: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>Copied task text</comment>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <source>A task cannot become a subtask of its own subtask.</source>
        <comment>Error when dragging a task onto its subtask</comment>
        <translation>Una tarea no puede ser subtarea de su propia subtarea.</translation>
    </message>
    <message>
        <source>Make Subtask</source>
        <comment>Undo step</comment>
        <translation>Convertir en subtarea</translation>
    </message>
    <message>
        <source>Make Task of Its Own</source>
        <comment>Undo step</comment>
        <translation>Convertir en tarea propia</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) deleted</source>
        <comment>Message after deleting a task with its subtasks</comment>
        <translation>
            <numerusform>%n tarea eliminada</numerusform>
            <numerusform>%n tareas eliminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) completed</source>
        <comment>Message after completing a task with its subtasks</comment>
        <translation>
            <numerusform>%n tarea completada</numerusform>
            <numerusform>%n tareas completadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complete %n subtask(s) too?</source>
        <comment>Alert title</comment>
        <translation>
            <numerusform>¿Completar también %n subtarea?</numerusform>
            <numerusform>¿Completar también %n subtareas?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has open subtasks.</source>
        <comment>Alert text; %1 is the task&apos;s title</comment>
        <translation>«%1» tiene subtareas abiertas.</translation>
    </message>
    <message>
        <source>Complete All</source>
        <comment>Alert action button</comment>
        <translation>Completar todas</translation>
    </message>
    <message>
        <source>Change Tags</source>
        <comment>Undo step</comment>
        <translation>Cambiar etiquetas</translation>
    </message>
    <message>
        <source>Change Start</source>
        <comment>Undo step</comment>
        <translation>Cambiar comienzo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Message when a command would change a read-only list; %1 is the list&apos;s title</comment>
        <translation>«%1» es de solo lectura: aquí no se pueden añadir, cambiar ni eliminar sus tareas.</translation>
    </message>
</context>
<context>
    <name>TaskListDragAndDrop</name>
    <message>
        <source>Move List</source>
        <comment>Undo step</comment>
        <translation>Mover lista</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>Mover tarea</translation>
    </message>
</context>
<context>
    <name>TaskPrinter</name>
    <message>
        <source>today</source>
        <comment>Due date</comment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>Due date</comment>
        <translation>mañana</translation>
    </message>
    <message>
        <source>yesterday</source>
        <comment>Due date</comment>
        <translation>ayer</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not &apos;%1&apos;</source>
        <translation>--color admite auto, always o never, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>(other list)</source>
        <translation>(otra lista)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <comment>Status of a task</comment>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>in progress</source>
        <comment>Status of a task</comment>
        <translation>en curso</translation>
    </message>
</context>
<context>
    <name>TaskReference</name>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</source>
        <extracomment>%1 is what was typed, %2 the matching tasks, one per line</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; coincide con %n tarea; no se cambió nada. Indique su número o más de su identificador o su título:%2</numerusform>
            <numerusform>&apos;%1&apos; coincide con %n tareas; no se cambió nada. Indique su número o más de su identificador o su título:%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRowPainter</name>
    <message>
        <source>In progress</source>
        <comment>Label of a task being worked on</comment>
        <translation>En curso</translation>
    </message>
    <message>
        <source>%1 · %2 %</source>
        <extracomment>%1 says the task is in progress, %2 how much of it is done, in percent</extracomment>
        <translation>%1 · %2 %</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <comment>Start of a task that cannot be worked on yet; %1 is the date</comment>
        <translation>Empieza %1</translation>
    </message>
</context>
<context>
    <name>ToggleSwitches</name>
    <message>
        <source>tarvo: Tarvo is not running; start it first (it lives in the tray)
</source>
        <translation>tarvo: Tarvo no está en ejecución; inícielo primero (vive en la bandeja del sistema)
</translation>
    </message>
    <message>
        <source>tarvo: the running application did not answer: %1
</source>
        <translation>tarvo: la aplicación en ejecución no respondió: %1
</translation>
    </message>
</context>
<context>
    <name>TrayMain</name>
    <message>
        <source>tarvo: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or see &apos;tarvo --help&apos; for its command line
</source>
        <translation>tarvo: no se encontró ninguna pantalla gráfica (no están definidas ni DISPLAY ni WAYLAND_DISPLAY); inícielo desde una sesión de escritorio o vea &apos;tarvo --help&apos; para su línea de órdenes
</translation>
    </message>
</context>
<context>
    <name>helvane::HelvaneViewController</name>
    <message>
        <source>Search the manual</source>
        <comment>Help search field</comment>
        <translation>Buscar en el manual</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Help search field</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Previous Match (Shift+Return)</source>
        <comment>Help search button</comment>
        <translation>Coincidencia anterior (Mayús+Intro)</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <comment>Help search button</comment>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next Match (Return)</source>
        <comment>Help search button</comment>
        <translation>Coincidencia siguiente (Intro)</translation>
    </message>
    <message>
        <source>Next Match</source>
        <comment>Help search button</comment>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Help search</comment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Help search: the match shown of all matches</comment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>tarvo::app</name>
    <message>
        <source>first</source>
        <comment>Repeat: the first Monday of the month</comment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Repeat: the second Monday of the month</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>Repeat: the third Monday of the month</comment>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>Repeat: the fourth Monday of the month</comment>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>Repeat: the fifth Monday of the month</comment>
        <translation>quinto</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Repeat: the last Monday of the month</comment>
        <translation>último</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Repeat: between weekdays in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Repeat: &quot;the second Tuesday&quot;; %1 is the ordinal word, %2 the weekday</extracomment>
        <translation>el %1 %2</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Cada %n hora</numerusform>
            <numerusform>Cada %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Cada %n minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Cada segundo</translation>
    </message>
    <message numerus="yes">
        <source>Every %n seconds</source>
        <translation>
            <numerusform>Cada %n segundo</numerusform>
            <numerusform>Cada %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Cada día laborable</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Cada %n día</numerusform>
            <numerusform>Cada %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Every day on %1</source>
        <extracomment>Repeat: %1 lists weekdays</extracomment>
        <translation>Cada día, el %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days on %1</source>
        <translation>
            <numerusform>Cada %n día, el %1</numerusform>
            <numerusform>Cada %n días, el %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Cada %n semana</numerusform>
            <numerusform>Cada %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <extracomment>Repeat: &quot;Every 2 weeks on Friday&quot;; %1 lists weekdays</extracomment>
        <translation>Cada semana, el %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks on %1</source>
        <translation>
            <numerusform>Cada %n semana, el %1</numerusform>
            <numerusform>Cada %n semanas, el %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Cada mes, el último día</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on the last day</source>
        <translation>
            <numerusform>Cada %n mes, el último día</numerusform>
            <numerusform>Cada %n meses, el último día</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on day %1</source>
        <extracomment>Repeat: &quot;Every month on day 1, 15&quot;</extracomment>
        <translation>Cada mes, el día %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on day %1</source>
        <translation>
            <numerusform>Cada %n mes, el día %1</numerusform>
            <numerusform>Cada %n meses, el día %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <extracomment>Repeat: &quot;Every month on the second Tuesday&quot;</extracomment>
        <translation>Cada mes, %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on %1</source>
        <translation>
            <numerusform>Cada %n mes, %1</numerusform>
            <numerusform>Cada %n meses, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Cada %n mes</numerusform>
            <numerusform>Cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Cada %n año</numerusform>
            <numerusform>Cada %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <extracomment>Repeat: &quot;Every year on 5 January&quot;; %1 is the day and month</extracomment>
        <translation>Cada año, el %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years on %1</source>
        <translation>
            <numerusform>Cada %n año, el %1</numerusform>
            <numerusform>Cada %n años, el %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, once</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, 5 times&quot;</extracomment>
        <translation>, una vez</translation>
    </message>
    <message numerus="yes">
        <source>, %n times</source>
        <translation>
            <numerusform>, %n vez</numerusform>
            <numerusform>, %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>, until %1</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, until 5 Jan 2027&quot;</extracomment>
        <translation>, hasta el %1</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>Repeat: a rule the words cannot say; %1 is the rule itself (FREQ=...)</extracomment>
        <translation>Personalizada: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat choice</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Repeat choice</comment>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>Repeat choice</comment>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Weekly on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>Cada semana, el %1</translation>
    </message>
    <message>
        <source>Every 2 weeks on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>Cada 2 semanas, el %1</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <comment>Repeat choice</comment>
        <translation>Cada mes, el último día</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <extracomment>Repeat choice; %1 is the day of the month</extracomment>
        <translation>Cada mes, el día %1</translation>
    </message>
    <message>
        <source>Monthly on the %1 %2</source>
        <extracomment>Repeat choice; %1 is an ordinal word (second), %2 a weekday</extracomment>
        <translation>Cada mes, el %1 %2</translation>
    </message>
    <message>
        <source>Yearly on %1</source>
        <extracomment>Repeat choice; %1 is a day and month</extracomment>
        <translation>Cada año, el %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::AppDelegate</name>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <comment>Quit without saves error question message</comment>
        <translation>No se pudieron guardar los cambios al salir. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <comment>Quit without saves error question info</comment>
        <translation>Si sale ahora, perderá los cambios hechos desde la última vez que se guardó correctamente</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <comment>Quit anyway button title</comment>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel button title</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tarvo cannot open its database.</source>
        <comment>Store load error title</comment>
        <translation>Tarvo no puede abrir su base de datos.</translation>
    </message>
    <message>
        <source>Rate Tarvo</source>
        <comment>Rating invitation button</comment>
        <translation>Valorar Tarvo</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Rating invitation dismiss button</comment>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Enjoying Tarvo? A rating or a few words on the project&apos;s page help others find it.</source>
        <comment>Rating invitation text</comment>
        <translation>¿Le gusta Tarvo? Una valoración o unas palabras en la página del proyecto ayudan a que otros lo encuentren.</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <comment>Sync conflict title</comment>
        <translation>Cambiada aquí y en el servidor</translation>
    </message>
    <message>
        <source>The server&apos;s version is kept, and yours as a task of its own: %1</source>
        <comment>Sync conflict text; %1 is the list of the copies&apos; titles</comment>
        <translation>Se conserva la versión del servidor, y la suya como una tarea aparte: %1</translation>
    </message>
    <message>
        <source>Tarvo could not sync %1</source>
        <comment>Sync failure title; %1 is the account</comment>
        <translation>Tarvo no pudo sincronizar %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ColorPaletteMenu</name>
    <message>
        <source>Red</source>
        <comment>Colour</comment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Colour</comment>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Colour</comment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Colour</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Colour</comment>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Colour</comment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Colour</comment>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>Colour</comment>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>Colour</comment>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Grey</source>
        <comment>Colour</comment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Colour menu item</comment>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>tarvo::app::CustomExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date control</comment>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Placeholder of an empty due time</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Due time</source>
        <comment>Accessible name of the due time</comment>
        <translation>Hora de vencimiento</translation>
    </message>
    <message>
        <source>Leave empty for the whole day</source>
        <comment>Accessible description of the due time</comment>
        <translation>Déjela vacía para todo el día</translation>
    </message>
    <message>
        <source>Remove the due date</source>
        <comment>Clear due date button tooltip</comment>
        <translation>Quitar la fecha de vencimiento</translation>
    </message>
    <message>
        <source>Remove due date</source>
        <comment>Accessible name of the clear button</comment>
        <translation>Quitar fecha de vencimiento</translation>
    </message>
    <message>
        <source>Type a time such as %1, or leave it empty</source>
        <comment>Due time error tooltip</comment>
        <translation>Escriba una hora como %1 o déjela vacía</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date text</comment>
        <translation>Fecha de vencimiento</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePickerPanel</name>
    <message>
        <source>Choose a due date</source>
        <comment>Accessible name of the date picker panel</comment>
        <translation>Elegir una fecha de vencimiento</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Accessible name of the date picker&apos;s month calendar</comment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <comment>Calendar button</comment>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>Calendar button</comment>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>Calendar button</comment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar button</comment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar field</comment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Calendar days</comment>
        <translation>Días</translation>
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
        <translation>Listas</translation>
    </message>
    <message>
        <source>View mode</source>
        <comment>Accessible name</comment>
        <translation>Modo de vista</translation>
    </message>
    <message>
        <source>Expanded</source>
        <comment>View mode</comment>
        <translation>Ampliada</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>View mode</comment>
        <translation>Compacta</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Button tooltip</comment>
        <translation>Tarea nueva</translation>
    </message>
    <message>
        <source>More</source>
        <comment>Main menu tooltip</comment>
        <translation>Más</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Search field placeholder</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No matching tasks</source>
        <comment>Search without result</comment>
        <translation>No hay tareas que coincidan</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>Colour panel title</comment>
        <translation>Colores</translation>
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
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <comment>Listing mode: all tasks</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Listing mode: top priority tasks</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Flagged</source>
        <comment>Listing mode: flagged tasks</comment>
        <translation>Marcadas</translation>
    </message>
    <message>
        <source>Due</source>
        <comment>Due mode menu title</comment>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Any Date</source>
        <comment>Due mode</comment>
        <translation>Cualquier día</translation>
    </message>
    <message>
        <source>Due Today</source>
        <comment>Due mode</comment>
        <translation>Vencen hoy</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <comment>Due mode</comment>
        <translation>Próximas</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>Sort menu title</comment>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Priority: High to Low</source>
        <comment>Sort mode</comment>
        <translation>Prioridad: de alta a baja</translation>
    </message>
    <message>
        <source>Priority: Low to High</source>
        <comment>Sort mode</comment>
        <translation>Prioridad: de baja a alta</translation>
    </message>
    <message>
        <source>Due Date: Latest First</source>
        <comment>Sort mode</comment>
        <translation>Vencimiento: las más tardías primero</translation>
    </message>
    <message>
        <source>Due Date: Earliest First</source>
        <comment>Sort mode</comment>
        <translation>Vencimiento: las más próximas primero</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Sort mode</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Created: Newest First</source>
        <comment>Sort mode</comment>
        <translation>Creación: las más recientes primero</translation>
    </message>
    <message>
        <source>Created: Oldest First</source>
        <comment>Sort mode</comment>
        <translation>Creación: las más antiguas primero</translation>
    </message>
    <message>
        <source>Overdue on Top</source>
        <comment>Sort option</comment>
        <translation>Vencidas arriba</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Menu item</comment>
        <translation>Tarea nueva</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Menu item</comment>
        <translation>Lista nueva</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>Menu item</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show Only Completed Tasks</source>
        <comment>Menu item</comment>
        <translation>Mostrar solo las tareas completadas</translation>
    </message>
    <message>
        <source>Purge Completed…</source>
        <comment>Menu item</comment>
        <translation>Purgar completadas…</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show Lists</source>
        <comment>Lists menu title</comment>
        <translation>Mostrar listas</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>Menu item</comment>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Set Due Date…</source>
        <comment>Menu item</comment>
        <translation>Fijar vencimiento…</translation>
    </message>
    <message>
        <source>Colour…</source>
        <comment>Menu item</comment>
        <translation>Color…</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Menu item</comment>
        <translation>Ocultar lista</translation>
    </message>
    <message>
        <source>Add a task with + or %1</source>
        <comment>Hint in an empty task list</comment>
        <translation>Añada una tarea con + o %1</translation>
    </message>
    <message>
        <source>or press %1 anywhere for quick entry</source>
        <comment>Hint in an empty task list</comment>
        <translation>o pulse %1 en cualquier lugar para la entrada rápida</translation>
    </message>
    <message>
        <source>No completed tasks</source>
        <comment>Hint in an empty list of completed tasks</comment>
        <translation>No hay tareas completadas</translation>
    </message>
    <message>
        <source>Search tasks</source>
        <comment>Accessible name of the search field</comment>
        <translation>Buscar tareas</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>Accessible name</comment>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Skip This Occurrence</source>
        <comment>Menu item of a repeating task</comment>
        <translation>Omitir esta repetición</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Menu item of a repeating task</comment>
        <translation>Completar serie</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Menu item</comment>
        <translation>Salir de Tarvo</translation>
    </message>
    <message>
        <source>Hide Tasks Not Started Yet</source>
        <comment>View option</comment>
        <translation>Ocultar tareas aún no empezadas</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Menu item</comment>
        <translation>Nueva subtarea</translation>
    </message>
    <message>
        <source>Move to</source>
        <comment>Menu item with the lists</comment>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Menu item</comment>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <comment>Menu item</comment>
        <translation>Copiar como texto</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>Menu item of a list</comment>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewPanel</name>
    <message>
        <source>Tarvo tasks</source>
        <comment>Title of the task panel</comment>
        <translation>Tareas de Tarvo</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PanelSizeGrip</name>
    <message>
        <source>Resize the panel</source>
        <comment>Accessible name of the panel&apos;s size grip</comment>
        <translation>Cambiar el tamaño del panel</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PortalShortcutBackend</name>
    <message>
        <source>Show or hide the Tarvo panel</source>
        <translation>Mostrar u ocultar el panel de Tarvo</translation>
    </message>
    <message>
        <source>Add a task with Tarvo</source>
        <translation>Añadir una tarea con Tarvo</translation>
    </message>
    <message>
        <source>the desktop did not open a shortcut session</source>
        <translation>el escritorio no abrió una sesión de atajos</translation>
    </message>
    <message>
        <source>the desktop&apos;s shortcut dialog was cancelled</source>
        <translation>se canceló el diálogo de atajos del escritorio</translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation>el escritorio lo rechazó</translation>
    </message>
    <message>
        <source>the desktop did not bind it</source>
        <translation>el escritorio no lo asignó</translation>
    </message>
    <message>
        <source>The shortcut %1 (%2) is not bound: %3.</source>
        <translation>El atajo %1 (%2) no está asignado: %3.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskPanel</name>
    <message>
        <source>Tarvo quick entry</source>
        <comment>Title of the quick entry panel</comment>
        <translation>Entrada rápida de Tarvo</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskViewController</name>
    <message>
        <source>New task: Buy milk tomorrow 5pm #groceries !!</source>
        <comment>Quick entry placeholder</comment>
        <translation>Tarea nueva: Comprar leche mañana #compras !!</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>There is no list to add the task to. Create a list first.</source>
        <comment>Quick entry error</comment>
        <translation>No hay ninguna lista a la que añadir la tarea. Cree una lista primero.</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>Accessible name of the quick entry field</comment>
        <translation>Tarea nueva</translation>
    </message>
    <message>
        <source>A title with a date, #list and !! to flag it; Return adds the task</source>
        <comment>Accessible description of the quick entry field</comment>
        <translation>Un título con una fecha, #lista y !! para marcarla; Intro añade la tarea</translation>
    </message>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the quick entry date</comment>
        <translation>Fecha de vencimiento</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ReminderScheduler</name>
    <message numerus="yes">
        <source>%n tasks are due</source>
        <comment>Reminder summary notification title</comment>
        <translation>
            <numerusform>Vence %n tarea</numerusform>
            <numerusform>Vencen %n tareas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>Reminder summary notification body; %1 is a list of task titles</comment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled task</source>
        <comment>Reminder notification without a title</comment>
        <translation>Tarea sin título</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Reminder notification body: the list, then when the task is due</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Reminder notification button</comment>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Snooze 10 minutes</source>
        <comment>Reminder notification button</comment>
        <translation>Posponer 10 minutos</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RemindersAccessViewController</name>
    <message>
        <source>Allow Access</source>
        <comment>Button title</comment>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Tarvo needs access to your reminders</source>
        <translation>Tarvo necesita acceso a sus recordatorios</translation>
    </message>
    <message>
        <source>Tarvo keeps your tasks as reminders in a folder of calendar files that other task tools, such as todoman, khal and vdirsyncer, can read and write too.</source>
        <translation>Tarvo guarda sus tareas como recordatorios en una carpeta de archivos de calendario que otras herramientas de tareas, como todoman, khal y vdirsyncer, también pueden leer y escribir.</translation>
    </message>
    <message>
        <source>Allow access to create that folder, or to use it if it is already there.</source>
        <translation>Permita el acceso para crear esa carpeta, o para usarla si ya existe.</translation>
    </message>
    <message>
        <source>The folder: %1</source>
        <translation>La carpeta: %1</translation>
    </message>
    <message>
        <source>Use Another Folder…</source>
        <comment>Button title</comment>
        <translation>Usar otra carpeta…</translation>
    </message>
    <message>
        <source>Tarvo cannot use the reminders folder. Make sure that you can read and write it, then start Tarvo again.</source>
        <translation>Tarvo no puede usar la carpeta de recordatorios. Asegúrese de que puede leerla y escribir en ella y vuelva a iniciar Tarvo.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <comment>Button title</comment>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Button title</comment>
        <translation>Salir de Tarvo</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Task Lists</source>
        <comment>Dialog title</comment>
        <translation>Elija la carpeta de sus listas de tareas</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RepeatDialog</name>
    <message>
        <source>Custom Repeat</source>
        <comment>Dialog title</comment>
        <translation>Repetición personalizada</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Accessible name of the repeat interval</comment>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>Accessible name of the repeat unit</comment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>days</source>
        <comment>Repeat unit</comment>
        <translation>días</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>Repeat unit</comment>
        <translation>semanas</translation>
    </message>
    <message>
        <source>months</source>
        <comment>Repeat unit</comment>
        <translation>meses</translation>
    </message>
    <message>
        <source>years</source>
        <comment>Repeat unit</comment>
        <translation>años</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat ends</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Repeat ends after a number of times</comment>
        <translation>Después de</translation>
    </message>
    <message>
        <source> times</source>
        <comment>Repeat ends after this many times</comment>
        <translation> veces</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>Accessible name of the repeat count</comment>
        <translation>Veces</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat ends on a date</comment>
        <translation>El</translation>
    </message>
    <message>
        <source>End date</source>
        <comment>Accessible name of the repeat&apos;s end date</comment>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Repeat: every 2 weeks</comment>
        <translation>Cada</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat: on these weekdays</comment>
        <translation>Los</translation>
    </message>
    <message>
        <source>Ends</source>
        <comment>Repeat: when the series ends</comment>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message>
        <source>Open Tarvo</source>
        <translation>Abrir Tarvo</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Entrada rápida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation>Tarvo no encontró una bandeja del sistema en este escritorio, así que se abre como ventana. Vuelva a iniciar Tarvo para recuperar esta ventana.</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n tarea abierta</numerusform>
            <numerusform>%n tareas abiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today or overdue</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n vence hoy o está vencida</numerusform>
            <numerusform>%n vencen hoy o están vencidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowDelegate</name>
    <message>
        <source>List name</source>
        <comment>Accessible name of a list&apos;s name field</comment>
        <translation>Nombre de la lista</translation>
    </message>
    <message>
        <source>Task is past due</source>
        <comment>Tooltip</comment>
        <extracomment>Tooltip</extracomment>
        <translation>La tarea está vencida</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Priority: %1. Click to change it.</source>
        <comment>Tooltip of a task&apos;s priority dots</comment>
        <translation>Prioridad: %1. Haga clic para cambiarla.</translation>
    </message>
    <message>
        <source>Read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Tooltip of a read-only list&apos;s header</comment>
        <translation>Solo lectura: aquí no se pueden añadir, cambiar ni eliminar sus tareas.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowEditor</name>
    <message>
        <source>Title</source>
        <comment>Accessible name of a task&apos;s title field</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Placeholder of an empty task title</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Accessible name of a task&apos;s notes field</comment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Placeholder of empty task notes</comment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Add Due Date</source>
        <comment>Button that gives a task a due date</comment>
        <translation>Añadir vencimiento</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Accessible name of a task&apos;s repeat control</comment>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Repeat control of a task that does not repeat</comment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <comment>Tooltip</comment>
        <translation>No se repite</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Repeat choice that opens a dialog</comment>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>%1 to use</source>
        <comment>Hint on a date suggestion; %1 is a key</comment>
        <translation>%1 para usarla</translation>
    </message>
    <message>
        <source>Tags</source>
        <comment>Accessible name of a task&apos;s tags field</comment>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <comment>Placeholder of a task without tags</comment>
        <translation>Etiquetas, separadas por comas</translation>
    </message>
    <message>
        <source>Starts</source>
        <comment>Label of a task&apos;s start date</comment>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Add Start Date</source>
        <comment>Button that gives a task a start date</comment>
        <translation>Añadir comienzo</translation>
    </message>
</context>
<context>
    <name>tarvo::app::UndoMessageBar</name>
    <message>
        <source>Undo</source>
        <comment>Button after a change</comment>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>tarvo::app::X11ShortcutBackend</name>
    <message>
        <source>The shortcut %1 cannot be set: there is no connection to the X display.</source>
        <comment>Global shortcut error</comment>
        <translation>No se puede fijar el atajo %1: no hay conexión con la pantalla X.</translation>
    </message>
    <message>
        <source>The shortcut %1 cannot be set: its key is not on this keyboard.</source>
        <comment>Global shortcut error</comment>
        <translation>No se puede fijar el atajo %1: su tecla no está en este teclado.</translation>
    </message>
    <message>
        <source>The shortcut %1 is already used by another program. Choose another one in Tarvo&apos;s preferences.</source>
        <comment>Global shortcut error</comment>
        <translation>Otro programa ya usa el atajo %1. Elija otro en las preferencias de Tarvo.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AboutPreferencesViewController</name>
    <message>
        <source>Version %1 (%2)</source>
        <comment>About pane version and build</comment>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>The manual is in English for now.</source>
        <comment>About pane: the language of the manual</comment>
        <translation>Por ahora, el manual solo está en inglés.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Preference pane title</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tarvo is free software under the GNU General Public License, version 3 or later. &lt;a href=&quot;#license&quot;&gt;Show the licence&lt;/a&gt;</source>
        <comment>About pane; the link opens the licence&apos;s text</comment>
        <translation>Tarvo es software libre bajo la GNU General Public License, versión 3 o posterior. &lt;a href=&quot;#license&quot;&gt;Mostrar la licencia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <comment>Title of the window with the licence&apos;s text</comment>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AccountsPreferencesViewController</name>
    <message>
        <source>Never</source>
        <comment>Account never synced</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Lists of a CalDAV account (Nextcloud, Radicale and other servers) stay in sync with lists on this computer. Passwords are kept in the desktop&apos;s secret store.</source>
        <comment>Accounts pane</comment>
        <translation>Las listas de una cuenta CalDAV (Nextcloud, Radicale y otros servidores) se mantienen sincronizadas con listas de este equipo. Las contraseñas se guardan en el almacén de secretos del escritorio.</translation>
    </message>
    <message>
        <source>Account</source>
        <comment>Accounts pane column</comment>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Lists</source>
        <comment>Accounts pane column</comment>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Last sync</source>
        <comment>Accounts pane column</comment>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>Accounts pane column</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <comment>Accounts pane button</comment>
        <translation>Añadir cuenta…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <comment>Accounts pane button</comment>
        <translation>Quitar…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <comment>Accounts pane button</comment>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>Accounts pane status</comment>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>The server cannot be reached; your changes wait for it.</source>
        <comment>Accounts pane status</comment>
        <translation>No se puede llegar al servidor; sus cambios lo esperan.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <comment>Preferences pane title</comment>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>Account status</comment>
        <translation>Al día</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Remove account title</comment>
        <translation>¿Quitar %1?</translation>
    </message>
    <message>
        <source>Its lists are removed from this computer; the server keeps them.</source>
        <comment>Remove account text</comment>
        <translation>Sus listas se quitan de este equipo; el servidor las conserva.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove account button</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Keep its tasks on this computer</source>
        <comment>Remove account option</comment>
        <translation>Conservar sus tareas en este equipo</translation>
    </message>
    <message>
        <source>The account was not removed</source>
        <comment>Remove account failure title</comment>
        <translation>No se quitó la cuenta</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AddAccountDialog</name>
    <message>
        <source>Add an Account</source>
        <comment>Add account dialog title</comment>
        <translation>Añadir una cuenta</translation>
    </message>
    <message>
        <source>For Nextcloud, give the address of your server followed by /remote.php/dav and an app password (Settings, Security).</source>
        <comment>Add account dialog hint</comment>
        <translation>En Nextcloud, indique la dirección de su servidor seguida de /remote.php/dav y una contraseña de aplicación (Configuración, Seguridad).</translation>
    </message>
    <message>
        <source>Server address:</source>
        <comment>Add account dialog</comment>
        <translation>Dirección del servidor:</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Add account dialog</comment>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Add account dialog</comment>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>Add account dialog button</comment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <comment>Add account dialog message</comment>
        <translation>Indique la dirección del servidor, su nombre de usuario y su contraseña.</translation>
    </message>
    <message>
        <source>Looking for the account&apos;s task lists…</source>
        <comment>Add account dialog message</comment>
        <translation>Buscando las listas de tareas de la cuenta…</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::GeneralPreferencesViewController</name>
    <message>
        <source>Start Tarvo when you log in</source>
        <comment>Launch at login</comment>
        <translation>Iniciar Tarvo al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>Open the tasks folder</comment>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>In a folder on this computer</source>
        <comment>Tasks place</comment>
        <translation>En una carpeta de este equipo</translation>
    </message>
    <message>
        <source>In the desktop&apos;s shared task store (Evolution Data Server)</source>
        <comment>Tasks place</comment>
        <translation>En el almacén de tareas compartido del escritorio (Evolution Data Server)</translation>
    </message>
    <message>
        <source>Tarvo uses the new place when it starts again.</source>
        <comment>Tasks place change note</comment>
        <translation>Tarvo usará el nuevo lugar cuando vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>One iCalendar file per task, one folder per list: todoman, khal and vdirsyncer can share them.</source>
        <comment>Tasks location note</comment>
        <translation>Un archivo iCalendar por tarea, una carpeta por lista: todoman, khal y vdirsyncer pueden compartirlos.</translation>
    </message>
    <message>
        <source>Show Tarvo:</source>
        <comment>Global shortcut label</comment>
        <translation>Mostrar Tarvo:</translation>
    </message>
    <message>
        <source>Tasks live:</source>
        <comment>Tasks place label</comment>
        <translation>Las tareas están:</translation>
    </message>
    <message>
        <source>The folder:</source>
        <comment>Tasks location label</comment>
        <translation>La carpeta:</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preference pane title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Shortcut to show Tarvo</source>
        <comment>Accessible name of the global shortcut recorder</comment>
        <translation>Atajo para mostrar Tarvo</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Appearance</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Appearance</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Appearance</comment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Show counts in the tray icon</source>
        <comment>Tray badge</comment>
        <translation>Mostrar recuentos en el icono de la bandeja</translation>
    </message>
    <message>
        <source>The number of open tasks and of overdue ones instead of Tarvo&apos;s icon</source>
        <comment>Tooltip</comment>
        <translation>El número de tareas abiertas y de vencidas en lugar del icono de Tarvo</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <comment>Appearance label</comment>
        <translation>Apariencia:</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::ShortcutRecorder</name>
    <message>
        <source>Click, then press the keys of the shortcut</source>
        <comment>Shortcut recorder tip</comment>
        <translation>Haga clic y pulse las teclas del atajo</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <comment>Shortcut recorder clear button tip</comment>
        <translation>Quitar el atajo</translation>
    </message>
    <message>
        <source>A shortcut is one key with its modifiers.</source>
        <comment>Shortcut refused</comment>
        <translation>Un atajo es una tecla con sus modificadores.</translation>
    </message>
    <message>
        <source>A shortcut needs a key besides Shift, Ctrl, Alt or Super.</source>
        <comment>Shortcut refused</comment>
        <translation>Un atajo necesita una tecla además de Mayús, Ctrl, Alt o Super.</translation>
    </message>
    <message>
        <source>Add Ctrl, Alt or Super to this key: on its own it is needed for typing.</source>
        <comment>Shortcut refused</comment>
        <translation>Añada Ctrl, Alt o Super a esta tecla: sola, se necesita para escribir.</translation>
    </message>
    <message>
        <source>This desktop does not let applications set global shortcuts; bind this command in your desktop&apos;s keyboard settings:</source>
        <comment>Global shortcuts unavailable</comment>
        <translation>Este escritorio no permite que las aplicaciones fijen atajos globales; asigne esta orden en la configuración de teclado de su escritorio:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <comment>Accessible name</comment>
        <translation>Orden que asignar</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Copy the command</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <comment>Accessible name</comment>
        <translation>Copiar la orden</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::TasksPreferencesViewController</name>
    <message>
        <source>Quick entry turns one typed line into a task; the list for new tasks receives tasks that name no list.</source>
        <comment>Tasks pane note</comment>
        <translation>La entrada rápida convierte una línea escrita en una tarea; la lista para tareas nuevas recibe las tareas que no nombran ninguna lista.</translation>
    </message>
    <message>
        <source>Quick entry:</source>
        <comment>Quick entry shortcut label</comment>
        <translation>Entrada rápida:</translation>
    </message>
    <message>
        <source>New tasks go to:</source>
        <comment>Default list label</comment>
        <translation>Las tareas nuevas van a:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Preference pane title</comment>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Quick entry shortcut</source>
        <comment>Accessible name of the quick entry shortcut recorder</comment>
        <translation>Atajo de la entrada rápida</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::AccountManager</name>
    <message>
        <source>The sync&apos;s lock file beside %1 cannot be used.</source>
        <translation>No se puede usar el archivo de bloqueo de la sincronización junto a %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the address of a server (such as https://cloud.example.org/remote.php/dav).</source>
        <translation>&apos;%1&apos; no es la dirección de un servidor (como https://cloud.example.org/remote.php/dav).</translation>
    </message>
    <message>
        <source>Give the user name and password apart from the address, not in it.</source>
        <translation>Indique el nombre de usuario y la contraseña aparte de la dirección, no dentro de ella.</translation>
    </message>
    <message>
        <source>The account needs a user name.</source>
        <translation>La cuenta necesita un nombre de usuario.</translation>
    </message>
    <message>
        <source>The account %1 exists already.</source>
        <translation>La cuenta %1 ya existe.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>The account at %1 has no task lists.</source>
        <translation>La cuenta en %1 no tiene listas de tareas.</translation>
    </message>
    <message>
        <source>The task folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de tareas %1.</translation>
    </message>
    <message>
        <source>The account %1 was added, but its first sync failed: %2</source>
        <translation>Se añadió la cuenta %1, pero su primera sincronización falló: %2</translation>
    </message>
    <message>
        <source>There is no account %1 (see &apos;tarvo account list&apos;).</source>
        <translation>No existe la cuenta %1 (vea &apos;tarvo account list&apos;).</translation>
    </message>
    <message>
        <source>There is no account %1.</source>
        <translation>No existe la cuenta %1.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; was removed on this computer; it stays on the server.</source>
        <translation>La lista «%1» se quitó en este equipo; se queda en el servidor.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; stays on this computer: the account&apos;s address is one collection, where no list can be made.</source>
        <translation>La lista «%1» se queda en este equipo: la dirección de la cuenta es una sola colección, en la que no se pueden crear listas.</translation>
    </message>
    <message>
        <source>There is no list &quot;%1&quot; that is on this computer only.</source>
        <translation>No hay ninguna lista «%1» que esté solo en este equipo.</translation>
    </message>
    <message>
        <source>Several lists are named &quot;%1&quot;; give the exact name.</source>
        <translation>Varias listas se llaman «%1»; dé el nombre exacto.</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::CollectionSync</name>
    <message>
        <source>The server does not let you change the list &quot;%1&quot;; changes made to it here stay on this computer.</source>
        <translation>El servidor no le permite cambiar la lista «%1»; los cambios hechos aquí se quedan en este equipo.</translation>
    </message>
    <message>
        <source>The server did not take the new name or colour of the list &quot;%1&quot;.</source>
        <translation>El servidor no aceptó el nuevo nombre o color de la lista «%1».</translation>
    </message>
    <message>
        <source>The server did not list the changes of &quot;%1&quot; (it answered %2).</source>
        <translation>El servidor no enumeró los cambios de «%1» (respondió %2).</translation>
    </message>
    <message>
        <source>The server did not list the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>El servidor no enumeró las tareas de «%1» (respondió %2).</translation>
    </message>
    <message>
        <source>The server did not send the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>El servidor no envió las tareas de «%1» (respondió %2).</translation>
    </message>
    <message>
        <source>A task of &quot;%1&quot; on the server was skipped: %2 (%3).</source>
        <translation>Se omitió una tarea de «%1» en el servidor: %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 of &quot;%2&quot; was not sent to the server: %3.</source>
        <translation>El archivo %1 de «%2» no se envió al servidor: %3.</translation>
    </message>
    <message>
        <source>it is no task</source>
        <translation>no es una tarea</translation>
    </message>
    <message>
        <source>The server refused to remove a task of &quot;%1&quot; (%2).</source>
        <translation>El servidor se negó a quitar una tarea de «%1» (%2).</translation>
    </message>
    <message>
        <source>The server refused the task &quot;%1&quot; of &quot;%2&quot; (%3).</source>
        <translation>El servidor rechazó la tarea «%1» de «%2» (%3).</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::DavClient</name>
    <message>
        <source>The server %1 sent Tarvo to another site (%2); Tarvo follows redirects only on the same site. Give the other address if you trust it.</source>
        <translation>El servidor %1 envió a Tarvo a otro sitio (%2); Tarvo solo sigue redirecciones dentro del mismo sitio. Indique la otra dirección si confía en ella.</translation>
    </message>
    <message>
        <source>The server %1 redirected too often.</source>
        <translation>El servidor %1 redirigió demasiadas veces.</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be verified (%2). Tarvo does not connect to a server it cannot verify; install the server&apos;s certificate authority on this computer if you trust it.</source>
        <translation>No se puede verificar el certificado de %1 (%2). Tarvo no se conecta a un servidor que no puede verificar; instale la autoridad de certificación del servidor en este equipo si confía en ella.</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>No se pudo llegar a %1: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <translation>El servidor %1 rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server %1 answered with an error (%2 %3).</source>
        <translation>El servidor %1 respondió con un error (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read (%1).</source>
        <translation>No se pudo leer la respuesta del servidor (%1).</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::Discovery</name>
    <message>
        <source>%1 is not a CalDAV address (the server answered %2).</source>
        <translation>%1 no es una dirección CalDAV (el servidor respondió %2).</translation>
    </message>
    <message>
        <source>No calendars were found at %1. Give the address of your CalDAV account (for Nextcloud: https://SERVER/remote.php/dav).</source>
        <translation>No se encontraron calendarios en %1. Indique la dirección de su cuenta CalDAV (en Nextcloud: https://SERVER/remote.php/dav).</translation>
    </message>
    <message>
        <source>The server did not make the list &quot;%1&quot; (it answered %2).</source>
        <translation>El servidor no creó la lista «%1» (respondió %2).</translation>
    </message>
    <message>
        <source>The collection %1 is no longer on the server.</source>
        <translation>La colección %1 ya no está en el servidor.</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::ItemText</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it is not an iCalendar object</source>
        <translation>no es un objeto iCalendar</translation>
    </message>
    <message>
        <source>it has a line that is not iCalendar</source>
        <translation>tiene una línea que no es iCalendar</translation>
    </message>
    <message>
        <source>its to-do cannot be read</source>
        <translation>no se puede leer su tarea</translation>
    </message>
    <message>
        <source>%1 (conflict copy)</source>
        <comment>The title of a task kept from this computer when the server changed the same task differently</comment>
        <translation>%1 (copia en conflicto)</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::PasswordStore</name>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store (%1). Tarvo keeps passwords nowhere else; start a secret service such as GNOME Keyring or KWallet.</source>
        <translation>No se pudo guardar la contraseña en el almacén de secretos del escritorio (%1). Tarvo no guarda las contraseñas en ningún otro sitio; inicie un servicio de secretos como GNOME Keyring o KWallet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store has no password for %1; remove the account and add it again.</source>
        <translation>El almacén de secretos del escritorio no tiene contraseña para %1; quite la cuenta y vuelva a añadirla.</translation>
    </message>
    <message>
        <source>The password of %1 could not be read from the desktop&apos;s secret store (%2).</source>
        <translation>No se pudo leer la contraseña de %1 del almacén de secretos del escritorio (%2).</translation>
    </message>
    <message>
        <source>The password of %1 could not be removed from the desktop&apos;s secret store (%2).</source>
        <translation>No se pudo quitar la contraseña de %1 del almacén de secretos del escritorio (%2).</translation>
    </message>
</context>
</TS>
