"""A small Standard MIDI File writer: format 1, one tempo, tracks of notes and controls."""

import struct

PPQ = 480  # ticks per quarter note
DRUMS = 9  # General MIDI percussion channel (channel 10 counted from 1)

NOTE_NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def note(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46 (middle C is C4)."""
    pitch, octave = name[:-1], int(name[-1])
    return NOTE_NAMES[pitch] + 12 * (octave + 1)


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Events of one channel, placed in beats (quarter notes) from the start."""

    def __init__(self, name, channel, program=None, volume=100, pan=64, reverb=40, chorus=0):
        self.name = name
        self.channel = channel
        self._events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick
        if program is not None:
            self._raw(0, 0, bytes([0xC0 | channel, program]))
        for control, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self.control(0, control, value)

    def _raw(self, tick, order, data):
        self._events.append((tick, order, data))

    def program(self, beat, number):
        self._raw(round(beat * PPQ), 1, bytes([0xC0 | self.channel, number]))

    def control(self, beat, number, value):
        self._raw(round(beat * PPQ), 1, bytes([0xB0 | self.channel, number, max(0, min(127, value))]))

    def note(self, beat, length, pitch, velocity=90):
        """One note; pitch as a MIDI number or a name like 'A4'."""
        key = note(pitch) if isinstance(pitch, str) else pitch
        start = round(beat * PPQ)
        end = max(start + 1, round((beat + length) * PPQ))
        self._raw(start, 2, bytes([0x90 | self.channel, key, max(1, min(127, velocity))]))
        self._raw(end, 0, bytes([0x80 | self.channel, key, 0]))

    def chord(self, beat, length, pitches, velocity=80):
        for p in pitches:
            self.note(beat, length, p, velocity)

    def encode(self):
        body = bytearray(b"\x00\xff\x03" + _varlen(len(self.name)) + self.name.encode())
        last = 0
        for tick, _, data in sorted(self._events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class Song:
    """Tracks at one tempo; `end_beat` is where the file ends (a loop's repeat point)."""

    def __init__(self, bpm, beats_per_bar=4):
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.tracks = []
        self.end_beat = 0

    def track(self, *args, **kwargs):
        t = Track(*args, **kwargs)
        self.tracks.append(t)
        return t

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def encode(self):
        tempo = round(60_000_000 / self.bpm)
        meta = bytearray(b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big"))
        meta += b"\x00\xff\x58\x04" + bytes([self.beats_per_bar, 2, 24, 8])
        meta += _varlen(round(self.end_beat * PPQ)) + b"\xff\x2f\x00"
        tracks = [b"MTrk" + struct.pack(">I", len(meta)) + bytes(meta)]
        tracks += [t.encode() for t in self.tracks]
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
        return header + b"".join(tracks)
