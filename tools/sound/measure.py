#!/usr/bin/env python3
"""Measures rendered sound files: length, loudness, peaks, bands and the loop seam.

    tools/sound/measure.py build/content/audio/Race1.ogg ...        one line for each file
    tools/sound/measure.py --windows 3 FILE                          and its loudness every 3 s

It needs only SoX and Python. Loudness is weighted as velmora-sound weighs it (the K curve at 44.1 kHz), so the
pieces' "LUFS" is the figure that the build levels them to. The bands are each band's RMS against the whole sound's:
low (below 150 Hz: bass and kick), mid (300 Hz to 2 kHz: chords and the body of the tune) and high (above 5 kHz:
cymbals, hats and the edge of the lead). A band within 30 dB of the whole is counted as present.
"""

import argparse
import array
import math
import operator
import subprocess
import sys

RATE = 44100
K_WEIGHTING = ["biquad", "1.530841", "-2.650980", "1.169079", "1", "-1.663655", "0.712595",
               "biquad", "1", "-2", "1", "1", "-1.989170", "0.989199"]
BANDS = {"low": ["sinc", "-150"], "mid": ["sinc", "300-2000"], "high": ["sinc", "5000"]}
PRESENT_DB = -30
CLIPPED = 32767 / 32768


def decode(path, effects=(), channels=2, rate=RATE):
    """The file's samples as floats, interleaved, after a chain of SoX effects."""
    command = ["sox", "-V1", path, "-t", "f32", "-c", str(channels), "-r", str(rate), "-"] + list(effects)
    samples = array.array("f")
    samples.frombytes(subprocess.run(command, check=True, capture_output=True).stdout)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def power(samples, start=0, end=None):
    part = samples[start:end]
    return math.fsum(map(operator.mul, part, part)) / max(len(part), 1)


def decibels(value):
    return 10 * math.log10(value) if value > 0 else -math.inf


def loudness(mean_power, channels=2):
    # Channels add their power, as in the game's own measure.
    return -0.691 + decibels(mean_power * channels)


def seam(samples, channels):
    """How far the first frame lands from where the last two frames were heading, against the usual step."""
    jumps = []
    for channel in range(channels):
        tail = samples[-2 * channels + channel::channels]
        predicted = 2 * tail[1] - tail[0]
        first = samples[channel]
        steps = sorted(abs(b - a) for a, b in zip(samples[channel:channels * 20000:channels],
                                                  samples[2 * channels + channel:channels * 20000:channels]))
        usual = steps[int(len(steps) * 0.99)]  # the 99th percentile of two-frame steps
        if usual == 0:
            return None  # a recording that starts in silence: no loop
        jumps.append((abs(first - predicted), abs(first - predicted) / usual))
    return max(jumps)


def measure(path, window_seconds):
    samples = decode(path)
    frames = len(samples) // 2
    whole = power(samples)
    peak = max(max(samples), -min(samples))
    true_peak = max(abs(s) for s in decode(path, ["rate", "-v", str(RATE * 4)], rate=RATE * 4))
    clipped = sum(1 for s in samples if abs(s) >= CLIPPED)
    weighted = decode(path, K_WEIGHTING)
    step = int(RATE * 3) * 2
    short = [loudness(power(weighted, i, i + step)) for i in range(0, len(weighted) - step + 1, step)]
    filtered = {name: decode(path, chain) for name, chain in BANDS.items()}
    bands = {name: decibels(power(band) / whole) for name, band in filtered.items()}
    # How far each band's share moves between sections: the largest swing of any band over 6 s windows.
    step = int(RATE * 6) * 2
    shares = [[decibels(power(band, i, i + step) / max(power(samples, i, i + step), 1e-12)) for i in
               range(0, len(samples) - step + 1, step)] for band in filtered.values()]
    contrast = max((max(share) - min(share) for share in shares if share), default=math.nan)
    edge = int(RATE * 0.05) * 2
    joint = seam(samples, 2)
    result = {
        "seconds": frames / RATE,
        "lufs": loudness(power(weighted)),
        "rms_db": decibels(whole),
        "peak_dbfs": 20 * math.log10(peak) if peak > 0 else -math.inf,
        "true_peak_dbfs": 20 * math.log10(true_peak) if true_peak > 0 else -math.inf,
        "clipped": clipped,
        "short_min": min(short) if short else math.nan,
        "short_max": max(short) if short else math.nan,
        "bands": bands,
        "contrast": contrast,
        "seam": f"{joint[0]:.4f} ({joint[1]:.2f})" if joint else "-",
        "edge": f"{decibels(power(samples, len(samples) - edge)) - decibels(power(samples, 0, edge)):+.1f}" if joint else "-",
    }
    if window_seconds:
        step = int(RATE * window_seconds) * 2
        result["windows"] = [loudness(power(weighted, i, i + step)) for i in range(0, len(weighted), step)]
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--windows", type=float, default=0, help="also print the loudness of every window of S s")
    arguments = parser.parse_args()
    print("| File | Length s | LUFS | RMS dB | Peak dBFS | True peak | Clipped | Short-term 3 s | Low | Mid | High "
          "| Band swing dB | Seam jump (x usual step) | End vs start dB | Bands |")
    print("|---" * 15 + "|")
    for path in arguments.files:
        m = measure(path, arguments.windows)
        present = "".join(name[0].upper() if m["bands"][name] > PRESENT_DB else "-" for name in BANDS)
        print(f"| {path.rsplit('/', 1)[-1]} | {m['seconds']:.1f} | {m['lufs']:.1f} | {m['rms_db']:.1f} "
              f"| {m['peak_dbfs']:.1f} | {m['true_peak_dbfs']:.1f} | {m['clipped']} "
              f"| {m['short_min']:.1f} to {m['short_max']:.1f} | "
              + " | ".join(f"{m['bands'][name]:.0f}" for name in BANDS)
              + f" | {m['contrast']:.0f} | {m['seam']} | {m['edge']} | {present}")
        if arguments.windows:
            print("  " + " ".join(f"{value:.1f}" for value in m["windows"]))


if __name__ == "__main__":
    main()
