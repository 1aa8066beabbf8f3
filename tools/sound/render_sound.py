#!/usr/bin/python3
"""Renders every clip the game names into data/Sound/ as OGG Vorbis at 48 kHz: the music and
effects of data/Sound/SoundList.json and the title's two clips of data/Sound/TitleSound.json.
Everything is synthesised here (oscillators, FM, noise, envelopes, filters, a small reverb) from
fixed seeds, so two renders give the same samples.

    /usr/bin/python3 tools/sound/render_sound.py            render, then move the set into place
    /usr/bin/python3 tools/sound/render_sound.py --check    render to a temporary folder and fail,
                                                            naming the clip, where a committed file
                                                            decodes to other samples
    ... --only Touch,Main                                  just those clips
    ... --out DIR                                           the data folder to write (default data/)

Music is stereo at -16 LUFS integrated with sample peaks at most -1 dBFS; effects are mono and
peak at -3 dBFS. Both are measured after encoding (Vorbis moves peaks) and the gain corrected.
A render writes into a temporary folder beside the output and moves the files in only when all
are done, so an interrupted render leaves the old set. Needs python3-numpy, vorbis-tools and
libebur128 (scripts/setup installs them)."""

import argparse
import json
import os
import re
import shutil
import sys
import tempfile
import time
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import measure  # noqa: E402
import music  # noqa: E402
from dsp import RATE, db  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MUSIC_LUFS = -16.0
MUSIC_PEAK_CEILING = -1.5
EFFECT_PEAK = -3.0

PLAIN_NAME = re.compile(r"^[A-Za-z0-9_]+$")
TITLE_NAME = re.compile(r"^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$")


class RenderError(Exception):
    pass


def read_list(data_dir, name):
    path = os.path.join(data_dir, "Sound", name)
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        raise RenderError(f"cannot read {path}: {e}") from e


def clip_list(data_dir):
    """(kind, clip name as the game asks for it, recipe key, file relative to the data folder)."""
    lists = read_list(data_dir, "SoundList.json")
    title = read_list(data_dir, "TitleSound.json")
    clips = []
    for table, kind in (("BGM", "music"), ("SFX", "effect")):
        for name in lists.get(table, []):
            if not isinstance(name, str) or not PLAIN_NAME.match(name):
                raise RenderError(f"refusing clip name {name!r} in SoundList {table}: letters, digits and _ only")
            clips.append((kind, name, name, f"Sound/{name}.ogg"))
    for field, kind in (("BGM", "music"), ("clip", "effect")):
        name = title.get(field)
        if not isinstance(name, str) or not TITLE_NAME.match(name) or not name.startswith("Sound/"):
            raise RenderError(f"refusing title clip name {name!r}: Sound/ then letters, digits, _ and / steps")
        clips.append((kind, name, name[len("Sound/"):], f"{name}.ogg"))
    return clips


def serial_of(name):
    return zlib.crc32(name.encode()) & 0x7FFFFFFF


def check_recipe(kind, key):
    table = music.pieces() if kind == "music" else effects.RECIPES
    if key not in table:
        raise RenderError(f"no recipe for the {kind} clip {key!r}")


def synthesise(kind, key):
    """The clip's samples before levelling: music stereo (2 x n), effects mono (n)."""
    if kind == "music":
        return music.pieces()[key].render()
    rng = np.random.default_rng(serial_of(key))
    return effects.finish(effects.RECIPES[key](rng))


def soft_limit(x, ceiling_db):
    """Rounds off the rare peaks above 6 dB under the ceiling so that none passes it."""
    c = db(ceiling_db)
    knee = c * db(-6)
    a = np.abs(x)
    over = a > knee
    y = x.copy()
    span = c - knee
    y[over] = np.sign(x[over]) * (knee + span * np.tanh((a[over] - knee) / span))
    return y


