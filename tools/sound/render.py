"""The outside programs of the sound build, and the sample files passed between them.

fluidsynth renders the MIDI with the General MIDI soundfont, oggenc encodes Ogg Vorbis (with
a fixed stream serial, so the same samples give the same file), ffmpeg measures loudness and
true peak (EBU R128).
"""

import array
import math
import re
import shutil
import struct
import subprocess
import sys

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TOOLS = {"fluidsynth": "fluidsynth", "oggenc": "vorbis-tools", "ffmpeg": "ffmpeg"}


def check_tools():
    missing = [pkg for tool, pkg in TOOLS.items() if not shutil.which(tool)]
    try:
        open(SOUNDFONT, "rb").close()
    except OSError:
        missing.append("fluid-soundfont-gm")
    if missing:
        sys.exit(f"gen_sounds: missing {', '.join(missing)}; run scripts/install-deps sounds")


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"gen_sounds: {args[0]} failed: {done.stderr.strip()[-400:]}")
    return done.stdout + done.stderr


# ---------------------------------------------------------------- sample files
def write_wav(path, samples, channels):
    """32-bit float WAV of interleaved samples (an array('f') or a list)."""
    data = samples if isinstance(samples, array.array) else array.array("f", samples)
    if sys.byteorder != "little":
        data = array.array("f", data)
        data.byteswap()
    body = data.tobytes()
    fmt = struct.pack("<HHIIHH", 3, channels, RATE, RATE * channels * 4, channels * 4, 32)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(body)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<I", len(fmt)) + fmt)
        f.write(b"data" + struct.pack("<I", len(body)) + body)


def read_float_wav(path):
    """(channels, interleaved array('f')) of a 32-bit float WAV such as fluidsynth writes."""
    with open(path, "rb") as f:
        b = f.read()
    at, channels = 12, 0
    while at + 8 <= len(b):
        chunk, size = b[at:at + 4], struct.unpack("<I", b[at + 4:at + 8])[0]
        if chunk == b"fmt ":
            kind, channels = struct.unpack("<HH", b[at + 8:at + 12])
            if kind not in (3, 0xFFFE):
                sys.exit(f"gen_sounds: {path} is not float WAV")
        elif chunk == b"data":
            data = array.array("f")
            data.frombytes(b[at + 8:at + 8 + size])
            if sys.byteorder != "little":
                data.byteswap()
            return channels, data
        at += 8 + size + (size & 1)
    sys.exit(f"gen_sounds: {path} has no samples")


# ---------------------------------------------------------------- the programs
def synthesise(midi_path, wav_path, gain=0.5):
    run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(RATE), "-O", "float", "-T", "wav",
         "-F", wav_path, SOUNDFONT, midi_path])


def encode(wav_path, ogg_path, quality):
    run(["oggenc", "-Q", "-q", str(quality), "-s", "1", "-o", ogg_path, wav_path])


def measure(path):
    """Integrated loudness (LUFS), the loudest momentary (400 ms) loudness and the true peak
    (dBTP) of a sound file. Short effects are measured with half a second of silence after
    them, so the 400 ms window passes over the whole sound."""
    out = run(["ffmpeg", "-hide_banner", "-nostats", "-v", "verbose", "-i", path, "-af",
               "apad=pad_dur=0.5,ebur128=peak=true:framelog=verbose", "-f", "null", "-"])
    moments = [float(m) for m in re.findall(r"\bM:\s*(-?[\d.]+)", out)]
    summary = out[out.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s*(-?[\d.]+) LUFS", summary).group(1))
    peak_match = re.search(r"Peak:\s*(-?[\d.]+|-inf) dBFS", summary)
    peak = float(peak_match.group(1)) if peak_match and peak_match.group(1) != "-inf" else -math.inf
    return {"I": integrated, "M": max(moments) if moments else -math.inf, "TP": peak}


def seconds(path):
    """The length the file's own stream states (its last granule position)."""
    return float(run(["ffprobe", "-v", "error", "-show_entries", "stream=duration", "-of", "csv=p=0",
                      path]).strip())
