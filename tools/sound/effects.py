"""The sound effects, each a function returning mono samples (before levelling).

Every voice goes through band-limited oscillators or filtered noise and a click-free envelope
(see dsp); each effect keeps the name and the role the game and its templates know it by.
"""

from .dsp import (envelope, fm, glide, mix, noise, osc, steady, svf, times, voice)

# Pitches in Hz (equal temperament, A4 = 440).
_SEMITONES = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
              "A": 0, "A#": 1, "Bb": 1, "B": 2}


def hz(name):
    return 440.0 * 2 ** ((_SEMITONES[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


def bell(freq, seconds, gain=1.0, ratio=3.5, index=2.0, decay=0.12):
    """A bright struck tone: FM with a falling index over an exponential decay."""
    env = envelope(seconds, 0.001, decay, 0.0, min(0.05, seconds / 3))
    return [v * e * gain for v, e in zip(fm(steady(freq, seconds), ratio, index, decay / 2), env)]


def pluck(freq, seconds, wave="tri", gain=1.0, decay=0.1, cutoff=6000.0):
    env = envelope(seconds, 0.002, decay, 0.0, min(0.04, seconds / 3))
    return [v * gain for v in times(svf(osc(wave, steady(freq, seconds)), cutoff), env)]


def thump(f0, f1, seconds, gain=1.0, decay=0.08):
    """A pitched drop: the body of hits, falls and explosions."""
    return voice("sine", glide(f0, f1, seconds, 2.0), envelope(seconds, 0.002, decay, 0.0, seconds / 3), gain)


def hiss(seconds, seed, lo, hi, gain=1.0, q=0.8, attack=0.003, decay=0.06, sustain=0.0, mode="bp"):
    """Noise through a band-pass (or low-pass) whose centre glides from lo to hi."""
    band = svf(noise(seconds, seed), glide(lo, hi, seconds), q, mode)
    env = envelope(seconds, attack, decay, sustain, min(0.06, seconds / 3))
    return [v * e * gain for v, e in zip(band, env)]


def arpeggio(names, step, seconds, gain=1.0, ratio=2.0, index=1.2):
    out = []
    for i, n in enumerate(names):
        mix(out, bell(hz(n), seconds, gain, ratio, index, decay=0.15), i * step)
    return out


# ---------------------------------------------------------------- board and chain
def explision():  # a brick breaks: a woody knock, a short crackle and a glassy tick
    s = thump(520, 180, 0.12, 0.8, 0.03)
    mix(s, hiss(0.09, 1, 3000, 1500, 0.7, q=1.2, decay=0.02))
    mix(s, bell(hz("E6"), 0.16, 0.25, ratio=2.76, index=1.0, decay=0.05), 0.008)
    return s


def link():  # a cell joins the chain: a short rising tick
    s = voice("sine", glide(hz("C6"), hz("G6"), 0.07, 2.0), envelope(0.07, 0.002, 0.02, 0.2, 0.03), 0.8)
    mix(s, bell(hz("G6"), 0.06, 0.25, ratio=2.0, index=0.8, decay=0.02))
    return s


def hold():  # the hero gathers power: a soft swelling hum that rises
    f = glide(196, 294, 0.5)
    s = voice("saw", f, envelope(0.5, 0.12, 0.3, 0.8, 0.15), 0.35)
    s = svf(s, glide(500, 2200, 0.5), 0.9)
    mix(s, voice("sine", [x * 2 for x in f], envelope(0.5, 0.15, 0.3, 0.7, 0.15), 0.3))
    return s


# ---------------------------------------------------------------- combat
def hero_attack():  # a sword swish
    s = hiss(0.22, 2, 600, 4200, 0.9, q=2.0, attack=0.04, decay=0.08, sustain=0.3)
    mix(s, thump(300, 120, 0.1, 0.3, 0.04), 0.1)
    return s


def hero_hit():  # the hero is struck: a dull thud and a grunt-like buzz
    s = thump(240, 90, 0.25, 0.9, 0.07)
    buzz = svf(osc("saw", glide(180, 110, 0.2)), 900, 0.8)
    mix(s, times(buzz, envelope(0.2, 0.004, 0.06, 0.2, 0.08)), 0.0, 0.35)
    mix(s, hiss(0.08, 3, 1800, 700, 0.5, decay=0.02))
    return s


def monster_hit():  # a monster takes a blow: a soft punch
    s = thump(200, 70, 0.16, 1.0, 0.05)
    mix(s, hiss(0.07, 4, 2500, 900, 0.6, q=0.9, decay=0.015))
    return s


def crit():  # a critical blow: the punch with a bright metallic ring
    s = monster_hit()
    mix(s, bell(hz("E6"), 0.22, 0.45, ratio=1.41, index=3.0, decay=0.07), 0.005)
    mix(s, bell(hz("B6"), 0.16, 0.25, ratio=2.0, index=1.5, decay=0.05), 0.02)
    return s


def monster_attack():  # a short growl and a lunge
    f = [x * (1 + 0.05 * v) for x, v in zip(glide(130, 85, 0.3), osc("sine", steady(26, 0.3)))]
    growl = svf(osc("saw", f), 700, 1.2)
    s = times(growl, envelope(0.3, 0.03, 0.1, 0.6, 0.1))
    s = [v * 0.6 for v in s]
    mix(s, hiss(0.2, 5, 400, 2200, 0.5, q=1.5, attack=0.02), 0.08)
    return s


def monster_dead():  # a falling wail that fades into a puff
    s = voice("tri", glide(700, 160, 0.38, 0.7), envelope(0.38, 0.005, 0.15, 0.4, 0.15), 0.6)
    mix(s, hiss(0.35, 6, 2800, 300, 0.45, q=0.8, attack=0.01, decay=0.12, sustain=0.2), 0.05)
    return s


def monster_appear():  # a monster rises from the summoning circle
    s = hiss(0.45, 7, 200, 2800, 0.55, q=1.6, attack=0.2, decay=0.2, sustain=0.5)
    mix(s, voice("sine", glide(260, 520, 0.45), envelope(0.45, 0.2, 0.1, 0.6, 0.15), 0.35))
    return s


def boss_appear():  # the boss lands: deep impact, rumble and a low horn-like roar
    s = thump(90, 32, 1.2, 1.0, 0.35)
    mix(s, hiss(1.2, 8, 400, 90, 0.7, q=0.7, attack=0.01, decay=0.4, sustain=0.1, mode="lp"))
    roar_f = [x * (1 + 0.03 * v) for x, v in zip(glide(73, 55, 0.9), osc("sine", steady(7, 0.9)))]
    roar = svf(osc("saw", roar_f), glide(1200, 300, 0.9), 1.1)
    mix(s, times(roar, envelope(0.9, 0.06, 0.3, 0.6, 0.3)), 0.15, 0.5)
    return s


def boss_attack():  # fire breath: a roaring, falling band of noise over a low growl
    s = hiss(0.6, 9, 2600, 350, 0.8, q=0.9, attack=0.03, decay=0.2, sustain=0.5)
    mix(s, times(svf(osc("saw", glide(95, 60, 0.5)), 500), envelope(0.5, 0.02, 0.15, 0.5, 0.2)), 0.0, 0.4)
    return s


def blast():  # a bomb or missile explodes: a low boom and a noise burst that darkens
    s = thump(110, 35, 0.6, 1.0, 0.18)
    mix(s, hiss(0.6, 10, 5000, 250, 0.8, q=0.6, attack=0.002, decay=0.12, sustain=0.05, mode="lp"))
    return s


# ---------------------------------------------------------------- skills
def skill_normal():  # the hero's magic bolt: a quick bright zap
    s = voice("square", glide(1600, 500, 0.16, 2.0), envelope(0.16, 0.002, 0.05, 0.2, 0.06), 0.25)
    s = svf(s, 5000)
    mix(s, voice("sine", glide(900, 400, 0.12), envelope(0.12, 0.002, 0.04, 0.2, 0.05), 0.5))
    return s


def skill_whirlwind():  # three swishes going round
    s = []
    for i in range(3):
        mix(s, hiss(0.22, 11 + i, 500, 4000, 0.75, q=2.2, attack=0.04, decay=0.08, sustain=0.3), i * 0.12)
    mix(s, voice("tri", glide(330, 520, 0.5), envelope(0.5, 0.05, 0.2, 0.5, 0.2), 0.2))
    return s


def skill_missile():  # a missile takes off with a rising whistle
    s = hiss(0.5, 14, 700, 3500, 0.7, q=1.2, attack=0.01, decay=0.15, sustain=0.4)
    mix(s, voice("sine", glide(500, 1400, 0.45), envelope(0.45, 0.02, 0.2, 0.5, 0.2), 0.3))
    return s


# ---------------------------------------------------------------- rewards and growth
def buff():  # a buff column rises: a sparkle run
    return arpeggio(["E6", "G6", "B6", "E7", "B6", "G6"], 0.045, 0.2, 0.4)


def heal():  # hit points come back: a warm rising triad with a shimmer
    s = []
    for i, n in enumerate(["G5", "C6", "E6"]):
        mix(s, voice("tri", steady(hz(n), 0.4, 0.004), envelope(0.4, 0.01, 0.15, 0.5, 0.2), 0.4), i * 0.09)
    mix(s, bell(hz("G6"), 0.5, 0.2, ratio=2.0, index=1.0, decay=0.2), 0.2)
    return s


def coin():  # bright: two quick bell notes, B5 then E6
    s = bell(hz("B5"), 0.1, 0.6, ratio=2.0, index=1.5, decay=0.04)
    mix(s, bell(hz("E6"), 0.32, 0.6, ratio=2.0, index=1.8, decay=0.12), 0.07)
    return s


def levelup():  # a rising fanfare arpeggio ending on a ringing chord
    s = arpeggio(["C5", "E5", "G5"], 0.07, 0.25, 0.5, ratio=1.0, index=1.5)
    for n in ("C6", "E6", "G6"):
        mix(s, voice("tri", steady(hz(n), 0.55, 0.005), envelope(0.55, 0.01, 0.2, 0.5, 0.25), 0.25), 0.21)
    return s


def select():  # a strength card is chosen: two rising plucks
    s = pluck(hz("G5"), 0.12, gain=0.6, decay=0.05)
    mix(s, pluck(hz("D6"), 0.25, gain=0.6, decay=0.09), 0.08)
    return s


def star():  # a star lights: a high twinkle
    s = bell(hz("C7"), 0.25, 0.5, ratio=2.0, index=1.2, decay=0.08)
    mix(s, bell(hz("G7"), 0.2, 0.25, ratio=2.0, index=0.8, decay=0.06), 0.03)
    return s


def upgrade():  # an upgrade is bought: a quick rise into the coin
    s = arpeggio(["G5", "B5", "D6", "G6"], 0.06, 0.15, 0.45, ratio=1.0, index=1.0)
    mix(s, coin(), 0.25, 0.8)
    return s


def reward():  # a rewarded video pays out: coins and a sparkle
    s = coin()
    mix(s, coin(), 0.12, 0.8)
    mix(s, buff(), 0.2, 0.7)
    return s


# ---------------------------------------------------------------- interface
def click():  # a button press: a short soft tick
    s = voice("sine", glide(1400, 900, 0.04), envelope(0.04, 0.001, 0.01, 0.0, 0.02), 0.8)
    mix(s, thump(500, 300, 0.03, 0.4, 0.01))
    return s


def popup():  # a dialog opens: a quick upward blip
    return voice("sine", glide(520, 930, 0.14, 1.5), envelope(0.14, 0.004, 0.06, 0.4, 0.06), 0.8)


def close():  # a dialog closes: a quick downward blip
    return voice("sine", glide(900, 500, 0.12, 1.5), envelope(0.12, 0.004, 0.05, 0.4, 0.05), 0.8)


# ---------------------------------------------------------------- moments of a run
def revive():  # the hero comes back: three rising chords and a sparkle
    s = []
    for i, chord in enumerate((["C5", "E5", "G5"], ["F5", "A5", "C6"], ["G5", "B5", "D6", "G6"])):
        for n in chord:
            mix(s, voice("tri", steady(hz(n), 0.6, 0.004), envelope(0.6, 0.03, 0.25, 0.5, 0.3), 0.22), i * 0.22)
    mix(s, buff(), 0.5, 0.6)
    return s


def defeat():  # the run ends: a slow falling line onto a low note
    s = []
    for i, n in enumerate(["G4", "F#4", "F4", "E4"]):
        mix(s, times(svf(osc("square", steady(hz(n), 0.3, 0.004)), 1800), envelope(0.3, 0.01, 0.1, 0.6, 0.1)), i * 0.28, 0.25)
    mix(s, voice("tri", steady(hz("E3"), 0.9, 0.006), envelope(0.9, 0.02, 0.3, 0.5, 0.5), 0.5), 0.84)
    return s


def victory():  # a wave is cleared: a short fanfare and a bright chord
    s = []
    for i, n in enumerate(["C5", "E5", "G5", None, "E5", "C6"]):
        if n:
            mix(s, times(svf(osc("square", steady(hz(n), 0.12)), 3000), envelope(0.12, 0.003, 0.05, 0.6, 0.04)), i * 0.1, 0.3)
    for n in ("C5", "E5", "G5", "C6"):
        mix(s, voice("tri", steady(hz(n), 0.7, 0.004), envelope(0.7, 0.01, 0.25, 0.5, 0.35), 0.22), 0.5)
    return s


EFFECTS = {f.__name__: f for f in (
    explision, link, hold, hero_attack, hero_hit, monster_hit, crit, monster_attack, monster_dead,
    monster_appear, boss_appear, boss_attack, blast, skill_normal, skill_whirlwind, skill_missile,
    buff, heal, coin, levelup, select, star, upgrade, reward, click, popup, close, revive, defeat,
    victory)}
