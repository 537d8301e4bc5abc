#!/usr/bin/env bash
# The check of the cases' names and labels itself: quiet on a sound listing, and on each kind of fault it
# fails and names the case and what is wrong with it.
set -u
check=$(dirname "$0")/test_names.py
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

case_json() {  # case_json NAME LABEL... : one case of a json-v1 listing
    local name=$1; shift
    local labels=""
    for l in "$@"; do labels+="${labels:+,}\"$l\""; done
    printf '{"name": "%s", "properties": [{"name": "LABELS", "value": [%s]}]}' "$name" "$labels"
}

expect() {  # expect WHAT WANT_RC WANT_TEXT CASE_JSON...
    local what=$1 want_rc=$2 want_text=$3; shift 3
    local IFS=,
    printf '{"kind": "ctestInfo", "tests": [%s]}' "$*" > "$tmp/listing.json"
    out=$(python3 "$check" --listing "$tmp/listing.json" 2>&1)
    rc=$?
    if [[ $rc != "$want_rc" ]] || ! grep -qF -- "$want_text" <<< "$out"; then
        echo "FAIL $what: rc $rc (want $want_rc), output:"
        echo "$out"
        fail=1
    fi
}

good=$(case_json "Rules/Cloths.TapOnItem/DressOnFresh" unit)
expect "a sound listing passes" 0 "2 cases, each named for good and labelled" "$good" "$(case_json e2e_road e2e)"
expect "a parameter's bytes in the name" 1 "Rules/Cloths.TapOnItem/DressOnFresh  # GetParam() = 152-byte object <54-DE>: the name holds" \
    "$(case_json "Rules/Cloths.TapOnItem/DressOnFresh  # GetParam() = 152-byte object <54-DE>" unit)"
expect "a row named by its number" 1 "Screens/UndoTable.UndoAndRedo/3: a parameterised row named by its number" \
    "$good" "$(case_json "Screens/UndoTable.UndoAndRedo/3" unit)"
expect "a case without a label" 1 "Install.DesktopEntryValidates: no label" \
    "$good" '{"name": "Install.DesktopEntryValidates", "properties": []}'
expect "a label of no known kind" 1 "e2e_road: label 'quick' is none of" "$good" "$(case_json e2e_road e2e quick)"
expect "two cases of one name" 1 "Rules/Cloths.TapOnItem/DressOnFresh: two cases of one name" "$good" "$good"

if [[ $fail == 0 ]]; then echo "the check of the cases' names and labels names each kind of fault"; fi
exit $fail
