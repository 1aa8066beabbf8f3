"""The spa's four pieces of music, composed and played from code. All are in F major (night in its
relative D minor) at 96 beats a minute, so one beat is exactly 30,000 samples and a piece of whole
bars is a whole number of samples. Each piece is built as a loop: every note's release and the
reverb's tail that would run past the end come back in at the start, so the loop has no seam and
no fade."""

import numpy as np

from dsp import (RATE, adsr, convolve, fm, harmonics, highpass, bandpass, midi_hz, noise, perc, place,
                 reverb_ir, sine, spectrum_filter, time_axis)

BEAT = 30000  # samples at 96 beats a minute
BAR = 4 * BEAT
EIGHTH = BEAT // 2

SCALE = [5, 7, 9, 10, 0, 2, 4]  # F major's pitch classes, from F

CHORDS = {
    "F": [5, 9, 0], "Fmaj7": [5, 9, 0, 4], "Gm": [7, 10, 2], "Gm7": [7, 10, 2, 5], "Am": [9, 0, 4],
    "Am7": [9, 0, 4, 7], "Bb": [10, 2, 5], "Bbmaj7": [10, 2, 5, 9], "C": [0, 4, 7], "Csus": [0, 5, 7],
    "C7": [0, 4, 7, 10], "Dm": [2, 5, 9], "Dm7": [2, 5, 9, 0], "Dm9": [2, 5, 9, 4],
}

# Motif rhythms over two bars, in eighths: (onset, length).
RHYTHMS = [
    [(0, 2), (2, 1), (3, 1), (4, 2), (6, 2), (8, 3), (11, 1), (12, 4)],
    [(0, 1), (1, 1), (2, 2), (4, 1), (5, 1), (6, 2), (8, 2), (10, 2), (12, 4)],
    [(0, 3), (3, 1), (4, 2), (6, 2), (8, 1), (9, 1), (10, 2), (12, 2), (14, 2)],
    [(1, 1), (2, 2), (4, 2), (6, 1), (7, 1), (8, 4), (12, 3), (15, 1)],
    [(0, 4), (4, 2), (6, 2), (8, 4), (12, 4)],
]


def pan_gains(pan):
    a = (pan + 1) * np.pi / 4
    return np.cos(a), np.sin(a)


class Mix:
    """A stereo loop of `bars` bars with a dry bus and a reverb send."""

    def __init__(self, bars):
        self.n = bars * BAR
        self.dry = np.zeros((2, self.n))
        self.send = np.zeros((2, self.n))

    def add(self, start, sound, pan=0.0, level=1.0, wet=0.25):
        gl, gr = pan_gains(pan)
        for ch, g in ((0, gl), (1, gr)):
            place(self.dry[ch], start, sound * level * g, wrap=True)
            if wet:
                place(self.send[ch], start, sound * level * g * wet, wrap=True)

    def render(self, rng, decay, brightness):
        irs = reverb_ir(rng, min(decay * 1.3, 4.0), decay, 2, brightness)
        out = self.dry.copy()
        for ch in range(2):
            out[ch] += convolve(self.send[ch], irs[ch], circular=True)
        return out


# --- voices: each gives a mono note of n samples (its release included) --------------------


def cached(voice):
    """A voice played at a velocity: the note is made once for each pitch and length."""
    made = {}

    def play(note, n, vel):
        key = (note, n)
        if key not in made:
            made[key] = voice(note, n)
        return vel * made[key]

    return play


@cached
def epiano(note, n):
    t = time_axis(n)
    idx = 1.6 * np.exp(-t / 0.25) + 0.2
    tone = fm(midi_hz(note), n, 1.0, idx) + 0.08 * fm(midi_hz(note), n, 14.0, np.exp(-t / 0.05))
    return tone * perc(n, 0.004, 0.9)


@cached
def marimba(note, n):
    t = time_axis(n)
    tone = fm(midi_hz(note), n, 4.0, 2.2 * np.exp(-t / 0.03)) + 0.3 * sine(midi_hz(note) * 2, n)
    return tone * perc(n, 0.003, 0.45)


def flute(note, n, vel, rng):
    t = time_axis(n)
    f = midi_hz(note) * (1 + 0.005 * np.minimum(t / 0.4, 1) * np.sin(2 * np.pi * 4.8 * t))
    tone = harmonics(f, n, [1.0, 0.18, 0.06])
    breath = bandpass(noise(rng, n), midi_hz(note) * 2, 3.0) * 0.05
    return vel * (tone + breath) * adsr(n, 0.07, 0.15, 0.75, 0.2)


@cached
def pad(note, n):
    amps = [1.0 / k for k in range(1, 9)]
    f = midi_hz(note)
    tone = harmonics(f * 1.0023, n, amps) + harmonics(f / 1.0023, n, amps)
    return 0.5 * tone * adsr(n, 0.5, 0.3, 0.8, 0.9, curve=2.0)


@cached
def pluck(note, n):
    tone = harmonics(midi_hz(note), n, [1.0, 0.45, 0.3, 0.15, 0.1, 0.05])
    return tone * perc(n, 0.003, 0.28)


