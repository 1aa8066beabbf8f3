"""Recipes of the spa's sound effects: one function a clip, each taking a seeded random generator
and giving a mono signal. The chimes keep to the music's key (F major: F G A Bb C D E)."""

import numpy as np

from dsp import (RATE, adsr, bandpass, convolve, fm, harmonics, highpass, lowpass, midi_hz, noise, perc,
                 phase_of, place, reverb_ir, seconds, sine, square, time_axis)

# Notes of the key, by name (MIDI numbers).
F4, G4, A4, Bb4, C5, D5, E5 = 65, 67, 69, 70, 72, 74, 76
F5, G5, A5, Bb5, C6, D6, E6, F6, G6, A6, C7 = 77, 79, 81, 82, 84, 86, 88, 89, 91, 93, 96


def buffer(length):
    return np.zeros(seconds(length))


def bell(note, length=0.9, decay=0.35, bright=1.0):
    """A glockenspiel-like strike: the fundamental and two high partials that die faster."""
    n = seconds(length)
    f = midi_hz(note)
    t = time_axis(n)
    tone = np.sin(2 * np.pi * f * t) * np.exp(-t / decay)
    tone += 0.35 * bright * np.sin(2 * np.pi * f * 2.0 * t) * np.exp(-t / (decay * 0.5))
    tone += 0.12 * bright * np.sin(2 * np.pi * f * 5.4 * t) * np.exp(-t / (decay * 0.2))
    return tone * perc(n, 0.003, length)


def chime(notes, step, length, decay=0.35, bright=1.0, room=None):
    out = buffer(length)
    for i, note in enumerate(notes):
        place(out, seconds(i * step), bell(note, length - i * step, decay, bright))
    if room is not None:
        out = out + 0.25 * convolve(out, room)[: len(out)]
    return out


def pluck(note, length, decay=0.12, count=6):
    n = seconds(length)
    amps = [1.0 / (k**1.3) for k in range(1, count + 1)]
    return harmonics(midi_hz(note), n, amps) * perc(n, 0.002, decay)


def glide(f0, f1, n, shape=1.0):
    k = np.linspace(0.0, 1.0, n) ** shape
    return f0 * (f1 / f0) ** k


