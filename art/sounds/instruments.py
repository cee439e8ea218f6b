"""Instruments, which take a frequency and a length, and the noises that effects are built from."""

import numpy as np

from synth import (RATE, clock, eased, glide, hiss, mix, oscillate, pitch, series, shaped, struck,
                   swelled)

# The first three resonances of the mouth, in hertz.
VOWELS = {"ah": (730, 1150, 2500), "eh": (540, 1800, 2500), "oh": (480, 850, 2500),
          "uh": (620, 1200, 2400), "ee": (320, 2200, 2900), "mm": (270, 1000, 2200)}
HOLLOW = (1, 0, 0.3, 0, 0.12)
BRIGHT = (1, 0.5, 0.3, 0.18, 0.1, 0.05)


def ringing(frequency, seconds, modes):
    """A struck body; each mode is (frequency ratio, strength, share of the length it lasts)."""
    return mix(*(strength * struck(np.sin(2 * np.pi * frequency * ratio * clock(seconds * share)))
                 for ratio, strength, share in modes if frequency * ratio < 11000))


def marimba(frequency, seconds=0.4):
    return ringing(frequency, seconds, ((1, 1, 1), (2, 0.12, 0.5), (4, 0.3, 0.3), (9.2, 0.05, 0.1)))


def bell(frequency, seconds=0.7):
    return ringing(frequency, seconds, ((1, 1, 1), (2, 0.25, 0.7), (3, 0.1, 0.5), (5.4, 0.07, 0.2)))


def metal(frequency, seconds=0.2):
    return ringing(frequency, seconds, ((1, 1, 1), (1.51, 0.5, 0.8), (2.32, 0.35, 0.5)))


def pluck(frequency, seconds=0.35):
    return ringing(frequency, seconds, [(n, n ** -1.4, n ** -0.5) for n in range(1, 8)])


def keys(frequency, seconds=1.0):
    """An electric piano."""
    time = clock(seconds)
    phase = 2 * np.pi * frequency * time
    tine = np.sin(phase + 1.2 * np.exp(-5 * time) * np.sin(phase))
    return eased(tine * np.exp(-2.2 * time / seconds), 0.005, seconds / 4)


def bass(frequency, seconds=0.4):
    """Rich in low harmonics, which is all that a phone's speaker can play of it."""
    time = clock(seconds)
    wave = oscillate(np.full(len(time), frequency), (1, 0.55, 0.25, 0.1))
    return eased(wave * np.exp(-2 * time / seconds), 0.006, 0.05)


def horn(frequency, seconds=0.22):
    time = clock(seconds)
    bend = 1 - 0.03 * np.exp(-50 * time) + 0.005 * np.sin(2 * np.pi * 5.5 * time)
    return eased(oscillate(frequency * bend, BRIGHT) * np.exp(-time / seconds), 0.02, seconds / 2.5)


def run(instrument, notes, step=0.07, seconds=0.4):
    """Plays note names one after another."""
    return series(step, [instrument(pitch(name), seconds) for name in notes.split()])


def chord(instrument, notes, seconds=0.7):
    """Strums note names together, at about the loudness of one."""
    return run(instrument, notes, 0.008, seconds) / len(notes.split()) ** 0.5


def blip(seconds, *frequencies, harmonics=(1, 0.15)):
    """A struck tone that slides: a pop upwards, a thud downwards."""
    return struck(oscillate(glide(seconds, *frequencies), harmonics))


def slide(seconds, *frequencies, harmonics=(1, 0.15)):
    """A held tone that slides."""
    return eased(oscillate(glide(seconds, *frequencies), harmonics), 0.015, seconds / 2)


def burst(seconds, low, high, seed=0):
    return struck(hiss(seconds, low, high, seed))


def knock(frequency):
    """A tap on wood or plastic."""
    return mix(ringing(frequency, 0.09, ((1, 1, 1), (2.4, 0.4, 0.5))),
               0.3 * burst(0.025, 900, 4000))


def whoosh(seconds, start, end):
    """Air whose colour moves from one frequency to another."""
    gusts = [swelled(hiss(seconds / 2, centre * 0.7, centre * 1.4, seed))
             for seed, centre in enumerate(np.geomspace(start, end, 5))]
    return 0.5 * series(seconds / 8, gusts)


def fluttered(sound, rate, depth=0.6):
    """Makes the loudness tremble `rate` times a second."""
    time = clock(len(sound) / RATE)
    return sound * (1 - depth * np.sin(np.pi * rate * time) ** 2)


def scatter(seconds, count, make, seed=0):
    """Random grains that thin out and fade; `make` gets a chance between 0 and 1."""
    random = np.random.RandomState(seed)
    return mix(*((seconds * (index + random.rand() * 0.8) / count,
                  (1 - 0.7 * index / count) * make(random.rand())) for index in range(count)))


def coins(seconds, count, seed=0):
    return 0.5 * scatter(seconds, count, lambda chance: metal(1900 + 1300 * chance), seed)


def sparkle(seconds=0.5):
    notes = [pitch(name) for name in ("G6", "A6", "C7", "D7", "E7")]
    return 0.18 * scatter(seconds, round(seconds * 16),
                          lambda chance: bell(notes[int(chance * 5)], 0.3))


def applause(seconds):
    def clap(chance):
        return burst(0.05, 700 + 700 * chance, 3200, seed=int(chance * 1000))

    return eased(0.4 * scatter(seconds, round(seconds * 55), clap), 0.1, seconds / 2)


def voice(vowel, seconds, *frequencies):
    """A cartoon syllable. Higher voices come from smaller mouths."""
    size = (frequencies[0] / 130) ** 0.2
    cords = oscillate(glide(seconds, *frequencies), [n ** -1.2 for n in range(1, 20)])

    def mouth(f):
        return 0.08 + sum(strength / (1 + ((f - centre * size) / 110) ** 2)
                          for centre, strength in zip(VOWELS[vowel], (1, 0.7, 0.3)))

    sound = shaped(cords, mouth)
    return eased(sound / np.abs(sound).max(), 0.025, seconds / 2)


def cheer(seconds):
    voices = [(0.025 * index, voice("eh" if index % 2 else "ah", seconds, low, low * 1.5,
                                    low * 1.45, low * 1.2))
              for index, low in enumerate((170, 283, 205, 331, 243, 151, 307))]
    return 0.3 * mix(*voices)
