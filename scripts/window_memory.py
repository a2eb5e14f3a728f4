#!/usr/bin/env python3
"""Resident memory of the game window off-screen while it plays the worst night.

    scripts/window_memory.py [BUILD_DIR] [--minutes M] [--csv FILE]

The window (SDL_VIDEODRIVER=offscreen, `--script`) plays stage 1 through the sim commands: the
worst night's base of bench/WorstNightBench (the castle, 40 towers and 8 barracks on sites three
cells apart, nearest first), 100 s of day for the squads to fill, then night 54. With --minutes it
then plays night 54 again and again (the clock set back to just before dusk, 60 s of each night)
until M minutes of wall time have passed, and says whether memory stayed flat. VmRSS is read from
/proc every 0.2 s (every second in a long run). bench_summary.py uses the same run for its
"window memory" figure. docs/performance.md has the results.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
import time

ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
SETUP = ["click privacy.accept", "click menu.new.1", "wait 4", "click tutorial.move", "frames 5",
         "build CASTLE 0.5 0.5", "frames 5", "click tutorial.resources", "give wood 100000000",
         "give crystal 100000000"]
TOWERS = ["BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER"]
BUILDINGS = 48  # 40 towers and 8 barracks
NIGHT = ["wait 100", "set day 54", "until night", "wait 60"]
# One more night 54: just before dusk, into the night, a minute of fighting.
NIGHT_AGAIN = ["set day 54", "set time 170", "until night", "wait 60"]


def kind(i):
    """Towers in turn, with a barracks as every sixth building, as the benchmark places them."""
    return "BARRACK" if i % 6 == 5 else TOWERS[(i - i // 6) % 3]


def worst_night_base(nightkeep):
    """The set-up commands and the 48 builds that stand: each site is tried in a headless run,
    and one that is refused (water, trees, a neighbour's footprint) is skipped."""
    sites = sorted(((x, y) for y in range(-15, 16, 3) for x in range(-21, 22, 3) if (x, y) != (0, 0)),
                   key=lambda p: math.hypot(*p))
    with tempfile.TemporaryDirectory() as data:
        sim = subprocess.Popen([nightkeep, "sim", "--data-dir", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, env=ENV)

        def send(line):
            sim.stdin.write(line + "\n")
            sim.stdin.flush()

        def buildings():
            send("state")
            for line in sim.stdout:
                if line.startswith('{"state"'):
                    return len(json.loads(line)["state"]["buildings"])
            raise RuntimeError("the sim ended without answering state")

        for line in SETUP:
            send(line)
        standing, builds = buildings(), []
        for x, y in sites:
            if len(builds) == BUILDINGS:
                break
            command = f"build {kind(len(builds))} {x} {y}"
            send(command)
            if buildings() > standing:
                standing += 1
                builds.append(command)
        send("quit")
        sim.wait()
    return SETUP + builds


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def sample_window(nightkeep, commands, interval, limit=None):
    """Plays `commands` in the window and answers [(seconds since start, MB)]; stops the window
    after `limit` seconds if it is still playing then."""
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "night.nks")
        with open(script, "w") as f:
            f.write("\n".join(commands) + "\n")
        window = subprocess.Popen([nightkeep, "--script", script, "--frames", "1", "--data-dir", data], env=ENV,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start, samples = time.monotonic(), []
        while window.poll() is None:
            now = time.monotonic() - start
            if limit is not None and now > limit:
                window.kill()
                break
            try:
                samples.append((now, resident_mb(window.pid)))
            except (FileNotFoundError, ProcessLookupError):
                break
            time.sleep(interval)
        window.wait()
    return samples


def worst_night_mb(nightkeep):
    """(the largest sample of the last third of the run, which is the night, the last sample)."""
    samples = [mb for _, mb in sample_window(nightkeep, worst_night_base(nightkeep) + NIGHT, 0.2)]
    night = samples[len(samples) * 2 // 3:] or samples or [0.0]
    return max(night), night[-1]


def long_run(nightkeep, minutes, csv):
    commands = worst_night_base(nightkeep) + NIGHT + NIGHT_AGAIN * 10000
    samples = sample_window(nightkeep, commands, 1.0, limit=minutes * 60.0)
    if csv:
        with open(csv, "w") as f:
            f.write("seconds,rss_mb\n" + "".join(f"{t:.1f},{mb:.1f}\n" for t, mb in samples))
    # Five-minute slices from the first night on (the base and the squads take the first minutes).
    print(f"{len(samples)} samples over {samples[-1][0] / 60:.1f} min; largest {max(mb for _, mb in samples):.1f} MB")
    slices = {}
    for t, mb in samples:
        slices.setdefault(int(t // 300), []).append(mb)
    for k in sorted(slices):
        print(f"  {k * 5:>3}-{k * 5 + 5:<3} min: {min(slices[k]):6.1f} .. {max(slices[k]):6.1f} MB")
    later = [mb for t, mb in samples if t >= 300]
    if later:
        first, last = max(slices[1]), max(slices[max(slices)])
        print(f"growth from the 5-10 min slice to the last: {last - first:+.1f} MB")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/default")
    parser.add_argument("--minutes", type=float, help="loop night 54 for this many minutes of wall time")
    parser.add_argument("--csv", help="write the samples here")
    args = parser.parse_args()
    nightkeep = os.path.join(args.build, "nightkeep")
    if args.minutes:
        long_run(nightkeep, args.minutes, args.csv)
    else:
        peak, last = worst_night_mb(nightkeep)
        print(f"worst night: {peak:.1f} MB at most, {last:.1f} MB at the end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
