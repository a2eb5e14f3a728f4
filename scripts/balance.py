#!/usr/bin/env python3
"""The balance lab: plays many seeded bot runs per stage side by side and writes the survival
curves (docs/balance-survival.svg) and the figures of docs/balance.md between its markers.

    python3 scripts/balance.py [--runs 20] [--days 100] [--stages 1 2 3 4] [--jobs N]

Every run is `nightkeep bot --stage S --seed N --days D` in a fresh data folder of its own, so
each starts as a new player's would. Only the standard library is used."""

import argparse
import collections
import json
import multiprocessing
import os
import sqlite3
import statistics
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BEGIN = "<!-- balance figures: written by scripts/balance.py -->"
END = "<!-- end of balance figures -->"
STAGE_NAMES = {1: "Plains", 2: "Desert", 3: "Island", 4: "Village"}
COLOURS = {1: "#3a8f3a", 2: "#c98a2b", 3: "#2b78c9", 4: "#8a4fc9"}


def play(job):
    binary, stage, seed, days = job
    with tempfile.TemporaryDirectory(prefix="nightkeep-balance-") as folder:
        out = subprocess.run(
            [binary, "bot", "--stage", str(stage), "--seed", str(seed), "--days", str(days), "--data-dir", folder],
            capture_output=True, text=True, check=False).stdout
        lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
        unlocked = read_unlock(os.path.join(folder, "prefs.sqlite3"), stage)
    return {"stage": stage, "seed": seed, "days": [l for l in lines if "day" in l],
            "summary": next((l["summary"] for l in lines if "summary" in l), {}), "unlocked": unlocked}


def read_unlock(store, stage):
    """Whether the run opened the next stage: its unlock key holds 1 in the run's own store."""
    if stage > 3 or not os.path.exists(store):
        return False
    with sqlite3.connect(store) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = ?", (f"lvl{stage + 1}unlock",)).fetchone()
    return row is not None and int(row[0]) == 1


def survived(run):
    return run["summary"].get("daysSurvived", 0)


def first_fallen(run):
    for day in run["days"]:
        if day.get("fell"):
            return day["fell"][0]
    return None


def boss_costs(run):
    """Buildings lost on each big-boss night the run played."""
    return [len(day.get("fell", [])) for day in run["days"] if day.get("night") == "bigBoss"]


def boss_nights(run):
    """The boss nights (big and baby) the run lived through."""
    return [day for day in run["days"] if day.get("night") in ("bigBoss", "babyBoss") and day.get("survived")]


def unfelt(day):
    """A boss night that cost nothing the player can see: no building lost, none left under half its health."""
    return not day.get("fell") and not day.get("hurt")


def boss_nights_unfelt(run):
    """How many boss nights of the run cost nothing, and how many it played."""
    nights = boss_nights(run)
    return sum(1 for d in nights if unfelt(d)), len(nights)


def list_unfelt(runs):
    """One line per boss night that cost nothing, so each can be replayed with its stage and seed."""
    return [f"stage {r['stage']} seed {r['seed']} day {d['day']} ({d['night']})"
            for r in runs for d in boss_nights(r) if unfelt(d)]


def figures(runs, days):
    alive = [sum(1 for r in runs if survived(r) >= d) / len(runs) for d in range(days + 1)]
    losses = [survived(r) + 1 for r in runs if survived(r) < days]
    first = collections.Counter(k for k in map(first_fallen, runs) if k)
    costs = [c for r in runs for c in boss_costs(r)]
    quiet = [boss_nights_unfelt(r) for r in runs]
    return {"unfelt": (sum(u for u, _ in quiet), sum(n for _, n in quiet)), "alive": alive, "losses": losses, "first": first.most_common(2), "bossCost": costs,
            "reached": sum(1 for r in runs if survived(r) >= days - 1), "unlocked": sum(r["unlocked"] for r in runs),
            "nineNights": sum(1 for r in runs if survived(r) >= 9)}


