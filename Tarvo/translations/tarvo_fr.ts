<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Unknown</source>
        <comment>Missing about text</comment>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>tarvo: %1
See &apos;tarvo help account&apos; and &apos;tarvo help sync&apos;.
</source>
        <translation>tarvo : %1
Voir &apos;tarvo help account&apos; et &apos;tarvo help sync&apos;.
</translation>
    </message>
    <message>
        <source>%1: %2 from the server, %3 to the server, %4 removed here, %5 removed on the server</source>
        <translation>%1 : %2 depuis le serveur, %3 vers le serveur, %4 supprimées ici, %5 supprimées sur le serveur</translation>
    </message>
    <message>
        <source>
  changed on both sides: kept your version as &quot;%1&quot;</source>
        <translation>
  modifiée des deux côtés : votre version est gardée sous « %1 »</translation>
    </message>
    <message>
        <source>
  the changes wait for the next sync</source>
        <translation>
  les modifications attendent la prochaine synchronisation</translation>
    </message>
    <message>
        <source>accounts sync the tasks on this computer; the desktop&apos;s task store (EDS) syncs its own (use --store local)</source>
        <translation>les comptes synchronisent les tâches de cet ordinateur ; le magasin de tâches du bureau (EDS) synchronise les siennes (utilisez --store local)</translation>
    </message>
    <message>
        <source>--user needs a name</source>
        <translation>--user demande un nom</translation>
    </message>
    <message>
        <source>a password is never given as an argument (others can read those); use --password-stdin or type it when asked</source>
        <translation>un mot de passe n’est jamais donné en argument (d’autres peuvent les lire) ; utilisez --password-stdin ou tapez-le quand il est demandé</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; of &apos;account add&apos;</source>
        <translation>option &apos;%1&apos; inconnue pour &apos;account add&apos;</translation>
    </message>
    <message>
        <source>usage: tarvo account add URL --user NAME [--password-stdin]</source>
        <translation>usage : tarvo account add URL --user NAME [--password-stdin]</translation>
    </message>
    <message>
        <source>Password of %1 (an app password for Nextcloud): </source>
        <translation>Mot de passe de %1 (un mot de passe d’application pour Nextcloud) : </translation>
    </message>
    <message>
        <source>give the password on standard input with --password-stdin</source>
        <translation>donnez le mot de passe sur l’entrée standard avec --password-stdin</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 with %n lists: %2
</source>
        <extracomment>%1 is the account, %2 the names of its lists</extracomment>
        <translation>
            <numerusform>%1 ajouté avec %n liste : %2
</numerusform>
            <numerusform>%1 ajouté avec %n listes : %2
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  %2
  lists: %3
  last sync: %4
</source>
        <translation>%1  %2
  listes : %3
  dernière synchronisation : %4
</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>  last error: %1
</source>
        <translation>  dernière erreur : %1
</translation>
    </message>
    <message>
        <source>usage: tarvo account remove NAME [--keep-tasks]</source>
        <translation>usage : tarvo account remove NAME [--keep-tasks]</translation>
    </message>
    <message>
        <source>Removed %1; its lists stay on this computer.
</source>
        <translation>%1 supprimé ; ses listes restent sur cet ordinateur.
</translation>
    </message>
    <message>
        <source>Removed %1 and its lists from this computer; the server keeps its tasks.
</source>
        <translation>%1 et ses listes supprimés de cet ordinateur ; le serveur garde ses tâches.
</translation>
    </message>
    <message>
        <source>usage: tarvo sync [--json]</source>
        <translation>usage : tarvo sync [--json]</translation>
    </message>
    <message>
        <source>No accounts; add one with &apos;tarvo account add URL --user NAME&apos;.
</source>
        <translation>Aucun compte ; ajoutez-en un avec &apos;tarvo account add URL --user NAME&apos;.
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
        <translation>Usage : tarvo sync [--json]

Synchronise maintenant tous les comptes : ce qui a changé ici va au serveur, ce
qui a changé là-bas vient ici. Une tâche modifiée des deux côtés reçoit les deux
modifications ; si les deux ont changé le même détail, celui du serveur
l’emporte et votre version est gardée dans une tâche « TITLE (copie en conflit)
». Une tâche supprimée d’un côté et modifiée de l’autre reste. Affiche ce qui
est allé dans chaque sens (--json : en JSON). Code de retour 1 quand un compte
n’a pas pu être synchronisé (ses modifications attendent la prochaine
synchronisation).
</translation>
    </message>
    <message>
        <source>usage: tarvo account move-list LIST [ACCOUNT]</source>
        <translation>usage : tarvo account move-list LISTE [COMPTE]</translation>
    </message>
    <message>
        <source>there is no account; add one with &apos;tarvo account add&apos;</source>
        <translation>il n’y a aucun compte ; ajoutez-en un avec &apos;tarvo account add&apos;</translation>
    </message>
    <message>
        <source>there are several accounts; name the one to move the list to</source>
        <translation>il y a plusieurs comptes ; nommez celui où mettre la liste</translation>
    </message>
    <message>
        <source>Moved the list %1 to %2.
</source>
        <extracomment>%1 is the list, %2 the account</extracomment>
        <translation>La liste %1 est maintenant sur %2.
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
    synchronise les listes d’un compte CalDAV (Nextcloud, Radicale…) avec des
    listes de cet ordinateur ; le mot de passe va dans le trousseau du bureau
  tarvo account list | account remove NAME [--keep-tasks]
  tarvo account move-list LISTE [COMPTE]
    met une liste de cet ordinateur sur un compte, avec ses tâches
  tarvo sync [--json]
    synchronise maintenant tous les comptes et dit ce qui est allé dans chaque
    sens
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
        <translation>Usage : tarvo account add URL --user NAME [--password-stdin]
        tarvo account list
        tarvo account remove NAME [--keep-tasks]
        tarvo account move-list LISTE [COMPTE]

