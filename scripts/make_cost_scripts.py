#!/usr/bin/env python3
"""Writes the costliest scenario scripts that docs/scenarios.md ("What a script costs at most") measures,
so that its figures can be taken again: python3 scripts/make_cost_scripts.py DIR, then run each script in
DIR with the release runner under /usr/bin/time -v, headless and with --gui (QT_QPA_PLATFORM=offscreen).

The scripts, each in DIR:
  memory.vsc     the doc's costly script for memory: patterns to the compile bound, includes of refused
                 starts, includes of draws near the queue bound, eight-`when` lines that fill the 16 MiB
                 and the lines run, then a comparison of two 64 MiB files of control bytes
  memory_cat.vsc the same, but printing one of those files with `cat` before the comparison: the costliest
  whens.vsc      the eight-`when` lines of memory.vsc alone
  patterns.vsc   the patterns of memory.vsc alone
  compare.vsc    the comparison of memory.vsc alone
  patterns_799.vsc  one pattern more than the compile bound lets through: stops at the last
  backtrack.vsc  nine `~` lines of ((x|x?|x*)*){1000} over 11,182 bytes: the ninth passes the 2^30 steps
  draws_line.vsc one line of 16 MiB of draws
  zero_repeat.vsc   one line of 16 MiB of ((.{999}){20}){0}
  zero_repeat_799.vsc  799 lines of different patterns of that kind: stops at the last
  compares.vsc   comparisons of a 64 MiB file up to the bound on the bytes read from files
  copy.vsc / cat.vsc   a copy, and a cat, of a 64 MiB file of control bytes
  ticks.vsc      a million ticks of the match's timer (with --log FILE, the log's figure)
  failures.vsc   a field set to 4 MiB of control bytes, then 249,000 lines that expect it to be "x", each
                 failing (through includes of failures_1000.vsc): the output's figure
  trivial.vsc    one check: the game alone
"""
import os
import sys

MIB = 1024 * 1024
SCRIPT_CAP = 16 * MIB
LINES_CAP = 250_000
PATTERNS = 798
REFUSED_INCLUDES = 158
DRAW_INCLUDES = 1048


def write(path, text):
    with open(path, "w", newline="\n") as f:
        f.write(text)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_cost_scripts.py DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    put = lambda name, text: write(os.path.join(out, name), text)

    # Two 64 MiB files of one line of control bytes that differ in their last byte: each byte shows as
    # four when escaped.
    body = b"\x01" * (64 * MIB - 1)
    for name, last in (("a.bin", b"\x02"), ("b.bin", b"\x03")):
        with open(os.path.join(out, name), "wb") as f:
            f.write(body + last)

    start = "click frmSplash.Label1\nclick frmStart.cmdNew\n"
    # Behind a `when` that does not hold, a pattern is compiled as the line is read and never followed.
    patterns = "".join(f"when live frmMatch: expect frmSetup.txtName ~ (.{{999}}){{20}}{i}\n"
                       for i in range(PATTERNS))
    put("refused.vsc", "click frmSetup.cmdStart\n" * 1000)
    # An included script must act or check: the check beside the draws.
    put("draws.vsc", "draws" + " 1" * 1000 + "\nexpect shown frmSetup\n")
    refused = "include refused.vsc\n" * REFUSED_INCLUDES
    draws = "include draws.vsc\n" * DRAW_INCLUDES
    compare = "copy a.bin\nexpect file a.bin = b.bin\n"

    # The lines run before the eight-`when` lines (each include line and each included line counts, as the
    # runner counts them), and after them at most three: a copy, a cat and a comparison.
    head_lines = 2 + PATTERNS + REFUSED_INCLUDES * 1001 + DRAW_INCLUDES * 3
    whens_count = LINES_CAP - head_lines - 3 - 20
    head = start + patterns + refused + draws
    size = lambda name: os.path.getsize(os.path.join(out, name))
    room = SCRIPT_CAP - size("refused.vsc") - size("draws.vsc") - len(head) - len("cat a.bin\n" + compare)
    when = "when live frmSetup: " * 8 + "expect frmSetup.txtName != "
    # Lines of at least one byte of text after `!=`, as many as fit both the lines run and the 16 MiB.
    whens_count = min(whens_count, room // (len(when) + 2))
    pad = room // whens_count - len(when) - 1
    longer = room - whens_count * (len(when) + pad + 1)
    whens = (when + "x" * (pad + 1) + "\n") * longer + (when + "x" * pad + "\n") * (whens_count - longer)
    put("memory.vsc", head + whens + compare)
    # The same with a cat of the 64 MiB file, printed escaped in pieces, before the comparison.
    put("memory_cat.vsc", head + whens + "copy a.bin\ncat a.bin\nexpect file a.bin = b.bin\n")
    put("whens.vsc", start + whens)
    put("patterns.vsc", start + patterns + "expect shown frmSetup\n")
    put("patterns_799.vsc", start + patterns
        + f"when live frmMatch: expect frmSetup.txtName ~ (.{{999}}){{20}}{PATTERNS}\n")
    put("compare.vsc", compare)
    put("copy.vsc", "copy a.bin\nexpect file a.bin exists\n")
    put("cat.vsc", "copy a.bin\ncat a.bin\nexpect file a.bin exists\n")
    # A copy reads 64 MiB, each comparison 128: seven fit in the 1 GiB, the eighth would pass it.
    put("compares.vsc", "copy a.bin\n" + "expect file a.bin = a.bin\n" * 8)
    put("backtrack.vsc", "set frmSplash.Label1 = " + "x" * 11182 + "\n"
        + "expect frmSplash.Label1 ~ ((x|x?|x*)*){1000}\n" * 9)
    check = "expect shown frmSplash\n"
    put("draws_line.vsc", check + "draws" + " 1" * ((SCRIPT_CAP - len(check) - 7) // 2) + "\n")
    prefix = "expect frmSplash.Label1 ~ "
    unit = "((.{999}){20}){0}"
    put("zero_repeat.vsc", prefix + unit * ((SCRIPT_CAP - len(prefix) - 1) // len(unit)) + "\n")
    # Different patterns of that kind, one a line: compiling stops at the 799th.
    put("zero_repeat_799.vsc", "click frmSplash.Label1\n"
        + "".join(f"expect frmSplash.Label1 ~ {unit}{i}\n" for i in range(PATTERNS + 1)))
    put("ticks.vsc", "show frmMatch\nset frmMatch.tmrMatch = True\ntick frmMatch.tmrMatch 1000000\n"
        "expect shown frmMatch\n")
    put("trivial.vsc", "expect shown frmSplash\n")
    # Each failure shows the field only in part: escaped whole, each would print 16 MiB.
    put("failures_1000.vsc", "expect frmSplash.Label1 = x\n" * 1000)
    put("failures.vsc", "set frmSplash.Label1 = " + "\x01" * (4 * MIB) + "\n" + "include failures_1000.vsc\n" * 249)
    print(f"wrote the scripts in {out}: memory.vsc has {whens_count} eight-`when` lines of"
          f" {len(when) + pad + 1} bytes,"
          f" {size('memory.vsc') + size('refused.vsc') + size('draws.vsc')} bytes with its includes")


if __name__ == "__main__":
    main()
