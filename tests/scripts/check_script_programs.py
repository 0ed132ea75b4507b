#!/usr/bin/env python3
"""Every program a shell script of the project runs must come from an install step.

The install steps are the package lists of scripts/deps.sh (every script) and of
scripts/windows.sh (the Windows scripts). A program counts as provided when the Debian package
that holds it here (dpkg -S) is essential or required, is in the script's lists or is pulled in
by one of them; a program not installed on this machine must be named, with the listed package
that brings it, in program-packages.txt beside this file.

    check_script_programs.py SOURCE_ROOT [SCRIPT ...]

Without SCRIPT arguments every script of the source tree is checked. Prints one line per
program that no install step provides and exits 1 when there is any.
"""
import os
import re
import shutil
import subprocess
import sys

BUILTINS = set("""
    . : [ [[ ]] alias bg bind break builtin caller cd command compgen complete continue declare
    dirs disown echo enable eval exec exit export false fc fg getopts hash help history jobs kill
    let local logout mapfile popd printf pushd pwd read readarray readonly return set shift shopt
    source suspend test times trap true type typeset ulimit umask unalias unset wait
    { } ! fi done esac then do else elif in function
""".split())
# Words after which the next word is the command.
LEADING_KEYWORDS = {"if", "while", "until", "then", "do", "else", "elif", "!", "time", "exec",
                    "command", "{", "("}
# Segments that begin with these hold no command in their first words.
SKIPPED_KEYWORDS = {"for", "case", "select"}
# Programs that run another program given after their own options.
WRAPPERS = {
    "nice": {"-n"},
    "env": {"-u", "--unset"},
    "timeout": {"-s", "-k", "--signal", "--kill-after"},
    "xvfb-run": {"-s", "-n", "-e", "-f", "-p", "--server-args", "--server-num"},
    "setsid": set(),
    "stdbuf": set(),
    "dbus-run-session": set(),
}
# Wrappers whose first plain argument is a duration or a setting, not the program.
WRAPPER_TAKES_FIRST = {"timeout"}

WINDOWS_SCRIPTS = re.compile(r"^(scripts/windows\.sh|scripts/screenshot-windows\.sh|tests/windows/.*)$")


def package_list(path):
    """The names of every `packages=(...)` array (also `local packages=(...)`) in a script."""
    text = open(path, encoding="utf-8").read()
    names = []
    for match in re.finditer(r"packages=\(([^)]*)\)", text):
        names += [word for word in match.group(1).split() if not word.startswith("$")]
    return names


def substitutions(text):
    """The contents of every outermost $( ... ) in a text, arithmetic $(( )) left out."""
    found = []
    i = 0
    while True:
        i = text.find("$(", i)
        if i < 0:
            return found
        depth, j = 1, i + 2
        while j < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[j], 0)
            j += 1
        if not text.startswith("$((", i):
            found.append(text[i + 2:j - 1])
        i = j


def strip_arithmetic(line):
    """((...)) and $((...)) hold no commands: each becomes one placeholder word."""
    while True:
        i = line.find("((")
        if i < 0:
            return line
        depth, j = 0, i
        while j < len(line):
            depth += {"(": 1, ")": -1}.get(line[j], 0)
            j += 1
            if depth == 0:
                break
        start = i - 1 if i > 0 and line[i - 1] == "$" else i
        line = line[:start] + "_" + line[j:]


def strip_strings(line):
    """Quoted strings become a placeholder word; what runs inside them stays as commands: the
    command substitutions of a double-quoted string, the program text after `-c`."""
    out = []
    i = 0
    while i < len(line):
        c = line[i]
        if c == "\\" and i + 1 < len(line):
            out.append("_")
            i += 2
            continue
        if c in "\"'":
            end = i + 1
            while end < len(line) and line[end] != c:
                end += 2 if c == '"' and line[end] == "\\" else 1
            inner = line[i + 1:end]
            if c == "'" and re.search(r"(^|\s)-c\s*$", line[:i]):
                out.append(" ; " + inner + " ; ")
            else:
                out.append("_")
                if c == '"':
                    out += [" ; $(" + strip_strings(sub) + ") ; " for sub in substitutions(inner)]
            i = end + 1
            continue
        if c == "#" and (i == 0 or line[i - 1].isspace()):
            break
        out.append(c)
        i += 1
    return "".join(out)


def logical_lines(text):
    """The script's lines with continuations joined and here-documents left out."""
    lines = []
    pending = ""
    heredoc = None
    for raw in text.splitlines():
        if heredoc is not None:
            if raw.strip() == heredoc:
                heredoc = None
            continue
        line = pending + raw
        if re.search(r"=\([^)]*$", line):
            pending = line + " "
            continue
        if line.endswith("\\"):
            pending = line[:-1] + " "
            continue
        pending = ""
        match = re.search(r"<<-?\s*['\"]?(\w+)['\"]?", line)
        if match:
            heredoc = match.group(1)
        lines.append(line)
    return lines


def functions_of(text):
    return set(re.findall(r"^\s*(?:function\s+)?([\w-]+)\s*\(\)", text, re.M))


