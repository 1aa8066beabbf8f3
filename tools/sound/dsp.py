"""Signal building blocks for the spa's sounds: oscillators, FM, noise, envelopes, filters and a
small reverb. Everything works on float64 numpy arrays at RATE samples a second; noise takes a
numpy Generator so that a render is the same every time."""

import numpy as np

RATE = 48000


def seconds(n):
    return int(round(n * RATE))


def time_axis(n):
    return np.arange(n) / RATE


def phase_of(freq, n):
    """Phase in cycles of an oscillator whose frequency is a number or a per-sample array."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return np.cumsum(f) / RATE


def sine(freq, n, phase0=0.0):
    return np.sin(2 * np.pi * (phase_of(freq, n) + phase0))


def harmonics(freq, n, amps, phase0=0.0):
    """Additive tone: amps[k] is the level of harmonic k + 1 (band-limited, no aliasing). The
    harmonics come from the fundamental by the recurrence sin((k+1)x) = 2 cos x sin kx - sin((k-1)x)."""
    theta = 2 * np.pi * (phase_of(freq, n) + phase0)
    f0 = float(np.max(np.asarray(freq, dtype=float)))
    out = np.zeros(n)
    prev, cur = np.zeros(n), np.sin(theta)
    twice_cos = 2 * np.cos(theta)
    for k, a in enumerate(amps, start=1):
        if f0 * k >= RATE * 0.45:
            break
        if a:
            out += a * cur
        prev, cur = cur, twice_cos * cur - prev
    return out


def saw(freq, n, count=12):
    return harmonics(freq, n, [1.0 / k for k in range(1, count + 1)])


def square(freq, n, count=12):
    return harmonics(freq, n, [(1.0 / k if k % 2 else 0.0) for k in range(1, count + 1)])


def fm(freq, n, ratio, index, feedback_phase=0.0):
    """Two-operator FM: a carrier at `freq` whose phase a modulator at freq * ratio moves by
    `index` (a number or an envelope array)."""
    ph = phase_of(freq, n)
    mod = np.sin(2 * np.pi * ph * ratio + feedback_phase)
    return np.sin(2 * np.pi * ph + np.asarray(index) * mod)


def noise(rng, n):
    return rng.uniform(-1.0, 1.0, n)


def adsr(n, attack, decay=0.0, sustain=1.0, release=0.0, curve=3.0):
    """Attack, decay to the sustain level, hold, then release to zero at the last sample. Times
    in seconds; the decay and release fall exponentially (`curve` sets how fast)."""
    a, d, r = seconds(attack), seconds(decay), seconds(release)
    a = max(a, 1)
    env = np.full(n, float(sustain))
    env[: min(a, n)] = np.linspace(0.0, 1.0, a, endpoint=False)[: min(a, n)]
    if d > 0 and a < n:
        k = np.arange(min(d, n - a)) / d
        env[a : a + len(k)] = sustain + (1 - sustain) * np.exp(-curve * k) * (1 - k)
    if r > 0:
        r = min(r, n)
        start = env[n - r] if n - r >= 0 else sustain
        k = np.arange(r) / max(r - 1, 1)
        env[n - r :] = start * (1 - k) * np.exp(-curve * k * 0.5)
    return env


def perc(n, attack=0.002, decay=0.2):
    """A struck envelope: a short linear rise, then an exponential fall (time constant `decay`)
    that is brought to exactly zero at the last sample."""
    t = time_axis(n)
    env = np.exp(-np.maximum(t - attack, 0) / max(decay, 1e-4))
    a = max(seconds(attack), 1)
    env[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)[: min(a, n)]
    tail = min(seconds(0.01), n)
    env[n - tail :] *= np.linspace(1.0, 0.0, tail)
    return env


def spectrum_filter(x, response, circular=False):
    """Zero-phase filtering in the frequency domain: `response(freqs)` gives each bin's gain.
    Circular: the signal is one turn of a loop (no padding, the ends meet)."""
    n = len(x)
    size = n if circular else 1 << int(np.ceil(np.log2(max(2 * n, 2))))
    spec = np.fft.rfft(x, size)
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    return np.fft.irfft(spec * response(freqs), size)[:n]


def lowpass(x, cutoff, order=2):
    return spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, centre, q):
    def resp(f):
        f = np.maximum(f, 1e-3)
        return 1.0 / np.sqrt(1.0 + q * q * (f / centre - centre / f) ** 2)

    return spectrum_filter(x, resp)


def one_pole_lowpass(x, cutoff):
    """A running lowpass whose cutoff may change per sample (a small loop over blocks of 64)."""
    n = len(x)
    c = np.broadcast_to(np.asarray(cutoff, dtype=float), (n,))
    out = np.empty(n)
    y = 0.0
    for start in range(0, n, 64):
        a = 1.0 - np.exp(-2 * np.pi * c[start] / RATE)
        seg = x[start : start + 64]
        for i, v in enumerate(seg):
            y += a * (v - y)
            out[start + i] = y
    return out


def reverb_ir(rng, length, decay, channels=2, brightness=5000.0):
    """A small room: seeded noise under an exponential decay, darker as it fades, one
    decorrelated tail per channel, with a few early reflections."""
    n = seconds(length)
    t = time_axis(n)
    irs = []
    for _ in range(channels):
        tail = noise(rng, n) * np.exp(-t * 6.9 / decay)
        tail = lowpass(tail, brightness, 1)
        tail[: seconds(0.012)] = 0.0
        for delay, gain in ((0.013, 0.5), (0.021, 0.35), (0.034, 0.25)):
            tail[seconds(delay + rng.uniform(0, 0.004))] += gain
        irs.append(tail / np.sqrt(np.sum(tail**2)))
    return irs


def convolve(x, ir, circular=False):
    """Convolution through the FFT. Circular: the result has the length of x and the tail that
    runs past the end comes back in at the start (for loops)."""
    if circular:
        n = len(x)
        h = np.zeros(n)
        m = min(len(ir), n)
        h[:m] = ir[:m]
        return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(h), n)
    size = len(x) + len(ir) - 1
    fft_size = 1 << int(np.ceil(np.log2(size)))
    return np.fft.irfft(np.fft.rfft(x, fft_size) * np.fft.rfft(ir, fft_size), fft_size)[:size]


def place(buf, start, sound, wrap=False):
    """Adds `sound` into `buf` from sample `start`; with wrap, what runs past the end comes back
    in at the start (a loop's tails), else it is cut."""
    n = len(buf)
    start %= n if wrap else max(n, 1)
    end = start + len(sound)
    if end <= n:
        buf[start:end] += sound
        return
    buf[start:] += sound[: n - start]
    rest = sound[n - start :]
    if wrap:
        while len(rest):
            take = min(len(rest), n)
            buf[:take] += rest[:take]
            rest = rest[take:]


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def db(level):
    return 10 ** (level / 20.0)
