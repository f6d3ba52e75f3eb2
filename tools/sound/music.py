"""The three music loops, written as MIDI for a General MIDI soundfont.

Each piece is a function that writes one pass of itself into a Song from a given beat, so the
renderer can lay two passes end to end and cut the second one out as a seamless loop (the
tails of the first pass ring on into it exactly as they will when the game loops the clip).
"""

from . import midi

# General MIDI programs (numbered from 0).
VIBES, XYLO, AC_BASS, FINGER_BASS = 11, 13, 32, 33
STRINGS_TREMOLO, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS = 44, 45, 46, 47, 48, 49
CHOIR, TRUMPET, TROMBONE, TUBA, HORN, BRASS = 52, 56, 57, 58, 60, 61
OBOE, CLARINET, FLUTE, TAIKO = 68, 71, 73, 116

# General MIDI drum keys.
KICK, SIDE_STICK, SNARE, CLOSED_HAT, LOW_TOM, OPEN_HAT, MID_TOM, CRASH, HIGH_TOM = 36, 37, 38, 42, 45, 46, 47, 49, 50
RIDE, TAMBOURINE, SHAKER = 51, 54, 70

CHORDS = {
    "F": ["F", "A", "C"], "Fmaj7": ["F", "A", "C", "E"], "Am": ["A", "C", "E"], "Am7": ["A", "C", "E", "G"],
    "Bb": ["Bb", "D", "F"], "Bbmaj7": ["Bb", "D", "F", "A"], "C": ["C", "E", "G"], "C7": ["C", "E", "G", "Bb"],
    "Csus": ["C", "F", "G"], "Dm": ["D", "F", "A"], "Dm7": ["D", "F", "A", "C"], "Gm": ["G", "Bb", "D"],
    "Gm7": ["G", "Bb", "D", "F"], "G": ["G", "B", "D"], "Em": ["E", "G", "B"], "E": ["E", "G#", "B"],
    "A": ["A", "C#", "E"], "F/A": ["A", "C", "F"],
}


