#!/usr/bin/env python3
"""A series file drawn as a graph through the graph dialog, as a script
would do it, beside gnuplot drawing the same file with its DXF terminal, for
10^4, 10^5 and 10^6 points.

Our path: Wykres, "Load from file" into Seria1, "Draw graph" at 0,0, close
the dialog, save the drawing as DXF. gnuplot (Debian's gnuplot-nox,
installed when missing) plots the same file into a DXF file with what our
graph draws besides the line: a grid, a key naming the series and the axis
labels. The runs are paired, ours and gnuplot's one after the other, so
that both see the same machine. Each child is measured by /usr/bin/time -v
(Debian's package time), so that each peak is the child's own and not that
of this Python process: CPU time (user and system), wall time and peak
resident memory; for ours also each step's time from the host's --timing
log (the time from taking a script line to taking the next). Both outputs
are checked: each DXF must hold a polyline vertex per point, and each is
told whether its vertices hold every point at the data's precision (four
decimals): ours with the data origin taken off, gnuplot's mapped back from
its terminal's coordinates.

Before the sizes, the fixed cost of each program is measured the same way:
cadhost loading the plug-in and running an empty script, gnuplot running
an empty script (their start and end alone).

Printed: each step's median and its growth from 10^4 to 10^6 (time per
point at 10^6 over time per point at 10^4; 1.0 is linear), then the goal
table with both sides' medians and the ratios, the start and end alone in
its first row. The same text is written to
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
    ("Load from file: read the file, show the list", '@click "Load from file"', '@click "Draw graph"'),
    ("Draw graph: lend the points to the graph", '@click "Draw graph"', "0,0"),
    ("Draw graph: draw at the picked point", "0,0", "@close"),
    ("Close: store the series", "@close", "end of the script"),
    ("Save the drawing as DXF", "end of the script", "saved"),
]

# The goals: whole CPU time against gnuplot's, and peak memory against
# gnuplot's own (None: no goal).
GOALS = {10_000: (0.8, None), 100_000: (0.6, None), 1_000_000: (0.5, 1.0)}


def ensure_tools():
    wanted = [("gnuplot", "gnuplot-nox"), ("/usr/bin/time", "time")]
    missing = [package for tool, package in wanted if not shutil.which(tool)]
    if not missing:
        return
    print("Installing %s ..." % " ".join(missing), flush=True)
    subprocess.run(["apt-get", "install", "-y", "-qq"] + missing, check=True,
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
    """Wall and CPU seconds and peak resident mebibytes of one child process.
    The peak is the one /usr/bin/time -v tells of its child alone: a child
    forked from this Python process would report this process's size as its
    own. The CPU time is that of the launcher and its child together (the
    launcher's own is a millisecond), to the microsecond."""
    report = os.path.join(cwd, "time.txt")
    start = time.monotonic()
    child = subprocess.Popen(["/usr/bin/time", "-v", "-o", report] + command, cwd=cwd,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    errors = child.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit("%s failed with %d:\n%s" % (command[0], code, errors))
    with open(report) as lines:
        told = dict(line.strip().rpartition(": ")[::2] for line in lines)
    peak = int(told["Maximum resident set size (kbytes)"]) / 1024.0
    return Measured(wall, usage.ru_utime + usage.ru_stime, peak)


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


def longest_polyline(dxf_path):
    """The x and y of the vertices of the file's longest polyline: the data
    line of either drawing (the frame's, the grid's and the key's lines are
    short)."""
    polylines = []
    with open(dxf_path, encoding="latin-1") as dxf:
        lines = [line.strip() for line in dxf]
    vertex = None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code == "0":
            if vertex is not None and len(vertex) == 2:
                polylines[-1].append(tuple(vertex))
            vertex = None
            if value == "POLYLINE":
                polylines.append([])
            elif value == "VERTEX" and polylines:
                vertex = []
        elif vertex is not None and code in ("10", "20") and len(vertex) < 2:
            vertex.append(float(value))
    return max(polylines, key=len, default=[])


def data_points(series_path):
    with open(series_path) as series:
        return [tuple(float(f) for f in line.split(";")[:2]) for line in series if line.strip()]


def largest_error(points, drawn):
    """The largest distance, in data units, between a point and its vertex
    once the drawing's map (an offset for ours, a scale and an offset on
    each axis for gnuplot's terminal) is taken off; the map comes from the
    first and the last point. None when the vertices cannot be the points."""
    if len(drawn) < len(points) or len(points) < 2:
        return None
    (x0, y0), (x1, y1) = points[0], points[-1]
    (u0, v0), (u1, v1) = drawn[0], drawn[-1]
    # The y of the last point may equal the first's: the map of y then comes
    # from the point of the largest y.
    top = max(range(len(points)), key=lambda i: points[i][1])
    yt, vt = points[top][1], drawn[top][1]
    sx = (u1 - u0) / (x1 - x0) if x1 != x0 else 1.0
    sy = (vt - v0) / (yt - y0) if yt != y0 else 1.0
    worst = 0.0
    for (x, y), (u, v) in zip(points, drawn):
        worst = max(worst, abs((u - u0) / sx + x0 - x), abs((v - v0) / sy + y0 - y))
    return worst


def check_outputs(work, points):
    """Both drawings hold a vertex per point; how closely each holds them."""
    ours = entity_counts(os.path.join(work, "plotvik.dxf"))
    theirs = entity_counts(os.path.join(work, "gnuplot.dxf"))
    if ours.get("VERTEX", 0) < points:
        sys.exit("Our DXF holds %d vertices for %d points: %s" % (ours.get("VERTEX", 0), points, ours))
    if theirs.get("VERTEX", 0) < points:
        sys.exit("gnuplot's DXF holds %d vertices for %d points: %s" % (theirs.get("VERTEX", 0), points, theirs))
    data = data_points(os.path.join(work, "points.csv"))
    return {side: largest_error(data, longest_polyline(os.path.join(work, name)))
            for side, name in (("ours", "plotvik.dxf"), ("theirs", "gnuplot.dxf"))}


def step_times(timing_log):
    when = {}
    with open(timing_log) as log:
        for line in log:
            seconds, _, text = line.rstrip("\n").split("\t", 2)
            when.setdefault(text, float(seconds))
    return {name: when[end] - when[begin] for name, begin, end in STEPS if begin in when and end in when}


def medians(runs):
    return {f: statistics.median(getattr(r, f) for r in runs) for f in ("wall", "cpu", "peak")}


def measure_start(cadhost, work):
    """Each program's start and end alone: cadhost with the plug-in on an
    empty script, gnuplot on an empty script, in paired runs."""
    for name in ("empty.scr", "empty.gp"):
        open(os.path.join(work, name), "w").close()
    ours, theirs = [], []
    for _ in range(RUNS):
        ours.append(run_measured([cadhost, "--strict", "--script", "empty.scr"], work))
        theirs.append(run_measured(["gnuplot", "empty.gp"], work))
    return {"ours": medians(ours), "theirs": medians(theirs)}


def measure(cadhost, work, points):
    series = os.path.join(work, "points.csv")
    write_series(series, points)
    with open(os.path.join(work, "graph.scr"), "w") as script:
        script.write('Wykres\n@dialog 25000\n@click "Load from file"\n@file %s\n'
                     '@click "Draw graph"\n0,0\n@close\n' % series)
    with open(os.path.join(work, "graph.gp"), "w") as plot:
        # What our graph draws besides the line: a grid, the series named in
        # a key, the axes named.
        plot.write("set terminal dxf\nset output 'gnuplot.dxf'\nset datafile separator ';'\n"
                   "set grid\nset key\nset xlabel 'X'\nset ylabel 'Y'\n"
                   "plot 'points.csv' using 1:2 with lines title 'Seria1'\n")
    ours, theirs, steps = [], [], []
    for _ in range(RUNS):
        ours.append(run_measured([cadhost, "--strict", "--script", "graph.scr", "--save", "plotvik.dxf",
                                  "--timing", "timing.log"], work))
        steps.append(step_times(os.path.join(work, "timing.log")))
        theirs.append(run_measured(["gnuplot", "graph.gp"], work))
    errors = check_outputs(work, points)
    return {
        "errors": errors,
        "megabytes": os.path.getsize(series) / 1e6,
        "ours": medians(ours),
        "theirs": medians(theirs),
        "steps": {name: statistics.median(s.get(name, float("nan")) for s in steps) for name, _, _ in STEPS},
    }


def report(start, results, version):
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
    say("%s, terminal dxf, with grid, key and axis labels" % version)
    say("| points | file | ours: CPU / wall / peak | gnuplot: CPU / wall / peak | CPU ratio | goal | "
        "peak ratio | goal | largest error, ours / gnuplot's |")
    say("|---|---|---|---|---|---|---|---|---|")
    o, t = start["ours"], start["theirs"]
    say("| start and end alone | empty script | %.3f s / %.3f s / %.0f MiB | %.3f s / %.3f s / %.0f MiB | %.2f× |  | %.2f× |  |  |" % (
        o["cpu"], o["wall"], o["peak"], t["cpu"], t["wall"], t["peak"], o["cpu"] / t["cpu"], o["peak"] / t["peak"]))
    for n in sizes:
        r = results[n]
        o, t = r["ours"], r["theirs"]
        cpu_ratio = o["cpu"] / t["cpu"] if t["cpu"] > 0 else float("nan")
        peak_ratio = o["peak"] / t["peak"]
        cpu_goal, peak_goal = GOALS.get(n, (None, None))
        cpu_text = "≤ %.1f× %s" % (cpu_goal, "met" if cpu_ratio <= cpu_goal else "missed") if cpu_goal else ""
        peak_text = "≤ %.1f× %s" % (peak_goal, "met" if peak_ratio <= peak_goal else "missed") if peak_goal else ""
        error = lambda e: "no vertex per point" if e is None else "%.2g%s" % (e, "" if e < 0.5e-4 else " (not at 4 decimals)")
        say("| %s | %.1f MB | %.3f s / %.3f s / %.0f MiB | %.3f s / %.3f s / %.0f MiB | %.2f× | %s | %.2f× | %s | %s / %s |" % (
            "{:,}".format(n), r["megabytes"], o["cpu"], o["wall"], o["peak"], t["cpu"], t["wall"], t["peak"],
            cpu_ratio, cpu_text, peak_ratio, peak_text, error(r["errors"]["ours"]), error(r["errors"]["theirs"])))
    return "\n".join(out) + "\n"


def main():
    cadhost = os.path.abspath(os.path.join(BUILD, "bin", "cadhost"))
    if not os.access(cadhost, os.X_OK):
        sys.exit("No %s: build first (make build)." % cadhost)
    ensure_tools()
    version = subprocess.run(["gnuplot", "--version"], capture_output=True, text=True).stdout.strip()
    work = tempfile.mkdtemp(prefix="plotvik-graph-bench-")
    try:
        start = measure_start(cadhost, work)
        print("  start and end alone measured", flush=True)
        results = {}
        for n in SIZES:
            results[n] = measure(cadhost, work, n)
            print("  %d points measured" % n, flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    text = report(start, results, version)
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
