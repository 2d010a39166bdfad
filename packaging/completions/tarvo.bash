# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tarvo
_tarvo() {
    local cur prev cmd i
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    local commands="lists list add edit complete uncomplete move delete list-add list-rename
        list-delete add-selection quick parse backup backups restore help"
    cmd=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --folder|--store) ((i++)) ;;
            -*) ;;
            *) cmd=${COMP_WORDS[i]}; break ;;
        esac
    done
    case $prev in
        --folder) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --store) COMPREPLY=($(compgen -W "local eds" -- "$cur")); return ;;
        --color) COMPREPLY=($(compgen -W "auto always never" -- "$cur")); return ;;
        --due) [ "$cmd" = list ] && COMPREPLY=($(compgen -W "today overdue week" -- "$cur")); return ;;
        --priority) COMPREPLY=($(compgen -W "0 1 2 3" -- "$cur")); return ;;
        --from) COMPREPLY=($(compgen -W "primary clipboard stdin" -- "$cur")); return ;;
        --list|--title|--notes|--search|--now) return ;;
    esac
    local options
    case $cmd in
        "") COMPREPLY=($(compgen -W "$commands --folder --store --toggle-panel --toggle-quick-entry --help --version" -- "$cur")); return ;;
        lists) options="--json" ;;
        list) options="--list --due --flagged --search --completed --notes --json --color" ;;
        add) options="--list --due --priority --flag --notes" ;;
        edit) options="--title --due --no-due --priority --flag --no-flag --notes --list" ;;
        list-add) options="--color" ;;
        list-delete) options="--yes" ;;
        add-selection) options="--from" ;;
        parse) options="--now --list --json" ;;
        restore) options="--quit" ;;
        help) COMPREPLY=($(compgen -W "$commands" -- "$cur")); return ;;
        backup) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [ "$cmd" = restore ]; then
        COMPREPLY=($(compgen -f -X '!*.zip' -- "$cur"))
    fi
}
complete -F _tarvo tarvo
