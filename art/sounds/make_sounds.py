"""Levels every sound and writes it to assets/Sounds/<slot>.ogg.

The further variations of a list slot are <slot>2.ogg, <slot>3.ogg and so on. The mix is in the
files, so the game plays them all at full volume.
"""

import subprocess
from pathlib import Path

import numpy as np

import effects
import loops
import music
from synth import RATE, band, eased, gain, samples

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "Sounds"

LOUDNESS = -19
PEAK = -3
# What is heard all the time, or many times a second, sits this many decibels lower.
QUIETER = {
    3: ["buttonNeutral", "AutoButton", "gunHighlighted", "paintballGunShot", "enemyGunShot",
        "enemyRaygun", "enemyPaintball", "arcadeIdleProduceGun", "arcadeIdleFillingRacks",
        "arcadeIdlenewSale", "Talk", "MusicMain", "MusicMenu"],
    6: ["arcadeIdleCollectMoney", "dropCurrency", "CoinWidgetTallyUp", "CoinWidgetTallyDown",
        "markerPen", "tipJarMoneyAdded"],
    10: ["arcadeIdleConveyor", "gunSpinning", "footSteps"],
    13: ["leftFootstep", "rightFootstep", "arcadeIdleAmbience"],
}


def loudness(sound):
    """The level of the loudest fifth of a second, without the lows that the ear discounts."""
    mono = sound if sound.ndim == 1 else sound.mean(axis=1)
    window = samples(0.2)
    energy = np.cumsum(band(np.pad(mono, window), 100, 16000) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def levelled(slot, sound):
    cut = sum(decibels for decibels, slots in QUIETER.items() if slot in slots)
    return sound * min(gain(LOUDNESS - cut) / loudness(sound), gain(PEAK) / np.abs(sound).max())


def trimmed(sound):
    """Drops an inaudible tail and starts and ends in silence."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-54))
    return eased(np.pad(sound[:audible[-1]], (samples(0.003), 0)))


def write(name, sound):
    # -R fixes the stream's serial number, so that the bytes are the same at each run.
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(sound.ndim), "-",
                    "-C", "5", "--comment", "", OUTPUT / f"{name}.ogg"],
                   input=sound.astype(np.float32).tobytes(), check=True)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for slot, sounds in effects.sounds().items():
        for number, sound in enumerate(sounds if isinstance(sounds, list) else [sounds], 1):
            write(slot if number == 1 else f"{slot}{number}", levelled(slot, trimmed(sound)))
    for slot, sound in (loops.sounds() | music.sounds()).items():
        write(slot, levelled(slot, sound))


if __name__ == "__main__":
    main()
