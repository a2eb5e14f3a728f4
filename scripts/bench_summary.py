#!/usr/bin/env python3
"""Runs the performance measurements of a build folder and prints every figure against its budget.

    scripts/bench_summary.py BUILD_DIR [--svg FILE]

Figures come from bench/WorstNightBench (the frame cases), from `nightkeep sim` (headless
throughput), and from the window run off-screen (cold start to the first menu frame, resident
memory through scripts/window_memory.py). docs/performance.md says how each one is taken. With
--svg the frame's growth with the crowd is drawn into FILE.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

import window_memory

ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
FRAME = 1.0 / 60.0

# A base on stage 1 past the tutorial: castle, two lumber mills, two crystal mines.
DAY_BASE = """click privacy.accept
click menu.new.1
wait 4
click tutorial.move
frames 5
build CASTLE 0.5 0.5
frames 5
click tutorial.resources
give wood 100000
give crystal 100000
build LUMBER 4 0
build LUMBER 5 3
build CRYSTAL_MINE 1 -8
build CRYSTAL_MINE 3 -8
frames 5
"""
# The same base with up to 24 towers of the three kinds and 4 barracks on sites three cells apart
# (a site that is taken or unsuitable is refused silently), on the night of day 6.
SITES = sorted(((x, y) for y in range(-12, 13, 3) for x in range(-15, 16, 3) if (x, y) != (0, 0)),
               key=lambda p: p[0] * p[0] + p[1] * p[1])
KINDS = ["BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER", "BALLISTA_TOWER", "CANNON_TOWER", "BARRACK"]
NIGHT_BASE = DAY_BASE + "".join(f"build {KINDS[i % 6]} {x} {y}\n" for i, (x, y) in enumerate(SITES[:28])) + """wait 91
set day 6
until night
wait 5
"""
QUIET_SECONDS = 120
BUSY_SECONDS = 40
RUNS = 5
COLD_RUNS = 10


def run_benchmark(build, name, pattern):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([os.path.join(build, name), f"--benchmark_filter={pattern}", f"--benchmark_out={out.name}",
                        "--benchmark_out_format=json"], env=ENV, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        with open(out.name) as f:
            return {b["name"].split("/iterations")[0]: b for b in json.load(f)["benchmarks"]}


def sim_seconds(build, script, data_dir):
    """Wall seconds of one `nightkeep sim` run of `script` in a fresh data folder."""
    with tempfile.TemporaryDirectory(dir=data_dir) as fresh:
        start = time.perf_counter()
        subprocess.run([os.path.join(build, "nightkeep"), "sim", "--data-dir", fresh], input=script + "quit\n",
                       text=True, env=ENV, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.perf_counter() - start


def throughput(build, base, game_seconds, data_dir):
    """Game seconds per wall second of `wait game_seconds` after `base`: the difference of the
    median run with the wait and the median run without, so start-up and set-up cancel out."""
    with_wait, without = [], []
    for _ in range(RUNS):  # interleaved, so both see the same load
        with_wait.append(sim_seconds(build, base + f"wait {game_seconds}\n", data_dir))
        without.append(sim_seconds(build, base, data_dir))
    spent = statistics.median(with_wait) - statistics.median(without)
    return game_seconds / spent if spent > 0 else float("inf")


def first_frame_ms(build, data_dir):
    """Milliseconds from starting `nightkeep --frames 1` in a fresh data folder to its first
    presented frame, the menu, which the window logs on the steady clock (CLOCK_MONOTONIC, as
    Python's monotonic clock)."""
    with tempfile.TemporaryDirectory(dir=data_dir) as fresh:
        start = time.monotonic()
        subprocess.run([os.path.join(build, "nightkeep"), "--frames", "1", "--data-dir", fresh], env=ENV, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(fresh, "nightkeep.log")) as log:
            shown = re.search(r"first frame shown at ([0-9.]+) s on the steady clock", log.read())
    if shown is None:
        raise RuntimeError("the window did not log its first frame")
    return (float(shown.group(1)) - start) * 1000.0


def cold_start_ms(build, data_dir):
    """Worst of ten starts to the first menu frame."""
    return max(first_frame_ms(build, data_dir) for _ in range(COLD_RUNS))


def crowd_svg(crowd, path):
    """The frame's median against the crowd, with the 1 ms budget at 800 zombies."""
    points = sorted((int(name.split("/")[1]), b["median_us"] / 1000.0) for name, b in crowd.items())
    width, height, pad = 640, 360, 50
    top_x = max(x for x, _ in points)
    top_y = max(max(y for _, y in points), 1.2) * 1.1

    def at(x, y):
        return pad + x / top_x * (width - 2 * pad), height - pad - y / top_y * (height - 2 * pad)

    line = " ".join("%.1f,%.1f" % at(x, y) for x, y in points)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
             f'font-size="12"><rect width="100%" height="100%" fill="white"/>',
             f'<line x1="{pad}" y1="{height - pad}" x2="{width - pad}" y2="{height - pad}" stroke="black"/>',
             f'<line x1="{pad}" y1="{pad}" x2="{pad}" y2="{height - pad}" stroke="black"/>']
    bx, by = at(800, 1.0)
    parts.append(f'<line x1="{pad}" y1="{by:.1f}" x2="{width - pad}" y2="{by:.1f}" stroke="#c33" '
                 f'stroke-dasharray="4 4"/><text x="{width - pad}" y="{by - 4:.1f}" text-anchor="end" '
                 f'fill="#c33">1 ms budget at 800 zombies</text>')
    parts.append(f'<polyline points="{line}" fill="none" stroke="#236" stroke-width="2"/>')
    for x, y in points:
        px, py = at(x, y)
        parts.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="3" fill="#236"/>'
                     f'<text x="{px:.1f}" y="{py - 8:.1f}" text-anchor="middle">{y:.2f}</text>'
                     f'<text x="{px:.1f}" y="{height - pad + 16}" text-anchor="middle">{x}</text>')
    parts.append(f'<text x="{width / 2}" y="{height - 10}" text-anchor="middle">zombies</text>'
                 f'<text x="14" y="{height / 2}" transform="rotate(-90 14 {height / 2})" text-anchor="middle">'
                 f'median frame (ms)</text><text x="{width / 2}" y="24" text-anchor="middle" font-size="14">'
                 f'Worst-night frame against the crowd (100 shots, 40 towers, 8 barracks)</text></svg>')
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--svg")
    args = parser.parse_args()
    data_dir = tempfile.mkdtemp(prefix="nk-bench-")

    night = run_benchmark(args.build, "WorstNightBench", "WorstNight|QuietDay|StageSave")
    crowd = run_benchmark(args.build, "WorstNightBench", "Crowd")
    frame, step, day = night["BM_WorstNightFrame"], night["BM_WorstNightBareWorldStep"], night["BM_QuietDayFrame"]
    save = night["BM_StageSave"]
    quiet_sim = throughput(args.build, DAY_BASE, QUIET_SECONDS, data_dir)
    busy_sim = throughput(args.build, NIGHT_BASE, BUSY_SECONDS, data_dir)
    cold = cold_start_ms(args.build, data_dir)
    memory, memory_last = window_memory.worst_night_mb(os.path.join(args.build, "nightkeep"))
    load = os.getloadavg()[0]
    if args.svg:
        crowd_svg(crowd, args.svg)

    ratio = frame["median_us"] / step["median_us"]
    rows = [
        ("worst night: frame median", f"{frame['median_us']:.0f} µs", "≤ 250 µs", frame["median_us"] <= 250),
        ("worst night: frame p99", f"{frame['p99_us']:.0f} µs", "≤ 500 µs", frame["p99_us"] <= 500),
        ("worst night: frame ÷ bare world step", f"{ratio:.2f}× ({step['median_us']:.0f} µs step)", "≤ 1.5×",
         ratio <= 1.5),
        ("worst night: allocations per frame", f"{frame['allocs_per_frame']:.4f}", "0",
         frame["allocs_per_frame"] == 0),
        ("worst night: shots in flight (mean)", f"{frame['shots_in_flight']:.0f}", "100",
         frame["shots_in_flight"] >= 99.5),
        ("800 zombies: frame median", f"{crowd['BM_CrowdFrame/800']['median_us']:.0f} µs", "≤ 1000 µs",
         crowd["BM_CrowdFrame/800"]["median_us"] <= 1000),
        ("quiet day: bench", f"{day['game_s_per_wall_s']:.0f}×", "≥ 1000×", day["game_s_per_wall_s"] >= 1000),
        ("quiet day: nightkeep sim", f"{quiet_sim:.0f}×", "≥ 1000×", quiet_sim >= 1000),
        ("worst night: bench throughput", f"{frame['game_s_per_wall_s']:.0f}×", "(reported)", None),
        ("busy night (day 6): nightkeep sim", f"{busy_sim:.0f}×", "≥ 100×", busy_sim >= 100),
        (f"stage save, {save['buildings']:.0f} buildings: median", f"{save['median_us']:.0f} µs", "≤ 1000 µs",
         save["median_us"] <= 1000),
        ("window memory at the worst night", f"{memory:.0f} MB (last {memory_last:.0f} MB)", "≤ 80 MB",
         memory <= 80),
        ("cold start to the menu, worst of 10", f"{cold:.0f} ms", "≤ 200 ms", cold <= 200),
    ]
    widths = [max(len(r[i]) for r in rows) for i in range(3)]
    print(f"{'figure':<{widths[0]}}  {'measured':<{widths[1]}}  {'target':<{widths[2]}}  verdict")
    for name, value, target, met in rows:
        verdict = "—" if met is None else ("met" if met else "MISSED")
        print(f"{name:<{widths[0]}}  {value:<{widths[1]}}  {target:<{widths[2]}}  {verdict}")
    print(f"\nload average {load:.1f} when the window figures were taken")
    print("crowd: " + ", ".join(f"{n.split('/')[1]} → {b['median_us']:.0f} µs"
                                  for n, b in sorted(crowd.items(), key=lambda kv: int(kv[0].split('/')[1]))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
