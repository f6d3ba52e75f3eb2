"""Cutting a rendered piece into a seamless loop, and levelling interleaved samples."""

import array
import math
from collections import deque

RATE = 44100


def cut_loop(data, channels, frames, fade=2048):
    """The second pass of a piece rendered twice in a row, `frames` long.

    Its first sample is the one that followed the first pass, reverb and release tails
    included. Over the last `fade` frames it blends into the end of the first pass, which is
    what led to that sample, so the end of the loop runs on into its start sample for sample.
    """
    if len(data) < 2 * frames * channels:
        raise ValueError("the render is shorter than two passes")
    loop = array.array("f", data[frames * channels:2 * frames * channels])
    for k in range(fade):
        w = 0.5 - 0.5 * math.cos(math.pi * (k + 1) / fade)
        i = (frames - fade + k) * channels
        for c in range(channels):
            loop[i + c] = (1 - w) * loop[i + c] + w * data[i + c]
    return loop


def peak(data):
    return max(max(data), -min(data))


def scaled(data, gain):
    return array.array("f", (v * gain for v in data))


def limited(data, channels, ceiling, lookahead=0.002, release=0.12):
    """A look-ahead peak limiter that treats the samples as a loop (the gain at the start
    carries on from the end), so limiting keeps the seam as smooth as it was."""
    frames = len(data) // channels
    window = max(1, int(lookahead * RATE))
    need = [1.0] * frames
    for f in range(frames):
        top = max(abs(data[f * channels + c]) for c in range(channels))
        if top > ceiling:
            need[f] = ceiling / top
    # The lowest gain needed anywhere in the next `window` frames (wrapping round) ...
    ahead = need + need[:window]
    low = [1.0] * frames
    q = deque()
    for i in range(len(ahead) - 1, -1, -1):
        while q and ahead[q[-1]] >= ahead[i]:
            q.pop()
        q.append(i)
        while q[0] > i + window:
            q.popleft()
        if i < frames:
            low[i] = ahead[q[0]]
    # ... averaged over the window, which reaches it by the time the peak comes ...
    smooth = [0.0] * frames
    total = sum(low[frames - window:])
    for i in range(frames):
        total += low[i] - low[i - window]
        smooth[i] = total / window
    # ... then let go slowly; two passes round the loop so the start follows the end.
    step = 1.0 - math.exp(-1.0 / (release * RATE))
    g = 1.0
    out = array.array("f", data)
    for rounds in range(2):
        for i in range(frames):
            g = min(smooth[i], g + (1.0 - g) * step)
            if rounds:
                for c in range(channels):
                    out[i * channels + c] = data[i * channels + c] * g
    return out