def svg(results, days):
    w, h, left, bottom, top, right = 760, 380, 56, 44, 20, 130
    pw, ph = w - left - right, h - top - bottom

    def x(d):
        return left + pw * d / days

    def y(share):
        return top + ph * (1 - share)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" font-family="DejaVu Sans, sans-serif" '
             f'font-size="12"><rect width="{w}" height="{h}" fill="white"/>']
    for boss in range(10, days + 1, 10):  # the big-boss nights
        parts.append(f'<line x1="{x(boss):.1f}" y1="{top}" x2="{x(boss):.1f}" y2="{top + ph}" stroke="#e6b0b0" '
                     'stroke-dasharray="3,3"/>')
    for share in (0, 0.25, 0.5, 0.75, 1):
        parts.append(f'<line x1="{left}" y1="{y(share):.1f}" x2="{left + pw}" y2="{y(share):.1f}" stroke="#ddd"/>')
        parts.append(f'<text x="{left - 6}" y="{y(share) + 4:.1f}" text-anchor="end">{int(share * 100)}%</text>')
    for d in range(0, days + 1, 10):
        parts.append(f'<text x="{x(d):.1f}" y="{top + ph + 16}" text-anchor="middle">{d}</text>')
    parts.append(f'<text x="{left + pw / 2}" y="{h - 8}" text-anchor="middle">day (dashed: big-boss nights)</text>')
    parts.append(f'<text x="14" y="{top + ph / 2}" transform="rotate(-90 14 {top + ph / 2})" '
                 'text-anchor="middle">runs alive</text>')
    for i, (stage, fig) in enumerate(sorted(results.items())):
        points = " ".join(f"{x(d):.1f},{y(s):.1f}" for d, s in enumerate(fig["alive"]))
        parts.append(f'<polyline points="{points}" fill="none" stroke="{COLOURS[stage]}" stroke-width="2"/>')
        parts.append(f'<text x="{left + pw + 12}" y="{top + 16 + 18 * i}" fill="{COLOURS[stage]}">'
                     f'{stage} {STAGE_NAMES[stage]}</text>')
    parts.append(f'<rect x="{left}" y="{top}" width="{pw}" height="{ph}" fill="none" stroke="#444"/></svg>')
    return "\n".join(parts) + "\n"


def table(results, runs, days):
    rows = [f"{runs} seeds per stage, {days} days at most (`make balance`).", "",
            f"| stage | median day of loss | alive after night 9 | reached night {days} | next stage opened | "
            "fell first (most often) | buildings lost per big-boss night | boss nights that cost nothing |",
            "|---|---|---|---|---|---|---|---|"]
    for stage, fig in sorted(results.items()):
        median = statistics.median(fig["losses"]) if fig["losses"] else f"none lost by day {days}"
        first = ", ".join(f"{kind} ({n})" for kind, n in fig["first"]) or "nothing"
        cost = f"{statistics.mean(fig['bossCost']):.1f}" if fig["bossCost"] else "no boss night reached"
        opened = f"{fig['unlocked']}/{runs}" if stage <= 3 else "—"
        rows.append(f"| {stage} {STAGE_NAMES[stage]} | {median} | {fig['nineNights']}/{runs} | "
                    f"{fig['reached']}/{runs} | {opened} | {first} | {cost} | {fig['unfelt'][0]} of {fig['unfelt'][1]} |")
    rows += ["", "![Survival curves per stage](balance-survival.svg)"]
    return "\n".join(rows)


def write_doc(text):
    path = os.path.join(ROOT, "docs", "balance.md")
    with open(path, encoding="utf-8") as f:
        doc = f.read()
    block = f"{BEGIN}\n{text}\n{END}"
    if BEGIN in doc and END in doc:
        doc = doc[:doc.index(BEGIN)] + block + doc[doc.index(END) + len(END):]
    else:
        doc = doc.rstrip("\n") + "\n\n## Survival curves\n\n" + block + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--days", type=int, default=100)
    parser.add_argument("--stages", type=int, nargs="+", default=[1, 2, 3, 4])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "default", "nightkeep"))
    args = parser.parse_args()
    jobs = [(args.binary, stage, seed, args.days) for stage in args.stages for seed in range(1, args.runs + 1)]
    with multiprocessing.Pool(args.jobs) as pool:
        runs = pool.map(play, jobs, chunksize=1)
    results = {s: figures([r for r in runs if r["stage"] == s], args.days) for s in args.stages}
    with open(os.path.join(ROOT, "docs", "balance-survival.svg"), "w", encoding="utf-8") as f:
        f.write(svg(results, args.days))
    text = table(results, args.runs, args.days)
    write_doc(text)
    print(text)
    print("\n".join(["", "Boss nights that cost nothing:"] + (list_unfelt(runs) or ["none"])))


if __name__ == "__main__":
    main()
