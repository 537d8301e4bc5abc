#!/usr/bin/env python3
"""Every CTest case of a build folder says who it is: a name that stays the same from one link to the
next (no bytes of a parameter, no bare row number of a parameterised suite without a name generator, no
spaces), given once, and at least one label of the kinds the test section of README.md lists.

  test_names.py CTEST BUILD_DIR   checks the cases of the build folder
  test_names.py --listing FILE    checks a listing in CTest's json-v1 form (the check's own test)
"""
import json
import re
import subprocess
import sys

LABELS = {"unit", "slow", "e2e", "window", "packaging", "structure", "i18n", "fuzz"}
# GoogleTest's names with a parameterised suite's own row names: Prefix/Suite.Case/Row.
NAME = re.compile(r"^[A-Za-z0-9_.:/+-]+$")
ROW_NUMBER = re.compile(r"/[0-9]+$")


def Problems(listing):
    seen = set()
    for test in listing.get("tests", []):
        name = test["name"]
        labels = []
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels = prop["value"]
        if not NAME.match(name):
            yield f"{name}: the name holds more than letters, digits and . _ / : + - (a parameter's bytes?)"
        elif ROW_NUMBER.search(name):
            yield f"{name}: a parameterised row named by its number (give the suite a name generator)"
        if name in seen:
            yield f"{name}: two cases of one name"
        seen.add(name)
        if not labels:
            yield f"{name}: no label"
        for label in labels:
            if label not in LABELS:
                yield f"{name}: label {label!r} is none of {', '.join(sorted(LABELS))}"


def main(argv):
    if len(argv) == 3 and argv[1] == "--listing":
        with open(argv[2], encoding="utf-8") as f:
            listing = json.load(f)
    elif len(argv) == 3:
        out = subprocess.run([argv[1], "--test-dir", argv[2], "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
        listing = json.loads(out)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    problems = list(Problems(listing))
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(listing.get('tests', []))} cases, each named for good and labelled")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
