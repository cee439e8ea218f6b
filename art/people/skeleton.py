"""The one skeleton that every person and every clip shares, in game space.

A person faces +Z, so their right hand is on +X. Left and right are mirror images and are written
once, for the right.
"""

from dataclasses import dataclass

import numpy as np

from kit.shape import rotation, unit

ROOT = "Person"
SIDES = (("R", 1), ("L", -1))

HEAD_CENTRE = np.array((0.0, 1.38, 0.0))
HEAD_RADII = np.array((0.40, 0.36, 0.37))
EYE = (0.145, 1.365)
BROW = (0.15, 1.485)
MOUTH_HEIGHT = 1.225
FACE_LIFT = 0.004


def on_face(x, y, lift=FACE_LIFT):
    """The point of the face that is seen at (x, y) from straight ahead."""
    across, up = x / HEAD_RADII[0], (y - HEAD_CENTRE[1]) / HEAD_RADII[1]
    direction = unit((across, up, np.sqrt(max(1 - across**2 - up**2, 0))))
    return HEAD_CENTRE + direction * (HEAD_RADII + lift)


@dataclass(frozen=True)
class Joint:
    """A bone or an attachment point; `position` and `tilt` are its rest pose in model space."""

    name: str
    parent: str
    position: tuple
    tilt: tuple = (0, 0, 0)

    def matrix(self):
        """The rest pose in model space."""
        result = np.identity(4)
        result[:3, :3], result[:3, 3] = rotation(*self.tilt), self.position
        return result


def side_bones(side, sign):
    """The arm, the leg and the eyebrow of one side."""
    return [
        Joint("upperArm" + side, "chest", (sign * 0.235, 0.955, 0)),
        Joint("forearm" + side, "upperArm" + side, (sign * 0.365, 0.785, -0.02)),
        Joint("hand" + side, "forearm" + side, (sign * 0.425, 0.575, 0.03)),
        Joint("thigh" + side, "hips", (sign * 0.12, 0.53, 0)),
        Joint("shin" + side, "thigh" + side, (sign * 0.125, 0.31, 0.015)),
        Joint("foot" + side, "shin" + side, (sign * 0.13, 0.10, 0)),
        Joint("brow" + side, "head", tuple(on_face(sign * BROW[0], BROW[1])), (-17, sign * 22, 0)),
    ]


# The face's bones lie flat on the skin, so scaling or sliding them keeps the features on it.
BONES = [
    Joint("hips", ROOT, (0, 0.56, 0)),
    Joint("chest", "hips", (0, 0.72, 0)),
    Joint("head", "chest", (0, 1.06, 0)),
    Joint("eyes", "head", tuple(on_face(0, EYE[1]))),
    Joint("mouth", "head", tuple(on_face(0, MOUTH_HEIGHT)), (26, 0, 0)),
    *(bone for side in SIDES for bone in side_bones(*side)),
]
POINTS = [
    Joint("HandPointR", "handR", (0.425, 0.575, 0.03)),
    Joint("HandPointL", "handL", (-0.425, 0.575, 0.03)),
    Joint("CarryPoint", "hips", (0, 0.84, 0.56)),
    Joint("BackPoint", "hips", (0, 0.70, -0.52)),
]
JOINTS = {joint.name: joint for joint in [Joint(ROOT, "", (0, 0, 0)), *BONES, *POINTS]}


def rest(name):
    """Where a joint rests, in model space."""
    return np.array(JOINTS[name].position, float)


def rest_local(name):
    """A joint's rest pose in the space of its parent."""
    joint = JOINTS[name]
    return np.linalg.inv(JOINTS[joint.parent].matrix()) @ joint.matrix()