add trouve les listes de tâches du compte CalDAV à l’URL (pour Nextcloud
https://SERVER/remote.php/dav, avec un mot de passe d’application), range le mot
de passe dans le trousseau du bureau (GNOME Keyring, KWallet), crée une liste
sur cet ordinateur pour chacune et les synchronise. Le mot de passe est demandé
dans le terminal, ou lu avec --password-stdin comme première ligne de l’entrée
standard ; ne le donnez jamais en argument. Un compte sans liste de tâches en
reçoit une, « Tâches ».
list montre les comptes, leurs listes, la dernière synchronisation et son
erreur.
remove oublie un compte et son mot de passe et supprime ses listes de cet
ordinateur (avec --keep-tasks, elles restent, comme listes de cet ordinateur
seulement) ; le serveur garde ses tâches.
move-list met une liste qui est seulement sur cet ordinateur (créée avant le
premier compte, ou gardée quand un compte a été supprimé) sur le compte (le seul
quand aucun n’est nommé) : le serveur reçoit une nouvelle liste et chacune de ses
tâches. Les listes créées alors qu’un compte existe vont d’elles-mêmes sur le
premier compte.
</translation>
    </message>
    <message>
        <source>&apos;account&apos; needs add, list, remove or move-list</source>
        <translation>&apos;account&apos; demande add, list, remove ou move-list</translation>
    </message>
</context>
<context>
    <name>AddSelectionCommand</name>
    <message>
        <source>there is no session bus to reach the application on</source>
        <translation>aucun bus de session ne permet de joindre l’application</translation>
    </message>
    <message>
        <source>could not start the application</source>
        <translation>impossible de démarrer l’application</translation>
    </message>
    <message>
        <source>the application did not start in time</source>
        <translation>l’application n’a pas démarré à temps</translation>
    </message>
    <message>
        <source>the application did not take the text: %1</source>
        <translation>l’application n’a pas accepté le texte : %1</translation>
    </message>
    <message>
        <source>option &apos;--from&apos; needs a value</source>
        <translation>l’option &apos;--from&apos; demande une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;add-selection&apos;</source>
        <translation>option &apos;%1&apos; inconnue pour &apos;add-selection&apos;</translation>
    </message>
    <message>
        <source>&apos;--from&apos; takes primary, clipboard or stdin, not &apos;%1&apos;</source>
        <translation>&apos;--from&apos; accepte primary, clipboard ou stdin, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Essayez &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>there is no graphical display to read the selection from; use &apos;--from stdin&apos;</source>
        <translation>aucun affichage graphique où lire la sélection ; utilisez &apos;--from stdin&apos;</translation>
    </message>
    <message>
        <source>this program cannot read the selection; run &apos;tarvo add-selection&apos; or use &apos;--from stdin&apos;</source>
        <translation>ce programme ne peut pas lire la sélection ; lancez &apos;tarvo add-selection&apos; ou utilisez &apos;--from stdin&apos;</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters; nothing was added</source>
        <translation>le texte dépasse %1 caractères ; rien n’a été ajouté</translation>
    </message>
    <message>
        <source>%1; nothing was added</source>
        <translation>%1 ; rien n’a été ajouté</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>tarvo: Tarvo cannot open its database: %1
</source>
        <translation>tarvo : Tarvo ne peut pas ouvrir sa base de données : %1
</translation>
    </message>
    <message>
        <source>tarvo: %1; this copy of Tarvo quits
</source>
        <translation>tarvo : %1 ; cette copie de Tarvo se ferme
</translation>
    </message>
</context>
<context>
    <name>AppStore</name>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>impossible d’ouvrir son fichier de verrou %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>impossible de verrouiller son fichier de verrou %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ApplicationBus</name>
    <message>
        <source>tarvo: the running application does not take commands
</source>
        <translation>tarvo : l’application en cours d’exécution n’accepte pas de commandes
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
        <translation>  tarvo backup [FOLDER]            écrit une sauvegarde des tâches (le dossier
                                   des rappels et la base de données) dans
                                   FOLDER, ou dans le dossier des sauvegardes,
                                   et affiche son chemin
  tarvo backups                    liste les archives du dossier des
                                   sauvegardes, avec leur date et leur taille
  tarvo restore ARCHIVE [--quit]   remplace les tâches par une sauvegarde après
                                   l’avoir vérifiée ; les fichiers remplacés
                                   sont gardés pour pouvoir revenir en arrière.
                                   Tarvo ne doit pas tourner : --quit lui
                                   demande d’abord de quitter
</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Essayez &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;backups&apos; takes no arguments</source>
        <translation>&apos;backups&apos; ne prend pas d’argument</translation>
    </message>
    <message>
        <source>No backups in %1
</source>
        <translation>Aucune sauvegarde dans %1
</translation>
    </message>
    <message>
        <source>Backups in %1:
</source>
        <translation>Sauvegardes dans %1 :
</translation>
    </message>
    <message>
        <source>tarvo: the running application cannot restore its own tasks; quit it first
</source>
        <translation>tarvo : l’application en cours d’exécution ne peut pas restaurer ses propres tâches ; quittez-la d’abord
</translation>
    </message>
    <message>
        <source>&apos;backup&apos; takes one folder at most</source>
        <translation>&apos;backup&apos; prend au plus un dossier</translation>
    </message>
    <message>
        <source>tarvo: could not save the tasks before the backup: %1
</source>
        <translation>tarvo : impossible d’enregistrer les tâches avant la sauvegarde : %1
</translation>
    </message>
    <message>
        <source>tarvo: &apos;restore&apos; takes one archive (and --quit)
Try &apos;tarvo --help&apos;.
</source>
        <translation>tarvo : &apos;restore&apos; prend une archive (et --quit)
Essayez &apos;tarvo --help&apos;.
</translation>
    </message>
    <message>
        <source>tarvo: %1
Nothing was changed.
</source>
        <translation>tarvo : %1
Rien n’a été modifié.
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo is running and holds the tasks open; quit it first, or run &apos;tarvo restore ARCHIVE --quit&apos;
</source>
        <translation>tarvo : Tarvo est en cours d’exécution et garde les tâches ouvertes ; quittez-le d’abord ou lancez &apos;tarvo restore ARCHIVE --quit&apos;
</translation>
    </message>
    <message>
        <source>tarvo: Tarvo did not quit; nothing was changed
</source>
        <translation>tarvo : Tarvo n’a pas quitté ; rien n’a été modifié
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process is using the tasks; nothing was changed, try again when it has finished
</source>
        <translation>tarvo : un autre processus Tarvo utilise les tâches ; rien n’a été modifié, réessayez quand il aura terminé
</translation>
    </message>
    <message>
        <source>Restored %1
The replaced files are in %2; move them back to undo the restore.
</source>
        <translation>%1 restaurée
Les fichiers remplacés sont dans %2 ; remettez-les en place pour annuler la restauration.
</translation>
    </message>
</context>
<context>
    <name>CommandDeadline</name>
    <message>
        <source>tarvo: the task store did not answer within %1 s; check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo : le magasin de tâches n’a pas répondu en %1 s ; vérifiez avec &apos;tarvo list&apos; si la modification a été faite
</translation>
    </message>
    <message>
        <source>tarvo: the task store did not answer within %1 s; nothing was changed
</source>
        <translation>tarvo : le magasin de tâches n’a pas répondu en %1 s ; rien n’a été modifié
</translation>
    </message>
</context>
<context>
    <name>CommandHandOver</name>
    <message>
        <source>tarvo: the running application did not answer (%1); check with &apos;tarvo list&apos; whether the change was made
</source>
        <translation>tarvo : l’application en cours d’exécution n’a pas répondu (%1) ; vérifiez avec &apos;tarvo list&apos; si la modification a été faite
</translation>
    </message>
    <message>
        <source>its answer could not be read</source>
        <translation>sa réponse est illisible</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>le bus de session a disparu</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
</context>
<context>
    <name>CommandInput</name>
    <message>
        <source>the title holds a control character (%1)</source>
        <translation>le titre contient un caractère de contrôle (%1)</translation>
    </message>
    <message>
        <source>the notes hold a control character (%1)</source>
        <translation>les notes contiennent un caractère de contrôle (%1)</translation>
    </message>
    <message>
        <source>the list name holds a control character (%1)</source>
        <translation>le nom de liste contient un caractère de contrôle (%1)</translation>
    </message>
    <message>
        <source>the task id is empty</source>
        <translation>l’identifiant de la tâche est vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2027-01-05, 2027-01-05T09:00 or 2027-01-05T09:00+01:00</source>
        <translation>&apos;%1&apos; n’est pas une date comme 2027-01-05, 2027-01-05T09:00 ou 2027-01-05T09:00+01:00</translation>
    </message>
    <message>
        <source>the title is %1 characters long; a title may have at most %2</source>
        <translation>le titre fait %1 caractères ; un titre peut en avoir au plus %2</translation>
    </message>
    <message>
        <source>the notes are %1 characters long; notes may have at most %2</source>
        <translation>les notes font %1 caractères ; les notes peuvent en avoir au plus %2</translation>
    </message>
    <message>
        <source>the list name is %1 characters long; a list name may have at most %2</source>
        <translation>le nom de la liste fait %1 caractères ; il peut en avoir au plus %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the priority must be 0, 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>la priorité doit être 0, 1, 2 ou 3, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>several lists are named &apos;%1&apos;; give the exact name</source>
        <translation>plusieurs listes s’appellent &apos;%1&apos; ; donnez le nom exact</translation>
    </message>
    <message>
        <source>no list named &apos;%1&apos; (see &apos;tarvo lists&apos;)</source>
        <translation>aucune liste nommée &apos;%1&apos; (voir &apos;tarvo lists&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date; give one such as 2027-01-05T09:00, &quot;tomorrow 5pm&quot; or &quot;next friday&quot;</source>
        <translation>&apos;%1&apos; n’est pas une date ; donnez-en une comme 2027-01-05T09:00, &quot;tomorrow 5pm&quot; ou &quot;next friday&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far away for a due date</source>
        <translation>&apos;%1&apos; est trop lointain pour une échéance</translation>
    </message>
    <message>
        <source>no completed task matches &apos;%1&apos;</source>
        <translation>aucune tâche terminée ne correspond à &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--due takes today, overdue or week, not &apos;%1&apos;</source>
        <translation>--due accepte today, overdue ou week, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tarvo: warning: the change is saved in the tasks folder, but Tarvo&apos;s database could not be updated (%1); it catches up at the next refresh
</source>
        <translation>tarvo : avertissement : la modification est enregistrée dans le dossier des tâches, mais la base de données de Tarvo n’a pas pu être mise à jour (%1) ; elle se rattrapera à la prochaine actualisation
</translation>
    </message>
    <message>
        <source>Deleted %1
</source>
        <translation>Tâche %1 supprimée
</translation>
    </message>
    <message>
        <source>Moved %1 to %2
</source>
        <translation>Tâche %1 déplacée vers %2
</translation>
    </message>
    <message>
        <source>Completed %1%2</source>
        <extracomment>%1 is the task&apos;s title in quotes, %2 what follows (when it repeats)</extracomment>
        <translation>Tâche %1 terminée%2</translation>
    </message>
    <message>
        <source>Marked open %1%2</source>
        <translation>Tâche %1 rouverte%2</translation>
    </message>
    <message>
        <source>Changed %1%2</source>
        <translation>Tâche %1 modifiée%2</translation>
    </message>
    <message>
        <source>; next due %1</source>
        <translation> ; prochaine échéance %1</translation>
    </message>
    <message>
        <source>; it repeats</source>
        <translation> ; elle se répète</translation>
    </message>
    <message>
        <source>give either --due or --no-due</source>
        <translation>donnez soit --due, soit --no-due</translation>
    </message>
    <message>
        <source>give either --flag or --no-flag</source>
        <translation>donnez soit --flag, soit --no-flag</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>le titre est vide</translation>
    </message>
    <message>
        <source>nothing to change; see &apos;tarvo help edit&apos;</source>
        <translation>rien à modifier ; voir &apos;tarvo help edit&apos;</translation>
    </message>
    <message>
        <source>the list name is empty</source>
        <translation>le nom de liste est vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour such as #1E88E5</source>
        <translation>&apos;%1&apos; n’est pas une couleur comme #1E88E5</translation>
    </message>
    <message>
        <source>there is already a list named &apos;%1&apos;</source>
        <translation>une liste nommée &apos;%1&apos; existe déjà</translation>
    </message>
    <message>
        <source>the list could not be made</source>
        <translation>la liste n’a pas pu être créée</translation>
    </message>
    <message>
        <source>Added the list %1
</source>
        <translation>Liste %1 ajoutée
</translation>
    </message>
    <message>
        <source>Renamed the list %1 to %2
</source>
        <translation>Liste %1 renommée en %2
</translation>
    </message>
    <message>
        <source>deleting the list %1 deletes its tasks too; add --yes to go ahead</source>
        <translation>supprimer la liste %1 supprime aussi ses tâches ; ajoutez --yes pour continuer</translation>
    </message>
    <message>
        <source>Deleted the list %1
</source>
        <translation>Liste %1 supprimée
</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>aucune liste où ajouter la tâche</translation>
    </message>
    <message>
        <source>Try &apos;tarvo help %1&apos;.</source>
        <translation>Essayez &apos;tarvo help %1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Essayez &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>Delete the list &quot;%1&quot; and all its tasks? [y/N] </source>
        <translation>Supprimer la liste « %1 » et toutes ses tâches ? [y/N] </translation>
    </message>
    <message>
        <source>Nothing was deleted.
</source>
        <translation>Rien n’a été supprimé.
</translation>
    </message>
    <message>
        <source>the reminders folder %1 cannot be read and written</source>
        <translation>le dossier des rappels %1 n’est pas accessible en lecture et en écriture</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>l’accès a été refusé</translation>
    </message>
    <message>
        <source>could not create the reminders folder: %1</source>
        <translation>impossible de créer le dossier des rappels : %1</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder %1
</source>
        <translation>tarvo : dossier des rappels %1 créé
</translation>
    </message>
    <message>
        <source>tarvo: no help on &apos;%1&apos;; &apos;tarvo --help&apos; lists the commands
</source>
        <translation>tarvo : pas d’aide sur &apos;%1&apos; ; &apos;tarvo --help&apos; liste les commandes
</translation>
    </message>
    <message>
        <source>tarvo: another Tarvo process has been using the task database for %1 seconds; try again when it has finished
</source>
        <translation>tarvo : un autre processus Tarvo utilise la base de données des tâches depuis %1 secondes ; réessayez quand il aura terminé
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
        <translation>Usage : tarvo [--folder PATH | --store local|eds] [COMMANDE [ARGUMENTS]]

Sans commande, démarre l’application de la zone de notification (ou met au
premier plan celle qui tourne déjà).

Commandes, sur les mêmes tâches que l’application (qui les exécute si elle
tourne) :
%1  tarvo add-selection [--from primary|clipboard|stdin]
    crée une tâche à partir du texte sélectionné : sa première ligne est le
    titre, les autres les notes
%2%3%4  tarvo --toggle-panel | --toggle-quick-entry
    ouvre ou ferme le panneau ou la saisie rapide de l’application en cours
    (à associer à des touches dans les réglages clavier du bureau)
  tarvo help [COMMANDE] | --help | --version

TASK est le numéro ou l’identifiant d’une tâche tels que &apos;tarvo list&apos; les
affiche, un début non ambigu de son identifiant, ou son titre ou un début non
ambigu de celui-ci.
WHEN est une date comme 2027-01-05, 2027-01-05T09:00 (heure locale) ou
2027-01-05T09:00+01:00, ou des mots comme &quot;tomorrow 5pm&quot;, &quot;next friday&quot; ou
&quot;in 3 days&quot; (en français aussi : &quot;demain 17h&quot;, &quot;vendredi prochain&quot;).
Priorités : 0 aucune, 1 basse, 2 moyenne, 3 haute.

--folder PATH utilise pour cette exécution le dossier de tâches PATH (un dossier
de dossiers de listes contenant des fichiers .ics, comme les tiennent todoman et
vdirsyncer) ; sinon, le réglage ReminderFolder le choisit.
--store local|eds, avant ou après une commande, travaille pour cette exécution
sur les tâches de cet ordinateur ou sur le magasin de tâches du bureau
(Evolution Data Server) ; sinon, le réglage EventStoreBackend choisit (local par
défaut).

Code de retour : 0 en cas de succès, 1 si la commande a échoué, 2 pour une
erreur d’usage, 3 si l’application en cours s’est arrêtée avant de répondre.
</translation>
    </message>
    <message>
        <source>--repeat &apos;%1&apos;: %2</source>
        <translation>--repeat &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>give either --repeat or --no-repeat</source>
        <translation>donnez soit --repeat, soit --no-repeat</translation>
    </message>
    <message>
        <source>a repeating task needs a due date to count from; add --due</source>
        <translation>une tâche répétée demande une échéance à partir de laquelle compter ; ajoutez --due</translation>
    </message>
    <message>
        <source>tarvo: the task was added, but its due date or repeat could not be saved: %1
</source>
        <translation>tarvo : la tâche a été ajoutée, mais son échéance ou sa répétition n’a pas pu être enregistrée : %1
</translation>
    </message>
    <message>
        <source>--repeat takes words such as &quot;every monday&quot; or a rule such as FREQ=WEEKLY;BYDAY=MO, not &apos;%1&apos;</source>
        <translation>--repeat accepte des mots comme &quot;tous les lundis&quot; ou une règle comme FREQ=WEEKLY;BYDAY=MO, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no task matches &apos;%1&apos;</source>
        <translation>aucune tâche ne correspond à &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is already completed
</source>
        <translation>%1 est déjà terminée
</translation>
    </message>
    <message>
        <source>tarvo: %1 cannot be used while Tarvo runs on another store (%2); quit Tarvo first, or leave the option out
</source>
        <translation>tarvo : %1 ne peut pas être utilisé pendant que Tarvo travaille sur un autre stockage (%2) ; quittez d’abord Tarvo ou omettez l’option
</translation>
    </message>
    <message>
        <source>the desktop&apos;s task store</source>
        <translation>le stockage des tâches du bureau</translation>
    </message>
    <message>
        <source>give either --start or --no-start</source>
        <translation>donnez soit --start, soit --no-start</translation>
    </message>
    <message>
        <source>give either --parent or --no-parent</source>
        <translation>donnez soit --parent, soit --no-parent</translation>
    </message>
    <message>
        <source>the start is after the due date</source>
        <translation>le début est après l’échéance</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>Prints the lists in their order, with their number of open tasks.
</source>
        <translation>Affiche les listes dans leur ordre, avec leur nombre de tâches ouvertes.
</translation>
    </message>
    <message>
        <source>Marks an open task completed.
</source>
        <translation>Marque une tâche ouverte comme terminée.
</translation>
    </message>
    <message>
        <source>Marks a completed task open again (see &apos;tarvo list --completed&apos;).
</source>
        <translation>Rouvre une tâche terminée (voir &apos;tarvo list --completed&apos;).
</translation>
    </message>
    <message>
        <source>Moves an open task into another list.
</source>
        <translation>Déplace une tâche ouverte vers une autre liste.
</translation>
    </message>
    <message>
        <source>Deletes an open task.
</source>
        <translation>Supprime une tâche ouverte.
</translation>
    </message>
    <message>
        <source>Adds a list.
</source>
        <translation>Ajoute une liste.
</translation>
    </message>
    <message>
        <source>Renames a list.
</source>
        <translation>Renomme une liste.
</translation>
    </message>
    <message>
        <source>Deletes a list with all its tasks. Asks first on a terminal; elsewhere
--yes is needed.
</source>
        <translation>Supprime une liste avec toutes ses tâches. Demande d’abord dans un terminal ;
ailleurs, --yes est nécessaire.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option &apos;%1&apos; inconnue</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande &apos;%1&apos; inconnue</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;%2&apos;</source>
        <translation>option &apos;%1&apos; inconnue pour &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no arguments</source>
        <translation>&apos;%1&apos; ne prend pas d’argument</translation>
    </message>
    <message>
        <source>Usage: %1

%2</source>
        <translation>Usage : %1

%2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; takes %n arguments: %2</source>
        <extracomment>%1 is the command, %2 its usage</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; prend %n argument : %2</numerusform>
            <numerusform>&apos;%1&apos; prend %n arguments : %2</numerusform>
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
        <translation>Affiche les tâches ouvertes (les terminées avec --completed), groupées par liste
et dans l’ordre du panneau, chaque sous-tâche en retrait sous sa tâche. Chaque
ligne montre la coche, le numéro de la tâche (utilisable partout où un
identifiant est demandé), sa priorité (! basse, !! moyenne, !!! haute), son
échéance, un drapeau, le titre avec les étiquettes de la tâche (+home) et le
début de son identifiant.
  --list NAME     seulement les tâches de cette liste
  --due WHEN      today (échéance aujourd’hui ou avant), overdue (en retard) ou
                  week (les 7 prochains jours)
  --flagged       seulement les tâches avec drapeau
  --search TEXT   seulement les tâches dont le titre ou les notes contiennent
                  TEXT
  --tag TAG       seulement les tâches avec cette étiquette (sans tenir compte
                  de la casse)
  --notes         les notes de chaque tâche sur les lignes en dessous
  --json          un tableau d’objets avec number, id, list, title, notes (sauts
                  de ligne compris), due (&quot;YYYY-MM-DD&quot; pour une journée
                  entière, voir dueIsDate), start, priority (0-3), flagged,
                  completed, status (needs-action, in-process, completed,
                  cancelled), percent, repeats (la règle ou null), parent
                  (l’identifiant de la tâche parente ou null) et tags (un tableau)
  --color WHEN    couleurs dans un terminal (auto, par défaut ; NO_COLOR les
                  désactive), always ou never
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
        <translation>Ajoute une tâche (à la liste par défaut sans --list) et affiche son identifiant.
  --repeat RULE   répète la tâche à partir de son échéance selon une règle
                  iCalendar, comme FREQ=WEEKLY;BYDAY=MO (chaque lundi) ou
                  FREQ=MONTHLY;BYMONTHDAY=1 (chaque mois le 1er),
                  ou des mots comme &quot;tous les lundis&quot; ou &quot;every monday&quot;
  --start WHEN    quand le travail peut commencer (comme --due le prend ; pas
                  après l’échéance)
  --tag TAG       une étiquette (à répéter pour plusieurs)
  --parent TASK   en fait une sous-tâche de cette tâche, dans sa liste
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
        <translation>Modifie une tâche ouverte ; ce qui n’est pas donné reste tel quel. --notes &quot;&quot;
efface les notes. --repeat accepte une règle comme le montre &apos;tarvo help add&apos; ;
--no-repeat arrête la répétition de la tâche. --tag ajoute une étiquette et
--no-tag en retire une (sans tenir compte de la casse ; les deux peuvent être
répétés) ; --no-start retire le début ; --no-parent fait d’une sous-tâche une
tâche à part entière.
</translation>
    </message>
    <message>
        <source>Prints the tags in use with their number of open tasks; a tag spelt
in several ways counts once, under its most common spelling.
</source>
        <translation>Affiche les étiquettes utilisées avec leur nombre de tâches ouvertes ; une
étiquette écrite de plusieurs façons compte une fois, sous sa graphie la plus courante.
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
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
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
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalSocketClient</name>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>the socket&apos;s path is too long</source>
        <translation>le chemin du socket est trop long</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>la connexion a été fermée</translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>&quot;%1&quot; was changed by another program after Tarvo read it, so your change was not saved. The task now shows as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>« %1 » a été modifiée par un autre programme après sa lecture par Tarvo ; votre modification n’a donc pas été enregistrée. La tâche apparaît maintenant telle que l’autre programme l’a laissée ; refaites votre modification si vous la voulez toujours.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program, so your change was not saved.</source>
        <comment>Error after a refused save; %1 is the task&apos;s title</comment>
        <translation>« %1 » a été supprimée par un autre programme ; votre modification n’a donc pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>PanelUndo</name>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>Annuler « %1 »</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>Menu item; %1 names the step</comment>
        <translation>Rétablir « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has tasks now, so making it is not undone.</source>
        <comment>Error when undoing New List; %1 is the list&apos;s title</comment>
        <translation>« %1 » contient maintenant des tâches ; sa création n’est donc pas annulée.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is back, but %n of its tasks could not be restored: %2</source>
        <comment>Error after undoing Delete List; %1 is the list&apos;s title</comment>
        <translation>
            <numerusform>« %1 » est de retour, mais %n de ses tâches n’a pas pu être restaurée : %2</numerusform>
            <numerusform>« %1 » est de retour, mais %n de ses tâches n’ont pas pu être restaurées : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The list no longer exists.</source>
        <comment>Undo error</comment>
        <translation>La liste n’existe plus.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can work with the tasks on this computer for now; the desktop&apos;s tasks stay where they are, and Tarvo tries them again on its next start.</source>
        <comment>Alert text when Evolution Data Server is not reachable</comment>
        <translation>Vous pouvez travailler pour l’instant avec les tâches de cet ordinateur ; les tâches du bureau restent où elles sont, et Tarvo réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Use Tasks on This Computer</source>
        <comment>Alert action button</comment>
        <translation>Utiliser les tâches de cet ordinateur</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>Alert action button</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tarvo Help</source>
        <translation>Aide de Tarvo</translation>
    </message>
</context>
<context>
    <name>QuickCommands</name>
    <message>
        <source>&apos;%1&apos; is not an ISO-8601 time such as 2027-03-10T09:00</source>
        <translation>&apos;%1&apos; n’est pas une heure ISO-8601 comme 2027-03-10T09:00</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for &apos;parse&apos;</source>
        <translation>option &apos;%1&apos; inconnue pour &apos;parse&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the line to read</source>
        <translation>&apos;%1&apos; demande la ligne à lire</translation>
    </message>
    <message>
        <source>the line has no title once its date, list and flag are read</source>
        <translation>la ligne n’a plus de titre une fois sa date, sa liste et son drapeau lus</translation>
    </message>
    <message>
        <source>there is no list to add the task to</source>
        <translation>aucune liste où ajouter la tâche</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; in %2</source>
        <extracomment>%1 is the task&apos;s title, %2 its list</extracomment>
        <translation>« %1 » créée dans %2</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, échéance %1</translation>
    </message>
    <message>
        <source>, flagged</source>
        <translation>, avec drapeau</translation>
    </message>
    <message>
        <source> (%1 names no list)</source>
        <translation> (%1 ne désigne aucune liste)</translation>
    </message>
    <message>
        <source>Try &apos;tarvo --help&apos;.</source>
        <translation>Essayez &apos;tarvo --help&apos;.</translation>
    </message>
    <message>
        <source>tarvo: there is no store to add the task to
</source>
        <translation>tarvo : aucun magasin où ajouter la tâche
</translation>
    </message>
    <message>
        <source>tarvo: the reminders folder cannot be read and written
</source>
        <translation>tarvo : le dossier des rappels n’est pas accessible en lecture et en écriture
</translation>
    </message>
    <message>
        <source>access was refused</source>
        <translation>l’accès a été refusé</translation>
    </message>
    <message>
        <source>tarvo: could not create the reminders folder: %1
</source>
        <translation>tarvo : impossible de créer le dossier des rappels : %1
</translation>
    </message>
    <message>
        <source>tarvo: created the reminders folder
</source>
        <translation>tarvo : dossier des rappels créé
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
        <translation>  tarvo quick LINE...              ajoute une tâche à partir d’une ligne tapée,
                                   comme la saisie rapide : &quot;Acheter du lait
                                   demain 17h #courses !!&quot; (une date, une liste
                                   en #nom ou {Un nom}, un !! final ajoute un
                                   drapeau)
  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
                                   montre comment une ligne se lit, sans rien
                                   créer ; --list (répétable) compare à ces
                                   titres au lieu des listes ; --json affiche un
                                   objet avec string, title, parsedList,
                                   listTitleRange, list, flagged, due, repeat
                                   (une RRULE ou null), parsedDateString
</translation>
    </message>
    <message>
        <source>the line is %1 characters long; a title may have at most %2</source>
        <translation>la ligne fait %1 caractères ; un titre peut en avoir au plus %2</translation>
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
        <translation>à échéance maintenant</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>Reminder notification: a task due today, without a time</comment>
        <translation>à échéance aujourd’hui</translation>
    </message>
    <message>
        <source>was due at %1</source>
        <comment>Reminder notification: earlier today; %1 is a time</comment>
        <translation>était à échéance à %1</translation>
    </message>
    <message>
        <source>due at %1</source>
        <comment>Reminder notification: later today; %1 is a time</comment>
        <translation>à échéance à %1</translation>
    </message>
    <message>
        <source>due yesterday at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>était à échéance hier à %1</translation>
    </message>
    <message>
        <source>due yesterday</source>
        <comment>Reminder notification: a task due yesterday</comment>
        <translation>était à échéance hier</translation>
    </message>
    <message>
        <source>due tomorrow at %1</source>
        <comment>Reminder notification; %1 is a time</comment>
        <translation>à échéance demain à %1</translation>
    </message>
    <message>
        <source>due tomorrow</source>
        <comment>Reminder notification: a task due tomorrow</comment>
        <translation>à échéance demain</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>Date format of a day in a reminder (Qt&apos;s QDate::toString letters)</comment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>was due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>était à échéance le %1</translation>
    </message>
    <message>
        <source>due on %1</source>
        <comment>Reminder notification; %1 is a day</comment>
        <translation>à échéance le %1</translation>
    </message>
</context>
<context>
    <name>ServiceProvider</name>
    <message>
        <source>There is no list to add the task to.</source>
        <comment>Error when a task from selected text finds no list</comment>
        <translation>Aucune liste où ajouter la tâche.</translation>
    </message>
    <message>
        <source>Task Created</source>
        <comment>User notification title</comment>
        <translation>Tâche créée</translation>
    </message>
    <message>
        <source>“%1” added to %2</source>
        <comment>User notification body text; %1 is the task&apos;s title, %2 its list</comment>
        <translation>« %1 » ajoutée à %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the request did not arrive within %1 seconds</source>
        <translation>la requête n’est pas arrivée en %1 secondes</translation>
    </message>
    <message>
        <source>the request is larger than %1 MiB; nothing was done</source>
        <translation>la requête dépasse %1 Mio ; rien n’a été fait</translation>
    </message>
    <message>
        <source>tarvo: the running application takes no requests
</source>
        <translation>tarvo : l’application en cours n’accepte aucune requête
</translation>
    </message>
    <message>
        <source>the application is busy with %1 other requests; try again</source>
        <translation>l’application traite %1 autres requêtes ; réessayez</translation>
    </message>
</context>
<context>
    <name>StoreChoice</name>
    <message>
        <source>--store takes &quot;local&quot; (the tasks on this computer) or &quot;eds&quot; (the desktop&apos;s task store, Evolution Data Server)</source>
        <translation>--store accepte &quot;local&quot; (les tâches de cet ordinateur) ou &quot;eds&quot; (le magasin de tâches du bureau, Evolution Data Server)</translation>
    </message>
    <message>
        <source>--folder needs the path of a task folder</source>
        <translation>--folder demande le chemin d’un dossier de tâches</translation>
    </message>
    <message>
        <source>--folder: &quot;%1&quot; is not a folder</source>
        <translation>--folder : &quot;%1&quot; n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1. Run with --store local for the tasks on this computer.</source>
        <translation>%1. Lancez avec --store local pour les tâches de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>TaskDetailsOptions</name>
    <message>
        <source>a tag has no comma: give &apos;%1&apos; as several --tag options</source>
        <translation>une étiquette n’a pas de virgule : donnez &apos;%1&apos; en plusieurs options --tag</translation>
    </message>
    <message>
        <source>give &apos;%1&apos; either to --tag or --no-tag</source>
        <translation>donnez &apos;%1&apos; soit à --tag, soit à --no-tag</translation>
    </message>
    <message>
        <source>no open task matches &apos;%1&apos;</source>
        <translation>aucune tâche ouverte ne correspond à &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a subtask is in the list of its parent; leave out --list or give the parent&apos;s list</source>
        <translation>une sous-tâche est dans la liste de sa tâche ; omettez --list ou donnez la liste de cette tâche</translation>
    </message>
    <message>
        <source>a task cannot be a subtask of itself or of its subtasks</source>
        <translation>une tâche ne peut pas être sous-tâche d’elle-même ni de ses sous-tâches</translation>
    </message>
</context>
<context>
    <name>TaskDueDate</name>
    <message>
        <source>Today</source>
        <comment>Due date</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>Due date</comment>
        <translation>Demain</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>Date format of a due date (Qt&apos;s QDate::toString letters)</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Due in some days</comment>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <comment>Due date passed less than a day ago</comment>
        <translation>En retard</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <comment>Due date passed some days ago</comment>
        <translation>%1 de retard</translation>
    </message>
</context>
<context>
    <name>TaskDueLabels</name>
    <message>
        <source>Cancelled</source>
        <comment>Label of a cancelled task</comment>
        <translation>Annulée</translation>
    </message>
</context>
<context>
    <name>TaskListAccessibility</name>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Avec drapeau</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorité : %1</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Unflag</source>
        <translation>Retirer le drapeau</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Ajouter un drapeau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Repeats: %1</source>
        <extracomment>%1 says how the task repeats, such as &quot;Every 2 weeks on Friday&quot;</extracomment>
        <translation>Se répète : %1</translation>
    </message>
</context>
<context>
    <name>TaskListActions</name>
    <message>
        <source>New Task</source>
        <comment>Default task title</comment>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Default list title</comment>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Complete swipe action title</comment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <comment>Mark Incomplete swipe action title</comment>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove swipe action title</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>Action: to flag something</comment>
        <translation>Ajouter un drapeau</translation>
    </message>
    <message>
        <source>Unflag</source>
        <comment>Action: to unflag something</comment>
        <translation>Retirer le drapeau</translation>
    </message>
    <message>
        <source>Another program changed this task after Tarvo read it, so your change was not saved. Tarvo now shows the task as the other program left it; make your change again if you still want it.</source>
        <comment>Error after a refused save</comment>
        <translation>Un autre programme a modifié cette tâche après sa lecture par Tarvo ; votre modification n’a donc pas été enregistrée. Tarvo montre maintenant la tâche telle que l’autre programme l’a laissée ; refaites votre modification si vous la voulez toujours.</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Undo step</comment>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Undo step</comment>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <comment>Undo step</comment>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Task deleted</source>
        <comment>Message after deleting a task</comment>
        <translation>Tâche supprimée</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <comment>Alert title</comment>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>This action will delete all tasks in the list.</source>
        <comment>Alert text</comment>
        <translation>Cette action supprimera toutes les tâches de la liste.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Alert action button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Alert action button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete List</source>
        <comment>Undo step</comment>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>List deleted</source>
        <comment>Message after deleting a list</comment>
        <translation>Liste supprimée</translation>
    </message>
    <message>
        <source>Are you sure you want to purge all completed tasks?</source>
        <comment>Alert title</comment>
        <translation>Voulez-vous vraiment purger toutes les tâches terminées ?</translation>
    </message>
    <message>
        <source>This action will delete all completed tasks and cannot be undone!</source>
        <comment>Alert text</comment>
        <translation>Cette action supprimera toutes les tâches terminées et ne pourra pas être annulée !</translation>
    </message>
    <message>
        <source>Purge Completed</source>
        <comment>Alert action button</comment>
        <translation>Purger les terminées</translation>
    </message>
    <message>
        <source>Complete Task</source>
        <comment>Undo step</comment>
        <translation>Terminer la tâche</translation>
    </message>
    <message>
        <source>Mark Task Incomplete</source>
        <comment>Undo step</comment>
        <translation>Marquer la tâche comme non terminée</translation>
    </message>
    <message>
        <source>Task completed — next %1</source>
        <comment>Message after completing one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>Tâche terminée — prochaine : %1</translation>
    </message>
    <message>
        <source>Task completed</source>
        <comment>Message after completing a task</comment>
        <translation>Tâche terminée</translation>
    </message>
    <message>
        <source>Flag Task</source>
        <comment>Undo step</comment>
        <translation>Ajouter un drapeau à la tâche</translation>
    </message>
    <message>
        <source>Unflag Task</source>
        <comment>Undo step</comment>
        <translation>Retirer le drapeau de la tâche</translation>
    </message>
    <message>
        <source>Change Priority</source>
        <comment>Undo step</comment>
        <translation>Modifier la priorité</translation>
    </message>
    <message>
        <source>Rename Task</source>
        <comment>Undo step</comment>
        <translation>Renommer la tâche</translation>
    </message>
    <message>
        <source>Rename List</source>
        <comment>Undo step</comment>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <comment>Undo step</comment>
        <translation>Modifier l’échéance</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <comment>Undo step</comment>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Change Notes</source>
        <comment>Undo step</comment>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <comment>Undo step</comment>
        <translation>Modifier la couleur</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Undo step</comment>
        <translation>Masquer la liste</translation>
    </message>
    <message>
        <source>Show List</source>
        <comment>Undo step</comment>
        <translation>Afficher la liste</translation>
    </message>
    <message>
        <source>This is the series&apos; last occurrence</source>
        <comment>Message when skipping is not possible</comment>
        <translation>C’est la dernière occurrence de la série</translation>
    </message>
    <message>
        <source>Skip Occurrence</source>
        <comment>Undo step</comment>
        <translation>Sauter l’occurrence</translation>
    </message>
    <message>
        <source>Skipped — next %1</source>
        <comment>Message after skipping one occurrence of a repeating task; %1 is the next due date</comment>
        <translation>Sautée — prochaine : %1</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Undo step</comment>
        <translation>Terminer la série</translation>
    </message>
    <message>
        <source>Series completed</source>
        <comment>Message after completing a repeating task as a whole</comment>
        <translation>Série terminée</translation>
    </message>
    <message>
        <source>Change Repeat</source>
        <comment>Undo step</comment>
        <translation>Modifier la répétition</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Undo step</comment>
        <translation>Nouvelle sous-tâche</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <comment>Undo step</comment>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>Déplacer la tâche</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <comment>Copied task text</comment>
        <translation>Échéance : %1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <comment>Copied task text</comment>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>Copied task text</comment>
        <translation>Étiquettes : %1</translation>
    </message>
    <message>
        <source>A task cannot become a subtask of its own subtask.</source>
        <comment>Error when dragging a task onto its subtask</comment>
        <translation>Une tâche ne peut pas devenir la sous-tâche de sa propre sous-tâche.</translation>
    </message>
    <message>
        <source>Make Subtask</source>
        <comment>Undo step</comment>
        <translation>Faire une sous-tâche</translation>
    </message>
    <message>
        <source>Make Task of Its Own</source>
        <comment>Undo step</comment>
        <translation>Faire une tâche à part entière</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) deleted</source>
        <comment>Message after deleting a task with its subtasks</comment>
        <translation>
            <numerusform>%n tâche supprimée</numerusform>
            <numerusform>%n tâches supprimées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) completed</source>
        <comment>Message after completing a task with its subtasks</comment>
        <translation>
            <numerusform>%n tâche terminée</numerusform>
            <numerusform>%n tâches terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complete %n subtask(s) too?</source>
        <comment>Alert title</comment>
        <translation>
            <numerusform>Terminer aussi %n sous-tâche ?</numerusform>
            <numerusform>Terminer aussi %n sous-tâches ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has open subtasks.</source>
        <comment>Alert text; %1 is the task&apos;s title</comment>
        <translation>« %1 » a des sous-tâches ouvertes.</translation>
    </message>
    <message>
        <source>Complete All</source>
        <comment>Alert action button</comment>
        <translation>Tout terminer</translation>
    </message>
    <message>
        <source>Change Tags</source>
        <comment>Undo step</comment>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Change Start</source>
        <comment>Undo step</comment>
        <translation>Modifier le début</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Message when a command would change a read-only list; %1 is the list&apos;s title</comment>
        <translation>« %1 » est en lecture seule : ses tâches ne peuvent être ni ajoutées, ni modifiées, ni supprimées ici.</translation>
    </message>
