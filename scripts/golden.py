#!/usr/bin/env python3
"""Golden files of vantrel-report: every tests/golden/*.cmd holds one command line (the tool's
arguments, shell-quoted, paths relative to the source tree); its .out file holds what the tool
answered: the exit status, then standard output and standard error, byte for byte.

    scripts/golden.py --check TOOL     compare every case (run by CTest); print what differs
    scripts/golden.py --update TOOL    rewrite the .out files (review the diff)

The tool runs in the C locale with the source tree as working folder; the tool's own path, which
the About and message pages link to, is written as @TOOL@ so the files do not depend on where the
tree was built."""
import difflib
import os
import shlex
import subprocess
import sys
import urllib.parse
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GOLDEN = ROOT / "tests" / "golden"
# A failing case shows this many lines of its difference, each cut after DIFF_LINE_LENGTH bytes:
# enough to see what changed, not a whole report when everything moved.
DIFF_LINES_SHOWN = 60
DIFF_LINE_LENGTH = 300


def run_case(tool: Path, command: Path) -> bytes:
    arguments = shlex.split(command.read_text(encoding="utf-8"))
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C", "HOME": os.environ.get("HOME", "/tmp")}
    result = subprocess.run([str(tool), *arguments], cwd=ROOT, env=env, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=60)
    text = (b"exit: %d\n--- stdout\n" % result.returncode + result.stdout +
            b"\n--- stderr\n" + result.stderr)
    real = str(tool.resolve())
    for form in {real, urllib.parse.quote(real, safe="/"), real.replace("/", "\\")}:
        text = text.replace(form.encode(), b"@TOOL@")
    return text


def difference(expected: bytes, actual: bytes, name: str) -> str:
    """The unified difference of a case's expected and actual answer (exit status, standard output
    and standard error alike), cut to DIFF_LINES_SHOWN lines of DIFF_LINE_LENGTH bytes."""
    lines = list(difflib.diff_bytes(difflib.unified_diff, expected.splitlines(keepends=True),
                                    actual.splitlines(keepends=True),
                                    b"expected/" + name.encode(), b"actual/" + name.encode()))
    shown = b""
    for line in lines[:DIFF_LINES_SHOWN]:
        line = line.rstrip(b"\n")
        if len(line) > DIFF_LINE_LENGTH:
            line = line[:DIFF_LINE_LENGTH] + b" [...]"
        shown += line + b"\n"
    text = shown.decode("utf-8", errors="backslashreplace")
    if len(lines) > DIFF_LINES_SHOWN:
        text += "... %d more lines of difference\n" % (len(lines) - DIFF_LINES_SHOWN)
    return text


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[1] not in ("--check", "--update"):
        print(__doc__, file=sys.stderr)
        return 64
    mode, tool = sys.argv[1], Path(sys.argv[2])
    commands = sorted(GOLDEN.glob("*.cmd"))
    if not commands:
        print("no golden cases found in " + str(GOLDEN), file=sys.stderr)
        return 1
    failed = []
    for command in commands:
        expected_path = command.with_suffix(".out")
        actual = run_case(tool, command)
        if mode == "--update":
            if not expected_path.exists() or expected_path.read_bytes() != actual:
                expected_path.write_bytes(actual)
                print("updated " + expected_path.name)
        elif not expected_path.exists() or expected_path.read_bytes() != actual:
            failed.append(command.stem)
            print("DIFFERS: " + command.stem + " (" + command.read_text().strip() + ")")
            expected = expected_path.read_bytes() if expected_path.exists() else b""
            sys.stdout.write(difference(expected, actual, expected_path.name))
            sys.stdout.flush()
    if mode == "--check":
        print("%d passed, %d failed" % (len(commands) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
