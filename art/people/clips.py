"""Every clip, under the name of the animator state that plays it. All of them stay in place."""

import numpy as np

from posing import Clip, keyed


def both(x, y, z):
    """Both hands at mirrored places."""
    return {"right": (x, y, z), "left": (x, y, z)}


def feet(x, y, z, pitch=0):
    """Both feet at mirrored offsets."""
    return {"right_foot": (x, y, z, pitch), "left_foot": (x, y, z, pitch)}


def dip(depth):
    """Bent knees, with the head squashed to match."""
    return {"shift": (0, -depth, 0), "stretch": 1 - min(depth, 0.12) * 0.7}


def airborne(height):
    """Off the floor, stretched, toes down."""
    return {"shift": (0, height, 0), "stretch": 1.06} | feet(0.04, height + 0.05, -0.05, 30)


GRIN = {"mouth": (1.3, 1.9), "brows": (0.02, -6)}
BEAM = GRIN | {"eyes": 0.3}
SMUG = {"mouth": (1.2, 0.7), "eyes": 0.6, "brows": (0.015, 0)}
GLUM = {"mouth": (0.8, -0.7), "eyes": 0.75, "brows": (0, -22)}
CROSS = {"mouth": (1, -0.8), "eyes": 0.8, "brows": (-0.02, 25)}
KEEN = {"mouth": (0.8, 0.4), "eyes": 0.8, "brows": (-0.012, 15)}
SHOCK = {"mouth": (0.65, -2.2), "eyes": 1.3, "brows": (0.035, -10)}
PUZZLED = {"mouth": (0.6, -0.35), "brows": (0.02, -12)}

AKIMBO = both(0.30, 0.66, 0.05)
ARMS_UP = both(0.60, 1.22, 0.10)
CARRY = both(0.26, 0.78, 0.40)
CLASPED = both(0.09, 0.72, 0.29)
AT_COUNTER = both(0.22, 0.84, 0.36)
CHIN = {"right": (0.12, 1.01, 0.32), "left": (0.04, 0.76, 0.28)}
GUN = {"right": (0.27, 0.76, 0.30), "right_grip": (-22, -12, 0)}
GUN_READY = {"right": (0.26, 0.78, 0.30), "left": (0.06, 0.78, 0.32), "right_grip": (-18, -30, 0)}
CASE = {"right": (0.48, 0.62, 0.02)}
STANCE = {"right_foot": (0.04, 0, 0.08, 0), "left_foot": (0.05, 0, -0.09, 0)} | dip(0.04)
AIM = (
    STANCE
    | KEEN
    | {"right": (0.47, 0.99, 0.35), "left": (0.2, 0.8, 0.27), "chest": (0, -18, 0), "head": (2, 18, -5)}
)
RECOIL = AIM | {"right": (0.46, 1.04, 0.2), "right_grip": (-24, 0, 0), "chest": (-7, -10, 0), "eyes": 0.2}
CROUCH = (
    GUN_READY
    | KEEN
    | dip(0.29)
    | feet(0.07, 0, 0.08)
    | {"hips": (22, 0, 0), "chest": (14, 0, 0), "head": (-24, 0, 0)}
)
SNAPPING = STANCE | {"right": (0.17, 1.06, 0.44), "left": (0.12, 1.04, 0.44), "head": (4, 0, 0)}
SLUMP = GLUM | dip(0.03) | both(0.33, 0.54, 0.14) | {"chest": (10, 0, 0), "head": (16, 0, 0)}
PROUD = SMUG | AKIMBO | feet(0.04, 0, 0) | {"chest": (-8, 0, 0), "head": (-6, 0, 0)}
FLOORED = (
    SHOCK
    | both(0.66, 1.05, -0.08)
    | feet(0.13, 0.03, -0.05, -75)
    | {"shift": (0, -0.34, -0.5), "hips": (-84, 0, 0), "head": (12, 20, 0), "eyes": 0.12}
)


def wave(phase, cycles=1, offset=0.0):
    """A sine that completes `cycles` in a clip."""
    return np.sin(2 * np.pi * (phase * cycles + offset))


def layered(clip, motion):
    """The clip with `motion(phase)` added to the controls that it names."""

    def pose_at(phase):
        pose = clip.pose_at(phase)
        return pose | {name: pose[name] + np.array(extra) for name, extra in motion(phase).items()}

    return Clip(clip.seconds, pose_at)


def held(pose, seconds=0.2):
    """One still pose."""
    return keyed(seconds, (0, pose), (1, pose))