</context>
<context>
    <name>TaskListDragAndDrop</name>
    <message>
        <source>Move List</source>
        <comment>Undo step</comment>
        <translation>Déplacer la liste</translation>
    </message>
    <message>
        <source>Move Task</source>
        <comment>Undo step</comment>
        <translation>Déplacer la tâche</translation>
    </message>
</context>
<context>
    <name>TaskPrinter</name>
    <message>
        <source>today</source>
        <comment>Due date</comment>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>Due date</comment>
        <translation>demain</translation>
    </message>
    <message>
        <source>yesterday</source>
        <comment>Due date</comment>
        <translation>hier</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not &apos;%1&apos;</source>
        <translation>--color accepte auto, always ou never, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>(other list)</source>
        <translation>(autre liste)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <comment>Status of a task</comment>
        <translation>annulée</translation>
    </message>
    <message>
        <source>in progress</source>
        <comment>Status of a task</comment>
        <translation>en cours</translation>
    </message>
</context>
<context>
    <name>TaskReference</name>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n tasks; nothing was changed. Give its number or more of its id or title:%2</source>
        <extracomment>%1 is what was typed, %2 the matching tasks, one per line</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; correspond à %n tâche ; rien n’a été modifié. Donnez son numéro ou une plus grande partie de son identifiant ou de son titre :%2</numerusform>
            <numerusform>&apos;%1&apos; correspond à %n tâches ; rien n’a été modifié. Donnez son numéro ou une plus grande partie de son identifiant ou de son titre :%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRowPainter</name>
    <message>
        <source>In progress</source>
        <comment>Label of a task being worked on</comment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>%1 · %2 %</source>
        <extracomment>%1 says the task is in progress, %2 how much of it is done, in percent</extracomment>
        <translation>%1 · %2 %</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <comment>Start of a task that cannot be worked on yet; %1 is the date</comment>
        <translation>Début %1</translation>
    </message>