def voiced(chord, low):
    """The chord's notes stacked upward from the octave of MIDI note `low`."""
    out, last = [], low - 1
    for name in CHORDS[chord]:
        key = midi.NOTE_NAMES[name] + 12 * ((last + 1) // 12)
        while key <= last:
            key += 12
        out.append(key)
        last = key
    return out


def root(chord, octave):
    return midi.note(CHORDS[chord][0] + str(octave))


def line(track, beat, text, velocity=90, legato=0.95, accent=8, shift=0):
    """Plays 'A4:1 C5:0.5 r:1' (note:beats, r = rest) from `beat`, `shift` semitones up;
    returns the beat after it.

    Notes on a beat are a little louder than those between, as a player would phrase them.
    """
    for token in text.split():
        name, length = token.split(":")
        length = float(length)
        if name != "r":
            on_beat = abs(beat - round(beat)) < 1e-6
            track.note(beat, length * legato, midi.note(name) + shift, velocity + (accent if on_beat else 0))
        beat += length
    return beat


# ---------------------------------------------------------------- home: calm, F major, 80 BPM
HOME_CHORDS = ["Fmaj7", "Am7", "Bbmaj7", "C", "Fmaj7", "Am7", "Bbmaj7", "Csus",
               "Dm7", "Am7", "Bbmaj7", "F/A", "Gm7", "Am7", "Bb", "C",
               "Bbmaj7", "C", "Am7", "Dm7", "Gm7", "C", "Fmaj7", "C7"]
HOME_TUNE = [
    "A4:1.5 C5:0.5 F5:1 E5:1", "E5:1.5 D5:0.5 C5:2", "D5:1 F5:1 A5:1 G5:1", "G5:3 r:1",
    "A4:1.5 C5:0.5 F5:1 G5:1", "A5:1.5 G5:0.5 E5:2", "F5:1 D5:1 Bb4:1 D5:1", "C5:4",
    "F5:1.5 E5:0.5 D5:1 A4:1", "C5:1.5 E5:0.5 G5:2", "F5:1 D5:0.5 F5:0.5 A5:1 F5:1", "E5:1.5 C5:0.5 A4:2",
    "Bb4:1 D5:1 F5:1 G5:1", "A5:1.5 G5:0.5 E5:1 C5:1", "D5:1 F5:1 Bb5:1 A5:1", "G5:4",
    "D5:2 F5:1 A5:1", "G5:2 E5:1 C5:1", "C5:1.5 E5:0.5 A5:2", "F5:1 E5:1 D5:1 C5:1",
    "Bb4:1.5 D5:0.5 G5:2", "E5:1 G5:1 C6:1 Bb5:1", "A5:3 G5:1", "E5:2 G5:1 Bb4:1",
]


def home(song, start):
    """24 bars (72 s): the tune on the flute, again on the clarinet with vibraphone, then a
    bridge on the oboe that leads back to the start; harp, strings and a soft bass under it."""
    lead = song.track("lead", 0, FLUTE, volume=96, reverb=60)
    harp = song.track("harp", 1, HARP, volume=86, pan=44, reverb=60)
    pad = song.track("strings", 2, SLOW_STRINGS, volume=64, pan=84, reverb=70)
    bass = song.track("bass", 3, AC_BASS, volume=90, reverb=30)
    bell = song.track("vibes", 4, VIBES, volume=58, pan=90, reverb=70)
    drums = song.track("drums", midi.DRUMS, volume=56, reverb=40)
    for section, program in ((0, FLUTE), (8, CLARINET), (16, OBOE)):
        lead.program(start + section * 4, program)
    for bar, chord in enumerate(HOME_CHORDS):
        b = start + bar * 4
        line(lead, b, HOME_TUNE[bar], velocity=78)
        arp = voiced(chord, 53) + [voiced(chord, 53)[1] + 12]
        for k in range(8):
            harp.note(b + k * 0.5, 1.4, arp[[0, 1, 2, 3, 2, 1, 2, 3][k] % len(arp)], 62 if k % 2 else 72)
        pad.chord(b, 3.9, voiced(chord, 60), 52)
        bass.note(b, 1.9, root(chord, 2), 74)
        bass.note(b + 2, 1.9, voiced(chord, 38)[2] if bar % 2 else root(chord, 2), 64)
        if 8 <= bar < 16:  # the vibraphone answers the clarinet
            bell.note(b + 2.5, 1.4, voiced(chord, 72)[-1], 56)
            bell.note(b + 3, 0.9, voiced(chord, 72)[1], 50)
        if bar >= 8:
            for k in range(8):
                drums.note(b + k * 0.5, 0.2, SHAKER, 34 if k % 2 else 44)
        if bar >= 16:
            drums.note(b + 1, 0.2, SIDE_STICK, 40)
            drums.note(b + 3, 0.2, SIDE_STICK, 40)
    return 24 * 4


# ---------------------------------------------------------------- battle: lively, A minor, 140 BPM
BATTLE_A_CHORDS = ["Am", "F", "C", "G", "Am", "F", "G", "E"]
BATTLE_B_CHORDS = ["F", "G", "Em", "Am", "Dm", "G", "C", "E"]
BATTLE_C_CHORDS = ["Am", "Am", "F", "F", "Dm", "Dm", "E", "E"]
BATTLE_A_TUNE = [
    "A4:0.5 C5:0.5 E5:0.5 A5:1 G5:0.5 E5:1", "F5:1 E5:0.5 C5:0.5 A4:1 C5:1",
    "G5:1 E5:0.5 G5:0.5 C6:1.5 B5:0.5", "D6:1 B5:1 G5:1.5 r:0.5",
    "A5:0.5 B5:0.5 C6:1 B5:0.5 A5:0.5 E5:1", "F5:0.5 G5:0.5 A5:1 C6:1 A5:1",
    "B5:1 G5:0.5 D5:0.5 G5:1 B5:1", "G#5:2 E5:1 B4:1",
]
BATTLE_A_ENDING = ["E6:1 D6:0.5 C6:0.5 B5:1 A5:1", "C6:1 A5:0.5 F5:0.5 A5:1 C6:1",
                   "D6:1.5 B5:0.5 G5:1 D6:1", "B5:2 G#5:1 E5:1"]
BATTLE_B_TUNE = [
    "A5:2 C6:2", "B5:2 D6:1 B5:1", "G5:3 E5:1", "A5:4", "F5:2 A5:1 D6:1", "D6:1.5 C6:0.5 B5:2",
    "C6:2 E6:1 C6:1", "B5:4",
    "C6:2 A5:1 F5:1", "D6:2 B5:1 G5:1", "E6:2 B5:2", "C6:2 A5:2", "D6:1 C6:1 A5:1 F5:1",
    "G5:1 B5:1 D6:2", "E6:1.5 D6:0.5 C6:1 G5:1", "G#5:2 B5:2",
]
# The A tune once more, in a new rhythm: the variation of the last part.
BATTLE_A2_TUNE = [
    "A5:1.5 E5:0.5 A5:0.5 B5:0.5 C6:1", "A5:1.5 F5:0.5 C6:1 A5:1", "E5:0.5 G5:0.5 C6:1 E6:1 D6:1",
    "B5:1.5 G5:0.5 D5:1 G5:1", "C6:0.5 B5:0.5 A5:0.5 B5:0.5 C6:1 E6:1", "F6:1 E6:0.5 C6:0.5 A5:2",
    "G5:0.5 A5:0.5 B5:0.5 D6:0.5 G6:1 D6:1", "E6:1.5 D6:0.5 B5:1 G#5:1",
]


def battle_drums(drums, b, section, bar):
    if bar % 8 == 0:
        drums.note(b, 1.5, CRASH, 88)
    if section == "C":
        drums.note(b, 0.3, KICK, 92)
        drums.note(b + 2, 0.3, KICK, 80)
        if bar >= 6:  # the fill that carries into the top of the loop
            step = 0.5 if bar == 6 else 0.25
            for k in range(int(4 / step)):
                drums.note(b + k * step, 0.2, (HIGH_TOM, MID_TOM, LOW_TOM)[k * 3 * int(1 / step) // 16 % 3],
                           70 + k * (2 if step < 0.5 else 3))
        return
    kicks = (0, 1, 2, 3) if section == "B" else (0, 1.5, 2, 2.5)
    for k in kicks:
        drums.note(b + k, 0.3, KICK, 96)
    for k in (1, 3):
        drums.note(b + k, 0.3, SNARE, 92)
    for k in range(8):
        if section == "B" and k % 2:
            drums.note(b + k * 0.5, 0.4, OPEN_HAT, 64)
        else:
            drums.note(b + k * 0.5, 0.2, CLOSED_HAT, 58 if k % 2 else 70)
    if section == "A2":
        for k in range(8):
            drums.note(b + k * 0.5, 0.2, TAMBOURINE, 44 if k % 2 else 56)


def battle(song, start):
    """56 bars (96 s): A (the tune on the trumpet, twice, the second time with a new ending),
    B (strings take a broader tune over brass hits), A again as a variation (xylophone and
    flute, new rhythm, strings' counter-line), and a quiet build on tremolo strings and
    timpani whose drum fill leads back to the top."""
    lead = song.track("lead", 0, TRUMPET, volume=90, reverb=45)
    double = song.track("double", 1, FLUTE, volume=72, pan=80, reverb=50)
    strings = song.track("strings", 2, STRINGS, volume=78, pan=40, reverb=60)
    pizz = song.track("pizzicato", 3, PIZZICATO, volume=80, pan=88, reverb=40)
    bass = song.track("bass", 4, FINGER_BASS, volume=98, reverb=20)
    brass = song.track("brass", 5, BRASS, volume=74, pan=56, reverb=50)
    timp = song.track("timpani", 6, TIMPANI, volume=88, reverb=50)
    drums = song.track("drums", midi.DRUMS, volume=92, reverb=35)
    sections = [("A", BATTLE_A_CHORDS * 2), ("B", BATTLE_B_CHORDS * 2), ("A2", BATTLE_A_CHORDS * 2),
                ("C", BATTLE_C_CHORDS)]
    bar_no = 0
    for section, chords in sections:
        first = start + bar_no * 4
        if section == "A2":
            lead.program(first, XYLO)
        elif section == "A":
            lead.program(first, TRUMPET)
        if section == "C":
            strings.program(first, STRINGS_TREMOLO)
        elif section == "A":
            strings.program(first, STRINGS)
        for bar, chord in enumerate(chords):
            b = start + bar_no * 4
            battle_bar(section, bar, chord, b, lead, double, strings, pizz, bass, brass, timp)
            battle_drums(drums, b, section, bar)
            bar_no += 1
    return bar_no * 4


def battle_bar(section, bar, chord, b, lead, double, strings, pizz, bass, brass, timp):
    if section == "A":
        tune = BATTLE_A_TUNE[bar % 8] if bar < 12 else BATTLE_A_ENDING[bar - 12]
        line(lead, b, tune, velocity=84, legato=0.85)
        for k in range(8):
            if k % 2:
                pizz.chord(b + k * 0.5, 0.3, voiced(chord, 57), 70)
        pattern = [root(chord, 2), root(chord, 3)] * 4
    elif section == "B":
        line(strings, b, BATTLE_B_TUNE[bar], velocity=88, legato=0.98)
        strings.chord(b, 3.9, voiced(chord, 52), 58)
        brass.chord(b, 0.4, voiced(chord, 55), 82)
        brass.chord(b + 1.5, 0.4, voiced(chord, 55), 74)
        fifth = voiced(chord, root(chord, 2) + 1)[1]
        pattern = [root(chord, 2), root(chord, 2), fifth, root(chord, 2)] * 2
    elif section == "A2":
        tune = BATTLE_A2_TUNE[bar % 8]
        line(lead, b, tune, velocity=86, legato=0.7)
        line(double, b, tune, velocity=70, legato=0.9)
        strings.chord(b, 3.9, voiced(chord, 64)[1:], 54)
        for k in range(8):
            if k % 2:
                pizz.chord(b + k * 0.5, 0.3, voiced(chord, 57), 66)
        pattern = [root(chord, 2), root(chord, 3), root(chord, 2), voiced(chord, 40)[2]] * 2
    else:  # C: the build
        strings.chord(b, 3.95, voiced(chord, 52) + [voiced(chord, 64)[0]], 50 + bar * 5)
        timp.note(b, 1, root(chord, 2), 84)
        if bar % 2:
            timp.note(b + 2, 0.5, root(chord, 2), 70)
            timp.note(b + 3, 0.5, root(chord, 2), 76)
        bass.note(b, 3.9, root(chord, 2), 82)
        return
    for k, key in enumerate(pattern):
        bass.note(b + k * 0.5, 0.45, key, 90 if k % 2 == 0 else 76)


# ---------------------------------------------------------------- boss: tense, D minor, 150 BPM
BOSS_CHORDS = ["Dm", "Dm", "Bb", "A", "Dm", "Dm", "Gm", "A"]
BOSS_HORNS = ["D3:3 F3:1", "E3:2 C#3:2", "D3:1.5 F3:0.5 Bb3:2", "A3:3 r:1",
              "D4:3 C4:1", "Bb3:2 A3:2", "G3:1.5 Bb3:0.5 D4:2", "C#4:2 E4:1 A3:1"]


def boss(song, start):
    """16 bars (25.6 s): a driving low string ostinato, horns and trombones with a heavy
    motif, taiko and timpani, choir in the second half."""
    ostinato = song.track("ostinato", 0, STRINGS, volume=88, pan=44, reverb=40)
    horns = song.track("horns", 1, TROMBONE, volume=96, pan=70, reverb=55)
    high = song.track("high", 2, HORN, volume=84, pan=80, reverb=55)
    choir = song.track("choir", 3, CHOIR, volume=74, reverb=80)
    bass = song.track("bass", 4, TUBA, volume=90, reverb=30)
    taiko = song.track("taiko", 5, TAIKO, volume=100, reverb=50)
    timp = song.track("timpani", 6, TIMPANI, volume=90, reverb=50)
    drums = song.track("drums", midi.DRUMS, volume=88, reverb=35)
    for bar in range(16):
        chord = BOSS_CHORDS[bar % 8]
        b = start + bar * 4
        tones = voiced(chord, 50)
        for k in range(16):  # sixteenths: root, root, third, root ...
            key = tones[[0, 0, 1, 0, 0, 0, 2, 0][k % 8]]
            ostinato.note(b + k * 0.25, 0.2, key, 84 if k % 4 == 0 else 66)
        line(horns, b, BOSS_HORNS[bar % 8], velocity=92 if bar < 8 else 100, legato=0.92)
        if bar >= 8:
            line(high, b, BOSS_HORNS[bar % 8], velocity=80, shift=12)
            choir.chord(b, 3.9, voiced(chord, 62), 70)
        bass.note(b, 1.9, root(chord, 1) + 12, 90)
        bass.note(b + 2, 1.9, root(chord, 1) + 12, 80)
        for k in (0, 1.5, 3):
            taiko.note(b + k, 0.5, 60, 110 if k == 0 else 88)
        timp.note(b, 0.5, root(chord, 2), 90)
        if bar % 4 == 3:
            for k in range(8):
                timp.note(b + 2 + k * 0.25, 0.2, root(chord, 2), 70 + k * 5)
        drums.note(b, 0.3, KICK, 100)
        drums.note(b + 2.5, 0.3, KICK, 90)
        drums.note(b + 1, 0.3, SNARE, 84)
        drums.note(b + 3, 0.3, SNARE, 96)
        for k in range(8):
            drums.note(b + k * 0.5, 0.2, RIDE if bar >= 8 else CLOSED_HAT, 60 if k % 2 else 72)
        if bar % 8 == 0:
            drums.note(b, 1.5, CRASH, 92)
    return 16 * 4


# name -> (tempo, function writing one pass from a beat, what it is)
PIECES = {
    "music_main": (80, home, "home screen: calm, flute, clarinet and oboe over harp and strings"),
    "music": (140, battle, "battle: A (trumpet), B (strings over brass), A varied (xylophone), build"),
    "music_boss": (150, boss, "waves with a boss: string ostinato, trombones, taiko, choir"),
}
