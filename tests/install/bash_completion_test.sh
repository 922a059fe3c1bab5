#!/bin/bash
# The bash completion of setwright-cli: it registers itself, and completes commands, options and
# field names (control names and readable names) as a player typing would see them.
# Usage: bash_completion_test.sh PROGRAM COMPLETION_SCRIPT
set -u
program="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$program" "$work/setwright-cli"
PATH="$work:$PATH"

# shellcheck source=/dev/null
source "$script"

failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

registered="$(complete -p setwright-cli 2>&1)"
[[ "$registered" == "complete -F _setwright_cli setwright-cli" ]] ||
    fail "complete -p setwright-cli: $registered"

# The completions of the last word of a command line, sorted, on one line.
completions() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _setwright_cli 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {
    local wanted="$1"
    shift
    local got
    got="$(completions "$@")"
    [[ "$got" == "$wanted" ]] || fail "completing '$*': got '$got', wanted '$wanted'"
}

expect "console" setwright-cli con
expect "--set" setwright-cli --se
expect "fov=" setwright-cli --set fo
expect "Fov=" setwright-cli --set Fo
expect "SST_GRXCLK=" setwright-cli --set SST_GRX
expect "hostname=" setwright-cli --set hostn
expect "ComboBox11=" setwright-cli --set ComboBox11
expect "CheckBox2 CheckBox20" setwright-cli --tick CheckBox2
expect "" setwright-cli --tick fov
expect "vid_fullscreen" setwright-cli --untick vid_
expect "--format" setwright-cli --set fov=100 fields --f
expect "table tsv" setwright-cli fields --format ""
expect "q2pro" setwright-cli --engine q
expect "--engine" setwright-cli --en
expect "--write" setwright-cli startup --w
expect "alias" setwright-cli --tick CheckBox1 al

# Every field name offered is one the program takes.
while read -r name; do
    [[ -z "$name" ]] && continue
    "$program" --set "$name=1" console >/dev/null 2>"$work/err"
    [[ $? -ne 2 ]] || fail "--set $name: $(cat "$work/err")"
done < <(_setwright_cli_fields text)

exit $((failures > 0))