</context>
<context>
    <name>ToggleSwitches</name>
    <message>
        <source>tarvo: Tarvo is not running; start it first (it lives in the tray)
</source>
        <translation>tarvo : Tarvo ne tourne pas ; démarrez-le d’abord (il vit dans la zone de notification)
</translation>
    </message>
    <message>
        <source>tarvo: the running application did not answer: %1
</source>
        <translation>tarvo : l’application en cours d’exécution n’a pas répondu : %1
</translation>
    </message>
</context>
<context>
    <name>TrayMain</name>
    <message>
        <source>tarvo: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or see &apos;tarvo --help&apos; for its command line
</source>
        <translation>tarvo : aucun affichage graphique trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini) ; lancez-le depuis une session de bureau, ou voyez &apos;tarvo --help&apos; pour sa ligne de commande
</translation>
    </message>
</context>
<context>
    <name>helvane::HelvaneViewController</name>
    <message>
        <source>Search the manual</source>
        <comment>Help search field</comment>
        <translation>Rechercher dans le manuel</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Help search field</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Previous Match (Shift+Return)</source>
        <comment>Help search button</comment>
        <translation>Occurrence précédente (Maj+Entrée)</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <comment>Help search button</comment>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <source>Next Match (Return)</source>
        <comment>Help search button</comment>
        <translation>Occurrence suivante (Entrée)</translation>
    </message>
    <message>
        <source>Next Match</source>
        <comment>Help search button</comment>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Help search</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Help search: the match shown of all matches</comment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>tarvo::app</name>
    <message>
        <source>first</source>
        <comment>Repeat: the first Monday of the month</comment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Repeat: the second Monday of the month</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <comment>Repeat: the third Monday of the month</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>Repeat: the fourth Monday of the month</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>Repeat: the fifth Monday of the month</comment>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Repeat: the last Monday of the month</comment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Repeat: between weekdays in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <extracomment>Repeat: &quot;the second Tuesday&quot;; %1 is the ordinal word, %2 the weekday</extracomment>
        <translation>le %1 %2</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message numerus="yes">
        <source>Every %n hours</source>
        <translation>
            <numerusform>Toutes les %n heures</numerusform>
            <numerusform>Toutes les %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Toutes les minutes</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Toutes les %n minutes</numerusform>
            <numerusform>Toutes les %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Toutes les secondes</translation>
    </message>
    <message numerus="yes">
        <source>Every %n seconds</source>
        <translation>
            <numerusform>Toutes les %n secondes</numerusform>
            <numerusform>Toutes les %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Chaque jour ouvré</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days</source>
        <translation>
            <numerusform>Tous les %n jours</numerusform>
            <numerusform>Tous les %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Every day on %1</source>
        <extracomment>Repeat: %1 lists weekdays</extracomment>
        <translation>Chaque jour, le %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n days on %1</source>
        <translation>
            <numerusform>Tous les %n jours, le %1</numerusform>
            <numerusform>Tous les %n jours, le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Toutes les %n semaines</numerusform>
            <numerusform>Toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <extracomment>Repeat: &quot;Every 2 weeks on Friday&quot;; %1 lists weekdays</extracomment>
        <translation>Chaque semaine, le %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks on %1</source>
        <translation>
            <numerusform>Toutes les %n semaines, le %1</numerusform>
            <numerusform>Toutes les %n semaines, le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Chaque mois, le dernier jour</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on the last day</source>
        <translation>
            <numerusform>Tous les %n mois, le dernier jour</numerusform>
            <numerusform>Tous les %n mois, le dernier jour</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on day %1</source>
        <extracomment>Repeat: &quot;Every month on day 1, 15&quot;</extracomment>
        <translation>Chaque mois, le %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on day %1</source>
        <translation>
            <numerusform>Tous les %n mois, le %1</numerusform>
            <numerusform>Tous les %n mois, le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <extracomment>Repeat: &quot;Every month on the second Tuesday&quot;</extracomment>
        <translation>Chaque mois, %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months on %1</source>
        <translation>
            <numerusform>Tous les %n mois, %1</numerusform>
            <numerusform>Tous les %n mois, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Tous les %n mois</numerusform>
            <numerusform>Tous les %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Chaque année</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Tous les %n ans</numerusform>
            <numerusform>Tous les %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year on %1</source>
        <extracomment>Repeat: &quot;Every year on 5 January&quot;; %1 is the day and month</extracomment>
        <translation>Chaque année, le %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years on %1</source>
        <translation>
            <numerusform>Tous les %n ans, le %1</numerusform>
            <numerusform>Tous les %n ans, le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, once</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, 5 times&quot;</extracomment>
        <translation>, une fois</translation>
    </message>
    <message numerus="yes">
        <source>, %n times</source>
        <translation>
            <numerusform>, %n fois</numerusform>
            <numerusform>, %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>, until %1</source>
        <extracomment>Repeat: appended to the rule, &quot;Every day, until 5 Jan 2027&quot;</extracomment>
        <translation>, jusqu’au %1</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>Repeat: a rule the words cannot say; %1 is the rule itself (FREQ=...)</extracomment>
        <translation>Personnalisée : %1</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat choice</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Repeat choice</comment>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>Repeat choice</comment>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Weekly on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>Chaque semaine, le %1</translation>
    </message>
    <message>
        <source>Every 2 weeks on %1</source>
        <extracomment>Repeat choice; %1 is a weekday</extracomment>
        <translation>Toutes les 2 semaines, le %1</translation>
    </message>
    <message>
        <source>Monthly on the last day</source>
        <comment>Repeat choice</comment>
        <translation>Chaque mois, le dernier jour</translation>
    </message>
    <message>
        <source>Monthly on day %1</source>
        <extracomment>Repeat choice; %1 is the day of the month</extracomment>
        <translation>Chaque mois, le %1</translation>
    </message>
    <message>
        <source>Monthly on the %1 %2</source>
        <extracomment>Repeat choice; %1 is an ordinal word (second), %2 a weekday</extracomment>
        <translation>Chaque mois, le %1 %2</translation>
    </message>
    <message>
        <source>Yearly on %1</source>
        <extracomment>Repeat choice; %1 is a day and month</extracomment>
        <translation>Chaque année, le %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::AppDelegate</name>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <comment>Quit without saves error question message</comment>
        <translation>Impossible d’enregistrer les modifications en quittant. Quitter quand même ?</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <comment>Quit without saves error question info</comment>
        <translation>Quitter maintenant fera perdre les modifications faites depuis le dernier enregistrement réussi</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <comment>Quit anyway button title</comment>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel button title</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tarvo cannot open its database.</source>
        <comment>Store load error title</comment>
        <translation>Tarvo ne peut pas ouvrir sa base de données.</translation>
    </message>
    <message>
        <source>Rate Tarvo</source>
        <comment>Rating invitation button</comment>
        <translation>Noter Tarvo</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Rating invitation dismiss button</comment>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Enjoying Tarvo? A rating or a few words on the project&apos;s page help others find it.</source>
        <comment>Rating invitation text</comment>
        <translation>Tarvo vous plaît ? Une note ou quelques mots sur la page du projet aident d’autres personnes à le trouver.</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <comment>Sync conflict title</comment>
        <translation>Modifiée ici et sur le serveur</translation>
    </message>
    <message>
        <source>The server&apos;s version is kept, and yours as a task of its own: %1</source>
        <comment>Sync conflict text; %1 is the list of the copies&apos; titles</comment>
        <translation>La version du serveur est gardée, et la vôtre comme tâche à part : %1</translation>
    </message>
    <message>
        <source>Tarvo could not sync %1</source>
        <comment>Sync failure title; %1 is the account</comment>
        <translation>Tarvo n’a pas pu synchroniser %1</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ColorPaletteMenu</name>
    <message>
        <source>Red</source>
        <comment>Colour</comment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Colour</comment>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Colour</comment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Colour</comment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>Colour</comment>
        <translation>Bleu-vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Colour</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Colour</comment>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>Colour</comment>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>Colour</comment>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Grey</source>
        <comment>Colour</comment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Colour menu item</comment>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No colour</comment>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>tarvo::app::CustomExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date control</comment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Placeholder of an empty due time</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Due time</source>
        <comment>Accessible name of the due time</comment>
        <translation>Heure d’échéance</translation>
    </message>
    <message>
        <source>Leave empty for the whole day</source>
        <comment>Accessible description of the due time</comment>
        <translation>Laisser vide pour toute la journée</translation>
    </message>
    <message>
        <source>Remove the due date</source>
        <comment>Clear due date button tooltip</comment>
        <translation>Supprimer l’échéance</translation>
    </message>
    <message>
        <source>Remove due date</source>
        <comment>Accessible name of the clear button</comment>
        <translation>Supprimer l’échéance</translation>
    </message>
    <message>
        <source>Type a time such as %1, or leave it empty</source>
        <comment>Due time error tooltip</comment>
        <translation>Tapez une heure comme %1, ou laissez vide</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePicker</name>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the due date text</comment>
        <translation>Échéance</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ExpandingDatePickerPanel</name>
    <message>
        <source>Choose a due date</source>
        <comment>Accessible name of the date picker panel</comment>
        <translation>Choisir une échéance</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Accessible name of the date picker&apos;s month calendar</comment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <comment>Calendar button</comment>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>Calendar button</comment>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>Calendar button</comment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar button</comment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>Calendar field</comment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Calendar days</comment>
        <translation>Jours</translation>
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
        <translation>Listes</translation>
    </message>
    <message>
        <source>View mode</source>
        <comment>Accessible name</comment>
        <translation>Mode d’affichage</translation>
    </message>
    <message>
        <source>Expanded</source>
        <comment>View mode</comment>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>View mode</comment>
        <translation>Compact</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Button tooltip</comment>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>More</source>
        <comment>Main menu tooltip</comment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Search field placeholder</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No matching tasks</source>
        <comment>Search without result</comment>
        <translation>Aucune tâche correspondante</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>Colour panel title</comment>
        <translation>Couleurs</translation>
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
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <comment>Listing mode: all tasks</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Listing mode: top priority tasks</comment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Flagged</source>
        <comment>Listing mode: flagged tasks</comment>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Due</source>
        <comment>Due mode menu title</comment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Any Date</source>
        <comment>Due mode</comment>
        <translation>Toute date</translation>
    </message>
    <message>
        <source>Due Today</source>
        <comment>Due mode</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <comment>Due mode</comment>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>Sort menu title</comment>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Priority: High to Low</source>
        <comment>Sort mode</comment>
        <translation>Priorité : de haute à basse</translation>
    </message>
    <message>
        <source>Priority: Low to High</source>
        <comment>Sort mode</comment>
        <translation>Priorité : de basse à haute</translation>
    </message>
    <message>
        <source>Due Date: Latest First</source>
        <comment>Sort mode</comment>
        <translation>Échéance : la plus tardive d’abord</translation>
    </message>
    <message>
        <source>Due Date: Earliest First</source>
        <comment>Sort mode</comment>
        <translation>Échéance : la plus proche d’abord</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Sort mode</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Created: Newest First</source>
        <comment>Sort mode</comment>
        <translation>Création : la plus récente d’abord</translation>
    </message>
    <message>
        <source>Created: Oldest First</source>
        <comment>Sort mode</comment>
        <translation>Création : la plus ancienne d’abord</translation>
    </message>
    <message>
        <source>Overdue on Top</source>
        <comment>Sort option</comment>
        <translation>En retard en haut</translation>
    </message>
    <message>
        <source>New Task</source>
        <comment>Menu item</comment>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>New List</source>
        <comment>Menu item</comment>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>Menu item</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show Only Completed Tasks</source>
        <comment>Menu item</comment>
        <translation>Afficher seulement les tâches terminées</translation>
    </message>
    <message>
        <source>Purge Completed…</source>
        <comment>Menu item</comment>
        <translation>Purger les terminées…</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Menu item</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Menu item</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Menu item</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Lists</source>
        <comment>Lists menu title</comment>
        <translation>Afficher les listes</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>Menu item</comment>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Set Due Date…</source>
        <comment>Menu item</comment>
        <translation>Définir l’échéance…</translation>
    </message>
    <message>
        <source>Colour…</source>
        <comment>Menu item</comment>
        <translation>Couleur…</translation>
    </message>
    <message>
        <source>Hide List</source>
        <comment>Menu item</comment>
        <translation>Masquer la liste</translation>
    </message>
    <message>
        <source>Add a task with + or %1</source>
        <comment>Hint in an empty task list</comment>
        <translation>Ajoutez une tâche avec + ou %1</translation>
    </message>
    <message>
        <source>or press %1 anywhere for quick entry</source>
        <comment>Hint in an empty task list</comment>
        <translation>ou appuyez sur %1 n’importe où pour la saisie rapide</translation>
    </message>
    <message>
        <source>No completed tasks</source>
        <comment>Hint in an empty list of completed tasks</comment>
        <translation>Aucune tâche terminée</translation>
    </message>
    <message>
        <source>Search tasks</source>
        <comment>Accessible name of the search field</comment>
        <translation>Rechercher des tâches</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>Accessible name</comment>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Skip This Occurrence</source>
        <comment>Menu item of a repeating task</comment>
        <translation>Sauter cette occurrence</translation>
    </message>
    <message>
        <source>Complete Series</source>
        <comment>Menu item of a repeating task</comment>
        <translation>Terminer la série</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Menu item</comment>
        <translation>Quitter Tarvo</translation>
    </message>
    <message>
        <source>Hide Tasks Not Started Yet</source>
        <comment>View option</comment>
        <translation>Masquer les tâches pas encore commencées</translation>
    </message>
    <message>
        <source>New Subtask</source>
        <comment>Menu item</comment>
        <translation>Nouvelle sous-tâche</translation>
    </message>
    <message>
        <source>Move to</source>
        <comment>Menu item with the lists</comment>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Menu item</comment>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <comment>Menu item</comment>
        <translation>Copier comme texte</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>Menu item of a list</comment>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>tarvo::app::MainViewPanel</name>
    <message>
        <source>Tarvo tasks</source>
        <comment>Title of the task panel</comment>
        <translation>Tâches de Tarvo</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PanelSizeGrip</name>
    <message>
        <source>Resize the panel</source>
        <comment>Accessible name of the panel&apos;s size grip</comment>
        <translation>Redimensionner le panneau</translation>
    </message>
