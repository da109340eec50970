#!/usr/bin/env python3
"""Writes chime.wav, the kitchen board's sound for an arriving order: two bell-like notes
(a falling major third) with soft harmonics and a quick decay, 0.45 s, 22 050 Hz, mono,
16-bit PCM. Run it again only to change the sound: the file it writes is checked in."""
import math
import struct
import sys

RATE = 22050


def note(frequency, start, length, total):
    out = [0.0] * total
    first = int(start * RATE)
    for i in range(int(length * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.004)
        decay = math.exp(-t * 7.0)
        s = (math.sin(2 * math.pi * frequency * t)
             + 0.35 * math.sin(2 * math.pi * 2 * frequency * t) * math.exp(-t * 10.0)
             + 0.12 * math.sin(2 * math.pi * 3 * frequency * t) * math.exp(-t * 14.0))
        if first + i < total:
            out[first + i] += s * attack * decay
    return out


def main(path):
    total = int(0.45 * RATE)
    high = note(1318.5, 0.0, 0.45, total)  # E6
    low = note(1046.5, 0.12, 0.33, total)  # C6
    mixed = [h + l for h, l in zip(high, low)]
    peak = max(abs(s) for s in mixed)
    # A fade over the last 20 ms so that the sound ends without a click.
    fade = int(0.02 * RATE)
    samples = []
    for i, s in enumerate(mixed):
        gain = min(1.0, (total - i) / fade)
        samples.append(int(s / peak * 0.6 * 32767 * gain))
    data = b"".join(struct.pack("<h", s) for s in samples)
    header = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
              + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
              + b"data" + struct.pack("<I", len(data)))
    with open(path, "wb") as f:
        f.write(header + data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "chime.wav")