def idle(pose, *glances, seconds=2.8):
    """A loop that breathes and blinks in `pose`, and drifts through the `glances` and back."""
    keys = [(0, pose)]
    for index, glance in enumerate(glances):
        keys += [((index + part) / (len(glances) + 0.4), pose | glance) for part in (0.45, 0.95)]

    def breath(phase):
        rise, trail = wave(phase, 2), wave(phase, 2, -0.15)
        blink = max(0, 1 - abs(phase - 0.7) * seconds / 0.09)
        return {
            "shift": (0.012 * wave(phase), 0.009 * (rise - 1), 0),
            "chest": (-1.5 * trail, 0, 0),
            "head": (1.5 * trail, 0, 2 * wave(phase)),
            "eyes": -0.9 * blink * pose.get("eyes", 1),
        }

    return layered(keyed(seconds, *keys, (1, pose), loop=True), breath)


def gait(pose, seconds=0.56, stride=0.21, bounce=0.03, lean=4, sway=3, cycles=1):
    """A walk or a run; whatever `pose` sets, such as a hand that holds something, overrides it."""

    def foot(phase, offset):
        forward, rising = wave(phase, cycles, offset), wave(phase, cycles, offset + 0.25)
        height = max(rising, 0) * stride * 0.55 + max(-forward, 0) ** 2 * stride * 0.3
        return (0, height, stride * forward, -forward * stride * (70 if forward > 0 else 170))

    def hand(swing):
        return (0.40, 0.59 + lean * 0.01 + 0.08 * max(swing, 0), 0.05 + swing * stride * 1.1)

    def pose_at(phase):
        step, roll = wave(phase, cycles), wave(phase, cycles, 0.25)
        bob, trail = wave(phase, 2 * cycles, 0.15), wave(phase, 2 * cycles)
        twist = 2 if "right" in pose else 13
        return {
            "shift": (-0.015 * roll, bounce * bob - 0.03, 0),
            "hips": (lean, -5 * step, sway * roll),
            "chest": (0, (5 + twist) * step, -sway * roll * 0.5),
            "stretch": 1 + bounce * trail * 0.8,
            "head": (-6 - lean * 0.8 - 2.5 * trail, -twist * 0.8 * step, 0),
            "right_foot": foot(phase, 0),
            "left_foot": foot(phase, 0.5),
            "right": hand(-step),
            "left": hand(step),
        } | pose

    return Clip(seconds * cycles, pose_at)


def gesture(seconds, *poses, base=None):
    """From `base` with a small wind-up through evenly spaced `poses`, and back."""
    base = base or {}
    phases = np.linspace(0.24, 0.78, len(poses))
    middle = [(phase, base | pose) for phase, pose in zip(phases, poses)]
    return keyed(seconds, (0, base), (0.08, base | dip(0.035)), *middle, (1, base))


def alternating(pose, first, second, times=2):
    """Poses that swing `pose` between two variations."""
    return [pose | first, pose | second] * times


def speaking(clip):
    """The clip with a mouth that chatters, and is still at both ends."""
    syllables = round(clip.seconds * 4.5)

    def chatter(phase):
        opening = wave(phase, syllables / 2) ** 2 * (0.75 + 0.25 * wave(phase, 3))
        smiling = np.sign(clip.pose_at(phase)["mouth"][1])
        return {"mouth": (-0.3 * opening, 1.1 * opening * smiling), "head": (-1.5 * opening, 0, 0)}

    return layered(clip, chatter)


def jumps(seconds, height, count, up, down):
    """Hops of joy between two poses, from and back to standing."""
    hop = ((0.2, down | dip(0.11)), (0.55, up | airborne(height)), (0.66, up | airborne(height * 0.95)))
    keys = [((index + part) / (count + 0.5), pose) for index in range(count) for part, pose in hop]
    return keyed(seconds, (0, {}), *keys, (count / (count + 0.5), down | dip(0.1)), (1, {}))


def look(yaw, pitch=0, roll=0):
    """A turn of the head that the chest follows a little."""
    return {"head": (pitch, yaw * 0.7, roll), "chest": (0, yaw * 0.3, 0)}


