"""Makes the furniture and surroundings of the shop, the minigame room and the shooter settings."""

from kit import ASSETS, export

from . import building, fairground, interior, offers, outdoors, racks, stations, warehouse, western

FOLDERS = {
    "Stations": (stations, racks, offers),
    "Shop": (building,),
    "Outdoors": (outdoors,),
    "Interior": (interior,),
    "Warehouse": (warehouse,),
    "Western": (western,),
    "Fairground": (fairground,),
}


def main():
    """Writes every model afresh and prints what each costs to draw."""
    for folder, modules in FOLDERS.items():
        for stale in (ASSETS / "Models" / folder).glob("*.glb"):
            stale.unlink()
        for module in modules:
            for model in module.models():
                export(model, folder)
                print(f"{folder}/{model.name}: {model.triangle_count()} triangles")


if __name__ == "__main__":
    main()