def commands_of(text, functions):
    """The first word of every simple command in a script that is not a shell function."""
    found = []
    for line in logical_lines(text):
        line = strip_strings(strip_arithmetic(line))
        line = re.sub(r"\b(\w+\+?=)\([^)]*\)", r"\1_", line)  # array literals
        # A program CMake is told to run (a compiler launcher) is run by the script too.
        found += re.findall(r"-D\w*_LAUNCHER=([\w.+-]+)", line)
        line = re.sub(r"\$\{[^}]*\}", "_", line)       # parameter expansion
        for segment in re.split(r"\|\||&&|\||;|\$\(|`|\(|&", line):
            words = [w for w in segment.split() if not re.match(r"^\d*[<>]", w)]
            while words:
                word = words[0]
                if word in SKIPPED_KEYWORDS:
                    words = []
                elif word in LEADING_KEYWORDS or re.match(r"^[\w*|.-]+\)$", word):
                    words = words[1:]
                elif re.match(r"^\w+\+?=", word):
                    words = words[1:]
                elif word in WRAPPERS:
                    found.append(word)
                    rest = words[1:]
                    takes_first = word in WRAPPER_TAKES_FIRST
                    while rest and (rest[0].startswith("-") or re.match(r"^\w+=", rest[0])
                                    or takes_first):
                        if rest[0].startswith("-") and rest[0] in WRAPPERS[word]:
                            rest = rest[2:]
                        else:
                            takes_first = takes_first and rest[0].startswith("-")
                            rest = rest[1:]
                    words = rest
                else:
                    found.append(word)
                    words = []
    return [w for w in found
            if w not in BUILTINS and w not in functions and re.match(r"^[A-Za-z][\w.+-]*$", w)]


def file_owners():
    """Which installed package holds each program file, from dpkg's file lists."""
    owners = {}
    info = "/var/lib/dpkg/info"
    for name in os.listdir(info):
        if name.endswith(".list"):
            package = name[:-5].split(":")[0]
            for path in open(os.path.join(info, name), encoding="utf-8", errors="replace"):
                if "/bin/" in path or "/sbin/" in path:
                    owners[path.strip()] = package
    return owners


def owning_package(program, owners):
    path = shutil.which(program)
    if path is None:
        return None
    candidates = [path, os.path.realpath(path)]
    candidates += ["/usr" + c for c in candidates if not c.startswith("/usr/")]
    candidates += [c[4:] for c in candidates if c.startswith("/usr/")]
    return next((owners[c] for c in candidates if c in owners), None)


def installed_packages():
    """Every installed package: whether it is always present, and what it depends on."""
    result = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${Essential}\t${Priority}\t${Depends},${Pre-Depends}\n"],
        capture_output=True, text=True)
    packages = {}
    for line in result.stdout.splitlines():
        name, essential, priority, depends = (line.split("\t") + ["", "", ""])[:4]
        names = [a.strip().split(" ")[0].split(":")[0] for a in re.split(r"[,|]", depends)]
        packages[name] = (essential == "yes" or priority == "required", [n for n in names if n])
    return packages


def dependency_closure(packages, installed):
    """The listed packages and every installed package they depend on, alternatives included."""
    seen = set()
    queue = list(packages)
    while queue:
        package = queue.pop()
        if package in seen:
            continue
        seen.add(package)
        queue += [n for n in installed.get(package, (False, []))[1] if n not in seen]
    return seen


def main():
    root = sys.argv[1]
    scripts = sys.argv[2:]
    if not scripts:
        for folder, _, files in os.walk(root):
            relative = os.path.relpath(folder, root)
            # Build folders, and the fixtures that show the check failing.
            if relative.startswith(("build", ".git")) or "/build" in relative \
                    or relative.endswith("fixtures"):
                continue
            scripts += [os.path.join(folder, f) for f in files if f.endswith(".sh")]
        scripts.append(os.path.join(root, ".ci", "run"))
    installed = installed_packages()
    owners = file_owners()
    texts = {script: open(script, encoding="utf-8").read() for script in scripts}
    functions = set().union(*(functions_of(text) for text in texts.values()))
    known = {}
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "program-packages.txt")
    for line in open(table, encoding="utf-8"):
        fields = line.split("#")[0].split()
        if len(fields) == 2:
            known[fields[0]] = fields[1]

    base = package_list(os.path.join(root, "scripts", "deps.sh"))
    windows = base + package_list(os.path.join(root, "scripts", "windows.sh"))
    closures = {}
    problems = []
    for script in sorted(scripts):
        relative = os.path.relpath(script, root)
        lists = windows if WINDOWS_SCRIPTS.match(relative) else base
        key = tuple(lists)
        if key not in closures:
            closures[key] = dependency_closure(lists, installed)
        for program in sorted(set(commands_of(texts[script], functions))):
            package = owning_package(program, owners)
            if package is not None and (installed.get(package, (False,))[0] or package in closures[key]):
                continue
            if package is None and program in known and known[program] in lists:
                continue
            if package is None and program in known:
                problems.append(f"{relative}: runs {program}, which the package {known[program]} "
                                f"brings, but no install step of this script installs it")
            elif package is not None:
                problems.append(f"{relative}: runs {program}, from the package {package}, which "
                                f"no install step of this script installs")
            else:
                problems.append(f"{relative}: runs {program}, which no install step provides "
                                f"(add the package that brings it to an install list and to "
                                f"{os.path.relpath(table, root)})")
    for problem in problems:
        print(problem)
    print(f"{len(scripts)} scripts checked, {len(problems)} programs without an install step")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