</context>
<context>
    <name>tarvo::app::PortalShortcutBackend</name>
    <message>
        <source>Show or hide the Tarvo panel</source>
        <translation>Afficher ou masquer le panneau de Tarvo</translation>
    </message>
    <message>
        <source>Add a task with Tarvo</source>
        <translation>Ajouter une tâche avec Tarvo</translation>
    </message>
    <message>
        <source>the desktop did not open a shortcut session</source>
        <translation>le bureau n’a pas ouvert de session de raccourcis</translation>
    </message>
    <message>
        <source>the desktop&apos;s shortcut dialog was cancelled</source>
        <translation>la boîte de dialogue des raccourcis du bureau a été annulée</translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation>le bureau l’a refusé</translation>
    </message>
    <message>
        <source>the desktop did not bind it</source>
        <translation>le bureau ne l’a pas associé</translation>
    </message>
    <message>
        <source>The shortcut %1 (%2) is not bound: %3.</source>
        <translation>Le raccourci %1 (%2) n’est pas associé : %3.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskPanel</name>
    <message>
        <source>Tarvo quick entry</source>
        <comment>Title of the quick entry panel</comment>
        <translation>Saisie rapide de Tarvo</translation>
    </message>
</context>
<context>
    <name>tarvo::app::QuickTaskViewController</name>
    <message>
        <source>New task: Buy milk tomorrow 5pm #groceries !!</source>
        <comment>Quick entry placeholder</comment>
        <translation>Nouvelle tâche : Acheter du lait demain 17h #courses !!</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <comment>Error window title</comment>
        <translation>Tarvo</translation>
    </message>
    <message>
        <source>There is no list to add the task to. Create a list first.</source>
        <comment>Quick entry error</comment>
        <translation>Aucune liste où ajouter la tâche. Créez d’abord une liste.</translation>
    </message>
    <message>
        <source>New task</source>
        <comment>Accessible name of the quick entry field</comment>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>A title with a date, #list and !! to flag it; Return adds the task</source>
        <comment>Accessible description of the quick entry field</comment>
        <translation>Un titre avec une date, #liste et !! pour ajouter un drapeau ; Entrée ajoute la tâche</translation>
    </message>
    <message>
        <source>Due date</source>
        <comment>Accessible name of the quick entry date</comment>
        <translation>Échéance</translation>
    </message>
