#!/usr/bin/env bash
# The answer is kept in the preferences, so the next launch does not ask again.
set -euo pipefail
data="$1"
grep -q '"AdsConsent": *"personalised"' "$data/prefs.json"
