#!/usr/bin/env python3
"""Whole-process cost of vantrel-report: CPU time (user + system) of each run, for the cases
that set the tool's fixed cost.

    scripts/bench-report-process.py [build/vantrel-report] [--runs 200] [--compare OTHER_TOOL]

Standard library only. CPU time rather than wall time, so that a busy machine disturbs the
figures less. Each run's own CPU time comes from wait4, and the runs of every case (and of both
tools, with --compare) take turns, so that a burst of load on the machine falls on all of them
alike instead of on one case's whole round; the median of the runs is the figure.
"""

import argparse
import os
import pathlib
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FORMAT = ["--decimal-separator", ".", "--date-separator", "/", "--short-date-format",
          "dd/mm/yyyy", "--start", "2009-01-15"]
CASES = {
    "--help": ["--help"],
    "variants, 360 months, fees file": [
        "--base-value", "250000", "--down-percent", "20", "--term-months", "360", "--rate", "7.5",
        "--fees", str(ROOT / "examples/example.crd"), "--document", "variants", *FORMAT],
    "schedule page, 360 months, fees file": [
        "--base-value", "250000", "--down-percent", "20", "--term-months", "360", "--rate", "7.5",
        "--fees", str(ROOT / "examples/example.crd"), "--document", "schedule", "--html",
        *FORMAT],
}


def cpu_of_one_run(tool, arguments, environment, devnull):
    """The CPU time of one run of the tool, in seconds; exits when the run fails."""
    pid = os.posix_spawn(tool, [tool, *arguments], environment,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                       (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{tool} {' '.join(arguments)}: exit status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool", nargs="?", default=str(ROOT / "build/vantrel-report"))
    parser.add_argument("--runs", type=int, default=200, help="runs per case (default 200)")
    parser.add_argument("--compare", metavar="OTHER_TOOL",
                        help="a second build of the tool, run in turn with the first")
    args = parser.parse_args()
    tools = [args.tool] + ([args.compare] if args.compare else [])
    environment = dict(os.environ, LC_ALL="C")
    devnull = os.open(os.devnull, os.O_WRONLY)
    times = {(tool, name): [] for tool in tools for name in CASES}
    for tool in tools:  # warm the page cache
        for arguments in CASES.values():
            cpu_of_one_run(tool, arguments, environment, devnull)
    for _ in range(args.runs):
        for name, arguments in CASES.items():
            for tool in tools:
                times[(tool, name)].append(cpu_of_one_run(tool, arguments, environment, devnull))
    width = max(len(name) for name in CASES) + (max(len(tool) for tool in tools) + 3
                                                 if len(tools) > 1 else 0)
    for name in CASES:
        for tool in tools:
            runs = sorted(times[(tool, name)])
            label = f"{name}" if len(tools) == 1 else f"{name} [{tool}]"
            print(f"{label:{width}s} {statistics.median(runs) * 1000:7.2f} ms CPU per process "
                  f"(quartiles {runs[len(runs) // 4] * 1000:.2f} to "
                  f"{runs[(3 * len(runs)) // 4] * 1000:.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
