#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual's text as a reader copies it out of the PDF: paths and configurations whole, with
# the ASCII tilde, and no word broken across lines.
# Usage: check-manual-text.sh MANUAL.pdf [PDFTOTEXT]
set -eu
text=$("${2:-pdftotext}" -layout "$1" -)
failed=0
fail() {
    echo "$1" >&2
    failed=1
}
if printf '%s\n' "$text" | grep -q "$(printf '\313\234')"; then
    fail "a tilde accent (U+02DC) stands for ~"
fi
while IFS= read -r line; do
    printf '%s\n' "$text" | grep -qF -- "$line" || fail "not found whole: $line"
done <<'LINES'
~/.local/share/tarvo/Tarvo/Reminders
path = "~/.local/share/tarvo/Tarvo/Reminders/*"
status_path = "~/.local/share/vdirsyncer/status/"
path = "~/.local/share/tarvo/Tarvo/Reminders/"
~/.config/tarvo/Tarvo.conf
tarvo --toggle-panel | --toggle-quick-entry
LINES
broken=$(printf '%s\n' "$text" | grep -E '[[:alpha:]~/.]-$' || true)
[ -z "$broken" ] || fail "words broken at a line end: $broken"
exit $failed
