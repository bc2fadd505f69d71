#!/usr/bin/env python3
"""Whole-process cost of vantrel-report: CPU time (user + system) per run, as the median of
several rounds, for the cases that set the tool's fixed cost.

    scripts/bench-report-process.py [build/vantrel-report] [--runs 50]

Standard library only. CPU time rather than wall time, so that a busy machine disturbs the
figures less; each round runs the tool --runs times and divides the children's CPU time.
"""

import argparse
import os
import pathlib
import resource
import statistics
import subprocess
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


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def cpu_per_run(tool, arguments, runs):
    environment = dict(os.environ, LC_ALL="C")
    before = children_cpu()
    for _ in range(runs):
        subprocess.run([tool, *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=environment, check=True)
    return (children_cpu() - before) / runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool", nargs="?", default=str(ROOT / "build/vantrel-report"))
    parser.add_argument("--runs", type=int, default=50, help="runs per round (default 50)")
    parser.add_argument("--rounds", type=int, default=5, help="rounds (default 5)")
    args = parser.parse_args()
    for name, arguments in CASES.items():
        cpu_per_run(args.tool, arguments, 3)  # warm the page cache
        rounds = [cpu_per_run(args.tool, arguments, args.runs) for _ in range(args.rounds)]
        print(f"{name:40s} {statistics.median(rounds) * 1000:7.2f} ms CPU per process "
              f"(rounds {min(rounds) * 1000:.2f} to {max(rounds) * 1000:.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
