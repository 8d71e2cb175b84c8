#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed translations are complete and current: lupdate, run over a copy of each .ts file
# with the sources it is made from, must find no text missing, none left unfinished or empty,
# none gone from the code, and no tr() it cannot place in a class.
#
#   check-translations.sh LUPDATE INCLUDE_DIR WORK_DIR TS_FILE SOURCE_LIST [TS_FILE SOURCE_LIST]...
set -u
lupdate=${1:?usage: check-translations.sh LUPDATE INCLUDE_DIR WORK_DIR TS_FILE SOURCE_LIST...}
include=${2:?include folder}
work=${3:?work folder}
shift 3

rm -rf "$work"
mkdir -p "$work"
failures=0
while [ $# -ge 2 ]; do
    ts=$1 sources=$2
    shift 2
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    mapfile -t files <"$sources"
    if ! log=$("$lupdate" -I "$include" -locations none "${files[@]}" -ts "$copy" 2>&1); then
        echo "FAIL: lupdate failed on $(basename "$ts"): $log"
        failures=$((failures + 1))
        continue
    fi
    # lupdate's warnings name tr() calls whose context is wrong or that it cannot read.
    warnings=$(grep -v -E '^(Scanning directory|Updating|    Found|    Kept|    Removed|    Same-text|Info:)' <<<"$log" | sed '/^ *$/d')
    if [ -n "$warnings" ]; then
        echo "FAIL: lupdate warns while reading the sources for $(basename "$ts"):"
        echo "$warnings"
        failures=$((failures + 1))
    fi
    # Every message as "context | source | translation type", one a line.
    entries=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        kind = translation.get('type', '') if translation is not None else 'missing'
        numerus = translation.findall('numerusform') if translation is not None else []
        text = ''.join(f.text or '' for f in numerus) if numerus else (translation.text or '' if translation is not None else '')
        if not kind and not text.strip():
            kind = 'empty'
        source = (message.findtext('source') or '').replace('\n', '\\n')
        print(f"{name} | {source} | {kind or 'done'}")
PY
)
    total=$(grep -c . <<<"$entries")
    bad=$(grep -v ' | done$' <<<"$entries")
    if [ "$total" -eq 0 ]; then
        echo "FAIL: $(basename "$ts") holds no texts"
        failures=$((failures + 1))
    elif [ -n "$bad" ]; then
        echo "FAIL: $(basename "$ts"): $(grep -c . <<<"$bad") of $total texts are not translated or no longer in the code" \
             "(unfinished: missing from the .ts or not translated; vanished/obsolete: gone from the code):"
        echo "$bad"
        failures=$((failures + 1))
    else
        echo "ok: $(basename "$ts"): all $total texts translated and current"
    fi
done
[ "$failures" -eq 0 ]
