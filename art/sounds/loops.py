"""The effects that repeat without a seam for as long as something goes on."""

import numpy as np

from effects import step
from instruments import bell, knock, slide, voice, whoosh
from synth import band, clock, hiss, looped, mix, room, series

AMBIENCE_SECONDS = 24


def conveyor():
    # The hum completes a whole number of cycles in the loop.
    time = clock(2)
    hum = sum(np.sin(2 * np.pi * 65 * n * time) / n for n in (2, 3, 4, 6))
    rollers = series(0.125, [(0.3 if beat % 2 else 0.6) * knock((330, 520, 410, 520)[beat % 4])
                             for beat in range(16)])
    return looped(mix(0.1 * hum, 0.1 * hiss(2, 200, 900), (0.05, rollers)), 2)


def spinning():
    turns = series(0.4, [whoosh(0.6, 500, 1300)] * 4)
    ticks = series(0.1, [0.15 * knock(1300 if beat % 2 else 1050) for beat in range(16)])
    return looped(mix(turns, (0.04, ticks)), 1.6)


def running():
    steps = [step(frequency, seed) for seed, frequency in enumerate((170, 200, 160, 210))]
    return looped(mix((0.02, series(0.3, steps))), 1.2)


def phrase(random):
    """A few syllables of someone's small talk."""
    low = random.uniform(115, 260)
    syllables = [voice(random.choice(["ah", "eh", "oh", "uh", "mm"]), random.uniform(0.13, 0.22),
                       *(low * random.uniform(0.88, 1.18, 2))) for _ in range(random.randint(3, 8))]
    return random.uniform(0.3, 1) * series(random.uniform(0.15, 0.2), syllables)


def birdsong(random):
    high = random.uniform(2400, 3400)
    chirp = slide(random.uniform(0.06, 0.11), high, high * 1.3, high * 1.1, harmonics=(1,))
    return series(random.uniform(0.11, 0.16), [chirp] * random.randint(2, 5))


def ambience():
    """Far-off chatter, birds outside and now and then the door's bell."""
    random = np.random.RandomState(7)

    def spread(make, count):
        return mix(*(((index + random.rand()) * AMBIENCE_SECONDS / count, make(random))
                     for index in range(count)))

    chatter = band(looped(room(spread(phrase, 64), 1.1, wet=1.6), AMBIENCE_SECONDS), 160, 900)
    door = series(0.14, [bell(1568), bell(1319)])
    outside = room(mix(0.12 * spread(birdsong, 8), (13, 0.08 * door)), 0.8, wet=0.5)
    air = hiss(AMBIENCE_SECONDS, 90, 600)
    return looped(mix(0.3 * chatter, outside, 0.08 * air), AMBIENCE_SECONDS)


def sounds():
    return {"arcadeIdleConveyor": conveyor(), "gunSpinning": spinning(), "footSteps": running(),
            "arcadeIdleAmbience": ambience()}
