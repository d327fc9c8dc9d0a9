#!/usr/bin/env bash
# in_tmux.sh TUNEBOOK CONVERTS WRITE_OLD_RELEASE: the real programs, used through a real terminal.
set -euo pipefail
database=$1 converter=$2 write_old_release=$3

work=$(mktemp -d)
terminal() { LC_ALL=C.UTF-8 tmux -u -f /dev/null -S "$work/socket" "$@"; }
trap 'terminal kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1"
  terminal capture-pane -p
  exit 1
}
press() { terminal send-keys "$@"; }
eventually() {
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.05
  done
  fail "never true: $*"
}
shows() { [[ $(terminal capture-pane -p) == *"$1"* ]]; }
await() { eventually shows "$1"; }
# Keys are dropped until a listing is done, so F1 may have to be pressed again.
opens_help() { press F1 && shows "Help for Tabular Display"; }
# Afterwards the shell says how the program ended, and whether the terminal is as it was.
start() { press "clear; $1; echo \"ended \$? \$([ \"\$(stty -g)\" = \"\$modes\" ] && echo sane)\"" Enter; }
await_end() {
  await "ended $1 sane"
  [ "$(terminal display -p '#{alternate_on} #{cursor_flag}')" = "0 1" ] || fail "the screen was not put back"
  press clear Enter 'echo ready$((1 + 1))' Enter
  await ready2
}

mkdir "$work"/{new,old}
terminal new-session -d -x 80 -y 25 -c "$work/new" "bash --norc --noediting"
terminal set status off
terminal resize-window -x 80 -y 25
press "modes=\$(stty -g); export TUNEBOOK_PRINTER=$work/printer LC_ALL=C" Enter

echo "Without a terminal it touches nothing."
status=0
(cd "$work/new" && "$database" </dev/null >/dev/null 2>"$work/error") || status=$?
[ $status = 255 ] && grep -q "NO TERMINAL" "$work/error" && [ -z "$(ls "$work/new")" ] ||
  fail "exit code $status"

echo "A first record is entered and printed, in the C locale."
start "'$database'"
await "│ Press F1 for Help Anytime│"
await "M             "  # the clock
press l Enter
await "Modify Licensees Information"
press x Enter "Café" C-j
await "│ Café "
press M-0
eventually env LC_ALL=C grep -aqs "$(printf 'X           Caf\x82')" "$work/printer"
eventually opens_help

echo "It goes on after its window was too small."
terminal resize-window -x 60 -y 20
await "Please enlarge"
terminal resize-window -x 80 -y 25
await "Help for Tabular Display"
press C-x C-x Escape
await_end 0
[ "$(ls "$work/new" | wc -l)" = 34 ] || fail "not 34 files"

echo "A signal puts the terminal back."
start "sh -c 'echo \$\$ >../pid; exec \"$database\"'"
await "Release 3.00"
kill "$(cat "$work/pid")"
await_end 143

for release in 1.00 1.12 2.00; do
  echo "Release $release is refused, converted and read."
  rm -f "$work"/old/*
  (cd "$work/old" && "$write_old_release" $release)
  start "cd ../old; '$database'"
  await "SCANLIST: INVALID RECORD DECLARATION"
  await_end 255
  start "'$converter'"
  await "Enter the Release Level"
  case $release in
    1.12) press Right ;;
    2.00) press End ;;
  esac
  press Enter
  await_end 0
  start "'$database'"
  await "Release 3.00"
  press Enter Enter
  await "154.9200  Highway Patrol        KA4993     Sacramento"
  press C-c Escape
  await_end 0
done