</context>
<context>
    <name>tarvo::app::ReminderScheduler</name>
    <message numerus="yes">
        <source>%n tasks are due</source>
        <comment>Reminder summary notification title</comment>
        <translation>
            <numerusform>%n tâche arrive à échéance</numerusform>
            <numerusform>%n tâches arrivent à échéance</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>Reminder summary notification body; %1 is a list of task titles</comment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled task</source>
        <comment>Reminder notification without a title</comment>
        <translation>Tâche sans titre</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Reminder notification body: the list, then when the task is due</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <comment>Reminder notification button</comment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Snooze 10 minutes</source>
        <comment>Reminder notification button</comment>
        <translation>Rappeler dans 10 minutes</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RemindersAccessViewController</name>
    <message>
        <source>Allow Access</source>
        <comment>Button title</comment>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Tarvo needs access to your reminders</source>
        <translation>Tarvo a besoin d’accéder à vos rappels</translation>
    </message>
    <message>
        <source>Tarvo keeps your tasks as reminders in a folder of calendar files that other task tools, such as todoman, khal and vdirsyncer, can read and write too.</source>
        <translation>Tarvo garde vos tâches sous forme de rappels dans un dossier de fichiers de calendrier que d’autres outils de tâches, comme todoman, khal et vdirsyncer, peuvent aussi lire et écrire.</translation>
    </message>
    <message>
        <source>Allow access to create that folder, or to use it if it is already there.</source>
        <translation>Autorisez l’accès pour créer ce dossier, ou pour l’utiliser s’il existe déjà.</translation>
    </message>
    <message>
        <source>The folder: %1</source>
        <translation>Le dossier : %1</translation>
    </message>
    <message>
        <source>Use Another Folder…</source>
        <comment>Button title</comment>
        <translation>Utiliser un autre dossier…</translation>
    </message>
    <message>
        <source>Tarvo cannot use the reminders folder. Make sure that you can read and write it, then start Tarvo again.</source>
        <translation>Tarvo ne peut pas utiliser le dossier des rappels. Vérifiez que vous pouvez le lire et y écrire, puis redémarrez Tarvo.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <comment>Button title</comment>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Quit Tarvo</source>
        <comment>Button title</comment>
        <translation>Quitter Tarvo</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Task Lists</source>
        <comment>Dialog title</comment>
        <translation>Choisir le dossier de vos listes de tâches</translation>
    </message>
