# SPDX-License-Identifier: MIT
# Completion for kadrel-cli: its options, the fields of --ustaw, files for --ustawienia and folders
# elsewhere. The options and fields are read from the program's own help, so they never go stale.

_kadrel_cli_opcje()
{
    "$1" --help 2>/dev/null | awk '/^(  -[a-zA-Z], |      )--[a-z]/ {
        sub(/^ +/, ""); sub(/  .*/, ""); n = split($0, nazwy, ", ")
        for (i = 1; i <= n; i++) { sub(/ .*/, "", nazwy[i]); if (nazwy[i] ~ /^--/) print nazwy[i] } }'
}

_kadrel_cli_pola()
{
    "$1" --help 2>/dev/null | awk '/^Pola opcji --ustaw:/ { p = 1; next } p && /^$/ { exit } p { gsub(/,/, " "); print }'
}

_kadrel_cli()
{
    local biezace=${COMP_WORDS[COMP_CWORD]}
    local poprzednie=${COMP_WORDS[COMP_CWORD - 1]}
    # --opcja=wartość arrives as three words: the option, "=" and the value.
    if [[ $biezace == = ]]; then
        poprzednie=${COMP_WORDS[COMP_CWORD - 1]}
        biezace=
    elif [[ $poprzednie == = ]] && ((COMP_CWORD >= 2)); then
        poprzednie=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local IFS=$'\n'
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$biezace"))
            return
        fi
    done
    case $poprzednie in
        --ustawienia)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$biezace"))
            return ;;
        --cel)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$biezace"))
            return ;;
        --ustaw)
            compopt -o nospace 2>/dev/null
            IFS=$' \n'
            COMPREPLY=($(compgen -S = -W "$(_kadrel_cli_pola "${COMP_WORDS[0]}")" -- "$biezace"))
            return ;;
        --watki|--pamiec)
            COMPREPLY=()
            return ;;
    esac
    if [[ $biezace == -* ]]; then
        COMPREPLY=($(compgen -W "$(_kadrel_cli_opcje "${COMP_WORDS[0]}")" -- "$biezace"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$biezace"))
}
complete -F _kadrel_cli kadrel-cli