@cached
def bass(note, n):
    tone = harmonics(midi_hz(note), n, [1.0, 0.35, 0.12])
    return tone * adsr(n, 0.006, 0.25, 0.6, 0.08)


def kick(n, vel):
    t = time_axis(n)
    f = 45 + 70 * np.exp(-t / 0.03)
    return vel * sine(f, n) * perc(n, 0.002, 0.16)


def brush(n, vel, rng):
    return vel * bandpass(noise(rng, n), 2200, 0.9) * perc(n, 0.004, 0.07)


def shaker(n, vel, rng):
    return vel * highpass(noise(rng, n), 5000) * perc(n, 0.006, 0.025)


def rim(n, vel):
    return vel * sine(1700, n) * perc(n, 0.002, 0.012)


# --- composition -------------------------------------------------------------------------


def chord_notes(name, low, high):
    pcs = CHORDS[name]
    return [m for m in range(low, high + 1) if m % 12 in pcs]


def root_of(name):
    return CHORDS[name][0]


def scale_note(degree, base=65):
    """Scale degree (0 = F at `base`) to a MIDI note."""
    octave, step = divmod(degree, 7)
    return base + 12 * octave + (SCALE[step] - 5) % 12


def nearest_degree(note, candidates):
    return min(candidates, key=lambda c: (abs(c - note), c))


