"""The committed clips under data/Sound/ as the game hears them (decoded OGG Vorbis): their
loudness, peaks, lengths and loop seams, the generator's determinism and its refusals.

    /usr/bin/python3 -m unittest discover -s tests/sound -p '*_test.py'
"""

import json
import os
import sys
import tempfile
import unittest

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "sound"))

import dsp  # noqa: E402
import measure  # noqa: E402
import render_sound  # noqa: E402

DATA = os.path.join(ROOT, "data")

# Seconds a piece of music may last.
MUSIC_LENGTHS = {"Main": (120, 240), "Night": (120, 240), "Ad": (60, 90), "Sound/Title/BGM": (30, 60)}
# Effects whose character sets a length: (shortest, longest).
EFFECT_LENGTHS = {"Touch": (0.02, 0.15), "Sound/Title/Click": (0.02, 0.15), "Get_Apple": (0.05, 0.4),
                  "Object_Train": (2.0, 3.0)}

_decoded = {}


def decoded(rel):
    if rel not in _decoded:
        _decoded[rel] = measure.decode(os.path.join(DATA, rel))
    return _decoded[rel]


class CommittedClips(unittest.TestCase):
    def test_every_clip_the_lists_name_has_a_file(self):
        clips = render_sound.clip_list(DATA)
        self.assertEqual(len(clips), 40)
        self.assertEqual([c[1] for c in clips[:3]], ["Main", "Ad", "Night"])
        for kind, name, _, rel in clips:
            self.assertTrue(os.path.isfile(os.path.join(DATA, rel)), f"{name}: no {rel}")

    def test_the_music_is_at_minus_16_lufs_under_minus_1_dbfs_and_never_goes_quiet(self):
        for kind, name, _, rel in render_sound.clip_list(DATA):
            if kind != "music":
                continue
            with self.subTest(name):
                x, rate = decoded(rel)
                self.assertEqual((x.shape[0], rate), (2, 48000), "stereo at 48 kHz")
                lo, hi = MUSIC_LENGTHS[name]
                self.assertTrue(lo <= x.shape[1] / rate <= hi, x.shape[1] / rate)
                self.assertEqual(x.shape[1] % 30000, 0, "whole beats at 96 a minute")
                self.assertAlmostEqual(measure.loudness(x, rate), -16.0, delta=1.0)
                self.assertLessEqual(measure.peak_db(x), -1.0)
                self.assertLess(np.max(np.abs(x)), 1.0, "no sample at full scale")
                self.assertLess(measure.longest_quiet(x, -50.0, rate), 2.0, "2 s under -50 dBFS")

    def test_every_effect_peaks_at_minus_3_dbfs_rises_and_ends_at_zero(self):
        for kind, name, _, rel in render_sound.clip_list(DATA):
            if kind != "effect":
                continue
            with self.subTest(name):
                x, rate = decoded(rel)
                self.assertEqual((x.shape[0], rate), (1, 48000), "mono at 48 kHz")
                self.assertAlmostEqual(measure.peak_db(x), -3.0, delta=0.5)
                self.assertLess(np.max(np.abs(x)), 1.0, "no sample at full scale")
                self.assertGreaterEqual(measure.loudest_100ms_db(x, rate), -30.0, "silent")
                peak = np.max(np.abs(x))
                self.assertLess(np.max(np.abs(x[0, : int(0.002 * rate)])), 0.5 * peak, "an attack under 2 ms")
                self.assertLess(abs(x[0, -1]), 1e-3, "ends at zero")
                lo, hi = EFFECT_LENGTHS.get(name, (0.05, 3.0))
                self.assertTrue(lo <= x.shape[1] / rate <= hi, x.shape[1] / rate)

    def test_the_lengths_the_engine_reads_are_the_files_lengths(self):
        with open(os.path.join(DATA, "Sound", "clip_lengths.json"), encoding="utf-8") as f:
            lengths = json.load(f)
        for kind, name, _, rel in render_sound.clip_list(DATA):
            x, rate = decoded(rel)
            self.assertAlmostEqual(lengths[name], x.shape[1] / rate, delta=0.002, msg=name)

    def test_the_set_stays_under_10_mb(self):
        total = 0
        for folder, _, files in os.walk(os.path.join(DATA, "Sound")):
            total += sum(os.path.getsize(os.path.join(folder, f)) for f in files if f.endswith(".ogg"))
        self.assertLess(total, 10 * 1024 * 1024)


