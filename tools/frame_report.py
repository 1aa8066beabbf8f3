#!/usr/bin/env python3
"""Sums up a window frame log (PAWSPA_FRAME_LOG, see docs/frame-times.md).

Prints, per scene, the frames, the longest frame's work and how many frames passed 16.7 ms
and 50 ms; then the longest frame from the first Main frame on, the peak resident memory and
the CPU the process used (all threads) between --idle-from and --idle-to seconds.
"""
import argparse
import sys


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("log")
    ap.add_argument("--idle-from", type=float, help="start of a span with no input (seconds)")
    ap.add_argument("--idle-to", type=float, help="end of that span (seconds)")
    ap.add_argument("--top", type=int, default=5, help="list this many longest frames from Main on")
    a = ap.parse_args()
    scenes = {}
    order = []
    main_frames = []
    boot_frames = []
    process = []
    in_main = False
    with open(a.log) as f:
        for line in f:
            p = line.split()
            if not p or p[0].startswith("#"):
                continue
            if p[0] == "frame":
                scene, at, work = p[1], float(p[2]), float(p[3])
                parts = [float(x) for x in p[4:8]]
                if scene not in scenes:
                    scenes[scene] = [0, 0.0, 0, 0, 0.0]
                    order.append(scene)
                s = scenes[scene]
                s[0] += 1
                if work > s[1]:
                    s[1], s[4] = work, at
                s[2] += work > 16.7
                s[3] += work > 50
                in_main = in_main or scene == "Main"
                if in_main:
                    main_frames.append((work, at, scene, parts))
                else:
                    boot_frames.append((work, at, scene, parts))
            elif p[0] == "process":
                process.append((float(p[1]), int(p[2]), int(p[3]), float(p[4])))
    for name in order:
        n, worst, over16, over50, at = scenes[name]
        print(f"{name}: {n} frames, longest {worst:.1f} ms (at {at:.2f} s), {over16} over 16.7 ms, {over50} over 50 ms")
    def longest(frames):
        for work, at, scene, parts in sorted(frames, reverse=True)[: a.top]:
            print(f"  {work:.1f} ms at {at:.2f} s ({scene}; step {parts[0]:.1f}, prepare {parts[1]:.1f}, "
                  f"paint {parts[2]:.1f}, present {parts[3]:.1f})")
    if boot_frames:
        print(f"before the first Main frame: {len(boot_frames)} frames, "
              f"{sum(b[0] > 50 for b in boot_frames)} over 50 ms")
        longest(boot_frames)
    if main_frames:
        over = [m for m in main_frames if m[0] > 16.7]
        print(f"from the first Main frame on: {len(main_frames)} frames, {len(over)} over 16.7 ms")
        longest(main_frames)
    if process:
        print(f"peak resident memory: {max(p[2] for p in process) / 1024:.1f} MB "
              f"(last {process[-1][1] / 1024:.1f} MB at {process[-1][0]:.1f} s)")
        if a.idle_from is not None and a.idle_to is not None:
            span = [p for p in process if a.idle_from <= p[0] <= a.idle_to]
            if len(span) >= 2 and span[-1][0] > span[0][0]:
                cores = (span[-1][3] - span[0][3]) / (span[-1][0] - span[0][0])
                print(f"CPU from {span[0][0]:.1f} s to {span[-1][0]:.1f} s: {cores:.2f} cores")
            else:
                print("CPU: the span holds fewer than two process lines", file=sys.stderr)


if __name__ == "__main__":
    main()