def compose_melody(rng, chords, low, high, cadence_root=True):
    """An 8-bar (or 4-bar) melody over one chord a bar: a two-bar motif, heard, moved, heard
    again and closed, with the notes on beats 1 and 3 on the bar's chord."""
    rhythm = RHYTHMS[int(rng.integers(len(RHYTHMS)))]
    steps = [int(s) for s in rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3], size=len(rhythm))]
    scale_range = [m for m in range(low, high + 1) if m % 12 in SCALE]
    notes = []
    phrases = len(chords) // 2
    shifts = [0, 2, 0, -1][:phrases] if phrases >= 4 else [0, 1][:phrases]
    for p in range(phrases):
        degree_note = scale_range[len(scale_range) // 2 + shifts[p % len(shifts)]]
        idx = scale_range.index(degree_note)
        for k, (onset, length) in enumerate(rhythm):
            idx = min(max(idx + steps[k], 0), len(scale_range) - 1)
            note = scale_range[idx]
            bar = 2 * p + onset // 8
            chord = chords[bar]
            if onset % 4 == 0:
                note = nearest_degree(note, chord_notes(chord, low, high))
                idx = scale_range.index(note)
            last = p == phrases - 1 and k == len(rhythm) - 1
            if last and cadence_root:
                note = nearest_degree(note, [m for m in chord_notes(chord, low, high) if m % 12 == root_of(chord)])
            notes.append((2 * p * 8 + onset, length, note))
    return notes  # (onset in eighths from the section's start, length in eighths, MIDI note)


class Piece:
    def __init__(self, name, sections, seed, reverb=1.8, brightness=6000.0, master_lowpass=None):
        self.name = name
        self.sections = sections  # list of (chords, parts)
        self.seed = seed
        self.reverb = reverb
        self.brightness = brightness
        self.master_lowpass = master_lowpass

    @property
    def bars(self):
        return sum(len(c) for c, _ in self.sections)

    def render(self):
        rng = np.random.default_rng(self.seed)
        mix = Mix(self.bars)
        bar0 = 0
        melodies = {}
        for chords, parts in self.sections:
            key = (tuple(chords), parts.get("lead"))
            if key not in melodies:  # a section heard again keeps its tune
                lo, hi = parts.get("range", (72, 88))
                melodies[key] = compose_melody(rng, chords, lo, hi)
            self.play_section(mix, rng, bar0, chords, parts, melodies[key])
            bar0 += len(chords)
        out = mix.render(rng, self.reverb, self.brightness)
        if self.master_lowpass:
            lp = self.master_lowpass
            out = np.stack([spectrum_filter(ch, lambda f: 1.0 / np.sqrt(1.0 + (f / lp) ** 4), circular=True)
                            for ch in out])
        return out

    def play_section(self, mix, rng, bar0, chords, parts, melody):
        vel = lambda: float(rng.uniform(0.85, 1.0))
        lead = parts.get("lead")
        if lead:
            for onset, length, note in melody:
                start = bar0 * BAR + onset * EIGHTH
                dur = length * EIGHTH
                if lead == "marimba":
                    mix.add(start, marimba(note, int(BEAT * 1.6), vel()), 0.15, 0.42, 0.3)
                elif lead == "flute":
                    mix.add(start, flute(note, dur + BEAT // 2, vel(), rng), 0.1, 0.40, 0.45)
                elif lead == "pluck":
                    mix.add(start, pluck(note, int(BEAT * 1.2), vel()), -0.1, 0.34, 0.25)
        for i, chord in enumerate(chords):
            start = (bar0 + i) * BAR
            voicing = chord_notes(chord, 57, 72)
            root = root_of(chord)
            bass_note = 36 + (root - 0) % 12 if (root % 12) >= 4 else 48 + root % 12
            if "pad" in parts:
                for note in voicing:
                    mix.add(start, pad(note, BAR + BEAT, 1.0), 0.0, parts["pad"] / len(voicing), 0.5)
            if "keys" in parts:
                hits = [(0, 3), (3, 2), (6, 2)]
                for onset, length in hits:
                    for j, note in enumerate(voicing):
                        mix.add(start + onset * EIGHTH, epiano(note, length * EIGHTH + BEAT, vel()),
                                -0.35 + 0.2 * j, parts["keys"] / len(voicing), 0.3)
            if "bass" in parts:
                style = parts.get("bass_style", "day")
                if style == "day":
                    pattern = [(0, 3, 0), (4, 2, 7), (7, 1, 0)]
                elif style == "bounce":
                    pattern = [(k, 1, 12 if k % 2 else 0) for k in range(8)]
                else:  # night: one long note a bar
                    pattern = [(0, 7, 0)]
                for onset, length, interval in pattern:
                    mix.add(start + onset * EIGHTH, bass(bass_note + interval, length * EIGHTH, vel()),
                            0.0, parts["bass"], 0.05)
            if "arp" in parts:
                tones = chord_notes(chord, 72, 86)
                for k in range(8):
                    note = tones[(k * 2) % len(tones)] if k % 2 == 0 else tones[(k * 2 + 1) % len(tones)]
                    mix.add(start + k * EIGHTH, marimba(note, BEAT, vel()), 0.45 if k % 2 else -0.45,
                            parts["arp"], 0.4)
            drums = parts.get("drums")
            if drums:
                level = parts.get("drum_level", 1.0)
                for beat in ((0, 2) if drums != "night" else (0,)):
                    mix.add(start + beat * BEAT, kick(BEAT, vel()), 0.0, 0.5 * level, 0.0)
                if drums in ("day", "show"):
                    for beat in (1, 3):
                        mix.add(start + beat * BEAT, brush(BEAT // 2, vel(), rng), 0.1, 0.16 * level, 0.3)
                if drums == "show":
                    for k in range(1, 8, 2):
                        mix.add(start + k * EIGHTH, shaker(EIGHTH, vel(), rng), 0.3, 0.05 * level, 0.1)
                if drums == "night":
                    mix.add(start + 3 * BEAT + EIGHTH, rim(EIGHTH, vel()), -0.2, 0.08 * level, 0.5)


DAY_A = ["Fmaj7", "C", "Dm7", "Bbmaj7", "Fmaj7", "C", "Bb", "Csus"]
DAY_B = ["Dm7", "Bbmaj7", "F", "C", "Dm7", "Bbmaj7", "Gm7", "C"]
DAY_C = ["Bbmaj7", "C", "Am7", "Dm7", "Gm7", "C", "F", "Csus"]
NIGHT_A = ["Dm", "Bbmaj7", "F", "C", "Dm", "Bbmaj7", "Gm7", "Am"]
NIGHT_B = ["Gm7", "Dm", "Bbmaj7", "F", "Gm7", "Dm9", "Bb", "Am"]
SHOW_A = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm7", "C"]
SHOW_B = ["Bb", "C", "Am", "Dm", "Bb", "C", "F", "C7"]
TITLE_A = ["Fmaj7", "Dm7", "Bbmaj7", "Csus", "Fmaj7", "Dm7", "Gm7", "C"]


def pieces():
    day = dict(lead="marimba", keys=0.30, bass=0.42, drums="day", range=(72, 88))
    day_light = dict(lead="marimba", pad=0.22, bass=0.38, range=(72, 88))
    day_full = dict(day, pad=0.12, arp=0.10)
    night = dict(lead="flute", pad=0.28, bass=0.34, bass_style="night", range=(62, 79))
    night_pulse = dict(night, drums="night", drum_level=0.6, keys=0.14)
    show = dict(lead="pluck", keys=0.24, bass=0.40, bass_style="bounce", drums="show", range=(74, 91))
    show_arp = dict(show, arp=0.12)
    title = dict(lead="marimba", pad=0.25, bass=0.34, range=(72, 86))
    title_full = dict(title, keys=0.18, drums="day", drum_level=0.6)
    return {
        "Main": Piece("Main", [(DAY_A, day_light), (DAY_A, day), (DAY_B, day), (DAY_C, day_full),
                               (DAY_A, day), (DAY_B, day_full), (DAY_C, day), (DAY_B, day_light)], seed=11),
        "Night": Piece("Night", [(NIGHT_A, night), (NIGHT_A, night_pulse), (NIGHT_B, night), (NIGHT_B, night_pulse),
                                 (NIGHT_A, night_pulse), (NIGHT_B, night), (NIGHT_A, night)], seed=23,
                       reverb=2.6, brightness=3500.0, master_lowpass=3200.0),
        "Ad": Piece("Ad", [(SHOW_A, show), (SHOW_B, show_arp), (SHOW_A, show_arp), (SHOW_B, show)], seed=37),
        "Title/BGM": Piece("Title/BGM", [(TITLE_A, title), (TITLE_A, title_full)], seed=5),
    }
