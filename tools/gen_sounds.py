#!/usr/bin/env python3
"""Synthesises every sound and the two music loops of Tezmo (standard library only).

Writes 16-bit mono 44.1 kHz WAV files into resources/Audio/, named as the game plays them.
Run:  python3 tools/gen_sounds.py [--out DIR]
Everything is deterministic (fixed random seed), so a re-run gives the same files.
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi
RNG = random.Random(20240607)


# ---------------------------------------------------------------- building blocks
def note_hz(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + (octave - 4) * 12) / 12)


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "tri":
        return 4 * abs(p - 0.5) - 1
    if kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if kind == "saw":
        return 2 * p - 1
    if kind == "pulse":
        return 0.6 if p < 0.25 else -0.6
    raise ValueError(kind)


def envelope(t, dur, a, d, s, r):
    """ADSR with release at the end of dur (times in seconds, sustain 0..1)."""
    if t < a:
        return t / a if a else 1.0
    if t < a + d:
        return 1 - (1 - s) * (t - a) / d if d else s
    if t < dur - r:
        return s
    if t < dur:
        return s * (dur - t) / r if r else 0.0
    return 0.0


def tone(freq, dur, kind="sine", vol=1.0, adsr=(0.005, 0.05, 0.6, 0.08), slide=1.0, vib=0.0, vib_hz=6.0, harm=None):
    """One voice: frequency slides exponentially to freq*slide over dur."""
    n = int(dur * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (slide ** (t / dur)) * (1 + vib * math.sin(TAU * vib_hz * t))
        phase += f / RATE
        v = osc(kind, phase)
        if harm:
            v += sum(amp * math.sin(TAU * phase * k) for k, amp in harm)
        out[i] = v * vol * envelope(t, dur, *adsr)
    return out


def noise(dur, vol=1.0, adsr=(0.002, 0.05, 0.3, 0.1), lowpass=0.5, highpass=0.0):
    n = int(dur * RATE)
    out = [0.0] * n
    lp = 0.0
    prev = 0.0
    for i in range(n):
        x = RNG.uniform(-1, 1)
        lp += lowpass * (x - lp)
        y = lp - highpass * prev
        prev = lp
        out[i] = y * vol * envelope(i / RATE, dur, *adsr)
    return out


def sweep_noise(dur, vol, f0, f1, adsr=(0.02, 0.1, 0.6, 0.1)):
    """Noise through a one-pole low-pass whose cut-off glides from f0 to f1 (a whoosh)."""
    n = int(dur * RATE)
    out = [0.0] * n
    lp = 0.0
    for i in range(n):
        t = i / RATE
        fc = f0 * (f1 / f0) ** (t / dur)
        k = 1 - math.exp(-TAU * fc / RATE)
        lp += k * (RNG.uniform(-1, 1) - lp)
        out[i] = lp * vol * envelope(t, dur, *adsr)
    return out


def mix(dst, src, at=0.0, gain=1.0, wrap=False):
    start = int(at * RATE)
    need = start + len(src)
    if not wrap and need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    size = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if wrap:
            j %= size
        dst[j] += v * gain
    return dst


def silence(dur):
    return [0.0] * int(dur * RATE)


def seq(notes, step, kind="sine", vol=0.8, adsr=(0.004, 0.06, 0.4, 0.08), length=None, harm=None):
    """Notes one after another, each step seconds apart (None = rest)."""
    out = []
    for i, name in enumerate(notes):
        if name is None:
            continue
        mix(out, tone(note_hz(name), length or step * 1.2, kind, vol, adsr, harm=harm), i * step)
    return out


def soft_clip(samples, drive=1.0):
    return [math.tanh(v * drive) for v in samples]


def fade_edges(samples, ms=4):
    n = min(len(samples) // 2, int(RATE * ms / 1000))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def write(path, samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    scale = peak / top
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * scale * 32767)))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# ---------------------------------------------------------------- effects
def sfx_explision():  # a brick breaks: glassy pop with a sparkle
    s = tone(880, 0.12, "tri", 0.8, (0.001, 0.03, 0.2, 0.06), slide=0.5)
    mix(s, tone(1760, 0.18, "sine", 0.4, (0.001, 0.02, 0.3, 0.12), slide=1.2), 0.01)
    mix(s, noise(0.08, 0.5, (0.001, 0.02, 0.2, 0.05), lowpass=0.6, highpass=0.9))
    mix(s, tone(2637, 0.12, "sine", 0.2, (0.001, 0.01, 0.3, 0.1)), 0.04)
    return s


def sfx_click():
    s = tone(1200, 0.05, "sine", 1.0, (0.001, 0.01, 0.3, 0.03), slide=0.7)
    mix(s, tone(600, 0.04, "tri", 0.4, (0.001, 0.01, 0.2, 0.02)))
    return s


def sfx_link():  # a cell joins the chain
    return tone(1046, 0.09, "sine", 0.9, (0.002, 0.02, 0.5, 0.05), slide=1.25, harm=[(2, 0.2)])


def sfx_hero_attack():  # sword swish
    s = sweep_noise(0.22, 0.9, 400, 4000, (0.02, 0.05, 0.6, 0.12))
    mix(s, tone(520, 0.12, "tri", 0.25, (0.005, 0.03, 0.3, 0.06), slide=1.8), 0.03)
    return s


def sfx_hero_hit():
    s = tone(220, 0.25, "square", 0.6, (0.002, 0.05, 0.4, 0.12), slide=0.5)
    mix(s, noise(0.1, 0.6, (0.001, 0.03, 0.3, 0.05), lowpass=0.3))
    return s


def sfx_monster_hit():
    s = tone(160, 0.14, "sine", 1.0, (0.001, 0.03, 0.3, 0.08), slide=0.55)
    mix(s, noise(0.06, 0.7, (0.001, 0.02, 0.2, 0.03), lowpass=0.45))
    return s


def sfx_crit():
    s = sfx_monster_hit()
    mix(s, tone(1568, 0.2, "square", 0.25, (0.001, 0.04, 0.3, 0.12), slide=0.8), 0.01)
    mix(s, tone(2093, 0.16, "sine", 0.3, (0.001, 0.03, 0.3, 0.1)), 0.03)
    return s


def sfx_monster_attack():  # a short growl and a lunge
    s = tone(110, 0.3, "saw", 0.5, (0.03, 0.08, 0.6, 0.12), slide=0.7, vib=0.06, vib_hz=28)
    mix(s, sweep_noise(0.2, 0.5, 300, 2000), 0.08)
    return soft_clip(s, 1.5)


def sfx_monster_dead():
    s = tone(600, 0.35, "tri", 0.6, (0.005, 0.05, 0.5, 0.2), slide=0.3)
    mix(s, sweep_noise(0.35, 0.5, 3000, 300, (0.01, 0.1, 0.4, 0.2)), 0.05)
    return s


def sfx_monster_appear():
    s = sweep_noise(0.45, 0.6, 200, 3000, (0.2, 0.1, 0.5, 0.15))
    mix(s, tone(330, 0.45, "sine", 0.35, (0.2, 0.05, 0.6, 0.15), slide=2.0), 0.0)
    return s


def sfx_boss_appear():
    s = tone(55, 1.2, "saw", 0.6, (0.1, 0.3, 0.6, 0.5), slide=0.8, vib=0.04, vib_hz=9)
    mix(s, noise(1.2, 0.5, (0.3, 0.3, 0.5, 0.5), lowpass=0.05))
    mix(s, tone(110, 0.8, "square", 0.25, (0.05, 0.2, 0.5, 0.4), slide=0.7, vib=0.05, vib_hz=22), 0.3)
    return soft_clip(s, 1.8)


def sfx_boss_attack():  # fire breath / falling fireballs
    s = sweep_noise(0.6, 0.9, 3000, 250, (0.03, 0.1, 0.7, 0.3))
    mix(s, tone(90, 0.5, "saw", 0.3, (0.02, 0.1, 0.5, 0.2), slide=0.6))
    return soft_clip(s, 1.4)


def sfx_blast():
    s = noise(0.6, 1.0, (0.001, 0.1, 0.4, 0.4), lowpass=0.08)
    mix(s, tone(80, 0.45, "sine", 1.0, (0.001, 0.08, 0.4, 0.3), slide=0.4))
    return soft_clip(s, 2.0)


def sfx_coin():
    s = tone(1318, 0.08, "square", 0.5, (0.001, 0.02, 0.6, 0.03))
    mix(s, tone(1976, 0.3, "square", 0.45, (0.001, 0.04, 0.5, 0.22)), 0.07)
    return s


def sfx_levelup():
    s = seq(["C5", "E5", "G5", "C6"], 0.07, "square", 0.4, (0.003, 0.04, 0.5, 0.06))
    mix(s, tone(note_hz("C6"), 0.5, "tri", 0.5, (0.01, 0.1, 0.6, 0.3), vib=0.01), 0.28)
    mix(s, tone(note_hz("G6"), 0.4, "sine", 0.25, (0.01, 0.1, 0.5, 0.3)), 0.3)
    return s


def sfx_skill_normal():  # the hero's magic bolt
    s = tone(1400, 0.16, "square", 0.45, (0.001, 0.03, 0.4, 0.1), slide=0.35)
    mix(s, tone(700, 0.12, "sine", 0.5, (0.001, 0.03, 0.4, 0.08), slide=0.5))
    return s


def sfx_skill_whirlwind():
    s = []
    for i in range(3):
        mix(s, sweep_noise(0.22, 0.8, 500, 5000, (0.05, 0.05, 0.6, 0.1)), i * 0.12)
    mix(s, tone(440, 0.5, "tri", 0.25, (0.05, 0.1, 0.6, 0.2), slide=1.5, vib=0.08, vib_hz=8))
    return s


def sfx_skill_missile():
    s = sweep_noise(0.5, 0.8, 800, 4000, (0.01, 0.1, 0.6, 0.25))
    mix(s, tone(300, 0.45, "saw", 0.25, (0.01, 0.1, 0.5, 0.2), slide=2.5))
    return s


def sfx_buff():
    s = []
    for i, n in enumerate(["E6", "G6", "B6", "E7", "B6", "G6"]):
        mix(s, tone(note_hz(n), 0.2, "sine", 0.4, (0.002, 0.04, 0.4, 0.14)), i * 0.045)
    return s


def sfx_heal():
    s = seq(["G5", "C6", "E6"], 0.09, "sine", 0.6, (0.01, 0.06, 0.6, 0.2), length=0.35)
    mix(s, tone(note_hz("G6"), 0.5, "tri", 0.25, (0.05, 0.1, 0.5, 0.3), vib=0.01), 0.2)
    return s


def sfx_hold():  # charge hum while the player holds the chain
    return tone(196, 0.5, "tri", 0.6, (0.08, 0.1, 0.7, 0.2), slide=1.5, vib=0.02, vib_hz=12)


def sfx_select():
    s = tone(784, 0.1, "tri", 0.6, (0.002, 0.03, 0.5, 0.06))
    mix(s, tone(1175, 0.25, "tri", 0.6, (0.002, 0.05, 0.5, 0.15)), 0.08)
    return s


def sfx_star():
    return mix(tone(2093, 0.25, "sine", 0.6, (0.001, 0.03, 0.4, 0.2)), tone(3136, 0.2, "sine", 0.25, (0.001, 0.02, 0.3, 0.15)), 0.03)


def sfx_upgrade():
    s = seq(["G5", "B5", "D6", "G6"], 0.06, "square", 0.35, (0.002, 0.03, 0.5, 0.05))
    mix(s, sfx_coin(), 0.25, 0.8)
    return s


def sfx_popup():
    return tone(520, 0.14, "sine", 0.8, (0.004, 0.03, 0.5, 0.08), slide=1.8)


def sfx_close():
    return tone(900, 0.12, "sine", 0.8, (0.004, 0.03, 0.5, 0.07), slide=0.55)


def sfx_revive():
    s = []
    for i, chord in enumerate((["C5", "E5", "G5"], ["F5", "A5", "C6"], ["G5", "B5", "D6", "G6"])):
        for n in chord:
            mix(s, tone(note_hz(n), 0.6, "tri", 0.3, (0.05, 0.1, 0.6, 0.3), vib=0.01), i * 0.22)
    mix(s, sfx_buff(), 0.5, 0.6)
    return s


def sfx_defeat():
    s = seq(["G4", "F#4", "F4", "E4"], 0.28, "square", 0.35, (0.01, 0.08, 0.6, 0.1), length=0.3)
    mix(s, tone(note_hz("E3"), 0.9, "tri", 0.5, (0.02, 0.2, 0.6, 0.5), vib=0.015, vib_hz=5), 0.84)
    return s


def sfx_victory():  # a wave is cleared
    s = seq(["C5", "E5", "G5", None, "E5", "C6"], 0.1, "square", 0.35, (0.003, 0.04, 0.6, 0.05))
    for n in ("C5", "E5", "G5", "C6"):
        mix(s, tone(note_hz(n), 0.7, "tri", 0.25, (0.01, 0.1, 0.6, 0.4)), 0.5)
    return s


def sfx_reward():
    s = sfx_coin()
    mix(s, sfx_coin(), 0.12, 0.8)
    mix(s, sfx_buff(), 0.2, 0.7)
    return s


EFFECTS = {
    "explision": sfx_explision, "click": sfx_click, "link": sfx_link, "hero_attack": sfx_hero_attack,
    "hero_hit": sfx_hero_hit, "monster_hit": sfx_monster_hit, "crit": sfx_crit, "monster_attack": sfx_monster_attack,
    "monster_dead": sfx_monster_dead, "monster_appear": sfx_monster_appear, "boss_appear": sfx_boss_appear,
    "boss_attack": sfx_boss_attack, "blast": sfx_blast, "coin": sfx_coin, "levelup": sfx_levelup,
    "skill_normal": sfx_skill_normal, "skill_whirlwind": sfx_skill_whirlwind, "skill_missile": sfx_skill_missile,
    "buff": sfx_buff, "heal": sfx_heal, "hold": sfx_hold, "select": sfx_select, "star": sfx_star,
    "upgrade": sfx_upgrade, "popup": sfx_popup, "close": sfx_close, "revive": sfx_revive, "defeat": sfx_defeat,
    "victory": sfx_victory, "reward": sfx_reward,
}


# ---------------------------------------------------------------- music
CHORDS = {
    "C": ["C", "E", "G"], "Am": ["A", "C", "E"], "F": ["F", "A", "C"], "G": ["G", "B", "D"],
    "Em": ["E", "G", "B"], "Dm": ["D", "F", "A"],
}


def chord_notes(name, octave):
    return [f"{n}{octave}" for n in CHORDS[name]]


def kick():
    return tone(110, 0.18, "sine", 1.0, (0.001, 0.05, 0.3, 0.1), slide=0.35)


def snare():
    return mix(noise(0.16, 0.7, (0.001, 0.04, 0.3, 0.1), lowpass=0.6), tone(220, 0.08, "tri", 0.4, (0.001, 0.02, 0.3, 0.05)))


def hat(vol=0.25):
    return noise(0.05, vol, (0.001, 0.01, 0.2, 0.03), lowpass=0.9, highpass=0.95)


def music_main():
    """Home screen: calm, 120 BPM with slow pads, C - Am - F - G over 8 bars (16 s)."""
    bpm = 120
    beat = 60 / bpm
    bars = ["C", "Am", "F", "G", "C", "Am", "Dm", "G"]
    length = len(bars) * 4 * beat
    out = silence(length)
    melody = [["E5", None, "G5", "E5"], ["C5", None, "E5", "D5"], ["C5", "A4", "C5", "F5"], ["D5", None, "B4", None],
              ["E5", "G5", "A5", "G5"], ["E5", None, "C5", None], ["D5", "F5", "A5", "F5"], ["D5", "B4", "G4", None]]
    for b, name in enumerate(bars):
        t0 = b * 4 * beat
        for n in chord_notes(name, 4):
            mix(out, tone(note_hz(n), 4 * beat, "tri", 0.12, (0.4, 0.5, 0.7, 0.8)), t0, wrap=True)
        root = CHORDS[name][0] + "2"
        for k in range(2):
            mix(out, tone(note_hz(root), 2 * beat, "sine", 0.4, (0.01, 0.3, 0.6, 0.4)), t0 + k * 2 * beat, wrap=True)
        arp = chord_notes(name, 5) + [chord_notes(name, 4)[1]]
        for k in range(8):
            mix(out, tone(note_hz(arp[k % 4]), 0.5, "sine", 0.1, (0.005, 0.1, 0.3, 0.3)), t0 + k * beat / 2, wrap=True)
        for k, n in enumerate(melody[b]):
            if n:
                mix(out, tone(note_hz(n), beat * 1.4, "sine", 0.22, (0.02, 0.15, 0.6, 0.4), vib=0.004, vib_hz=5,
                              harm=[(2, 0.15), (3, 0.05)]), t0 + k * beat, wrap=True)
        for k in range(8):
            mix(out, hat(0.05 if k % 2 else 0.08), t0 + k * beat / 2, wrap=True)
    return out


def music_battle():
    """Battle: lively, 132 BPM, Am - F - C - G twice with a bouncy lead (14.5 s)."""
    bpm = 132
    beat = 60 / bpm
    bars = ["Am", "F", "C", "G", "Am", "F", "C", "G"]
    length = len(bars) * 4 * beat
    out = silence(length)
    lead = [["A4", "C5", "E5", "C5", "A5", "G5", "E5", None], ["F4", "A4", "C5", "A4", "F5", "E5", "C5", None],
            ["G4", "C5", "E5", "G5", "E5", "C5", "D5", "E5"], ["D5", None, "B4", "G4", "B4", "D5", "G5", None],
            ["A4", "C5", "E5", "C5", "A5", "B5", "C6", "A5"], ["F5", "E5", "C5", "A4", "C5", "F5", "A5", None],
            ["G5", "E5", "C5", "E5", "G5", "C6", "B5", "G5"], ["D5", "G5", "B5", "D6", "B5", "G5", "D5", None]]
    for b, name in enumerate(bars):
        t0 = b * 4 * beat
        root = CHORDS[name][0]
        for k in range(8):
            octave = "2" if k % 2 == 0 else "3"
            mix(out, tone(note_hz(root + octave), beat / 2 * 0.9, "tri", 0.4, (0.003, 0.05, 0.6, 0.05)), t0 + k * beat / 2, wrap=True)
        for k in (1, 3):
            for n in chord_notes(name, 4):
                mix(out, tone(note_hz(n), beat * 0.45, "square", 0.06, (0.003, 0.05, 0.4, 0.05)), t0 + k * beat, wrap=True)
        for k, n in enumerate(lead[b]):
            if n:
                mix(out, tone(note_hz(n), beat / 2 * 0.95, "pulse", 0.14, (0.003, 0.05, 0.6, 0.06), vib=0.003),
                    t0 + k * beat / 2, wrap=True)
        for k in range(4):
            mix(out, kick(), t0 + k * beat, 0.8, wrap=True)
            if k % 2 == 1:
                mix(out, snare(), t0 + k * beat, 0.5, wrap=True)
        for k in range(8):
            mix(out, hat(0.18 if k % 2 else 0.1), t0 + k * beat / 2, wrap=True)
    return soft_clip(out, 1.2)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Audio"))
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    for name, fn in EFFECTS.items():
        write(os.path.join(out, name + ".wav"), fade_edges(fn()), 0.7)
    # loops keep their first and last sample continuous: no fade, tails already wrapped round
    write(os.path.join(out, "music_main.wav"), music_main(), 0.45)
    write(os.path.join(out, "music.wav"), music_battle(), 0.45)
    total = sum(os.path.getsize(os.path.join(out, f)) for f in os.listdir(out) if f.endswith(".wav"))
    print(f"{len(EFFECTS) + 2} sounds written to {out} ({total / 1e6:.2f} MB)")


if __name__ == "__main__":
    main()
