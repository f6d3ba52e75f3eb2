#!/usr/bin/env python3
"""Composes, renders and levels every sound of Tezmo into resources/Audio/*.ogg.

Music: written as MIDI (tools/sound/music.py), rendered with fluidsynth and the FluidR3 General
MIDI soundfont, cut into seamless loops and levelled to about -16 LUFS. Effects: synthesised
with band-limited oscillators and filtered noise (tools/sound/effects.py) and levelled to sit
above the music. Everything is encoded as Ogg Vorbis and measured again from the files
written; the loudness table is printed at the end.

Run:  make sounds   (or python3 tools/gen_sounds.py [--out DIR]); needs
      scripts/install-deps sounds. The same sources give the same files.
"""

import argparse
import math
import os
import random
import sys
import tempfile

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sound import dsp, effects, loops, midi, music, render  # noqa: E402

MUSIC_LUFS = -16.0
# Sample peak before encoding: low enough that the files stay at or below -1 dBTP after
# Vorbis, and that the effects find room above the music's drum hits.
MUSIC_CEILING_DB = -4.0
EFFECT_CEILING_DB = -3.0
# The effects' loudest 400 ms. The music as the game plays it (volume 0.7, about -3 dB) is
# near -19 LUFS, so they sit above it.
EFFECT_LUFS = -15.0
MUSIC_PLAY_VOLUME = 0.7
MIX_LIMIT_DB = -0.5  # the loudest the music and an effect may get at once
MUSIC_QUALITY, EFFECT_QUALITY = 2, 4


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def undb(d):
    return 10 ** (d / 20)


def render_piece(name, work):
    bpm, write, _ = music.PIECES[name]
    song = midi.Song(bpm)
    beats = write(song, 0)
    write(song, beats)
    song.end_beat = 2 * beats + 4
    mid = os.path.join(work, name + ".mid")
    with open(mid, "wb") as f:
        f.write(song.encode())
    raw = os.path.join(work, name + ".raw.wav")
    render.synthesise(mid, raw)
    channels, data = render.read_float_wav(raw)
    frames = round(song.seconds(beats) * render.RATE)
    return channels, loops.cut_loop(data, channels, frames)


def level_music(channels, loop, work, name):
    probe = os.path.join(work, name + ".probe.wav")
    render.write_wav(probe, loop, channels)
    gain = undb(MUSIC_LUFS - render.measure(probe)["I"])
    out = loops.scaled(loop, gain)
    ceiling = undb(MUSIC_CEILING_DB)
    if loops.peak(out) > ceiling:
        out = loops.limited(out, channels, ceiling)
    return out


def level_effect(samples, work, name):
    probe = os.path.join(work, name + ".probe.wav")
    render.write_wav(probe, samples, 1)
    gain = undb(EFFECT_LUFS - render.measure(probe)["M"])
    gain = min(gain, undb(EFFECT_CEILING_DB) / loops.peak(samples))
    return [v * gain for v in samples]


def mix_peak(effect, battle, channels, seed):
    """The loudest sample of the battle music at play volume with `effect` starting at 32
    places. The game never stacks a clip on itself while it plays (its overlap rule), and the
    brick breaking is the only effect of a hero's walk, so music and one effect is what meets
    in the mixer."""
    rng = random.Random(seed)
    frames = len(battle) // channels
    worst = 0.0
    for _ in range(32):
        start = rng.randrange(frames)
        for i, e in enumerate(effect):
            f = ((start + i) % frames) * channels
            for c in range(channels):
                worst = max(worst, abs(MUSIC_PLAY_VOLUME * battle[f + c] + e))
    return worst


def encode(samples, channels, out, name, quality, work):
    wav = os.path.join(work, name + ".wav")
    render.write_wav(wav, samples, channels)
    ogg = os.path.join(out, name + ".ogg")
    render.encode(wav, ogg, quality)
    return ogg


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Audio"))
    args = parser.parse_args()
    render.check_tools()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    rows = []
    with tempfile.TemporaryDirectory(prefix="tezmo-sounds-") as work:
        battle = None
        for name in music.PIECES:
            channels, loop = render_piece(name, work)
            loop = level_music(channels, loop, work, name)
            if name == "music":
                battle = (channels, loop)
            rows.append((name, encode(loop, channels, out, name, MUSIC_QUALITY, work), None))
        made = {name: dsp.finish(fn()) for name, fn in effects.EFFECTS.items()}
        levelled = {name: level_effect(s, work, name) for name, s in made.items()}
        for name, samples in levelled.items():
            top = mix_peak(samples, battle[1], battle[0], name)
            if top > undb(MIX_LIMIT_DB):
                samples = [v * undb(MIX_LIMIT_DB) / top for v in samples]
                top = undb(MIX_LIMIT_DB)
            rows.append((name, encode(samples, 1, out, name, EFFECT_QUALITY, work), top))
        print_table(rows)


def print_table(rows):
    print(f"{'clip':16} {'seconds':>8} {'kB':>6} {'LUFS-I':>7} {'LUFS-M':>7} {'dBTP':>6} {'mix dBFS':>9}")
    total = 0
    for name, ogg, top in rows:
        m = render.measure(ogg)
        size = os.path.getsize(ogg)
        total += size
        seconds = render.seconds(ogg)
        mix = f"{db(top):9.1f}" if top is not None else f"{'':9}"
        print(f"{name:16} {seconds:8.2f} {size / 1000:6.0f} {m['I']:7.1f} {m['M']:7.1f} {m['TP']:6.1f} {mix}")
    print(f"{len(rows)} clips, {total / 1e6:.2f} MB. LUFS-I: integrated loudness; LUFS-M: loudest 400 ms;")
    print(f"dBTP: true peak; mix: the loudest sample of the battle music at volume {MUSIC_PLAY_VOLUME} with the clip")
    print("starting at 32 places.")


if __name__ == "__main__":
    main()
