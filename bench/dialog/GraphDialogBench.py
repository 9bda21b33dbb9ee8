#!/usr/bin/env python3
"""A series file drawn as a graph through the graph dialog, as a script
would do it, beside gnuplot drawing the same file with its DXF terminal, for
10^4, 10^5 and 10^6 points.

Our path: Wykres, "Load from file" into Seria1, "Draw graph" at 0,0, close
the dialog, save the drawing as DXF. gnuplot (Debian's gnuplot-nox,
installed when missing) plots the same file with lines into a DXF file. The
runs are paired, ours and gnuplot's one after the other, so that both see
the same machine. For each side: CPU time (user and system), wall time and
peak resident memory of the whole process; for ours also each step's time
from the host's --timing log (the time from taking a script line to taking
the next). Both outputs are checked: each DXF holds at least one polyline
vertex per point (ours a 3D polyline, gnuplot's a polyline among those of
its frame).

Printed: each step's median and its growth from 10^4 to 10^6 (time per
point at 10^6 over time per point at 10^4; 1.0 is linear), then the goal
table with both sides' medians and the ratios. The same text is written to
BUILD/bench/graph-dialog.txt; the previous file, when there is one, is kept
as graph-dialog.last.txt for comparison.

Usage: bench/dialog/GraphDialogBench.py [BUILD_FOLDER] [RUNS] [SIZES...]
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
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
SIZES = [int(s) for s in sys.argv[3:]] or [10_000, 100_000, 1_000_000]

# The steps of our path, named by what they do, with the log entries
# (script lines or marks) that begin and end each one.
STEPS = [
    ("Open the dialog", "Wykres", '@click "Load from file"'),
    ("Load from file: read the file, fill the list", '@click "Load from file"', '@click "Draw graph"'),
    ("Draw graph: read the list back", '@click "Draw graph"', "0,0"),
    ("Draw graph: draw at the picked point", "0,0", "@close"),
    ("Close: store the series, free the list", "@close", "end of the script"),
    ("Save the drawing as DXF", "end of the script", "saved"),
]

# The goals: whole CPU time against gnuplot's, and peak memory either as a
# multiple of gnuplot's or in megabytes.
GOALS = {10_000: (1.0, "2x", 2.0, None), 100_000: (1.0, "3x", 3.0, None), 1_000_000: (1.5, "400 MB", None, 400.0)}


def ensure_gnuplot():
    if shutil.which("gnuplot"):
        return
    print("Installing gnuplot-nox ...", flush=True)
    subprocess.run(["apt-get", "install", "-y", "-qq", "gnuplot-nox"], check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def write_series(path, points):
    # The series file as the data page saves it: four decimals, ";" after z.
    with open(path, "w", newline="") as out:
        for i in range(points):
            x = i * 0.001
            out.write("%.4f;%.4f;0.0000;\r\n" % (x, 100 * math.sin(x) + 0.01 * x))


class Measured:
    def __init__(self, wall, cpu, peak):
        self.wall, self.cpu, self.peak = wall, cpu, peak


def run_measured(command, cwd):
    """Wall and CPU seconds and peak resident megabytes of one child process."""
    start = time.monotonic()
    child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    errors = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    if code != 0:
        sys.exit("%s failed with %d:\n%s" % (command[0], code, errors))
    return Measured(wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0)


def entity_counts(dxf_path):
    """How many entities of each kind the ENTITIES section holds."""
    counts = {}
    with open(dxf_path, encoding="latin-1") as dxf:
        lines = [line.strip() for line in dxf]
    inside = False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code != "0":
            continue
        if value == "SECTION" and i + 3 < len(lines) and lines[i + 3] == "ENTITIES":
            inside = True
        elif value == "ENDSEC":
            inside = False
        elif inside:
            counts[value] = counts.get(value, 0) + 1
    return counts


def check_outputs(work, points):
    ours = entity_counts(os.path.join(work, "plotvik.dxf"))
    theirs = entity_counts(os.path.join(work, "gnuplot.dxf"))
    if ours.get("VERTEX", 0) < points:
        sys.exit("Our DXF holds %d vertices for %d points: %s" % (ours.get("VERTEX", 0), points, ours))
    if theirs.get("VERTEX", 0) < points:
        sys.exit("gnuplot's DXF holds %d vertices for %d points: %s" % (theirs.get("VERTEX", 0), points, theirs))


def step_times(timing_log):
    when = {}
    with open(timing_log) as log:
        for line in log:
            seconds, _, text = line.rstrip("\n").split("\t", 2)
            when.setdefault(text, float(seconds))
    return {name: when[end] - when[begin] for name, begin, end in STEPS if begin in when and end in when}


def measure(cadhost, work, points):
    series = os.path.join(work, "points.csv")
    write_series(series, points)
    with open(os.path.join(work, "graph.scr"), "w") as script:
        script.write('Wykres\n@dialog 25000\n@click "Load from file"\n@file %s\n'
                     '@click "Draw graph"\n0,0\n@close\n' % series)
    with open(os.path.join(work, "graph.gp"), "w") as plot:
        plot.write("set terminal dxf\nset output 'gnuplot.dxf'\nset datafile separator ';'\n"
                   "plot 'points.csv' using 1:2 with lines notitle\n")
    ours, theirs, steps = [], [], []
    for _ in range(RUNS):
        ours.append(run_measured([cadhost, "--strict", "--script", "graph.scr", "--save", "plotvik.dxf",
                                  "--timing", "timing.log"], work))
        steps.append(step_times(os.path.join(work, "timing.log")))
        theirs.append(run_measured(["gnuplot", "graph.gp"], work))
    check_outputs(work, points)
    median = lambda runs, field: statistics.median(getattr(r, field) for r in runs)
    return {
        "megabytes": os.path.getsize(series) / 1e6,
        "ours": {f: median(ours, f) for f in ("wall", "cpu", "peak")},
        "theirs": {f: median(theirs, f) for f in ("wall", "cpu", "peak")},
        "steps": {name: statistics.median(s.get(name, float("nan")) for s in steps) for name, _, _ in STEPS},
    }


def report(results, version):
    out = []
    say = out.append
    sizes = sorted(results)
    say("The graph dialog path (cadhost) beside gnuplot, medians of %d paired runs" % RUNS)
    say("")
    header = "%-46s" % "step (seconds)" + "".join("%12s" % ("%d" % n) for n in sizes)
    if 10_000 in results and 1_000_000 in results:
        header += "%10s" % "growth"
    say(header)
    for name, _, _ in STEPS:
        line = "%-46s" % name + "".join("%12.3f" % results[n]["steps"][name] for n in sizes)
        if 10_000 in results and 1_000_000 in results:
            small, large = results[10_000]["steps"][name], results[1_000_000]["steps"][name]
            line += "%10.2f" % ((large / 1_000_000) / (small / 10_000)) if small > 0 else "%10s" % "-"
        say(line)
    say("")
    say("%s, terminal dxf" % version)
    say("| points | file | ours: CPU / wall / peak | gnuplot: CPU / wall / peak | CPU ratio | goal | "
        "peak ratio | goal |")
    say("|---|---|---|---|---|---|---|---|")
    for n in sizes:
        r = results[n]
        o, t = r["ours"], r["theirs"]
        cpu_ratio = o["cpu"] / t["cpu"] if t["cpu"] > 0 else float("nan")
        goal = GOALS.get(n)
        if goal:
            cpu_goal, memory_goal, memory_factor, memory_mb = goal
            memory_met = o["peak"] <= memory_factor * t["peak"] if memory_factor else o["peak"] <= memory_mb
            cpu_text = "≤ %.1f× %s" % (cpu_goal, "met" if cpu_ratio <= cpu_goal else "missed")
            memory_text = "≤ %s %s" % (memory_goal, "met" if memory_met else "missed")
        else:
            cpu_text = memory_text = ""
        say("| %s | %.1f MB | %.2f s / %.2f s / %.0f MB | %.2f s / %.2f s / %.0f MB | %.2f× | %s | %.1f× | %s |" % (
            "{:,}".format(n), r["megabytes"], o["cpu"], o["wall"], o["peak"], t["cpu"], t["wall"], t["peak"],
            cpu_ratio, cpu_text, o["peak"] / t["peak"], memory_text))
    return "\n".join(out) + "\n"


def main():
    cadhost = os.path.abspath(os.path.join(BUILD, "bin", "cadhost"))
    if not os.access(cadhost, os.X_OK):
        sys.exit("No %s: build first (make build)." % cadhost)
    ensure_gnuplot()
    version = subprocess.run(["gnuplot", "--version"], capture_output=True, text=True).stdout.strip()
    work = tempfile.mkdtemp(prefix="plotvik-graph-bench-")
    try:
        results = {}
        for n in SIZES:
            results[n] = measure(cadhost, work, n)
            print("  %d points measured" % n, flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    text = report(results, version)
    print(text, end="")
    folder = os.path.join(BUILD, "bench")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "graph-dialog.txt")
    if os.path.exists(path):
        os.replace(path, os.path.join(folder, "graph-dialog.last.txt"))
    with open(path, "w") as out:
        out.write(text)
    print("Written to %s" % path)


if __name__ == "__main__":
    main()
