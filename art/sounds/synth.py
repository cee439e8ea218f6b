"""The synthesiser's parts. A sound is a numpy array of samples; times are in seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[name[0]] + name.count("#") - name.count("b")
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def glide(seconds, *frequencies):
    """A pitch curve through evenly spaced frequencies."""
    stops = np.linspace(0, seconds, len(frequencies))
    return np.exp(np.interp(clock(seconds), stops, np.log(frequencies)))


def oscillate(frequencies, harmonics=(1,)):
    """A wave that follows a pitch curve, with the given strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def noise(seconds, seed=0):
    # The legacy generator is the one whose stream numpy promises never to change.
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def shaped(sound, response):
    """Filters by a gain for each frequency. It works circularly, so a loop stays seamless."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-6)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def band(sound, low, high):
    return shaped(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 6)) ** -0.5)


def hiss(seconds, low, high, seed=0):
    """Noise between two frequencies, about as loud as a full sine wave."""
    sound = band(noise(seconds, seed), low, high)
    return 0.45 * sound / sound.std()


def eased(sound, attack=0.002, release=0.015):
    """Fades both ends, which would otherwise click."""
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def struck(sound, attack=0.002):
    """Lets a sound die away over its length."""
    return eased(sound * np.exp(-np.linspace(0, 5, len(sound))), attack)


def swelled(sound):
    """Lets a sound come and go over its length."""
    return sound * np.hanning(len(sound))


def mix(*parts):
    """Adds sounds up. A part is a sound or (start time, sound)."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(samples(start) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def series(step, sounds):
    """Starts the sounds one step apart."""
    return mix(*((index * step, sound) for index, sound in enumerate(sounds)))


def looped(sound, seconds):
    """Wraps whatever rings past the loop's end onto its start."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def room(sound, seconds=0.5, wet=0.18, seed=0):
    """Adds reverberation, which makes the sound longer."""
    echoes = struck(hiss(seconds, 250, 4500, seed), attack=0.02)
    echoes *= wet / np.linalg.norm(echoes)
    echoes[0] = 1
    length = len(sound) + len(echoes)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echoes, size))[:length]
