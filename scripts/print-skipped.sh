#!/usr/bin/env bash
# Prints each test that a ctest run skipped, with the reason the test gave (CTest itself shows
# none), from the JUnit report that the run wrote with --output-junit.
#   scripts/print-skipped.sh REPORT.xml
set -euo pipefail
report=${1:?JUnit report of ctest}
[ -f "$report" ] || exit 0
command -v python3 >/dev/null || { echo "print-skipped: python3 is missing; see $report"; exit 0; }
python3 - "$report" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree


def reason(output):
    lines = [line.strip() for line in output.splitlines()]
    # GoogleTest: "file:line: Skipped", the message, then "[  SKIPPED ] name".
    for number, line in enumerate(lines):
        if line.endswith(": Skipped"):
            message = []
            for following in lines[number + 1:]:
                if following.startswith("[  SKIPPED ]"):
                    break
                if following:
                    message.append(following)
            if message:
                return " ".join(message)
    # A script: its last words.
    said = [line for line in lines if line]
    return said[-1] if said else "(no reason given)"


skipped = 0
for case in ElementTree.parse(sys.argv[1]).getroot().iter("testcase"):
    if case.get("status") == "notrun" and case.find("skipped") is not None:
        skipped += 1
        print(f"skipped: {case.get('name')}: {reason(case.findtext('system-out') or '')}")
if skipped:
    print(f"{skipped} test(s) skipped, for the reasons above")
PYTHON
