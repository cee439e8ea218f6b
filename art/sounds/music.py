"""The two tunes, as stereo loops.

A bar is eight swung quavers. In a melody or a rhythm "." lets the last note ring on.
"""

from dataclasses import dataclass

import numpy as np

from instruments import bass, bell, blip, burst, chord, keys, knock, marimba, pluck
from synth import looped, mix, pitch, room

SWING = 0.58
# The bass's root and fifth, then the voicing.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "C7": ("C3", "G2", "Bb3 C4 E4"),
    "Cmaj7": ("C3", "G2", "G3 B3 E4"),
    "Dm": ("D3", "A2", "A3 C4 F4"),
    "Em": ("E2", "B2", "G3 B3 D4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "Fmaj7": ("F2", "C3", "A3 C4 E4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
}

THEME = [
    ("C", "E5 . G5 . A5 G5 . E5"), ("Am", "C5 . E5 . . . . ."),
    ("Dm", "D5 . F5 . A5 F5 . D5"), ("G", "B4 . D5 . . . G4 ."),
    ("C", "E5 . G5 . A5 G5 . E5"), ("Am", "C6 . A5 . E5 . . ."),
]
QUESTION = [("F", "F5 . A5 . G5 F5 E5 ."), ("G", "D5 . . . . . C5 D5")]
ANSWER = [("G", "G5 . F5 E5 D5 . B4 ."), ("C", "C5 . . . . . . .")]
BRIDGE = [
    ("F", "A5 . . C6 . . A5 ."), ("G", "G5 . . D5 . . . ."),
    ("Em", "G5 . . B5 . . G5 ."), ("Am", "E5 . . C5 . . . ."),
    ("Dm", "F5 . . A5 . . F5 ."), ("G", "D5 . E5 F5 G5 . . ."),
    ("C", "E5 . G5 . C6 . . ."), ("C7", ". . Bb5 . G5 . E5 ."),
]
INTERLUDE = [
    ("Fmaj7", "A4 . C5 . E5 . . ."), ("Em", ". . D5 . B4 . . ."),
    ("Dm", "F4 . A4 . D5 . . ."), ("Cmaj7", ". . B4 . G4 . . ."),
    ("Fmaj7", "A4 . C5 . E5 . G5 ."), ("Am", "E5 . . . C5 . . ."),
    ("Dm", "D5 . . F5 . . A4 ."), ("G", "B4 . . . D5 . . ."),
]


@dataclass
class Tune:
    """A tempo, sections of (lead instrument, bars), and the accompaniment under them all."""

    beats_per_minute: int
    sections: list
    comping: object
    comping_rhythm: str
    drum_level: float

    def time(self, bar, quaver=0):
        return (4 * bar + quaver // 2 + SWING * (quaver % 2)) * 60 / self.beats_per_minute

    def bars(self):
        return [(lead, harmony, melody) for lead, bars in self.sections for harmony, melody in bars]

    def track(self, play):
        """Mixes the (quaver, sound) pairs that `play` gives for each bar."""
        return mix(*((self.time(number, quaver), sound)
                     for number, bar in enumerate(self.bars()) for quaver, sound in play(*bar)))


def hits(rhythm, sound):
    return [(quaver, sound) for quaver, mark in enumerate(rhythm) if mark == "x"]


def play_melody(lead, _harmony, melody):
    return [(quaver, (0.8 if quaver % 2 else 1) * lead(pitch(name), 0.8))
            for quaver, name in enumerate(melody.split()) if name != "."]


def play_bass(_lead, harmony, _melody):
    root, fifth = (pitch(name) for name in CHORDS[harmony][:2])
    return [(0, bass(root, 0.55)), (3, 0.6 * bass(root, 0.18)), (4, 0.9 * bass(fifth, 0.55))]


def play_drums(*_bar):
    return (hits("x...x...", blip(0.16, 140, 60, 50))
            + hits("..x...x.", mix(0.3 * knock(820), 0.3 * burst(0.1, 1200, 4000)))
            + hits("x.x.x.x.", 0.1 * burst(0.06, 5000, 9000))
            + hits(".x.x.x.x", 0.16 * burst(0.08, 5000, 9000, seed=1)))


def perform(tune):
    def play_chords(_lead, harmony, _melody):
        return hits(tune.comping_rhythm, chord(tune.comping, CHORDS[harmony][2], 0.6))

    lead, chords = tune.track(play_melody), tune.track(play_chords)
    centre = mix(0.4 * tune.track(play_bass), tune.drum_level * tune.track(play_drums))

    def channel(lead_level, chord_level, seed):
        hall = room(mix(lead_level * lead, chord_level * chords), 1.2, wet=0.3, seed=seed)
        # Starting just ahead of the first beat puts the seam in a quiet moment.
        return looped(mix((0.03, hall), (0.03, centre)), tune.time(len(tune.bars())))

    return np.column_stack([channel(0.55, 0.3, seed=1), channel(0.45, 0.45, seed=2)])


def sounds():
    main = [(marimba, THEME + QUESTION + THEME + ANSWER), (bell, BRIDGE), (keys, INTERLUDE),
            (pluck, THEME + ANSWER)]
    menu = [(keys, INTERLUDE), (bell, THEME + ANSWER)]
    return {"MusicMain": perform(Tune(112, main, pluck, "..x..xx.", drum_level=0.5)),
            "MusicMenu": perform(Tune(90, menu, keys, "x..x..x.", drum_level=0.2))}
