#!/usr/bin/env python3
"""The layers inside the core: each folder of src/core may include only the folders below it.
The protocol knows no messages, no service window and no update; the file formats know nothing
but themselves; the texts (numbered messages, languages) know only the utilities; the program's
context sits on the protocol and the texts; the history of updates on its port and the formats; the procedures (update, service, testmode)
on top, the updates writing their attempts to the history; the diagnosis of the connection on the protocol, the update's texts and the history; the support report on the history and the texts. Prints every include that
runs the wrong way, with its file and line, and exits 1 when there is one.
    check_core_layers.py ROOT   (ROOT holds src/core)"""
import pathlib
import re
import sys

# What each folder may include besides itself.
ALLOWED = {
    "util": set(),
    "ports": set(),
    "protocol": {"ports", "util"},
    "formats": {"util"},
    "texts": {"util"},
    "program": {"ports", "protocol", "texts", "util"},
    "update": {"ports", "protocol", "formats", "texts", "program", "util", "history"},
    "service": {"ports", "protocol", "formats", "texts", "program", "util"},
    "testmode": {"ports", "protocol", "texts", "program", "util"},
    "history": {"ports", "formats", "util"},
    "diagnosis": {"ports", "protocol", "texts", "program", "update", "history", "util"},
    "support": {"history", "ports", "formats", "texts", "util"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def main():
    core = pathlib.Path(sys.argv[1]) / "src" / "core"
    wrong = []
    for path in sorted(core.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".in"} or not path.is_file():
            continue
        folder = path.relative_to(core).parts[0]
        allowed = ALLOWED.get(folder)
        if allowed is None:
            wrong.append(f"{path}: the folder {folder}/ has no place in the core's layers")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) != folder and match.group(1) not in allowed:
                wrong.append(f"{path}:{number}: {folder}/ includes {match.group(1)}/")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