def whoosh(rng, length, f0, f1, q=1.5):
    n = seconds(length)
    src = noise(rng, n)
    out = np.zeros(n)
    # The band moves from f0 to f1 in eight overlapping steps.
    steps = 8
    win = np.hanning(2 * n // steps + 2)
    for i in range(steps):
        centre = f0 * (f1 / f0) ** (i / (steps - 1))
        seg = bandpass(src, centre, q)
        start = i * n // steps - n // steps // 2
        w = np.zeros(n)
        lo, hi = max(start, 0), min(start + len(win), n)
        w[lo:hi] = win[lo - start : hi - start]
        out += seg * w
    return out * np.sin(np.pi * np.linspace(0, 1, n)) ** 1.5


def voice(rng, pitches, syllable, vowels, length, gap=0.02):
    """Formant chirps: a buzzy source gliding through each syllable's pitch pair, shaped by the
    two formants of its vowel."""
    out = buffer(length)
    for i, (p0, p1) in enumerate(pitches):
        n = seconds(syllable)
        f = glide(p0, p1, n)
        src = harmonics(f, n, [1.0 / k for k in range(1, 30)])
        f1, f2 = vowels[i % len(vowels)]
        v = bandpass(src, f1, 4.0) + 0.6 * bandpass(src, f2, 6.0)
        v *= adsr(n, 0.012, 0.05, 0.8, syllable * 0.45)
        place(out, seconds(i * (syllable + gap)), v)
    return out


def bubbles(rng, length, count, low, high, size=0.03):
    out = buffer(length)
    for _ in range(count):
        start = rng.uniform(0.0, length - size * 2.5)
        f = rng.uniform(low, high)
        n = seconds(size * rng.uniform(0.7, 1.4))
        b = sine(glide(f, f * 1.9, n, 0.6), n) * perc(n, 0.002, size * 0.35)
        place(out, seconds(start), b * rng.uniform(0.4, 1.0))
    return out


def rub(rng, length, strokes_hz, centre=900.0):
    n = seconds(length)
    t = time_axis(n)
    src = lowpass(bandpass(noise(rng, n), centre, 1.2), 3000)
    strokes = 0.25 + 0.75 * np.sin(np.pi * strokes_hz * t) ** 2
    return src * strokes * adsr(n, 0.03, 0.0, 1.0, 0.15)


def hum(length, freq, pulse_hz, rise=1.0):
    n = seconds(length)
    t = time_axis(n)
    f = freq * (1 + 0.004 * np.sin(2 * np.pi * 5 * t)) * glide(1.0, rise, n, 0.5)
    tone = harmonics(f, n, [1.0, 0.6, 0.35, 0.22, 0.12, 0.08])
    tone = lowpass(tone, 900)
    pulse = 0.7 + 0.3 * np.sin(2 * np.pi * pulse_hz * t)
    return tone * pulse * adsr(n, 0.06, 0.0, 1.0, 0.2)


def thump(length, f0, f1, decay):
    n = seconds(length)
    return sine(glide(f0, f1, n, 0.4), n) * perc(n, 0.002, decay)


# --- the clips -----------------------------------------------------------------------------


def touch(rng):
    # A soft, round tick: a short low-passed noise puff over a quick falling sine.
    n = seconds(0.09)
    tick = sine(glide(1400, 700, n, 0.5), n) * perc(n, 0.002, 0.012)
    puff = lowpass(noise(rng, n), 2500) * perc(n, 0.002, 0.006)
    return tick + 0.5 * puff


def title_click(rng):
    n = seconds(0.1)
    pop = sine(glide(900, 520, n, 0.4), n) * perc(n, 0.002, 0.018)
    puff = lowpass(noise(rng, n), 1800) * perc(n, 0.002, 0.008)
    return pop + 0.4 * puff


def get_apple(rng):
    # The coin blip: two quick square-ish notes a fourth apart (C6 then F6).
    out = buffer(0.3)
    for i, note in enumerate((C6, F6)):
        n = seconds(0.07 if i == 0 else 0.22)
        tone = harmonics(midi_hz(note), n, [1.0, 0.0, 0.3, 0.0, 0.12])
        place(out, seconds(0.06 * i), tone * perc(n, 0.002, 0.05 if i == 0 else 0.09))
    return out


def facility_buy(rng):
    room = reverb_ir(rng, 0.6, 0.5, channels=1)[0]
    out = chime([C6, F6, A6], 0.09, 0.9, 0.3, room=room)
    place(out, 0, 0.25 * get_apple(rng))
    return out


def get_massage_skill(rng):
    room = reverb_ir(rng, 0.8, 0.7, channels=1)[0]
    return chime([F5, A5, C6, F6], 0.1, 1.3, 0.4, room=room)


def open_massage_skill(rng):
    room = reverb_ir(rng, 0.8, 0.7, channels=1)[0]
    out = chime([C6, D6, F6, A6, C7], 0.05, 1.0, 0.22, bright=0.6, room=room)
    return out + 0.2 * np.pad(whoosh(rng, 0.4, 2000, 7000), (0, seconds(0.6)))


def get_dictionary(rng):
    # A page turned, then the chime.
    out = buffer(1.2)
    place(out, 0, 0.5 * whoosh(rng, 0.25, 1500, 5000, 0.8))
    room = reverb_ir(rng, 0.7, 0.6, channels=1)[0]
    place(out, seconds(0.15), chime([A5, C6, F6], 0.08, 1.0, 0.35, room=room))
    return out


def get_report(rng):
    room = reverb_ir(rng, 0.9, 0.8, channels=1)[0]
    return chime([F5, C6, A5, F6], 0.12, 1.5, 0.45, room=room)


def end_report(rng):
    # A small cadence: C and E, then the home F.
    room = reverb_ir(rng, 0.9, 0.8, channels=1)[0]
    out = chime([G5, E6], 0.1, 0.5, 0.25, room=None)
    out = np.pad(out, (0, seconds(0.8)))
    place(out, seconds(0.35), chime([F5, A5, C6, F6], 0.0, 0.95, 0.45, room=room))
    return out


def service_start(rng):
    out = rub(rng, 0.6, 3.0)
    place(out, seconds(0.02), 0.5 * bell(A5, 0.5, 0.2, 0.4))
    return out


def service_speed(rng):
    out = rub(rng, 0.6, 7.0, 1100)
    for i, note in enumerate((C6, F6)):
        place(out, seconds(0.05 + 0.12 * i), 0.45 * bell(note, 0.4, 0.15, 0.4))
    return out


def staff_rest(rng):
    # A sleepy sigh: a soft sine sliding down from A5 to F5 under a breathy puff.
    n = seconds(0.75)
    tone = sine(glide(midi_hz(A5), midi_hz(F5), n, 0.7), n) * adsr(n, 0.04, 0.1, 0.7, 0.45)
    breath = lowpass(bandpass(noise(rng, n), 700, 1.0), 2000) * adsr(n, 0.1, 0.1, 0.5, 0.5)
    return tone + 0.25 * breath


def employee_staff(rng):
    # "Ta-da": two plucks, G5 then C6, and a bell on the second.
    out = buffer(0.7)
    place(out, 0, pluck(G5, 0.2, 0.06))
    place(out, seconds(0.12), pluck(C6, 0.55, 0.15))
    place(out, seconds(0.12), 0.5 * bell(C6 + 12, 0.55, 0.2, 0.3))
    return out


def pc_open(rng):
    out = buffer(0.55)
    for i, note in enumerate((F5, C6, F6)):
        n = seconds(0.12)
        place(out, seconds(0.1 * i), 0.6 * square(midi_hz(note), n, 7) * adsr(n, 0.003, 0.02, 0.7, 0.05))
    return lowpass(out, 5000)


def cleaning(rng):
    out = buffer(1.1)
    for i in range(4):
        place(out, seconds(0.05 + 0.18 * i), 0.7 * whoosh(rng, 0.17, 2500, 5000, 0.9))
    place(out, seconds(0.78), 0.4 * chime([C7, A6], 0.05, 0.3, 0.08, bright=0.5))
    return out


def screen_move(rng):
    return whoosh(rng, 0.35, 400, 1800, 1.0)


def minigame_ufo_move(rng):
    n = seconds(1.8)
    t = time_axis(n)
    sweep = 500 + 350 * np.sin(np.pi * t / 1.8)
    f = sweep * (1 + 0.08 * np.sin(2 * np.pi * 7 * t))
    tone = fm(f, n, 2.0, 0.8 + 0.4 * np.sin(2 * np.pi * 3 * t))
    return lowpass(tone, 3000) * adsr(n, 0.05, 0.0, 1.0, 0.3)


def minigame_ufo_countdown(rng):
    n = seconds(0.3)
    return harmonics(midi_hz(C6), n, [1.0, 0.0, 0.2]) * adsr(n, 0.003, 0.05, 0.6, 0.12)


def special_swatter(rng):
    out = buffer(0.5)
    place(out, 0, 0.6 * whoosh(rng, 0.2, 700, 2500, 1.0))
    n = seconds(0.25)
    slap = lowpass(noise(rng, n), 3500) * perc(n, 0.002, 0.025) + thump(0.25, 300, 120, 0.04)
    place(out, seconds(0.17), slap)
    return out


def special_hotdog(rng):
    # A chomp and a happy "mm!".
    out = buffer(0.75)
    n = seconds(0.12)
    chomp = lowpass(noise(rng, n), 1200) * perc(n, 0.002, 0.03) + 0.8 * thump(0.12, 220, 90, 0.03)
    place(out, 0, chomp)
    place(out, seconds(0.13), 0.7 * chomp)
    place(out, seconds(0.3), 0.8 * voice(rng, [(330, 440)], 0.35, [(300, 900)], 0.4))
    return out


def hair_perm_start(rng):
    return hum(0.9, 110, 3.0, 1.12)


def hair_perm_speed(rng):
    return hum(0.7, 131, 8.0, 1.06)


def hair_shampoo_start(rng):
    return bubbles(rng, 0.8, 16, 500, 1100)


def hair_shampoo_speed(rng):
    return bubbles(rng, 0.6, 26, 700, 1500, 0.022)


def hair_craft_wig(rng):
    out = buffer(0.9)
    for i in range(2):
        n = seconds(0.06)
        snip = highpass(noise(rng, n), 3000) * perc(n, 0.002, 0.01)
        snip += 0.4 * sine(4200, n) * perc(n, 0.002, 0.02)
        place(out, seconds(0.12 * i), snip)
    place(out, seconds(0.3), 0.7 * chime([F6, A6], 0.06, 0.6, 0.25, bright=0.5))
    return out


def palmtree(rng, length, flutter):
    n = seconds(length)
    t = time_axis(n)
    src = bandpass(noise(rng, n), 3500, 0.8)
    am = 0.5 + 0.5 * np.abs(np.sin(2 * np.pi * flutter * t + rng.uniform(0, 3)))
    return src * am * np.sin(np.pi * np.linspace(0, 1, n)) ** 1.2


def parasol(rng, opening):
    out = buffer(0.5)
    place(out, 0, 0.5 * whoosh(rng, 0.25, 500 if opening else 1500, 1500 if opening else 500, 1.2))
    place(out, seconds(0.2), thump(0.25, 160 if opening else 120, 70, 0.05))
    return out


def waterpark_pool(rng):
    out = buffer(1.0)
    n = seconds(0.6)
    splash = lowpass(noise(rng, n), 4000) * perc(n, 0.003, 0.12)
    place(out, 0, splash)
    place(out, seconds(0.08), 0.8 * bubbles(rng, 0.8, 14, 400, 1000, 0.04))
    return out


def special_visit(rng):
    # A bright "hel-lo!": two rising syllables.
    return voice(rng, [(380, 520), (470, 700)], 0.22, [(700, 1200), (450, 900)], 0.6)


def speech_box(rng):
    pitches = [(rng.uniform(400, 520), rng.uniform(450, 620)) for _ in range(4)]
    return voice(rng, pitches, 0.09, [(700, 1200), (350, 2000), (500, 900), (300, 2300)], 0.5, 0.015)


def rest_speechbox(rng):
    return voice(rng, [(260, 220), (240, 180)], 0.22, [(300, 900), (350, 800)], 0.55, 0.04)


def object_train(rng):
    # A toy train: chugs that speed up, then a two-note whistle (A5 over C6), then slower chugs.
    length = 2.5
    out = buffer(length)
    times, t, gap = [], 0.0, 0.2
    while t < length - 0.15:
        times.append(t)
        t += gap
        gap = max(gap * 0.93, 0.11)
    for i, start in enumerate(times):
        n = seconds(0.1)
        chug = bandpass(noise(rng, n), 500 if i % 2 else 380, 1.5) * perc(n, 0.003, 0.035)
        place(out, seconds(start), (0.9 if i % 2 == 0 else 0.6) * chug)
    n = seconds(1.0)
    tt = time_axis(n)
    vib = 1 + 0.01 * np.sin(2 * np.pi * 6 * tt)
    whistle = sum(harmonics(midi_hz(note) * vib, n, [1.0, 0.3, 0.1]) for note in (A5, C6))
    whistle += 0.2 * highpass(noise(rng, n), 2000)
    place(out, seconds(0.9), 0.55 * whistle * adsr(n, 0.04, 0.1, 0.8, 0.3))
    return out


def object_pond(rng):
    out = buffer(0.7)
    n = seconds(0.15)
    plop = sine(glide(300, 1100, n, 0.7), n) * perc(n, 0.002, 0.05)
    place(out, 0, plop)
    place(out, seconds(0.2), 0.35 * bubbles(rng, 0.45, 5, 700, 1200, 0.035))
    return out


def prepare_guest(rng):
    # A doorbell: A5, then F5.
    room = reverb_ir(rng, 0.6, 0.5, channels=1)[0]
    return chime([A5, F5], 0.3, 1.2, 0.4, bright=0.5, room=room)


RECIPES = {
    "Touch": touch,
    "Service_Start": service_start,
    "Service_Speed": service_speed,
    "Staff_Rest": staff_rest,
    "Facility_Buy": facility_buy,
    "Get_Apple": get_apple,
    "Employee_Staff": employee_staff,
    "Pc_Open": pc_open,
    "Cleaning": cleaning,
    "ScreenMove": screen_move,
    "Get_Report": get_report,
    "End_Report": end_report,
    "Minigame_UFO_Move": minigame_ufo_move,
    "Minigame_UFO_CountDown": minigame_ufo_countdown,
    "Special_Swatter": special_swatter,
    "Special_Hotdog": special_hotdog,
    "Get_MassageSkill": get_massage_skill,
    "Open_MassageSkill": open_massage_skill,
    "Hair_Perm_Start": hair_perm_start,
    "Hair_Perm_Speed": hair_perm_speed,
    "Hair_Shampoo_Start": hair_shampoo_start,
    "Hair_Shampoo_Speed": hair_shampoo_speed,
    "Hair_Craft_Wig": hair_craft_wig,
    "Waterpark_Palmtree_01": lambda rng: palmtree(rng, 0.8, 9.0),
    "Waterpark_Palmtree_02": lambda rng: palmtree(rng, 1.0, 6.0),
    "Waterpark_Parasol_01": lambda rng: parasol(rng, True),
    "Waterpark_Parasol_02": lambda rng: parasol(rng, False),
    "Waterpark_Pool_01": waterpark_pool,
    "Special_Visit": special_visit,
    "Speech_Box": speech_box,
    "Object_Train": object_train,
    "Object_Pond": object_pond,
    "Get_Dictionary": get_dictionary,
    "Prepare_Guest": prepare_guest,
    "Rest_SpeechBox": rest_speechbox,
    "Title/Click": title_click,
}


def finish(x, tail=0.02):
    """An effect's last step: a 5 ms rise from zero, a 6 ms fall to zero, a short silence after."""
    x = np.array(x, dtype=float)
    rise, fall = seconds(0.005), seconds(0.006)
    x[:rise] *= np.linspace(0.0, 1.0, rise)
    x[-fall:] *= np.linspace(1.0, 0.0, fall)
    return np.concatenate([x, np.zeros(seconds(tail))])