def arpeggio_loop(cut_at=None):
    """A two-second loop of four plucked notes, the last one's tail wrapped into the start; cut_at
    (seconds) ends it early, in the middle of a note."""
    n = dsp.seconds(2.0)
    x = np.zeros(n)
    for i, note in enumerate((65, 69, 72, 77)):
        m = dsp.seconds(0.9)
        dsp.place(x, dsp.seconds(0.5 * i), 0.5 * dsp.sine(dsp.midi_hz(note), m) * dsp.perc(m, 0.003, 0.3), wrap=True)
    if cut_at is not None:
        x = x[: dsp.seconds(cut_at)]
    return np.stack([x, x])


class LoopSeams(unittest.TestCase):
    def test_every_piece_of_music_meets_its_own_start(self):
        for kind, name, _, rel in render_sound.clip_list(DATA):
            if kind == "music":
                with self.subTest(name):
                    ok, seam = measure.seam_ok(decoded(rel)[0])
                    self.assertTrue(ok, seam)

    def test_a_loop_cut_in_the_middle_of_a_note_fails(self):
        self.assertTrue(measure.seam_ok(arpeggio_loop())[0], "the whole loop meets its start")
        # 1.503 s: three milliseconds into the fourth note, at its loudest.
        ok, seam = measure.seam_ok(arpeggio_loop(cut_at=1.503))
        self.assertFalse(ok, seam)


class Generator(unittest.TestCase):
    def test_two_renders_give_the_same_samples(self):
        a = render_sound.synthesise("effect", "Touch")
        b = render_sound.synthesise("effect", "Touch")
        self.assertTrue(np.array_equal(a, b))
        ten = dsp.seconds(10)
        a = render_sound.synthesise("music", "Main")[:, :ten]
        b = render_sound.synthesise("music", "Main")[:, :ten]
        self.assertTrue(np.array_equal(a, b))
        self.assertGreater(np.max(np.abs(a)), 0.01)

    def test_a_rerender_of_two_effects_matches_the_committed_files(self):
        self.assertEqual(render_sound.check(DATA, ["Touch", "Get_Apple"]), [])

    def lists(self, folder, sfx, title_clip="Sound/Title/Click"):
        os.makedirs(os.path.join(folder, "Sound"), exist_ok=True)
        with open(os.path.join(folder, "Sound", "SoundList.json"), "w", encoding="utf-8") as f:
            json.dump({"BGM": [], "SFX": sfx}, f)
        with open(os.path.join(folder, "Sound", "TitleSound.json"), "w", encoding="utf-8") as f:
            json.dump({"BGM": "Sound/Title/BGM", "clip": title_clip}, f)

    def test_it_refuses_names_that_leave_the_folder_and_stops_at_a_clip_without_a_recipe(self):
        cases = [
            (["../Touch"], "Sound/Title/Click", "'../Touch'"),
            (["Sound/Touch"], "Sound/Title/Click", "'Sound/Touch'"),
            (["Touch"], "Sound/../../Click", "'Sound/../../Click'"),
            (["Touch"], "/etc/Click", "'/etc/Click'"),
            (["Touch", "Meow_Loudly"], "Sound/Title/Click", "'Meow_Loudly'"),
        ]
        for sfx, title, named in cases:
            with self.subTest(named), tempfile.TemporaryDirectory() as d:
                self.lists(d, sfx, title)
                with self.assertRaises(render_sound.RenderError) as e:
                    render_sound.render(d, log=lambda _: None)
                self.assertIn(named, str(e.exception))
                written = [f for _, _, fs in os.walk(d) for f in fs if f.endswith(".ogg")]
                self.assertEqual(written, [], "nothing written")

    def test_a_render_moves_its_set_in_only_when_every_clip_is_made(self):
        with tempfile.TemporaryDirectory() as d:
            self.lists(d, ["Touch", "Get_Apple"])
            render_sound.render(d, only=["Touch", "Get_Apple"], log=lambda _: None)
            self.assertEqual(sorted(os.listdir(os.path.join(d, "Sound"))),
                             ["Get_Apple.ogg", "SoundList.json", "TitleSound.json", "Touch.ogg"])
            touch = os.path.join(d, "Sound", "Touch.ogg")
            with open(touch, "rb") as f:
                before = f.read()
            broken = render_sound.synthesise
            calls = []

            def fail_on_second(kind, key):
                calls.append(key)
                if len(calls) == 2:
                    raise KeyboardInterrupt
                return broken(kind, key)

            render_sound.synthesise = fail_on_second
            try:
                with self.assertRaises(KeyboardInterrupt):
                    render_sound.render(d, only=["Touch", "Get_Apple"], log=lambda _: None)
            finally:
                render_sound.synthesise = broken
            with open(touch, "rb") as f:
                self.assertEqual(f.read(), before)
            self.assertEqual([f for f in os.listdir(os.path.join(d, "Sound")) if f.startswith(".")], [])


if __name__ == "__main__":
    unittest.main()
