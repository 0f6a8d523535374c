#!/usr/bin/env python3
# Rewrites the C++ files of a tree to the two rules of the house style that a tool can keep
# (CONTRIBUTING.md, The house style): a switch's `case` and `default` labels at the indent of the switch,
# and the includes at a file's head in their groups and order. It changes nothing else, and a second run
# changes nothing: run it again after a merge. A switch it cannot move safely (a line of its body that
# starts inside a string, or is less indented than the body should be) is named on standard error and
# left as it is, and the script then ends with status 1; scripts/check_text_style.sh names it too.
# Usage: fix_style.py TREE
import os
import re
import subprocess
import sys

# The project's own files, by the one rule the style check reads them by too.
PROJECT_FILES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "project_files.sh")
# The trees planted for the area order's own tests, whose includes are what those tests read, and which
# the check leaves to them as well.
PLANTED = "tests/areaOrder/"
# Headers of the C library and the kernel that sit in a folder, as opposed to a library's folder.
SYSTEM_FOLDERS = {"sys", "linux", "arpa", "netinet", "net", "bits", "asm"}

INCLUDE = re.compile(r'#include\s*([<"])([^>"]*)[>"]')
SWITCH = re.compile(r"^( *)switch\b\s*\(")
LABEL = re.compile(r"^( *)(case\b|default\s*:)")
# The switches left as they are, each named once.
LEFT = set()


def include_rank(path, line):
    """The group of an include line, 1 to 5, in the order they come, and its sort key."""
    quote, name = INCLUDE.match(line).groups()
    if quote == '"':
        stem = os.path.splitext(os.path.basename(path))[0]
        stem = stem[: -len("_test")] if stem.endswith("_test") else stem
        folder = os.path.basename(os.path.dirname(path))
        own = path.endswith(".cpp") and name in (f"{folder}/{stem}.h", f"{stem}.h")
        return (1 if own else 2), name
    first = name.split("/")[0]
    if name.startswith("Q") or (name.startswith("q") and name.endswith(".h")):
        return 3, name
    if "/" in name and first not in SYSTEM_FOLDERS:
        return 3, name
    if "." not in name:
        return 4, name
    return 5, name


def fix_includes(path, lines):
    """The head's block of includes in groups, one blank line between them; each group but the system's
    sorted (the system's C and POSIX headers keep the order they may need)."""
    start = next((i for i, line in enumerate(lines) if line.startswith("#include")), None)
    if start is None:
        return lines
    end = start
    while end < len(lines) and (lines[end].startswith("#include") or lines[end] == ""):
        end += 1
    while lines[end - 1] == "":
        end -= 1
    groups = {}
    for line in lines[start:end]:
        if line:
            rank, key = include_rank(path, line)
            groups.setdefault(rank, []).append((key, line))
    block = []
    for rank in sorted(groups):
        entries = groups[rank] if rank == 5 else sorted(groups[rank], key=lambda entry: entry[0])
        if block:
            block.append("")
        block.extend(line for _, line in entries)
    return lines[:start] + block + lines[end:]


def code_of(lines):
    """Each line's code with comments and literals blanked, and whether the line starts inside a string
    (a raw string or a line continued with a backslash) or inside a block comment."""
    codes, starts = [], []
    state, raw_end = "code", ""
    for line in lines:
        starts.append(state)
        code, i = [], 0
        while i < len(line):
            if state == "comment":
                close = line.find("*/", i)
                if close < 0:
                    i = len(line)
                else:
                    i, state = close + 2, "code"
            elif state == "raw":
                close = line.find(raw_end, i)
                if close < 0:
                    i = len(line)
                else:
                    i, state = close + len(raw_end), "code"
            elif state == "string":
                while i < len(line) and line[i] != '"':
                    i += 2 if line[i] == "\\" else 1
                if i < len(line):
                    i, state = i + 1, "code"
                elif not line.endswith("\\"):
                    state = "code"
            else:
                raw = re.match(r'(?:u8|[uUL])?R"([^(\s]*)\(', line[i:])
                if line.startswith("//", i):
                    break
                if line.startswith("/*", i):
                    state, i = "comment", i + 2
                elif raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                    state, raw_end, i = "raw", ")" + raw.group(1) + '"', i + raw.end()
                elif line[i] == '"':
                    state, i = "string", i + 1
                elif line[i] == "'" and not (i > 0 and line[i - 1].isalnum()):
                    # A character literal; a quote between digits is a digit separator.
                    close = i + 1
                    while close < len(line) and line[close] != "'":
                        close += 2 if line[close] == "\\" else 1
                    i = close + 1
                else:
                    code.append(line[i])
                    i += 1
        codes.append("".join(code))
    return codes, starts


def fix_switches(path, lines):
    """Moves the labels of each switch that has them one step in, with its body, to the switch's indent.
    One switch a pass, from the top, until none is left: a nested one is moved with its outer one first."""
    while True:
        codes, starts = code_of(lines)
        moved = False
        for at, code in enumerate(codes):
            switch = SWITCH.match(code) if starts[at] == "code" else None
            if not switch:
                continue
            indent = len(switch.group(1))
            # The body: from the line of the switch's opening brace to the line of its matching one.
            depth, opened, close = 0, None, None
            for row in range(at, len(codes)):
                for char in codes[row][(switch.end() if row == at else 0):]:
                    if char == "{":
                        depth += 1
                        opened = row if opened is None else opened
                    elif char == "}":
                        depth -= 1
                        if depth == 0 and opened is not None:
                            close = row
                            break
                if close is not None:
                    break
            if close is None:
                continue
            body = range(opened + 1, close)
            label = next((LABEL.match(codes[row]) for row in body if LABEL.match(codes[row])), None)
            if not label or len(label.group(1)) != indent + 4:
                continue
            unsafe = next((row for row in body if starts[row] in ("raw", "string") or
                           (starts[row] == "code" and lines[row].strip() and not lines[row].startswith("#")
                            and not lines[row].startswith(" " * (indent + 4)))), None)
            if unsafe is not None:
                LEFT.add(f"{path}:{unsafe + 1}: this switch's labels are one step in, but its body cannot be "
                         "moved safely: left as it is")
                continue
            for row in body:
                if lines[row].startswith("    "):
                    lines[row] = lines[row][4:]
            if lines[close].startswith(" " * (indent + 4) + "}"):
                lines[close] = lines[close][4:]
            moved = True
            break
        if not moved:
            return lines


def main():
    if len(sys.argv) != 2:
        print("usage: fix_style.py TREE", file=sys.stderr)
        return 2
    tree = sys.argv[1]
    listed = subprocess.run(["sh", PROJECT_FILES, tree], stdout=subprocess.PIPE, check=True, text=True)
    for entry in listed.stdout.splitlines():
        relative = os.path.normpath(entry)
        if not relative.endswith((".cpp", ".h")) or relative.startswith(PLANTED):
            continue
        path = os.path.join(tree, relative)
        with open(path, encoding="utf-8", newline="") as file:
            text = file.read()
        lines = text.split("\n")
        fixed = fix_includes(relative, fix_switches(relative, list(lines)))
        if fixed != lines:
            with open(path, "w", encoding="utf-8", newline="") as file:
                file.write("\n".join(fixed))
    for left in sorted(LEFT):
        print(left, file=sys.stderr)
    return 1 if LEFT else 0


if __name__ == "__main__":
    sys.exit(main())
