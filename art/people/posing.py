"""Turns a few animator's controls into bone transforms, and key poses into sampled clips.

A pose is a dict of the controls that differ from NEUTRAL. Hands and feet are placed and the limbs
follow, so feet stay planted while the body bounces.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from kit.shape import rotation, unit
from skeleton import BONES, ROOT, SIDES, rest, rest_local

FRAME_RATE = 30

NEUTRAL = {
    "shift": (0, -0.005, 0),  # of the hips, in metres
    "hips": (0, 0, 0),  # degrees, as are chest, head and grips: nod down, turn right, lean left
    "chest": (0, 0, 0),
    "head": (0, 0, 0),
    "stretch": 1,  # of the head: below one squashes it
    "right": (0.39, 0.57, 0.05),  # the hand's place on a chest at rest
    "left": (0.39, 0.57, 0.05),  # every control of the left side is mirrored: +x is outward
    "right_grip": (0, 0, 0),  # in model space; zero holds a gun level and forward
    "left_grip": (0, 0, 0),
    "right_foot": (0, 0, 0, 0),  # offset from rest, then the pitch of the toes
    "left_foot": (0, 0, 0, 0),
    "eyes": 1,  # openness
    "mouth": (1, 1),  # width and height; a negative height turns the smile into a frown
    "brows": (0, 0),  # lift in metres, then slant in degrees: positive is cross
}

# Seconds by which loose parts trail the body, which is what gives a key-posed move its weight.
LAG = {"chest": 0.02, "head": 0.06, "stretch": 0.05, "right": 0.04, "left": 0.05}


@dataclass(frozen=True)
class Clip:
    """A pose for every phase from 0 to 1 of `seconds`."""

    seconds: float
    pose_at: Callable[[float], dict]

    def sample(self):
        """The frame times, and the bones' local transforms at each."""
        phases = np.linspace(0, 1, round(self.seconds * FRAME_RATE) + 1)
        return phases * self.seconds, [solve(self.pose_at(phase)) for phase in phases]


def keyed(seconds, *keys, loop=False):
    """A clip that eases through (phase, pose) keys; its first and last frames are exactly those keys."""
    phases = [phase for phase, _ in keys]

    def control(name, phase):
        delay = LAG.get(name, 0) / seconds
        phase = (phase - delay) % 1 if loop else phase - delay * np.sin(np.pi * phase)
        index = int(np.clip(np.searchsorted(phases, phase, "right") - 1, 0, len(keys) - 2))
        along = np.clip((phase - phases[index]) / (phases[index + 1] - phases[index]), 0, 1)
        start, end = (np.array(pose.get(name, NEUTRAL[name])) for _, pose in keys[index : index + 2])
        return start + (end - start) * along * along * (3 - 2 * along)

    return Clip(seconds, lambda phase: {name: control(name, phase) for name in NEUTRAL})


def limb_frame(direction, hinge):
    """The orientation of a limb bone that runs along `direction` and bends about `hinge`."""
    direction, hinge = unit(direction), unit(hinge)
    return np.column_stack((direction, hinge, np.cross(direction, hinge)))


def reach(bones, target, pole):
    """Rotations from rest of a limb's two bones that bring its end to `target`, bent toward `pole`."""
    base, middle, end = (rest(bone) for bone in bones)
    upper, lower = np.linalg.norm(middle - base), np.linalg.norm(end - middle)
    line = unit(target - base)
    span = np.clip(np.linalg.norm(target - base), 0.08, (upper + lower) * 0.998)
    along = (upper**2 - lower**2 + span**2) / (2 * span)
    bend = unit(pole - line * np.dot(pole, line))
    joint = line * along + bend * np.sqrt(max(upper**2 - along**2, 0))
    hinge, rest_hinge = np.cross(bend, line), np.cross(middle - base, end - middle)
    return (
        limb_frame(joint, hinge) @ limb_frame(middle - base, rest_hinge).T,
        limb_frame(line * span - joint, hinge) @ limb_frame(end - middle, rest_hinge).T,
    )


def solve_limbs(pose, side, sign, turns):
    """Adds the model-space rotations of one side's arm and leg to `turns`."""
    control, mirror = "right" if sign > 0 else "left", np.array((sign, 1, 1))
    arm = [name + side for name in ("upperArm", "forearm", "hand")]
    bent = reach(arm, pose[control] * mirror, np.array((0.7, -0.5, -0.6)) * mirror)
    turns[arm[0]], turns[arm[1]] = (turns["chest"] @ turn for turn in bent)
    turns[arm[2]] = rotation(*pose[control + "_grip"] * (1, sign, sign))

    leg, foot = [name + side for name in ("thigh", "shin", "foot")], pose[control + "_foot"]
    from_hips = rest(leg[2]) + foot[:3] * mirror - rest("hips") - pose["shift"]
    bent = reach(leg, turns["hips"].T @ from_hips + rest("hips"), np.array((0.1, 0.2, 1)) * mirror)
    turns[leg[0]], turns[leg[1]] = (turns["hips"] @ turn for turn in bent)
    turns[leg[2]] = rotation(foot[3], sign * 7, 0)


def solve(controls):
    """Each bone's local (translation, rotation matrix, scale) in a pose."""
    pose = {name: np.array(value, float) for name, value in (NEUTRAL | controls).items()}
    turns = {ROOT: np.identity(3), "hips": rotation(*pose["hips"])}
    turns["chest"] = turns["hips"] @ rotation(*pose["chest"])
    turns["head"] = turns["chest"] @ rotation(*pose["head"])
    for side, sign in SIDES:
        solve_limbs(pose, side, sign, turns)

    lift, slant = pose["brows"]
    width = pose["stretch"] ** -0.5
    scales = {
        "head": (width, pose["stretch"], width),
        "eyes": (1, pose["eyes"], 1),
        "mouth": (*pose["mouth"], 1),
    }
    result = {}
    for bone in BONES:
        local = rest_local(bone.name)
        place, turn = local[:3, 3], local[:3, :3]
        if bone.name in turns:
            turn = turns[bone.parent].T @ turns[bone.name]
        if bone.name == "hips":
            place = place + pose["shift"]
        if bone.name.startswith("brow"):
            place = place + turn @ (0, lift, 0)
            turn = turn @ rotation(z=slant * np.sign(place[0]))
        result[bone.name] = (place, turn, np.array(scales.get(bone.name, (1, 1, 1)), float))
    return result