OFFER = {"right": (0.2, 0.95, 0.44), "chest": (9, -10, 0), "head": (-7, 10, 0)}
WAVING = alternating(GRIN | look(0, -3, 7), {"right": (0.66, 1.1, 0.12)}, {"right": (0.5, 1.26, 0.2)})
FISTS = both(0.32, 0.86, 0.26)
TALK = speaking(
    gesture(
        1.8,
        {"right": (0.42, 0.84, 0.32), "brows": (0.02, 0)} | look(6, -3, 4),
        {"right": (0.36, 0.74, 0.32)} | look(0, 4),
        {"right": (0.52, 0.86, 0.26), "brows": (0.02, -5)} | look(-6, -2, -4),
    )
)
TALK_BOTH_HANDS = speaking(
    gesture(
        2, *alternating({}, both(0.22, 0.8, 0.34) | look(0, 4, 3), both(0.52, 0.86, 0.24) | look(0, -4, -3))
    )
)
ANGRY = speaking(
    gesture(
        1.6,
        *alternating(
            CROSS | {"chest": (9, 0, 0), "head": (-8, 0, 0)},
            both(0.46, 1.0, 0.26) | {"right_foot": (0.03, 0.16, 0.06, -10)},
            both(0.42, 0.66, 0.2) | dip(0.07),
            3,
        )
    )
)
HAPPY = jumps(1.2, 0.12, 2, BEAM | both(0.42, 1.02, 0.3), BEAM | FISTS)
CELEBRATE = jumps(
    1.8, 0.32, 2, BEAM | ARMS_UP | {"head": (-12, 0, 0), "right_grip": (-65, 40, 0)}, GRIN | FISTS
)
STRUT = gait(SMUG | {"left": AKIMBO["left"], "head": (-8, 0, 0)}, 0.6, lean=-3, sway=7, cycles=4)

SHOP = {
    "Customer_Idle": idle(look(0, -7), look(14, -7), look(-12, -7)),
    "Walk": gait({}),
    "Run": gait({}, 0.46, stride=0.3, bounce=0.05, lean=11),
    "Hold": held(CARRY),
    "Carry_Idle": idle(CARRY),
    "Carry_Walk": gait(CARRY, lean=0),
    "ArcadeIdle_Customer_Look": gesture(
        2, CHIN | look(30, 6), CHIN | PUZZLED | look(-30, 6), CHIN | PUZZLED | look(-5, 0, 10)
    ),
    "ArcadeIdle_GunPickup": keyed(
        0.7, (0, {}), (0.2, dip(0.05)), (0.55, GRIN | OFFER | {"hips": (10, 0, 0)}), (1, GRIN | GUN)
    ),
    "ArcadeIdle_Walk_Gun": gait(GUN),
    "ArcadeIdle_Idle_Gun": idle(GUN, look(18, 14), look(-10)),
    "ArcadeIdle_Gun_Pay": keyed(
        0.9, (0, GUN), (0.15, GUN | dip(0.05)), (0.45, GRIN | OFFER), (0.7, BEAM | OFFER), (1, CASE)
    ),
    "ArcadeIdle_Walk_Guncase": gait(CASE | GRIN, bounce=0.045, sway=5),
    "ArcadeIdle_Pay": gesture(0.9, GRIN | OFFER, BEAM | OFFER | dip(0.04), GRIN | OFFER),
    "ArcadeIdle_Cashier_Idle_01": idle(AT_COUNTER, look(25), look(-25), seconds=4),
    "ArcadeIdle_Cashier_Idle_02": idle(AKIMBO, look(0, 0, 8), look(0, 0, -8), seconds=3.2),
    "ArcadeIdle_Cashier_Idle_03": idle(
        AT_COUNTER, *alternating(look(0, 12), {"right": (0.22, 0.94, 0.34)}, {"left": (0.22, 0.94, 0.34)}, 3)
    ),
}

COUNTER = {
    "None": held({}),
    "Idle": idle({}, look(5, 0, 2), seconds=3.2),
    "Idle_01": idle({}, look(12), look(-12), seconds=3.6),
    "Idle_02": idle(CLASPED, look(-8, 0, 6), seconds=3.6),
    "Idle-HeadDown": idle(CLASPED | look(0, 20)),
    "idle-dissapointed-loop": idle(SLUMP, look(10, 16), look(-10, 16)),
    "happy-loop": HAPPY,
    "Talk1": TALK_BOTH_HANDS,
    "Talking_01": TALK,
    "Talking_02": TALK_BOTH_HANDS,
    "Angry Yell": ANGRY,
    "Celebrate": CELEBRATE,
    "Cheering": CELEBRATE,
    "Gun keeping": idle(GUN_READY | GRIN, look(-8, 14)),
    "VIP_Idle": idle(AKIMBO | {"chest": (-5, 0, 0)}, look(15, -5) | SMUG, WAVING[0], seconds=3.6),
    "VIP_Walk_In": STRUT,
    "VIP_Walk_Out": STRUT,
    "Bodyguard_Idle": idle(CLASPED | KEEN | feet(0.05, 0, 0), look(35), look(-35), seconds=4.4),
    "Photographer_In": keyed(
        2.4,
        (0, CLASPED),
        (0.1, CLASPED | dip(0.1)),
        (0.22, SNAPPING | airborne(0.08)),
        (0.32, SNAPPING),
        (0.48, SNAPPING | dip(0.14) | {"chest": (0, 0, 10)}),
        (0.6, SNAPPING | dip(0.14) | {"chest": (0, 0, 10)}),
        (0.74, SNAPPING | {"chest": (0, 0, -10)}),
        (0.86, SNAPPING | {"chest": (0, 0, -10)}),
        (1, SNAPPING),
    ),
    "Photographer_Out": keyed(
        0.8,
        (0, SNAPPING),
        (0.4, CLASPED | BEAM | look(0, 16)),
        (1, CLASPED | dip(0.25) | {"chest": (20, 0, 0)}),
    ),
}

