"""Writes the shop items, the shooter's weapons with their skin icons, the goods and the props."""

import goods
import props
from curios import CURIOS
from firearms import FIREARMS
from gadgets import GADGETS
from icons import Icon, save_png
from item import export_weapon, item_model
from parts import to_game
from weapons import BARE, CLASSIC, SKINS, WEAPONS, bullets

from kit import ASSETS, Node, export

ICON_SIZE = 256
GOODS_TRIANGLE_LIMIT = 200


def make_icons(name, weapon):
    """Writes an icon for each of a weapon's skins."""
    layers = (weapon.fixed, weapon.paint, weapon.trim)
    icon = Icon([layer.turned(y=16).turned(x=-12).turned(z=28) for layer in layers], ICON_SIZE)
    for skin, colours in {"Classic": CLASSIC[name], **SKINS}.items():
        save_png(ASSETS / "Sprites" / "Skins" / f"{name}{skin}.png", icon.pixels([BARE, *colours]))


def main():
    """Makes everything."""
    for name, draft in (FIREARMS | GADGETS | CURIOS).items():
        export(item_model(name, draft()), "Items")
    for name, draft in WEAPONS.items():
        weapon = draft()
        export_weapon(name, weapon, CLASSIC[name])
        make_icons(name, weapon)
    for name, shape in bullets().items():
        export(Node(f"{name}Bullet", to_game(shape)), "Bullets")
    for model in goods.models():
        if model.triangle_count() > GOODS_TRIANGLE_LIMIT:
            raise ValueError(f"{model.name} has too many triangles to be stacked")
        export(model, "Goods")
    for model in props.models():
        export(model, "Handheld")


if __name__ == "__main__":
    main()