</context>
<context>
    <name>tarvo::app::RepeatDialog</name>
    <message>
        <source>Custom Repeat</source>
        <comment>Dialog title</comment>
        <translation>Répétition personnalisée</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Accessible name of the repeat interval</comment>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>Accessible name of the repeat unit</comment>
        <translation>Unité</translation>
    </message>
    <message>
        <source>days</source>
        <comment>Repeat unit</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <comment>Repeat unit</comment>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <comment>Repeat unit</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <comment>Repeat unit</comment>
        <translation>ans</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Repeat ends</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Repeat ends after a number of times</comment>
        <translation>Après</translation>
    </message>
    <message>
        <source> times</source>
        <comment>Repeat ends after this many times</comment>
        <translation> fois</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>Accessible name of the repeat count</comment>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat ends on a date</comment>
        <translation>Le</translation>
    </message>
    <message>
        <source>End date</source>
        <comment>Accessible name of the repeat&apos;s end date</comment>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Repeat: every 2 weeks</comment>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Repeat: on these weekdays</comment>
        <translation>Le</translation>
    </message>
    <message>
        <source>Ends</source>
        <comment>Repeat: when the series ends</comment>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>tarvo::app::StatusItemController</name>
    <message>
        <source>Open Tarvo</source>
        <translation>Ouvrir Tarvo</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Saisie rapide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tarvo found no system tray on this desktop, so it opens as a window. Start Tarvo again to bring this window back.</source>
        <translation>Tarvo n’a trouvé aucune zone de notification sur ce bureau ; il s’ouvre donc dans une fenêtre. Redémarrez Tarvo pour retrouver cette fenêtre.</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n tâche ouverte</numerusform>
            <numerusform>%n tâches ouvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today or overdue</source>
        <comment>Tray icon tooltip</comment>
        <translation>
            <numerusform>%n à échéance aujourd’hui ou en retard</numerusform>
            <numerusform>%n à échéance aujourd’hui ou en retard</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowDelegate</name>
    <message>
        <source>List name</source>
        <comment>Accessible name of a list&apos;s name field</comment>
        <translation>Nom de la liste</translation>
    </message>
    <message>
        <source>Task is past due</source>
        <comment>Tooltip</comment>
        <extracomment>Tooltip</extracomment>
        <translation>La tâche est en retard</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Priority</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Priority</comment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Priority</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Priority</comment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Priority: %1. Click to change it.</source>
        <comment>Tooltip of a task&apos;s priority dots</comment>
        <translation>Priorité : %1. Cliquez pour la modifier.</translation>
    </message>
    <message>
        <source>Read-only: its tasks cannot be added, changed or deleted here.</source>
        <comment>Tooltip of a read-only list&apos;s header</comment>
        <translation>Lecture seule : ses tâches ne peuvent être ni ajoutées, ni modifiées, ni supprimées ici.</translation>
    </message>
</context>
<context>
    <name>tarvo::app::TaskRowEditor</name>
    <message>
        <source>Title</source>
        <comment>Accessible name of a task&apos;s title field</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>Placeholder of an empty task title</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Accessible name of a task&apos;s notes field</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Placeholder of empty task notes</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Add Due Date</source>
        <comment>Button that gives a task a due date</comment>
        <translation>Ajouter une échéance</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Accessible name of a task&apos;s repeat control</comment>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>Repeat control of a task that does not repeat</comment>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <comment>Tooltip</comment>
        <translation>Ne se répète pas</translation>
    </message>
    <message>
        <source>Custom…</source>
        <comment>Repeat choice that opens a dialog</comment>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>%1 to use</source>
        <comment>Hint on a date suggestion; %1 is a key</comment>
        <translation>%1 pour l’utiliser</translation>
    </message>
    <message>
        <source>Tags</source>
        <comment>Accessible name of a task&apos;s tags field</comment>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Tags, separated by commas</source>
        <comment>Placeholder of a task without tags</comment>
        <translation>Étiquettes, séparées par des virgules</translation>
    </message>
    <message>
        <source>Starts</source>
        <comment>Label of a task&apos;s start date</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Add Start Date</source>
        <comment>Button that gives a task a start date</comment>
        <translation>Ajouter un début</translation>
    </message>
</context>
<context>
    <name>tarvo::app::UndoMessageBar</name>
    <message>
        <source>Undo</source>
        <comment>Button after a change</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tarvo::app::X11ShortcutBackend</name>
    <message>
        <source>The shortcut %1 cannot be set: there is no connection to the X display.</source>
        <comment>Global shortcut error</comment>
        <translation>Le raccourci %1 ne peut pas être défini : il n’y a pas de connexion à l’affichage X.</translation>
    </message>
    <message>
        <source>The shortcut %1 cannot be set: its key is not on this keyboard.</source>
        <comment>Global shortcut error</comment>
        <translation>Le raccourci %1 ne peut pas être défini : sa touche n’existe pas sur ce clavier.</translation>
    </message>
    <message>
        <source>The shortcut %1 is already used by another program. Choose another one in Tarvo&apos;s preferences.</source>
        <comment>Global shortcut error</comment>
        <translation>Le raccourci %1 est déjà utilisé par un autre programme. Choisissez-en un autre dans les préférences de Tarvo.</translation>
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
        <translation>Le manuel n’existe qu’en anglais pour l’instant.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Preference pane title</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tarvo is free software under the GNU General Public License, version 3 or later. &lt;a href=&quot;#license&quot;&gt;Show the licence&lt;/a&gt;</source>
        <comment>About pane; the link opens the licence&apos;s text</comment>
        <translation>Tarvo est un logiciel libre sous la GNU General Public License, version 3 ou ultérieure. &lt;a href=&quot;#license&quot;&gt;Afficher la licence&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <comment>Title of the window with the licence&apos;s text</comment>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AccountsPreferencesViewController</name>
    <message>
        <source>Never</source>
        <comment>Account never synced</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Lists of a CalDAV account (Nextcloud, Radicale and other servers) stay in sync with lists on this computer. Passwords are kept in the desktop&apos;s secret store.</source>
        <comment>Accounts pane</comment>
        <translation>Les listes d’un compte CalDAV (Nextcloud, Radicale et autres serveurs) restent synchronisées avec des listes de cet ordinateur. Les mots de passe sont gardés dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>Account</source>
        <comment>Accounts pane column</comment>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Lists</source>
        <comment>Accounts pane column</comment>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Last sync</source>
        <comment>Accounts pane column</comment>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>Accounts pane column</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <comment>Accounts pane button</comment>
        <translation>Ajouter un compte…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <comment>Accounts pane button</comment>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <comment>Accounts pane button</comment>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>Accounts pane status</comment>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>The server cannot be reached; your changes wait for it.</source>
        <comment>Accounts pane status</comment>
        <translation>Le serveur est injoignable ; vos modifications l’attendent.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <comment>Preferences pane title</comment>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>Account status</comment>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <comment>Remove account title</comment>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Its lists are removed from this computer; the server keeps them.</source>
        <comment>Remove account text</comment>
        <translation>Ses listes sont supprimées de cet ordinateur ; le serveur les garde.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Remove account button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep its tasks on this computer</source>
        <comment>Remove account option</comment>
        <translation>Garder ses tâches sur cet ordinateur</translation>
    </message>
    <message>
        <source>The account was not removed</source>
        <comment>Remove account failure title</comment>
        <translation>Le compte n’a pas été supprimé</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::AddAccountDialog</name>
    <message>
        <source>Add an Account</source>
        <comment>Add account dialog title</comment>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>For Nextcloud, give the address of your server followed by /remote.php/dav and an app password (Settings, Security).</source>
        <comment>Add account dialog hint</comment>
        <translation>Pour Nextcloud, donnez l’adresse de votre serveur suivie de /remote.php/dav et un mot de passe d’application (Paramètres, Sécurité).</translation>
    </message>
    <message>
        <source>Server address:</source>
        <comment>Add account dialog</comment>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Add account dialog</comment>
        <translation>Nom d’utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Add account dialog</comment>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>Add account dialog button</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <comment>Add account dialog message</comment>
        <translation>Donnez l’adresse du serveur, votre nom d’utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>Looking for the account&apos;s task lists…</source>
        <comment>Add account dialog message</comment>
        <translation>Recherche des listes de tâches du compte…</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::GeneralPreferencesViewController</name>
    <message>
        <source>Start Tarvo when you log in</source>
        <comment>Launch at login</comment>
        <translation>Démarrer Tarvo à l’ouverture de session</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>Open the tasks folder</comment>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>In a folder on this computer</source>
        <comment>Tasks place</comment>
        <translation>Dans un dossier de cet ordinateur</translation>
    </message>
    <message>
        <source>In the desktop&apos;s shared task store (Evolution Data Server)</source>
        <comment>Tasks place</comment>
        <translation>Dans le magasin de tâches partagé du bureau (Evolution Data Server)</translation>
    </message>
    <message>
        <source>Tarvo uses the new place when it starts again.</source>
        <comment>Tasks place change note</comment>
        <translation>Tarvo utilisera le nouvel emplacement à son prochain démarrage.</translation>
    </message>
    <message>
        <source>One iCalendar file per task, one folder per list: todoman, khal and vdirsyncer can share them.</source>
        <comment>Tasks location note</comment>
        <translation>Un fichier iCalendar par tâche, un dossier par liste : todoman, khal et vdirsyncer peuvent les partager.</translation>
    </message>
    <message>
        <source>Show Tarvo:</source>
        <comment>Global shortcut label</comment>
        <translation>Afficher Tarvo :</translation>
    </message>
    <message>
        <source>Tasks live:</source>
        <comment>Tasks place label</comment>
        <translation>Tâches stockées :</translation>
    </message>
    <message>
        <source>The folder:</source>
        <comment>Tasks location label</comment>
        <translation>Le dossier :</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Preference pane title</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Shortcut to show Tarvo</source>
        <comment>Accessible name of the global shortcut recorder</comment>
        <translation>Raccourci pour afficher Tarvo</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Appearance</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Appearance</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Appearance</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Show counts in the tray icon</source>
        <comment>Tray badge</comment>
        <translation>Afficher les nombres dans l’icône de notification</translation>
    </message>
    <message>
        <source>The number of open tasks and of overdue ones instead of Tarvo&apos;s icon</source>
        <comment>Tooltip</comment>
        <translation>Le nombre de tâches ouvertes et de tâches en retard à la place de l’icône de Tarvo</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <comment>Appearance label</comment>
        <translation>Apparence :</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::ShortcutRecorder</name>
    <message>
        <source>Click, then press the keys of the shortcut</source>
        <comment>Shortcut recorder tip</comment>
        <translation>Cliquez, puis appuyez sur les touches du raccourci</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <comment>Shortcut recorder clear button tip</comment>
        <translation>Supprimer le raccourci</translation>
    </message>
    <message>
        <source>A shortcut is one key with its modifiers.</source>
        <comment>Shortcut refused</comment>
        <translation>Un raccourci est une touche avec ses modificateurs.</translation>
    </message>
    <message>
        <source>A shortcut needs a key besides Shift, Ctrl, Alt or Super.</source>
        <comment>Shortcut refused</comment>
        <translation>Un raccourci demande une touche en plus de Maj, Ctrl, Alt ou Super.</translation>
    </message>
    <message>
        <source>Add Ctrl, Alt or Super to this key: on its own it is needed for typing.</source>
        <comment>Shortcut refused</comment>
        <translation>Ajoutez Ctrl, Alt ou Super à cette touche : seule, elle sert à la frappe.</translation>
    </message>
    <message>
        <source>This desktop does not let applications set global shortcuts; bind this command in your desktop&apos;s keyboard settings:</source>
        <comment>Global shortcuts unavailable</comment>
        <translation>Ce bureau ne laisse pas les applications définir des raccourcis globaux ; associez cette commande à une touche dans les réglages clavier de votre bureau :</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <comment>Accessible name</comment>
        <translation>Commande à associer</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Copy the command</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <comment>Accessible name</comment>
        <translation>Copier la commande</translation>
    </message>
