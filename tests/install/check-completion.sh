#!/usr/bin/env bash
# The bash completion of quorvel-tool loads with bash-completion and completes commands, options,
# chord files and the fixed option values.
source "$(dirname "$0")/common.sh"
script=$share/bash-completion/completions/quorvel-tool
[ -f "$script" ] || fail "$script is not installed"
PATH=$prefix/bin:$PATH

set +eu # bash-completion is not written for these shell options
source /usr/share/bash-completion/bash_completion
source "$script" || fail "$script does not load"
complete -p quorvel-tool | grep -q -- "-F _quorvel_tool" || fail "no completion registered for quorvel-tool"

# The sorted candidates bash offers for the command line "$@" (the last word is being completed).
candidates() {
  COMP_WORDS=(quorvel-tool "$@")
  COMP_CWORD=$#
  COMP_LINE="quorvel-tool $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quorvel_tool quorvel-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {
  local want=$1
  shift
  local got
  got=$(candidates "$@")
  [ "$got" = "$want" ] || fail "quorvel-tool $*: offers '$got', not '$want'"
}

cd "$tmp"
mkdir folder
touch c.vquor g.vquor notes.txt

commands=$(quorvel-tool --help | sed -n '/^commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p' | sort | tr '\n' ' ')
expect "$commands" ""
expect "--help --version " --
expect "binary xml " make out.vquor --form ""
expect "xml xml2 " convert c.vquor out --form x
expect "horizontal tab vertical " copy c.vquor --layout ""
expect "A A# All " list folder --base A
expect "A A# " show c.vquor --base A
expect "65001 " show c.vquor --charset 65
expect "--fingers --form --frets " make out.vquor --f
expect "c.vquor folder g.vquor " show ""
expect "c.vquor folder g.vquor notes.txt " convert c.vquor ""
expect "folder " list ""
expect "" make out.vquor --name ""
expect "1 10 11 " copy c.vquor --capo 1
# Instruments and the tunings of the instrument named on the line (the guitar's without one); play's
# --instrument is a sound number and completes nothing.
expect "ukulele ukulele-low-g " name --frets 0003 --instrument uk
expect "drop-b drop-c drop-d " make out.vquor --tuning drop
expect "d-tuning " voicings C --instrument ukulele --tuning d
expect "" play c.vquor --instrument ""
# song opens song files and takes "best" for its capo.
touch song.cho
expect "folder notes.txt song.cho " song ""
expect "best " song song.cho --capo b
expect "folder song.cho " song song.cho --chordpro ""
echo "ok"
