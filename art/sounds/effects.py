"""Every one-shot effect, by its slot in the sound list. A list holds a slot's variations.

Tunes are in C major, like the music they play over: good news rises and bad news falls.
"""

from instruments import (BRIGHT, HOLLOW, applause, bell, blip, burst, cheer, chord, coins,
                         fluttered, horn, keys, knock, marimba, metal, pluck, run, slide, sparkle,
                         voice, whoosh)
from synth import hiss, mix, room, series, swelled


def till():
    """The drawer's clack and the bell."""
    return mix(knock(420), (0.05, 0.6 * burst(0.06, 1500, 5000)), (0.1, chord(bell, "G6 C7")))


def fanfare(lead_in, last_chord, step=0.12, hold=0.8):
    arrival = step * len(lead_in.split())
    return room(mix(0.7 * run(horn, lead_in, step, step * 1.2),
                    (arrival, chord(horn, last_chord, hold)),
                    (arrival, 0.6 * blip(0.3, 130, 65)), (arrival, sparkle(hold))))


def shot(seconds, body, crack, seed=0):
    """A cork gun: a falling thump at `body` hertz and a puff of air up to `crack` hertz."""
    return mix(blip(seconds * 0.6, body * 3, body, body * 0.7), burst(seconds, 300, crack, seed))


def paintball(frequency):
    return mix(blip(0.11, frequency * 2.4, frequency, frequency * 0.8),
               0.5 * burst(0.06, 1000, 4500))


def ray(frequency, seconds=0.28):
    return fluttered(blip(seconds, frequency, frequency / 2.6, frequency / 5, harmonics=HOLLOW), 42,
                     0.4)


def step(frequency, seed=0):
    return mix(blip(0.08, frequency * 1.6, frequency), 0.4 * burst(0.06, 400, 1800, seed))


def grunts(low):
    """A curious, a doubtful, an agreeing and a bright murmur, from a voice at `low` hertz."""
    return [
        voice("uh", 0.28, low, low, low * 1.5),
        voice("mm", 0.36, low * 1.2, low * 1.3, low * 0.9),
        series(0.17, [voice("uh", 0.13, low, low * 0.95), voice("ah", 0.2, low * 1.2, low * 1.4)]),
        voice("oh", 0.3, low * 1.1, low * 1.6, low * 1.05),
    ]


def pen_stroke(seconds, frequency):
    squeak = 0.12 * slide(seconds, frequency, frequency * 1.3, frequency * 1.1)
    return mix(swelled(hiss(seconds, frequency, frequency * 2.5, seed=frequency)), squeak)


def buttons():
    return {
        "buttonNeutral": mix(blip(0.08, 520, 700), 0.3 * knock(900)),
        "AutoButton": blip(0.07, 620, 900),
        "ButtonPositive": run(marimba, "G5 C6", 0.06, 0.25),
        "ButtonNegative": run(marimba, "E4 C4", 0.08, 0.25),
        "positiveButton": series(0.05, [blip(0.08, 520, 660), blip(0.12, 780, 1050)]),
        "negativeButton": series(0.06, [blip(0.08, 560, 480), blip(0.13, 400, 300)]),
        "UpgradeButton": run(pluck, "C5 G5 C6", 0.05, 0.3),
        "hapticOnSound": mix(0.5 * fluttered(slide(0.16, 170, 220, harmonics=HOLLOW), 35),
                             (0.1, knock(1050))),
        "hapticOffSound": mix(knock(700),
                              (0.03, 0.5 * fluttered(slide(0.16, 200, 130, harmonics=HOLLOW), 28))),
        "donePressed": mix(knock(500), (0.04, run(bell, "E5 A5", 0.07, 0.35))),
        "undoPressed": mix(0.8 * whoosh(0.2, 2600, 700), 0.6 * slide(0.16, 720, 380)),
        "sellButtonPressed": mix(knock(330), (0.03, chord(marimba, "G5 D6", 0.3))),
        "letsGo": mix(run(horn, "G4 C5", 0.11, 0.14), (0.22, chord(horn, "E5 G5", 0.35))),
    }