</context>
<context>
    <name>tarvo::app::preferences::TasksPreferencesViewController</name>
    <message>
        <source>Quick entry turns one typed line into a task; the list for new tasks receives tasks that name no list.</source>
        <comment>Tasks pane note</comment>
        <translation>La saisie rapide transforme une ligne tapée en tâche ; la liste des nouvelles tâches reçoit celles qui ne nomment aucune liste.</translation>
    </message>
    <message>
        <source>Quick entry:</source>
        <comment>Quick entry shortcut label</comment>
        <translation>Saisie rapide :</translation>
    </message>
    <message>
        <source>New tasks go to:</source>
        <comment>Default list label</comment>
        <translation>Les nouvelles tâches vont dans :</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Preference pane title</comment>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Quick entry shortcut</source>
        <comment>Accessible name of the quick entry shortcut recorder</comment>
        <translation>Raccourci de la saisie rapide</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::AccountManager</name>
    <message>
        <source>The sync&apos;s lock file beside %1 cannot be used.</source>
        <translation>Le fichier de verrou de la synchronisation à côté de %1 est inutilisable.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the address of a server (such as https://cloud.example.org/remote.php/dav).</source>
        <translation>&apos;%1&apos; n’est pas l’adresse d’un serveur (comme https://cloud.example.org/remote.php/dav).</translation>
    </message>
    <message>
        <source>Give the user name and password apart from the address, not in it.</source>
        <translation>Donnez le nom d’utilisateur et le mot de passe à part de l’adresse, pas dedans.</translation>
    </message>
    <message>
        <source>The account needs a user name.</source>
        <translation>Le compte demande un nom d’utilisateur.</translation>
    </message>
    <message>
        <source>The account %1 exists already.</source>
        <translation>Le compte %1 existe déjà.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>The account at %1 has no task lists.</source>
        <translation>Le compte à %1 n’a aucune liste de tâches.</translation>
    </message>
    <message>
        <source>The task folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier de tâches %1.</translation>
    </message>
    <message>
        <source>The account %1 was added, but its first sync failed: %2</source>
        <translation>Le compte %1 a été ajouté, mais sa première synchronisation a échoué : %2</translation>
    </message>
    <message>
        <source>There is no account %1 (see &apos;tarvo account list&apos;).</source>
        <translation>Aucun compte %1 (voir &apos;tarvo account list&apos;).</translation>
    </message>
    <message>
        <source>There is no account %1.</source>
        <translation>Aucun compte %1.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; was removed on this computer; it stays on the server.</source>
        <translation>La liste « %1 » a été supprimée sur cet ordinateur ; elle reste sur le serveur.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; stays on this computer: the account&apos;s address is one collection, where no list can be made.</source>
        <translation>La liste « %1 » reste sur cet ordinateur : l’adresse du compte est une seule collection, où aucune liste ne peut être créée.</translation>
    </message>
    <message>
        <source>There is no list &quot;%1&quot; that is on this computer only.</source>
        <translation>Il n’y a pas de liste « %1 » qui soit seulement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Several lists are named &quot;%1&quot;; give the exact name.</source>
        <translation>Plusieurs listes s’appellent « %1 » ; donnez le nom exact.</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::CollectionSync</name>
    <message>
        <source>The server does not let you change the list &quot;%1&quot;; changes made to it here stay on this computer.</source>
        <translation>Le serveur ne vous laisse pas modifier la liste « %1 » ; les modifications faites ici restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The server did not take the new name or colour of the list &quot;%1&quot;.</source>
        <translation>Le serveur n’a pas accepté le nouveau nom ou la nouvelle couleur de la liste « %1 ».</translation>
    </message>
    <message>
        <source>The server did not list the changes of &quot;%1&quot; (it answered %2).</source>
        <translation>Le serveur n’a pas listé les modifications de « %1 » (il a répondu %2).</translation>
    </message>
    <message>
        <source>The server did not list the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>Le serveur n’a pas listé les tâches de « %1 » (il a répondu %2).</translation>
    </message>
    <message>
        <source>The server did not send the tasks of &quot;%1&quot; (it answered %2).</source>
        <translation>Le serveur n’a pas envoyé les tâches de « %1 » (il a répondu %2).</translation>
    </message>
    <message>
        <source>A task of &quot;%1&quot; on the server was skipped: %2 (%3).</source>
        <translation>Une tâche de « %1 » sur le serveur a été ignorée : %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 of &quot;%2&quot; was not sent to the server: %3.</source>
        <translation>Le fichier %1 de « %2 » n’a pas été envoyé au serveur : %3.</translation>
    </message>
    <message>
        <source>it is no task</source>
        <translation>ce n’est pas une tâche</translation>
    </message>
    <message>
        <source>The server refused to remove a task of &quot;%1&quot; (%2).</source>
        <translation>Le serveur a refusé de supprimer une tâche de « %1 » (%2).</translation>
    </message>
    <message>
        <source>The server refused the task &quot;%1&quot; of &quot;%2&quot; (%3).</source>
        <translation>Le serveur a refusé la tâche « %1 » de « %2 » (%3).</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::DavClient</name>
    <message>
        <source>The server %1 sent Tarvo to another site (%2); Tarvo follows redirects only on the same site. Give the other address if you trust it.</source>
        <translation>Le serveur %1 a renvoyé Tarvo vers un autre site (%2) ; Tarvo ne suit les redirections que sur le même site. Donnez l’autre adresse si vous lui faites confiance.</translation>
    </message>
    <message>
        <source>The server %1 redirected too often.</source>
        <translation>Le serveur %1 a redirigé trop souvent.</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be verified (%2). Tarvo does not connect to a server it cannot verify; install the server&apos;s certificate authority on this computer if you trust it.</source>
        <translation>Le certificat de %1 ne peut pas être vérifié (%2). Tarvo ne se connecte pas à un serveur qu’il ne peut pas vérifier ; installez l’autorité de certification du serveur sur cet ordinateur si vous lui faites confiance.</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>Impossible de joindre %1 : %2</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <translation>Le serveur %1 a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server %1 answered with an error (%2 %3).</source>
        <translation>Le serveur %1 a répondu par une erreur (%2 %3).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read (%1).</source>
        <translation>La réponse du serveur est illisible (%1).</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::Discovery</name>
    <message>
        <source>%1 is not a CalDAV address (the server answered %2).</source>
        <translation>%1 n’est pas une adresse CalDAV (le serveur a répondu %2).</translation>
    </message>
    <message>
        <source>No calendars were found at %1. Give the address of your CalDAV account (for Nextcloud: https://SERVER/remote.php/dav).</source>
        <translation>Aucun calendrier trouvé à %1. Donnez l’adresse de votre compte CalDAV (pour Nextcloud : https://SERVER/remote.php/dav).</translation>
    </message>
    <message>
        <source>The server did not make the list &quot;%1&quot; (it answered %2).</source>
        <translation>Le serveur n’a pas créé la liste « %1 » (il a répondu %2).</translation>
    </message>
    <message>
        <source>The collection %1 is no longer on the server.</source>
        <translation>La collection %1 n’est plus sur le serveur.</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::ItemText</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is not an iCalendar object</source>
        <translation>ce n’est pas un objet iCalendar</translation>
    </message>
    <message>
        <source>it has a line that is not iCalendar</source>
        <translation>il contient une ligne qui n’est pas de l’iCalendar</translation>
    </message>
    <message>
        <source>its to-do cannot be read</source>
        <translation>sa tâche est illisible</translation>
    </message>
    <message>
        <source>%1 (conflict copy)</source>
        <comment>The title of a task kept from this computer when the server changed the same task differently</comment>
        <translation>%1 (copie en conflit)</translation>
    </message>
</context>
<context>
    <name>tarvo::caldav::PasswordStore</name>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store (%1). Tarvo keeps passwords nowhere else; start a secret service such as GNOME Keyring or KWallet.</source>
        <translation>Le mot de passe n’a pas pu être rangé dans le trousseau du bureau (%1). Tarvo ne garde les mots de passe nulle part ailleurs ; démarrez un service de secrets comme GNOME Keyring ou KWallet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store has no password for %1; remove the account and add it again.</source>
        <translation>Le trousseau du bureau n’a pas de mot de passe pour %1 ; supprimez le compte et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>The password of %1 could not be read from the desktop&apos;s secret store (%2).</source>
        <translation>Le mot de passe de %1 n’a pas pu être lu dans le trousseau du bureau (%2).</translation>
    </message>
    <message>
        <source>The password of %1 could not be removed from the desktop&apos;s secret store (%2).</source>
        <translation>Le mot de passe de %1 n’a pas pu être supprimé du trousseau du bureau (%2).</translation>
    </message>
</context>
</TS>
