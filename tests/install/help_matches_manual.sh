#!/bin/sh
# A program's --help and its manual page name the same options (and, for setwright-cli, every
# command of the help has its entry in the manual); the page itself renders without warnings.
# Usage: help_matches_manual.sh PROGRAM MANUAL_PAGE
set -eu
program="$1"
page="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

warnings="$(groff -man -ww -z "$page" 2>&1)"
[ -z "$warnings" ] || fail "$page: $warnings"

"$program" --help >"$work/help.txt" || fail "$program --help failed"
groff -man -Tascii -P-cbou "$page" >"$work/manual.txt"

# Option names: a word that starts with one or two dashes and a letter, after a blank, "[" or
# "(" or at the start of a line.
options() {
    grep -oE '(^|[[:space:]([])--?[a-z][a-z0-9-]*' "$1" | sed 's/^[[:space:]([]*//' | sort -u
}
options "$work/help.txt" >"$work/help-options.txt"
options "$work/manual.txt" >"$work/manual-options.txt"
[ -s "$work/help-options.txt" ] || fail "$program --help names no options"
if ! difference="$(diff "$work/help-options.txt" "$work/manual-options.txt")"; then
    fail "options differ between $program --help (<) and $page (>):
$difference"
fi

# The commands: the lines of the help's "Commands:" list that are indented by two blanks.
sed -n '/^Commands:$/,/^$/p' "$work/help.txt" | sed -n 's/^  \([a-z0-9][a-z0-9-]*\).*/\1/p' |
    while read -r command; do
        grep -qE "^ {7}$command( |$)" "$work/manual.txt" ||
            fail "$page has no entry for the command $command of $program --help"
    done
