#!/usr/bin/env python3
"""Draws an auto-played run's record: python3 tools/plot_progression.py PREFIX writes PREFIX.png
from PREFIX.json. Balances on a log axis, the counts as steps, the waiting line against its
places, the milestones marked; a plan of several days has days along the axis."""
import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

BALANCES = ["apples", "honor", "churu", "wool", "counter_rate"]
COUNTS = ["tables", "cushions", "chairs", "objects", "skills", "massage_staff", "business_staff", "guest_kinds"]


def main(argv):
    if len(argv) != 2:
        print("usage: plot_progression.py PREFIX", file=sys.stderr)
        return 2
    prefix = argv[1]
    with open(prefix + ".json", encoding="utf-8") as f:
        record = json.load(f)
    samples = record["samples"]
    if not samples:
        print("plot_progression: no samples in " + prefix + ".json", file=sys.stderr)
        return 1
    sessions = max(s["session"] for s in samples)
    daily = sessions > 1
    # Several sessions: each session is a day, play time within it spread over that day.
    if daily:
        first = {}
        for s in samples:
            first.setdefault(s["session"], s["t"])
        length = max(s["t"] - first[s["session"]] for s in samples) or 1
        xs = [s["session"] - 1 + 0.9 * (s["t"] - first[s["session"]]) / length for s in samples]
        xlabel = "day (each day's session)"
        mark_x = lambda m: m["session"] - 1 + 0.9 * (m["t"] - first[m["session"]]) / length
    else:
        xs = [s["t"] / 60 for s in samples]
        xlabel = "minutes of play"
        mark_x = lambda m: m["t"] / 60

    fig, (top, mid, low) = plt.subplots(3, 1, figsize=(11, 11), sharex=True)
    for key in BALANCES:
        top.plot(xs, [max(s[key], 0.1) for s in samples], label=key)
    top.set_yscale("log")
    top.set_ylabel("balance (log)")
    top.legend(loc="upper left", fontsize=8)
    for key in COUNTS:
        mid.step(xs, [s[key] for s in samples], where="post", label=key)
    mid.set_ylabel("count")
    mid.legend(loc="upper left", fontsize=8, ncol=2)
    low.step(xs, [s["waiting_max"] for s in samples], where="post", label="longest line")
    low.axhline(record.get("line_capacity", 8), color="red", linestyle="--", label="line places")
    low.set_ylabel("guests waiting")
    low.set_xlabel(xlabel)
    low.legend(loc="upper left", fontsize=8)
    for name, m in record["milestones"].items():
        if m is None:
            continue
        x = mark_x(m)
        for ax in (top, mid, low):
            ax.axvline(x, color="grey", linestyle=":")
        mid.annotate(name, (x, 0), rotation=90, fontsize=7, va="bottom")
    for stall in record["stalls"]:
        if not daily:
            low.axvspan(stall["from"] / 60, stall["to"] / 60, color="orange", alpha=0.2)
    fig.suptitle("seed %s, plan %s" % (record["seed"], record["plan"]))
    fig.tight_layout()
    fig.savefig(prefix + ".png", dpi=80)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
