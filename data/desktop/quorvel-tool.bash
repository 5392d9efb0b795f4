# bash completion for quorvel-tool: commands, options, chord files and the fixed option values.
# The commands and most options are read from `quorvel-tool --help`, so a new command completes
# without a change here; the table below adds the options its short synopsis leaves out.

_quorvel_tool_help()
{
    "$1" --help 2>/dev/null | sed -n '/^commands:/,$ { /^  [a-z]/ s/^  //p }'
}

# Options that take no value.
_quorvel_tool_is_flag()
{
    case $1 in
        --chord | --json | --moveable | --notes | --scale | --striped | --define | --import-defines | --german | --no-*) return 0 ;;
        *) return 1 ;;
    esac
}

_quorvel_tool()
{
    local cur prev words cword
    _init_completion -s || return

    local tool=${words[0]}
    local help
    help=$(_quorvel_tool_help "$tool")

    # The command is the first word that is not an option.
    local command="" i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* ]]; then
            command=${words[i]}
            break
        fi
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(awk '{ print $1 }' <<<"$help")" -- "$cur"))
        fi
        return
    fi

    local synopsis
    synopsis=$(awk -v c="$command" '$1 == c' <<<"$help")

    # Values of the option before the cursor.
    case $prev in
        --base)
            local notes='C C# D D# E F F# G G# A A# B'
            [[ $synopsis == *'--base NOTE|All'* ]] && notes+=' All'
            COMPREPLY=($(compgen -W "$notes" -- "$cur"))
            return
            ;;
        --charset)
            COMPREPLY=($(compgen -W '65001 -1 1250 1251 1252 1253 1254 1255 1256 1257 1258 874 932 936 949 950' -- "$cur"))
            return
            ;;
        --capo)
            local frets='0 1 2 3 4 5 6 7 8 9 10 11'
            [[ $synopsis == *'--capo N|best'* ]] && frets+=' best'
            COMPREPLY=($(compgen -W "$frets" -- "$cur"))
            return
            ;;
        --instrument)
            # play's --instrument is a General MIDI sound number; everywhere else an instrument id.
            [[ $command == play ]] && return
            COMPREPLY=($(compgen -W "$("$tool" instruments 2>/dev/null | awk '/^[a-z]/ { print $1 }')" -- "$cur"))
            return
            ;;
        --tuning)
            # The tunings of the instrument named on the line, the guitar's without one.
            local instrument=guitar
            for ((i = 1; i < cword - 1; i++)); do
                [[ ${words[i]} == --instrument ]] && instrument=${words[i + 1]}
            done
            COMPREPLY=($(compgen -W "$("$tool" instruments 2>/dev/null |
                awk -v id="$instrument" '/^[a-z]/ { inside = ($1 == id); next } inside { print $1 }')" -- "$cur"))
            return
            ;;
        --wav)
            _filedir wav
            return
            ;;
        --pdf)
            _filedir pdf
            return
            ;;
        --chordpro)
            _filedir '@(cho|chordpro|chopro|crd|pro)'
            return
            ;;
        --soundfont)
            _filedir '@(sf2|sf3)'
            return
            ;;
        --*)
            # A fixed set of values is written "--form a|b|c" in the synopsis.
            local values
            values=$(grep -o -- "$prev [a-z0-9]*|[a-z0-9|]*" <<<"$synopsis" | head -n1)
            if [[ -n $values ]]; then
                values=${values#"$prev "}
                COMPREPLY=($(compgen -W "${values//|/ }" -- "$cur"))
                return
            fi
            # Any other option but a flag takes a value the user types.
            _quorvel_tool_is_flag "$prev" || return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local options
        options=$(grep -o -- '--[a-z][a-z-]*' <<<"$synopsis")
        case $command in
            make) options+=' --form --charset --name --base --moveable --scale --difficulty --tab --instrument --tuning --frets --fingers --mark' ;;
            play) options+=' --wav --chord --interval --instrument --tone --base-tone --base --tuning --soundfont' ;;
        esac
        COMPREPLY=($(compgen -W "$(tr ' ' '\n' <<<"$options" | sort -u)" -- "$cur"))
        return
    fi

    # Positional arguments, in the order of the synopsis: a folder for DIR, a chord file for FILE
    # and IN, any name for OUT.
    local -a placeholders=()
    local word
    for word in ${synopsis#"$command"}; do
        [[ $word == [A-Z]* ]] || break
        placeholders+=("$word")
    done
    local position=0
    for ((i = i + 1; i < cword; i++)); do
        if [[ ${words[i]} == -* ]]; then
            _quorvel_tool_is_flag "${words[i]}" || [[ ${words[i]} == *=* ]] || ((i++))
        else
            ((position++))
        fi
    done
    ((${#placeholders[@]} == 0)) && return
    ((position >= ${#placeholders[@]})) && position=$((${#placeholders[@]} - 1))
    case ${placeholders[position]} in
        DIR) _filedir -d ;;
        OUT) _filedir ;;
        FILE | FILE...)
            if [[ $command == song* ]]; then _filedir '@(cho|chordpro|chopro|crd|pro|txt)'; else _filedir vquor; fi ;;
        *) _filedir vquor ;;
    esac
}

complete -F _quorvel_tool quorvel-tool
