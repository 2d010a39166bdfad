# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for tarvo
set -l commands lists list add edit complete uncomplete move delete list-add list-rename list-delete add-selection quick parse backup backups restore help
complete -c tarvo -f
complete -c tarvo -n "not __fish_seen_subcommand_from $commands" -a "$commands"
complete -c tarvo -n "not __fish_seen_subcommand_from $commands" -l folder -r -a "(__fish_complete_directories)" -d 'task folder for this run'
complete -c tarvo -n "not __fish_seen_subcommand_from $commands" -l store -x -a 'local eds' -d 'store for this run'
complete -c tarvo -n "not __fish_seen_subcommand_from $commands" -l toggle-panel
complete -c tarvo -n "not __fish_seen_subcommand_from $commands" -l toggle-quick-entry
complete -c tarvo -n "__fish_seen_subcommand_from lists" -l json
complete -c tarvo -n "__fish_seen_subcommand_from list" -l list -x
complete -c tarvo -n "__fish_seen_subcommand_from list" -l due -x -a 'today overdue week'
complete -c tarvo -n "__fish_seen_subcommand_from list" -l flagged
complete -c tarvo -n "__fish_seen_subcommand_from list" -l search -x
complete -c tarvo -n "__fish_seen_subcommand_from list" -l completed
complete -c tarvo -n "__fish_seen_subcommand_from list" -l notes
complete -c tarvo -n "__fish_seen_subcommand_from list" -l json
complete -c tarvo -n "__fish_seen_subcommand_from list" -l color -x -a 'auto always never'
complete -c tarvo -n "__fish_seen_subcommand_from add edit" -l list -x
complete -c tarvo -n "__fish_seen_subcommand_from add edit" -l due -x
complete -c tarvo -n "__fish_seen_subcommand_from add edit" -l priority -x -a '0 1 2 3'
complete -c tarvo -n "__fish_seen_subcommand_from add edit" -l flag
complete -c tarvo -n "__fish_seen_subcommand_from add edit" -l notes -x
complete -c tarvo -n "__fish_seen_subcommand_from edit" -l title -x
complete -c tarvo -n "__fish_seen_subcommand_from edit" -l no-due
complete -c tarvo -n "__fish_seen_subcommand_from edit" -l no-flag
complete -c tarvo -n "__fish_seen_subcommand_from list-add" -l color -x
complete -c tarvo -n "__fish_seen_subcommand_from list-delete" -l yes
complete -c tarvo -n "__fish_seen_subcommand_from add-selection" -l from -x -a 'primary clipboard stdin'
complete -c tarvo -n "__fish_seen_subcommand_from parse" -l now -x
complete -c tarvo -n "__fish_seen_subcommand_from parse" -l json
complete -c tarvo -n "__fish_seen_subcommand_from restore" -l quit
complete -c tarvo -n "__fish_seen_subcommand_from restore" -F
complete -c tarvo -n "__fish_seen_subcommand_from backup" -a "(__fish_complete_directories)"
complete -c tarvo -n "__fish_seen_subcommand_from help" -a "$commands"
