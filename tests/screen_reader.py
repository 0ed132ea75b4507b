#!/usr/bin/env python3
"""What a screen reader reads of a running program, over AT-SPI as Orca reads it.

    screen_reader.py PID

Finds the program with process id PID on the accessibility bus and prints one JSON object per
line for each of its objects that is showing: its role, its name and, where it has a value (a
progress bar), the current, least and greatest values, {"role": "progress bar", "name": "",
"value": [420.0, 0.0, 1000.0]}. Exits 1, saying why, when the program is not on the bus within
20 s or cannot be read.
"""
import json
import sys
import time

import pyatspi


def program(pid):
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:
            continue
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def walk(accessible, out):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None or not showing(child):
            continue
        entry = {"role": child.getRoleName(), "name": child.name or ""}
        try:
            value = child.queryValue()
            entry["value"] = [value.currentValue, value.minimumValue, value.maximumValue]
        except NotImplementedError:
            pass
        out.append(entry)
        walk(child, out)


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 20
    application = program(pid)
    while application is None and time.monotonic() < deadline:
        time.sleep(0.1)
        application = program(pid)
    if application is None:
        print(f"no program with process id {pid} on the accessibility bus", file=sys.stderr)
        return 1
    objects = []
    walk(application, objects)
    for entry in objects:
        print(json.dumps(entry))
    return 0


if __name__ == "__main__":
    sys.exit(main())