def rewards():
    return {
        "CoinWidgetTallyUp": run(metal, "C6 D6 E6 G6 A6 C7", 0.055, 0.13),
        "CoinWidgetTallyDown": run(metal, "A6 G6 E6 D6 C6", 0.055, 0.11),
        "moneyCollected": mix(till(), (0.15, coins(0.5, 9))),
        "levelComplete": fanfare("G4 C5 E5 G5 E5", "C5 E5 G5 C6"),
        "endCelebration": mix(shot(0.2, 200, 5000), (0.08, fanfare("C5 E5 G5", "E5 G5 C6")),
                              (0.3, applause(1.7))),
        "NewRecord": fanfare("C5 C5 C5 F5", "D5 G5 B5", step=0.1),
        "PrizeBoxCoins": mix(knock(260), (0.05, coins(0.7, 16, seed=2))),
        "PrizeBoxTopReward": mix(run(bell, "C5 E5 G5 C6 E6 G6", 0.05),
                                 (0.3, fanfare("G5", "E5 G5 C6"))),
        "PrizeBoxKeyUnlocked": mix(knock(1200), (0.09, knock(650)),
                                   (0.18, run(bell, "D6 G6", 0.08, 0.5))),
        "ProgressRewardTargetHit": room(run(bell, "G5 C6 E6", 0.08, 0.6)),
        "gunSkinPurchased": mix(whoosh(0.3, 1500, 5000), (0.15, run(keys, "E5 A5 C6 E6", 0.06)),
                                (0.3, sparkle())),
    }


def minigames():
    return {
        "buyGunPositive": room(mix(till(), (0.22, run(marimba, "C5 E5 G5 C6", 0.08)))),
        "buyGunNegative": mix(run(horn, "G4 F#4", 0.2),
                              (0.4, fluttered(slide(0.55, 349, 345, 311, harmonics=BRIGHT), 8))),
        "rejectGunPositive": room(mix(whoosh(0.2, 700, 2000),
                                      (0.12, run(pluck, "G4 C5 E5 G5", 0.08, 0.5)))),
        "rejectGunNegative": room(run(keys, "E5 C5 A4 E4", 0.15, 0.5)),
        "maleGrunt": grunts(125),
        "femaleGrunt": grunts(245),
        "Talk": series(0.085, [voice(vowel, 0.08, low, low * 1.1) for vowel, low in
                               (("ah", 260), ("ee", 320), ("oh", 240), ("eh", 290))]),
        "startScanning": room(fluttered(slide(0.55, 400, 700, 1300), 18)),
        "scanningComplete": room(mix(run(keys, "G5 G5", 0.09, 0.08), (0.18, chord(bell, "C6 G6")))),
        "markerPen": [pen_stroke(*stroke)
                      for stroke in ((0.18, 1300), (0.14, 1600), (0.22, 1150), (0.16, 1450))],
        "wrongPrice": series(0.16, [slide(length, 196, 185, harmonics=HOLLOW)
                                    for length in (0.13, 0.25)]),
        "gunHighlighted": mix(blip(0.06, 700, 1200), (0.03, 0.4 * bell(1568, 0.18))),
        "correctGunSold": room(mix(run(bell, "E5 G5 C6 E6", 0.07, 0.6), (0.25, sparkle(0.35)))),
        "wrongGun": series(0.17, [slide(0.15, 311, 300, harmonics=BRIGHT),
                                  slide(0.3, 233, 208, harmonics=BRIGHT)]),
        "sellingNewCustomerWipe": whoosh(0.5, 400, 3200),
        "sellingCheer": room(mix(cheer(0.85), (0.1, applause(1.4)))),
        "vipOnScreen": mix(0.6 * run(pluck, "C4 E4 G4 A4 C5 E5 G5 A5", 0.04, 0.6),
                           (0.3, fanfare("G5", "C5 E5 A5"))),
        "customerVIPIntroduction": fanfare("G4 G4 G4 C5 G4 C5", "G4 C5 E5", step=0.11, hold=0.9),
    }


