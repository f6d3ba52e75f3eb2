"""Signal building blocks for the effects (standard library only; mono lists of floats).

Oscillators are band-limited (PolyBLEP for the saw and the square, a few odd harmonics for the
triangle), so no harmonic folds back below the Nyquist frequency; envelopes start and end at
zero with rounded corners, so no sound clicks on or off.
"""

import math
import random

RATE = 44100
TAU = 2 * math.pi


def count(seconds):
    return max(1, int(round(seconds * RATE)))


# ---------------------------------------------------------------- envelopes and pitch
def envelope(seconds, attack=0.003, decay=0.08, sustain=0.5, release=0.05):
    """Rises (raised cosine) to 1, falls exponentially toward `sustain`, and ends with a
    raised-cosine release that reaches exactly zero at the last sample."""
    n = count(seconds)
    na, nr = max(1, count(attack)), max(2, min(n - 1, count(release)))
    tau = max(1.0, decay * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < na:
            v = 0.5 - 0.5 * math.cos(math.pi * i / na)
        else:
            v = sustain + (1 - sustain) * math.exp(-(i - na) / tau)
        left = n - 1 - i
        if left < nr:
            v *= 0.5 - 0.5 * math.cos(math.pi * left / nr)
        out[i] = v
    return out


def glide(f0, f1, seconds, shape=1.0):
    """Frequencies sliding from f0 to f1 on a log scale; shape > 1 moves early, < 1 late."""
    n = count(seconds)
    r = math.log(f1 / f0)
    return [f0 * math.exp(r * (i / max(1, n - 1)) ** (1 / shape)) for i in range(n)]


def steady(freq, seconds, vibrato=0.0, rate=5.5):
    n = count(seconds)
    return [freq * (1 + vibrato * math.sin(TAU * rate * i / RATE)) for i in range(n)]


# ---------------------------------------------------------------- oscillators
def _blep(t, dt):
    """PolyBLEP residual around a unit step at phase 0 (t in [0, 1), dt = phase increment)."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(wave, freqs, phase=0.0):
    """One oscillator over a list of per-sample frequencies: sine, saw, square or tri."""
    out = [0.0] * len(freqs)
    p = phase % 1.0
    for i, f in enumerate(freqs):
        dt = min(0.5, f / RATE)
        if wave == "sine":
            v = math.sin(TAU * p)
        elif wave == "saw":
            v = 2.0 * p - 1.0 - _blep(p, dt)
        elif wave == "square":
            v = (1.0 if p < 0.5 else -1.0) + _blep(p, dt) - _blep((p + 0.5) % 1.0, dt)
        elif wave == "tri":
            v = 0.0
            k = 1
            while k * f < 12000 and k <= 9:
                v += (1 if (k // 2) % 2 == 0 else -1) * math.sin(TAU * k * p) / (k * k)
                k += 2
            v *= 8 / (math.pi * math.pi)
        else:
            raise ValueError(wave)
        out[i] = v
        p += f / RATE
        p -= math.floor(p)
    return out


def fm(freqs, ratio, index, index_decay=0.1):
    """A two-operator FM voice (bells, metal): the modulator's depth falls with time."""
    out = [0.0] * len(freqs)
    pc = pm = 0.0
    for i, f in enumerate(freqs):
        depth = index * math.exp(-i / (index_decay * RATE))
        out[i] = math.sin(TAU * pc + depth * math.sin(TAU * pm))
        pc = (pc + f / RATE) % 1.0
        pm = (pm + f * ratio / RATE) % 1.0
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count(seconds))]


# ---------------------------------------------------------------- filters
def svf(x, cutoff, q=0.707, mode="lp"):
    """Zero-delay state-variable filter; `cutoff` is a number or a per-sample list (Hz)."""
    out = [0.0] * len(x)
    ic1 = ic2 = 0.0
    k = 1.0 / q
    fixed = not isinstance(cutoff, list)
    g = math.tan(math.pi * min(cutoff, 0.45 * RATE) / RATE) if fixed else 0.0
    for i, v in enumerate(x):
        if not fixed:
            g = math.tan(math.pi * min(cutoff[min(i, len(cutoff) - 1)], 0.45 * RATE) / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        v1 = a1 * ic1 + g * a1 * (v - ic2)
        v2 = ic2 + g * v1
        ic1, ic2 = 2 * v1 - ic1, 2 * v2 - ic2
        out[i] = v2 if mode == "lp" else v1 * k if mode == "bp" else v - k * v1 - v2
    return out


def biquad_lowpass(x, cutoff, q=0.7071):
    w = TAU * cutoff / RATE
    alpha = math.sin(w) / (2 * q)
    cw = math.cos(w)
    a0 = 1 + alpha
    b0 = b2 = (1 - cw) / 2 / a0
    b1 = (1 - cw) / a0
    a1, a2 = -2 * cw / a0, (1 - alpha) / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def dc_block(x, cutoff=25.0):
    r = math.exp(-TAU * cutoff / RATE)
    out = [0.0] * len(x)
    prev_x = prev_y = 0.0
    for i, v in enumerate(x):
        prev_y = v - prev_x + r * prev_y
        prev_x = v
        out[i] = prev_y
    return out


# ---------------------------------------------------------------- combining
def times(*signals):
    n = min(len(s) for s in signals)
    out = list(signals[0][:n])
    for s in signals[1:]:
        for i in range(n):
            out[i] *= s[i]
    return out


def voice(wave, freqs, env, gain=1.0):
    return [v * e * gain for v, e in zip(osc(wave, freqs), env)]


def mix(dst, src, at=0.0, gain=1.0):
    start = count(at) if at > 0 else 0
    need = start + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def finish(x, lowpass=12000.0):
    """Every effect ends here: no DC, nothing left near the top of the spectrum (two
    Butterworth sections), and 1 ms / 4 ms edges so the first and last samples are zero
    (the envelopes have all but reached it already)."""
    y = dc_block(x)
    y = biquad_lowpass(biquad_lowpass(y, lowpass, 0.5412), lowpass, 1.3066)
    n_in, n_out = count(0.001), count(0.004)
    for i in range(n_in):
        y[i] *= i / n_in
    for i in range(n_out):
        y[-1 - i] *= i / n_out
    return y
