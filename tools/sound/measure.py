"""Encoding to OGG Vorbis and measuring what a file holds once decoded: integrated loudness
(libebur128, K-weighted and gated), sample peaks, the loudest 100 ms, quiet stretches and the
step at a loop's seam."""

import ctypes
import ctypes.util
import os
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE

FULL_SCALE = 32767


def encode(samples, path, quality, serial):
    """Writes float samples (one row a channel, -1..1) as OGG Vorbis at 48 kHz."""
    pcm = np.clip(np.round(np.atleast_2d(samples).T * FULL_SCALE), -FULL_SCALE, FULL_SCALE).astype("<i2")
    channels = pcm.shape[1]
    subprocess.run(["oggenc", "-Q", "-r", "-B", "16", "-C", str(channels), "-R", str(RATE), "-q", str(quality),
                    "-s", str(serial), "-o", str(path), "-"], input=pcm.tobytes(), check=True)


def decode(path):
    """The samples of an OGG (or WAV) file as floats, one row a channel, and its rate."""
    path = str(path)
    if path.endswith(".wav"):
        return read_wav(path)
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "d.wav")
        subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
        return read_wav(out)


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        data = np.frombuffer(w.readframes(frames), dtype="<i2").astype(float) / FULL_SCALE
    return data.reshape(-1, ch).T, rate


class _Ebur128:
    MODE_I = (1 << 2) | 1

    def __init__(self):
        name = ctypes.util.find_library("ebur128") or "libebur128.so.1"
        self.lib = ctypes.CDLL(name)
        self.lib.ebur128_init.restype = ctypes.c_void_p
        self.lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.lib.ebur128_add_frames_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_size_t]
        self.lib.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
        self.lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]

    def integrated(self, samples, rate):
        samples = np.atleast_2d(samples)
        st = ctypes.c_void_p(self.lib.ebur128_init(samples.shape[0], rate, self.MODE_I))
        frames = np.ascontiguousarray(samples.T, dtype=np.float32)
        self.lib.ebur128_add_frames_float(st, frames.ctypes.data_as(ctypes.POINTER(ctypes.c_float)), frames.shape[0])
        out = ctypes.c_double()
        self.lib.ebur128_loudness_global(st, ctypes.byref(out))
        self.lib.ebur128_destroy(ctypes.byref(st))
        return out.value


_EBUR = None


def loudness(samples, rate=RATE):
    """Integrated loudness in LUFS."""
    global _EBUR
    if _EBUR is None:
        _EBUR = _Ebur128()
    return _EBUR.integrated(samples, rate)


def to_db(x):
    return 20 * np.log10(max(float(x), 1e-12))


def peak_db(samples):
    return to_db(np.max(np.abs(samples)))


def windows_rms_db(samples, window, rate=RATE):
    """RMS level in dBFS of consecutive windows (`window` seconds) of the channels' mean power."""
    mono_power = np.mean(np.atleast_2d(samples) ** 2, axis=0)
    w = int(window * rate)
    count = max(len(mono_power) // w, 1)
    blocks = mono_power[: count * w].reshape(count, -1) if len(mono_power) >= w else mono_power[None, :]
    return [to_db(np.sqrt(np.mean(b))) for b in blocks]


def loudest_100ms_db(samples, rate=RATE):
    mono_power = np.mean(np.atleast_2d(samples) ** 2, axis=0)
    w = int(0.1 * rate)
    if len(mono_power) <= w:
        return to_db(np.sqrt(np.mean(mono_power)))
    c = np.concatenate([[0.0], np.cumsum(mono_power)])
    return to_db(np.sqrt(np.max(c[w:] - c[:-w]) / w))


def longest_quiet(samples, threshold_db=-50.0, rate=RATE):
    """The longest run, in seconds, of 100 ms windows quieter than the threshold."""
    best = run = 0
    for level in windows_rms_db(samples, 0.1, rate):
        run = run + 1 if level < threshold_db else 0
        best = max(best, run)
    return best * 0.1


def seam(samples, rate=RATE):
    """How a loop's end meets its start: the step from the last sample to the first, the largest
    step within 250 ms either side, and the RMS of the last and first 200 ms (dBFS)."""
    x = np.atleast_2d(samples)
    side = int(0.25 * rate)
    around = np.concatenate([x[:, -side:], x[:, :side]], axis=1)
    steps = np.abs(np.diff(around, axis=1))
    inside = np.concatenate([steps[:, : side - 1], steps[:, side:]], axis=1)
    edge = int(0.2 * rate)
    return {
        "step": float(np.max(np.abs(x[:, 0] - x[:, -1]))),
        "largest_near": float(np.max(inside)),
        "end_db": to_db(np.sqrt(np.mean(x[:, -edge:] ** 2))),
        "start_db": to_db(np.sqrt(np.mean(x[:, :edge] ** 2))),
    }


def seam_ok(samples, rate=RATE):
    s = seam(samples, rate)
    return s["step"] <= s["largest_near"] and abs(s["end_db"] - s["start_db"]) <= 12.0, s
