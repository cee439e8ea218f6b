"""Puts a person together from a description, with every vertex tagged by the bones that move it.

A tag is a bone's name, or (first bone, second bone, the second's weight).
"""

from dataclasses import dataclass

import numpy as np

import clothes
import hats
import head
from kit import CORAL, INK, WHITE, Shape, darker, join, lathe, mix, sphere, tube
from kit.shape import unit
from skeleton import SIDES, rest
from surfaces import without

MOST_TRIANGLES = 1500
HEAD_SIDES = (22, 20, 18, 16, 14, 12)


@dataclass
class Person:
    """A look. Shapes are in model space, except hats, which are as `hats` makes them."""

    skin: tuple
    hair: tuple
    top: tuple
    trousers: tuple = INK
    shoes: tuple = WHITE
    stripes: tuple = None
    sleeves: tuple = None  # the top's colour unless given
    gloves: tuple = None
    shins: tuple = None  # for shorts, stockings or boots
    short_sleeves: bool = False
    girth: float = 1.0
    hairline: tuple = head.SHORT  # None for a bald head
    brows: tuple = None  # the hair's colour unless given
    lashes: bool = False
    face: Shape = None  # in place of the usual one
    hat: Shape = Shape()  # hides the hair under it
    ornament: Shape = Shape()  # sits on top of the hair
    on_head: Shape = Shape()
    outfit: Shape = Shape()
    in_hand: Shape = Shape()  # round the right hand's centre
    budget: int = MOST_TRIANGLES


def jointed(shape, upper, lower, height, softness):
    """Binds a shape to two bones that share it within `softness` of a height."""

    def bind(vertex):
        share = np.clip(0.5 + (height - vertex.position[1]) / (2 * softness), 0, 1)
        return vertex._replace(tag=(upper, lower, round(float(share), 2)))

    return shape.mapped(bind)


def bound_to_head(shape):
    """Gives the head whatever has no bone of its own yet."""
    return shape.mapped(lambda vertex: vertex._replace(tag=vertex.tag or "head"))


def arm(person, side):
    """A sleeve and a round hand."""
    shoulder, elbow, hand = (rest(name + side) for name in ("upperArm", "forearm", "hand"))
    cap = shoulder + unit(shoulder - elbow) * 0.05
    sleeve = person.sleeves or person.top
    if person.short_sleeves:
        cuff = shoulder + (elbow - shoulder) * 0.72
        limb = tube([cap, shoulder, cuff], [0.055, 0.088, 0.086], sleeve, 7)
        limb += tube([(shoulder + elbow) / 2, elbow, hand], 0.06, person.skin, 6)
    else:
        wrist = hand + unit(elbow - hand) * 0.05
        limb = tube([cap, shoulder, elbow, wrist], [0.055, 0.086, 0.08, 0.072], sleeve, 7)
    fist = sphere(0.088, person.gloves or person.skin, 9, 5).at(*hand)
    return jointed(limb, "upperArm" + side, "forearm" + side, elbow[1], 0.07) + fist.tagged("hand" + side)


def leg(person, side):
    """A trouser leg and a shoe."""
    hip, knee, ankle = (rest(name + side) for name in ("thigh", "shin", "foot"))
    limb = tube(
        [hip * (0.88, 1.03, 1), knee, ankle - (0, 0.02, 0)], [0.112, 0.096, 0.082], person.trousers, 7
    )
    limb = limb.painted(
        lambda centre: person.shins if person.shins and centre[1] < knee[1] else person.trousers
    )
    shoe = lathe([(0, 0), (0.1, 0), (0.102, 0.075), (0.06, 0.135), (0, 0.145)], person.shoes, 8)
    shoe = shoe.scaled(1.05, 1, 1.55).at(ankle[0], 0, 0.04)
    return jointed(limb, "thigh" + side, "shin" + side, knee[1], 0.08) + shoe.tagged("foot" + side)


def body(person):
    """Everything below the neck."""
    dressed = clothes.trunk(person.top, person.trousers, person.stripes) + person.outfit
    dressed = jointed(dressed.scaled(person.girth, 1, person.girth), "chest", "hips", 0.72, 0.14)
    limbs = join(arm(person, side) + leg(person, side) for side, _ in SIDES)
    return dressed + limbs + person.in_hand.at(*rest("handR")).tagged("handR")


def usual_face(person):
    """A friendly human face."""
    brows = head.brows(person.brows or darker(person.hair, 0.25), 0.8 if person.lashes else 1.25)
    face = head.eyes(person.lashes) + brows + head.mouth() + head.cheeks(person.skin)
    face += head.nose(mix(person.skin, CORAL, 0.18), 0.034 if person.lashes else 0.044)
    if person.hairline in (head.SHORT, None):
        face += head.ears(person.skin)
    return face


def bare_head(person, sides):
    """The skull and its hair, at a level of detail."""
    shape = head.skull(person.skin, person.hairline, sides)
    if person.hairline:
        shape += head.scalp(person.hair, person.hairline, sides)
    return without(shape, hats.covers) if person.hat else shape


def two_sided(vertex):
    """Whether the vertex's triangles are stored with both windings.

    A frown is the smile scaled through zero, which would otherwise show its culled side.
    """
    return vertex.tag == "mouth"


def assemble(person):
    """The whole person, with the roundest head that their budget of triangles allows."""
    worn = hats.worn(person.hat + person.ornament) + person.on_head
    dressed = body(person) + bound_to_head((person.face or usual_face(person)) + worn)
    for sides in HEAD_SIDES:
        whole = dressed + bound_to_head(bare_head(person, sides))
        count = len(whole) + sum(two_sided(triangle[0]) for triangle in whole.triangles)
        if count <= person.budget:
            return whole
    raise ValueError(f"{count} triangles are over the budget of {person.budget}")
