#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds. The result is committed; run this after changing it."""
import math
import pathlib
import random
import struct
import wave

RATE = 22050
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"
PENTATONIC = (0, 2, 4, 7, 9)

# Overtones as (multiple of the pitch, loudness, how much faster it dies away).
ZITHER = ((1, 1, 1), (2, 0.45, 1.7), (3, 0.22, 2.6), (4, 0.1, 3.8))
BELL = ((1, 1, 1), (2.76, 0.35, 2), (5.4, 0.12, 4))
GONG = ((1, 1, 1), (1.48, 0.6, 1.2), (2.02, 0.45, 1.5), (2.94, 0.3, 2), (4.1, 0.15, 3))
WOOD = ((1, 1, 1), (2.4, 0.4, 2))


def pitch(degree):
    """Degree 0 is the D above middle C; five degrees make an octave."""
    octave, step = divmod(degree, len(PENTATONIC))
    return 293.66 * 2 ** (octave + PENTATONIC[step] / 12)


def struck(frequency, seconds, overtones, attack=0.003):
    audible = [o for o in overtones if frequency * o[0] < RATE / 2]
    for i in range(int(seconds * RATE)):
        t = i / RATE
        tone = sum(loud * math.exp(-6 * fast * t / seconds) * math.sin(math.tau * frequency * multiple * t)
                   for multiple, loud, fast in audible)
        yield tone * min(t / attack, 1)


def noise(seconds, brightness, dice):
    level = 0
    for i in range(int(seconds * RATE)):
        level += brightness * (dice.uniform(-1, 1) - level)
        yield level * math.exp(-6 * i / (seconds * RATE))


def write(name, seconds, peak, voices):
    """Mixes (start, loudness, samples) voices. What rings past the end wraps round, so that a loop has no seam."""
    mix = [0.0] * int(seconds * RATE)
    for start, loudness, samples in voices:
        for i, sample in enumerate(samples, int(start * RATE)):
            mix[i % len(mix)] += loudness * sample
    gain = peak * 32767 / max(map(abs, mix))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(mix)}h", *(round(sample * gain) for sample in mix)))


def run_up(degrees, gap, seconds, overtones):
    return [(i * gap, 1, struck(pitch(degree), seconds, overtones)) for i, degree in enumerate(degrees)]


def music():
    beat = 0.8
    # (degree, beats), in eight bars of four beats.
    tune = [(4, 1), (5, 0.5), (6, 0.5), (7, 2), (6, 1), (5, 0.5), (4, 0.5), (3, 2),
            (2, 1), (3, 0.5), (4, 0.5), (5, 1), (3, 1), (4, 4),
            (7, 1), (8, 0.5), (7, 0.5), (6, 2), (5, 1), (6, 0.5), (5, 0.5), (4, 2),
            (3, 1), (2, 0.5), (1, 0.5), (2, 1), (1, 1), (0, 4)]
    voices, time = [], 0
    for degree, beats in tune:
        note = list(struck(pitch(degree), 3, ZITHER))
        voices += [(time, 1, note), (time + 0.75 * beat, 0.18, note)]
        time += beats * beat
    for bar, root in enumerate((-6, -7, -5, -6, -5, -6, -7, -5)):
        for i, above in enumerate((0, 3, 5, 3)):
            voices.append(((4 * bar + i) * beat, 0.42 if i else 0.7, struck(pitch(root + above), 3.5, ZITHER, 0.02)))
    write("背景音乐", time, 0.3, voices)


def strikes(dice):
    for n in range(1, 16):
        metal = (GONG, BELL, WOOD)[n % 3]
        write(f"HammerImpact{n}", 0.5, 0.8, [
            (0, 1.2, struck(60 + 9 * (n * 7 % 15), 0.25, WOOD)),
            (0, 0.6, struck(280 * 1.13 ** n, dice.uniform(0.2, 0.45), metal)),
            (0, 1.5, noise(dice.uniform(0.06, 0.2), dice.uniform(0.2, 0.9), dice))])


def main():
    dice = random.Random(108)
    write("Click", 0.08, 0.35, [(0, 1, struck(880, 0.08, WOOD, 0.001))])
    write("抽卡", 0.3, 0.45, [(0, 1.2, noise(0.12, 0.5, dice)), (0.02, 0.7, struck(pitch(8), 0.26, ZITHER))])
    write("领取", 0.75, 0.5, run_up((8, 10, 12), 0.07, 0.6, BELL))
    write("升星", 1.3, 0.55, run_up((3, 5, 7, 8, 10, 13), 0.075, 0.9, ZITHER) + [(0.38, 0.6, struck(pitch(15), 0.9, BELL))])
    write("SSR", 2.4, 0.7, [(0, 2.2, struck(pitch(-5), 2.4, GONG, 0.01))] + run_up(range(3, 14), 0.05, 1.4, ZITHER))
    strikes(dice)
    music()


if __name__ == "__main__":
    main()