def level_and_encode(kind, samples, path, serial):
    """Encodes at the set level, measures the decoded file and corrects the gain. Vorbis does not
    scale with the gain exactly, so the steps are damped and the closest try is kept."""
    quality = 3 if kind == "music" else 4
    if kind == "music":
        gain_db = MUSIC_LUFS - measure.loudness(samples)
    else:
        gain_db = EFFECT_PEAK - measure.peak_db(samples)

    def attempt(gain):
        x = samples * db(gain)
        if kind == "music":
            x = soft_limit(x, MUSIC_PEAK_CEILING)
        measure.encode(x, path, quality, serial)
        decoded, _ = measure.decode(path)
        if kind == "music":
            if measure.peak_db(decoded) > -1.05:
                return decoded, 99.0
            return decoded, MUSIC_LUFS - measure.loudness(decoded)
        return decoded, EFFECT_PEAK - measure.peak_db(decoded)

    best = None
    for i in range(8):
        decoded, error = attempt(gain_db)
        if best is None or abs(error) < abs(best[1]):
            best = (gain_db, error)
        if abs(error) < 0.15:
            return decoded
        gain_db += (error if abs(error) < 90 else -0.5) * (1.0 if i == 0 else 0.6)
    if abs(best[1]) < 0.3:
        return attempt(best[0])[0]
    raise RenderError(f"{path}: the level does not settle")


def render(data_dir, only=None, log=print):
    clips = clip_list(data_dir)
    if only:
        unknown = set(only) - {c[1] for c in clips}
        if unknown:
            raise RenderError("not a clip of the lists: " + ", ".join(sorted(unknown)))
        clips = [c for c in clips if c[1] in only]
    for kind, _, key, _ in clips:  # every recipe is there before anything is made
        check_recipe(kind, key)
    sound_dir = os.path.join(data_dir, "Sound")
    os.makedirs(sound_dir, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix=".render-", dir=sound_dir)
    try:
        lengths = {}
        for kind, name, key, rel in clips:
            started = time.monotonic()
            samples = synthesise(kind, key)
            out = os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(out), exist_ok=True)
            decoded = level_and_encode(kind, samples, out, serial_of(name))
            lengths[name] = round(decoded.shape[1] / RATE, 3)
            log(f"{kind}\t{name}\t{rel}\t{lengths[name]:.3f} s\t{time.monotonic() - started:.1f} s to render")
        if not only:
            with open(os.path.join(tmp, "Sound", "clip_lengths.json"), "w", encoding="utf-8") as f:
                json.dump(lengths, f, indent=2)
                f.write("\n")
        move_into_place(tmp, data_dir)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def move_into_place(tmp, data_dir):
    real_data = os.path.realpath(data_dir)
    for folder, _, files in os.walk(tmp):
        for f in files:
            src = os.path.join(folder, f)
            dst = os.path.realpath(os.path.join(data_dir, os.path.relpath(src, tmp)))
            if os.path.commonpath([dst, real_data]) != real_data:
                raise RenderError(f"refusing to write outside the data folder: {dst}")
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            os.replace(src, dst)


def check(data_dir, only=None):
    """Renders into a copy of the lists and compares the decoded samples with the committed files."""
    with tempfile.TemporaryDirectory() as copy:
        os.makedirs(os.path.join(copy, "Sound"))
        for f in ("SoundList.json", "TitleSound.json"):
            shutil.copy(os.path.join(data_dir, "Sound", f), os.path.join(copy, "Sound", f))
        render(copy, only, log=lambda _: None)
        differ = []
        for kind, name, _, rel in clip_list(data_dir):
            if only and name not in only:
                continue
            mine, _ = measure.decode(os.path.join(copy, rel))
            committed = os.path.join(data_dir, rel)
            if not os.path.exists(committed):
                differ.append(f"{rel}: not committed")
                continue
            theirs, _ = measure.decode(committed)
            if mine.shape != theirs.shape or not np.array_equal(mine, theirs):
                differ.append(f"{rel}: a render gives other samples")
        if not only:
            with open(os.path.join(copy, "Sound", "clip_lengths.json"), encoding="utf-8") as a, open(
                os.path.join(data_dir, "Sound", "clip_lengths.json"), encoding="utf-8"
            ) as b:
                if json.load(a) != json.load(b):
                    differ.append("Sound/clip_lengths.json: other lengths")
        return differ


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--out", default=os.path.join(ROOT, "data"))
    p.add_argument("--only", default="")
    p.add_argument("--check", action="store_true")
    args = p.parse_args()
    only = [s for s in args.only.split(",") if s] or None
    started = time.monotonic()
    try:
        if args.check:
            differ = check(args.out, only)
            for d in differ:
                print("render_sound --check:", d, file=sys.stderr)
            return 1 if differ else 0
        render(args.out, only)
    except RenderError as e:
        print("render_sound:", e, file=sys.stderr)
        return 1
    print(f"render_sound: done in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