def shooter():
    return {
        "paintballGunShot": [paintball(frequency) for frequency in (280, 320, 360)],
        "musketGunShot": room(mix(0.4 * knock(1400), (0.025, shot(0.5, 95, 1800))), 0.4),
        "raygunGunShot": ray(2200),
        "taserGunShot": mix(fluttered(blip(0.4, 520, 700, 480, harmonics=BRIGHT), 60, 0.9),
                            0.6 * fluttered(burst(0.35, 2000, 6000), 60, 1)),
        "shotgunGunShot": mix(shot(0.35, 120, 3500, seed=1), (0.26, 0.3 * knock(620)),
                              (0.35, 0.3 * knock(880))),
        "revolverGunShot": room(mix(shot(0.2, 190, 5000, seed=2), 0.15 * metal(1500)), 0.25),
        "enemyGunShot": room(shot(0.22, 150, 1600, seed=3), 0.3, wet=0.3),
        "enemyRaygun": [ray(frequency, 0.33) for frequency in (1100, 1300, 1500)],
        "enemyPaintball": [paintball(frequency) for frequency in (180, 205, 230)],
        "rapidFirePopup": mix(whoosh(0.4, 600, 4000),
                              0.7 * run(horn, "C5 D5 E5 G5 A5 C6", 0.05, 0.09),
                              (0.3, chord(bell, "C6 G6", 0.5))),
    }


def shop():
    return {
        "arcadeIdleCollectMoney": mix(0.5 * burst(0.06, 1500, 5000),
                                      run(bell, "C6 G6", 0.035, 0.15)),
        "arcadeIdleFillingRacks": mix(knock(440), 0.7 * blip(0.09, 330, 560)),
        "arcadeIdleHiringAssistant": room(mix(run(marimba, "C5 F5 A5", 0.09),
                                              (0.27, chord(bell, "G5 C6 E6")),
                                              (0.3, 0.5 * voice("eh", 0.25, 260, 392, 330)))),
        "arcadIdleUpgradeBought": room(mix(0.4 * slide(0.22, 390, 1050),
                                           run(marimba, "C5 E5 G5 C6 E6", 0.05),
                                           (0.2, sparkle(0.3)))),
        "arcadeIdleOpenShop": mix(whoosh(0.2, 600, 2400), (0.08, run(marimba, "E5 A5", 0.07, 0.3))),
        "arcadeIdleCloseShop": mix(whoosh(0.2, 2400, 600),
                                   (0.06, run(marimba, "G5 D5", 0.07, 0.25))),
        "arcadeIdleNewAreaUnlocked": mix(whoosh(0.45, 300, 3000),
                                         (0.15, fanfare("F4 A4 C5 F5", "E5 G5 C6", step=0.09))),
        "arcadeIdleRackPurchased": room(mix(blip(0.2, 160, 480),
                                            series(0.07, [knock(300), knock(390)]),
                                            (0.15, chord(marimba, "C5 G5 E6", 0.6)),
                                            (0.2, sparkle(0.25)))),
        "arcadeIdleAcceptMinigame": mix(run(pluck, "G4 C5 E5", 0.06),
                                        (0.18, chord(pluck, "G5 C6", 0.5))),
        "arcadeIdleRejectMinigame": run(pluck, "E5 D5 G4", 0.09),
        "arcadeIdleProduceGun": mix(0.5 * knock(760), (0.03, blip(0.12, 300, 620, 820))),
        "arcadeIdlenewSale": till(),
        "tipJarMoneyAdded": mix(coins(0.16, 3, seed=4), 0.3 * bell(1319, 0.3)),
        "tipJarFull": mix(series(0.16, [coins(0.1, 4, seed) for seed in range(3)]),
                          (0.45, 0.6 * chord(bell, "C6 E6"))),
        "tipJarMoneyCollected": mix(blip(0.1, 300, 800), (0.06, coins(0.6, 14, seed=5)),
                                    (0.1, 0.6 * run(marimba, "G5 C6 E6", 0.12))),
        # The game raises this one's pitch up to 2.5 times as a payment goes on.
        "dropCurrency": mix(marimba(523, 0.11), 0.25 * burst(0.035, 1200, 3000)),
        "leftFootstep": step(170, seed=1),
        "rightFootstep": step(200, seed=2),
    }


def sounds():
    return buttons() | rewards() | minigames() | shooter() | shop()
