"""Writes the cast's skinned models, the customers' portraits, and the clips that fit everybody."""

import numpy as np

from cast import CAST, CUSTOMERS
from clips import CLIPS
from figure import assemble, two_sided
from kit.gltf import ASSETS, MIRROR, Document, indexed
from portraits import write_portrait
from skeleton import BONES, JOINTS, ROOT, rest_local

FOLDER = ASSETS / "Models" / "People"
BONE_NUMBERS = {bone.name: number for number, bone in enumerate(BONES)}
FLIP = np.diag([*MIRROR, 1])


def tidy(numbers):
    """Rounded past what differs between machines, and with no negative zero."""
    return np.round(numbers, 5) + 0.0


def quaternion(matrix):
    """The glTF rotation (x, y, z, w) of a rotation matrix in game space."""
    m = FLIP[:3, :3] @ matrix @ FLIP[:3, :3]
    # Row i is the quaternion times four times its own component i; the largest is the most exact.
    products = np.empty((4, 4))
    products[:3, :3] = m + m.T + (1 - np.trace(m)) * np.identity(3)
    products[3] = products[:, 3] = (m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + np.trace(m))
    row = products[products.diagonal().argmax()]
    return row / np.linalg.norm(row)


def add_skeleton(document):
    """Adds every joint at rest, and gives their node indices by name."""
    nodes = {}
    for name, joint in JOINTS.items():
        entry = {"name": name}
        nodes[name] = document.add("nodes", entry)
        if joint.parent:
            local = rest_local(name)
            entry["translation"] = tidy(MIRROR * local[:3, 3]).tolist()
            entry["rotation"] = tidy(quaternion(local[:3, :3])).tolist()
            document.json["nodes"][nodes[joint.parent]].setdefault("children", []).append(nodes[name])
    return nodes


def influences(tag):
    """A vertex's four bone numbers and their weights."""
    first, second, share = (tag, tag, 0) if isinstance(tag, str) else tag
    if share in (0, 1):
        return (BONE_NUMBERS[second if share else first], 0, 0, 0), (1, 0, 0, 0)
    return (BONE_NUMBERS[first], BONE_NUMBERS[second], 0, 0), (1 - share, share, 0, 0)


def skinned_primitive(document, shape):
    """The primitive of a tagged shape."""
    vertices, triples = indexed(shape)
    triples += [triple[::-1] for triple in triples if two_sided(vertices[triple[0]])]
    primitive = document.primitive(vertices, triples)
    joints, weights = zip(*(influences(vertex.tag) for vertex in vertices))
    primitive["attributes"].update(
        JOINTS_0=document.accessor(joints, "uint8"), WEIGHTS_0=document.accessor(weights)
    )
    return primitive


def write_person(name, shape):
    """Writes one person's model."""
    document = Document()
    nodes = add_skeleton(document)
    unbind = [tidy(FLIP @ np.linalg.inv(bone.matrix()) @ FLIP).T.ravel() for bone in BONES]
    skin = {"joints": [nodes[bone.name] for bone in BONES], "inverseBindMatrices": document.accessor(unbind)}
    mesh = {"name": name, "primitives": [skinned_primitive(document, shape)]}
    body = {"name": "Body", "mesh": document.add("meshes", mesh), "skin": document.add("skins", skin)}
    document.json["nodes"][nodes[ROOT]]["children"].append(document.add("nodes", body))
    document.save(FOLDER / f"{name}.glb", [nodes[ROOT]])


def tracks(frames):
    """(bone, glTF path, a row for each frame) for all that any clip moves."""
    for bone in BONE_NUMBERS:
        places, turns, scales = zip(*(frame[bone] for frame in frames))
        if bone in ("eyes", "mouth", "head"):
            yield bone, "scale", scales
        if bone in ("hips", "browR", "browL"):
            yield bone, "translation", MIRROR * places
        if bone not in ("eyes", "mouth"):
            rotations = [quaternion(turn) for turn in turns]
            for index in range(1, len(rotations)):
                rotations[index] *= np.copysign(1, rotations[index] @ rotations[index - 1])
            yield bone, "rotation", rotations


def clip_channels(document, nodes, clip):
    """The samplers and channels of a clip. All clips have the same tracks, so none leaves a trace."""
    times, frames = clip.sample()
    every_frame, ends = (document.accessor(tidy(keys), bounded=True) for keys in (times, times[[0, -1]]))
    samplers, channels = [], []
    for bone, path, rows in tracks(frames):
        rows = tidy(rows)
        still = (rows == rows[0]).all()
        channels.append({"sampler": len(samplers), "target": {"node": nodes[bone], "path": path}})
        samplers.append(
            {
                "input": ends if still else every_frame,
                "output": document.accessor(rows[:2] if still else rows),
            }
        )
    return {"samplers": samplers, "channels": channels}


def write_clips():
    """Writes the bare skeleton with every clip; states that share a clip share its data."""
    document = Document()
    nodes = add_skeleton(document)
    stored = {clip: clip_channels(document, nodes, clip) for clip in dict.fromkeys(CLIPS.values())}
    for name, clip in CLIPS.items():
        document.add("animations", {"name": name, **stored[clip]})
    document.save(FOLDER / "Clips.glb", [nodes[ROOT]])


def main():
    """Writes everything."""
    for name, person in CAST.items():
        shape = assemble(person)
        write_person(name, shape)
        if name in CUSTOMERS:
            write_portrait(name, shape)
    write_clips()


if __name__ == "__main__":
    main()
