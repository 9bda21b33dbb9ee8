#!/usr/bin/env python3
"""A series file of a million points drawn as a graph through the graph
dialog, as a script would do it, beside gnuplot drawing the same file with
its DXF terminal.

Our path: Wykres, "Load from file" into Seria1, "Draw graph" at 0,0, close
the dialog, save the drawing as DXF. The host's --timing log gives each
step's time (the time from taking a script line to taking the next); the
peak memory is the process's maximum resident size. gnuplot (Debian's
gnuplot-nox, installed when missing) plots the same file with lines into
a DXF file. Each side runs several times; medians are printed, with the
ratio of the whole paths.

Usage: bench/dialog/GraphDialogBench.py [BUILD_FOLDER] [POINTS] [RUNS]
"""

import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
POINTS = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 3

# The steps of our path: the log entries (script lines or marks) that
# begin and end each one.
STEPS = [
    ("Open the dialog", "Wykres", '@click "Load from file"'),
    ("Load from file (read, fill the list)", '@click "Load from file"', '@click "Draw graph"'),
    ("Draw graph (read the list, draw)", '@click "Draw graph"', "@close"),
    ("Close (free the lists)", "@close", "end of the script"),
    ("Save DXF", "end of the script", "saved"),
]


def ensure_gnuplot():
    if shutil.which("gnuplot"):
        return
    print("Installing gnuplot-nox ...", flush=True)
    subprocess.run(["apt-get", "install", "-y", "-qq", "gnuplot-nox"], check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def write_series(path):
    # The series file as the data page saves it: four decimals, ";" after z.
    with open(path, "w", newline="") as out:
        for i in range(POINTS):
            x = i * 0.001
            out.write("%.4f;%.4f;0.0000;\r\n" % (x, 100 * math.sin(x) + 0.01 * x))


def run_measured(command, cwd):
    """Wall seconds and peak resident megabytes of one child process."""
    start = time.monotonic()
    child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    errors = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    if child.returncode != 0:
        sys.exit("%s failed with %d:\n%s" % (command[0], child.returncode, errors))
    return seconds, usage.ru_maxrss / 1024.0


def step_times(timing_log):
    taken = []
    with open(timing_log) as log:
        for line in log:
            seconds, _, text = line.rstrip("\n").split("\t", 2)
            taken.append((float(seconds), text))
    when = {}
    for seconds, text in taken:
        when.setdefault(text, seconds)
    return {name: when[end] - when[begin] for name, begin, end in STEPS if begin in when and end in when}


def main():
    cadhost = os.path.abspath(os.path.join(BUILD, "bin", "cadhost"))
    if not os.access(cadhost, os.X_OK):
        sys.exit("No %s: build first (make build)." % cadhost)
    ensure_gnuplot()
    work = tempfile.mkdtemp(prefix="plotvik-graph-bench-")
    try:
        series = os.path.join(work, "points.csv")
        write_series(series)
        megabytes = os.path.getsize(series) / 1e6
        with open(os.path.join(work, "graph.scr"), "w") as script:
            script.write('Wykres\n@dialog 25000\n@click "Load from file"\n@file %s\n'
                         '@click "Draw graph"\n0,0\n@close\n' % series)
        with open(os.path.join(work, "graph.gp"), "w") as plot:
            plot.write("set terminal dxf\nset output 'gnuplot.dxf'\nset datafile separator ';'\n"
                       "plot 'points.csv' using 1:2 with lines notitle\n")

        ours, theirs = [], []
        for _ in range(RUNS):
            seconds, peak = run_measured([cadhost, "--script", "graph.scr", "--save", "plotvik.dxf",
                                          "--timing", "timing.log"], work)
            ours.append((seconds, peak, step_times(os.path.join(work, "timing.log"))))
            theirs.append(run_measured(["gnuplot", "graph.gp"], work))

        print("A series file of %d points (%.1f MB) to a graph in DXF, median of %d runs" % (POINTS, megabytes, RUNS))
        print("Plotvik through the graph dialog (cadhost):")
        for name, _, _ in STEPS:
            print("  %-40s %8.3f s" % (name, statistics.median(r[2].get(name, float("nan")) for r in ours)))
        our_total = statistics.median(r[0] for r in ours)
        their_total = statistics.median(r[0] for r in theirs)
        print("  %-40s %8.3f s   peak %6.0f MB   DXF %.0f MB" % (
            "whole run (start to exit)", our_total, statistics.median(r[1] for r in ours),
            os.path.getsize(os.path.join(work, "plotvik.dxf")) / 1e6))
        print("gnuplot %s, terminal dxf:" % subprocess.run(["gnuplot", "--version"], capture_output=True,
                                                         text=True).stdout.strip())
        print("  %-40s %8.3f s   peak %6.0f MB   DXF %.0f MB" % (
            "whole run (start to exit)", their_total, statistics.median(r[1] for r in theirs),
            os.path.getsize(os.path.join(work, "gnuplot.dxf")) / 1e6))
        print("Ratio Plotvik / gnuplot: %.2f" % (our_total / their_total))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