DIALOGUE = {
    "Talk": TALK,
    "Nod": gesture(1.2, *alternating(GRIN, look(0, 16), look(0, -6))),
    "ShakeHead": gesture(1.3, *alternating(PUZZLED | {"eyes": 0.3}, look(28), look(-28))),
    "Shrug": gesture(1.4, *alternating(PUZZLED | both(0.56, 0.92, 0.2), look(0, 0, 9), look(0, 0, 12), 1)),
    "Think": gesture(2, CHIN | PUZZLED | look(16, -10, 6), CHIN | PUZZLED | look(-12, -10, -6)),
    "Point": speaking(
        gesture(1.4, *alternating(KEEN | OFFER | {"left": AKIMBO["left"]}, {}, {"right": (0.24, 1.0, 0.3)}))
    ),
    "Wave": gesture(1.4, *WAVING),
    "Laugh": gesture(
        1.6,
        *alternating(
            BEAM | both(0.17, 0.68, 0.27) | {"chest": (-9, 0, 0)},
            {"head": (-13, 0, 0)},
            dip(0.05) | {"mouth": (1.3, 1.2)},
            4,
        )
    ),
    "Angry": ANGRY,
    "Sad": gesture(2, SLUMP, SLUMP | look(10, 20), SLUMP | look(-10, 20)),
    "Surprised": gesture(
        1.3,
        SHOCK | airborne(0.14) | both(0.56, 1.1, 0.2),
        SHOCK | dip(0.07) | FISTS,
        SHOCK | both(0.26, 1.04, 0.3),
        SHOCK | both(0.26, 1.04, 0.3),
    ),
    "Happy": HAPPY,
    "Whisper": speaking(
        gesture(
            2.2,
            KEEN | look(40),
            KEEN | look(-40),
            *[KEEN | {"right": (0.22, 1.1, 0.36), "chest": (13, 0, 0), "head": (-12, -12, 0)}] * 2
        )
    ),
    "Proud": gesture(1.6, PROUD | look(14, -12), PROUD | BEAM | look(-10, -12)),
}

SHOOTER = {
    "Gun_Idle": idle(GUN_READY | STANCE | KEEN, look(15), look(-15)),
    "Gun_Run": gait(GUN_READY | KEEN, 0.5, stride=0.27, bounce=0.04, lean=8),
    "Idle_Turn_HeadUP": gesture(1, look(-55, -8) | GRIN, look(-60, -10) | GRIN, base=GUN_READY),
    "Aim": keyed(0.3, (0, GUN_READY | STANCE | KEEN), (1, AIM)),
    "Fire": keyed(0.27, (0, AIM), (0.2, RECOIL), (1, AIM)),
    "Celebration": CELEBRATE,
    "Shooting": keyed(0.7, (0, AIM), (0.14, AIM), (0.24, RECOIL | CROSS), (0.6, AIM), (1, AIM)),
    "Crouch": idle(CROUCH),
    "Stand": keyed(0.5, (0, CROUCH), (0.55, GUN_READY | CROSS | airborne(0.07)), (1, AIM)),
    "Brawler_Idle": idle(
        STANCE | CROSS | FISTS,
        *alternating({}, {"right": (0.2, 0.98, 0.44)} | look(-14), {"left": (0.2, 0.98, 0.44)} | look(14)),
        seconds=2
    ),
    "Death": keyed(
        1.1,
        (0, AIM),
        (
            0.22,
            SHOCK
            | ARMS_UP
            | feet(0.08, 0.4, 0.1, -40)
            | {"shift": (0, 0.22, -0.22), "hips": (-45, 0, 0), "head": (18, 0, 0)},
        ),
        (0.48, FLOORED | feet(0.12, 0.45, -0.2, -110) | {"stretch": 0.9}),
        (0.64, FLOORED | feet(0.12, 0.5, -0.15, -100) | {"shift": (0, -0.24, -0.5)}),
        (0.82, FLOORED),
        (1, FLOORED),
    ),
}

CLIPS = SHOP | COUNTER | DIALOGUE | SHOOTER
