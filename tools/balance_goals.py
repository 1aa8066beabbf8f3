#!/usr/bin/env python3
"""The seven goals of a new spa's first hour and week, read from the auto-player's records:
python3 tools/balance_goals.py PLAY8H.json DAILY7.json prints each goal with its figure and exits
1 when one falls short."""
import json
import sys

PROGRESS = {"buy", "learn", "upgrade", "hire", "unlock"}


def milestone_t(record, name):
    m = record["milestones"].get(name)
    return None if m is None else m["t"]


def goals(play, daily):
    out = []
    # 1. progress in every 5 minutes of the first hour
    times = sorted(e["t"] for e in play["events"] if e["kind"] in PROGRESS)
    empty = [k for k in range(12) if not any(300 * k <= t < 300 * (k + 1) for t in times)]
    out.append(("1 progress in every 5 minutes of the first hour", not empty,
                "every span" if not empty else "no progress in minutes " +
                ", ".join("%d-%d" % (5 * k, 5 * k + 5) for k in empty)))
    # 2. the second table by 600 s
    t = milestone_t(play, "second_table")
    out.append(("2 second massage table by 600 s", t is not None and t <= 600, "at %s s" % t))
    # 3. second cushion, second skill, business staff by 3600 s
    figs = {n: milestone_t(play, n) for n in ("second_cushion", "second_skill", "business_staff")}
    ok = all(v is not None and v <= 3600 for v in figs.values())
    out.append(("3 second cushion, second skill, business staff by 3600 s", ok,
                ", ".join("%s at %s s" % (k, v) for k, v in figs.items())))
    # 4. the hair salon by the day-3 session of the week
    m = daily["milestones"].get("hair_salon")
    out.append(("4 hair salon by the day-3 session", m is not None and m["session"] <= 3,
                "never" if m is None else "session %d at %s s" % (m["session"], m["t"])))
    # 5. the counter earns from the first frame, and every return adds rate x whole minutes away
    first = next((s for s in play["samples"] if s["event"] == "start"), None)
    rate0 = first["counter_rate"] if first else 0
    bad = []
    for r in daily["returns"]:
        want = min(r["rate"] * int(r["offline_time"] // 60), r["capacity"]) if r["offline_time"] else 0
        got = r["counter_after"] - r["counter_before"]
        if got <= 0 or abs(got - want) > 1:
            bad.append("session %d: %s (want %s)" % (r["session"], got, want))
    out.append(("5 counter rate above 0 at the start, returns add rate x minutes away", rate0 > 0 and not bad,
                "start rate %s; %d returns%s" % (rate0, len(daily["returns"]), "; " + "; ".join(bad) if bad else "")))
    # 6. never more than 8 waiting
    most = max([s["waiting_max"] for s in play["samples"] + daily["samples"]] or [0])
    out.append(("6 never more than 8 guests waiting", most <= 8, "longest line %d" % most))
    # 7. no stall and no error
    n = {k: len(play[k]) + len(daily[k]) for k in ("stalls", "errors")}
    out.append(("7 no stall and no error", n["stalls"] == 0 and n["errors"] == 0,
                "%d stalls, %d errors" % (n["stalls"], n["errors"])))
    return out


def main(argv):
    if len(argv) != 3:
        print("usage: balance_goals.py PLAY8H.json DAILY7.json", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        play = json.load(f)
    with open(argv[2], encoding="utf-8") as f:
        daily = json.load(f)
    short = 0
    for name, ok, figure in goals(play, daily):
        print("%-4s %s: %s" % ("ok" if ok else "SHORT", name, figure))
        short += not ok
    return 1 if short else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
