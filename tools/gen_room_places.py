#!/usr/bin/env python3
"""Places the room objects and HUD buttons the tutorial's holes point at, from the layout table
data/layout/part_places.json: each step row whose control stands in a room or on the HUD and
gives `control_at` sets that object's position in data/designs/scenes/Main.json or Main_HUD.json
(rooms in world units from the room's centre, 100 overlay units to the unit on the camera of size
6.4; HUD buttons in the HUD's 1080 x 1920 units, 1.5 overlay units). Everything else in the two
scenes is left as it is; a moved object's world points (fields named "..._Postion") move with it.
A row with `field` and `points` sets that list of world points on the object's component.
Run from the repository root: python3 tools/gen_room_places.py"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data/layout/part_places.json"
SCENES = {"room": ROOT / "data/designs/scenes/Main.json", "overlay": ROOT / "data/designs/scenes/Main_HUD.json"}


def find(node, path):
    for name in path:
        node = next((c for c in node.get("children", []) if c["name"] == name), None)
        if node is None:
            return None
    return node


def shift(value, dx, dy):
    """A world point ([x, y] or [x, y, z]) or a list of them, moved by (dx, dy)."""
    if isinstance(value, list) and len(value) in (2, 3) and all(isinstance(v, (int, float)) for v in value):
        return [round(value[0] + dx, 4), round(value[1] + dy, 4)] + value[2:]
    if isinstance(value, list):
        return [shift(v, dx, dy) for v in value]
    return value


def place(obj, at):
    """Moves the object and the world points its components hold for it (where a guest lies)."""
    old = obj.get("position", [0, 0])
    dx, dy = at[0] - old[0], at[1] - old[1]
    obj["position"] = list(at)
    for comp in obj.get("components", []):
        for key in comp:
            if key.endswith("_Postion"):
                comp[key] = shift(comp[key], dx, dy)


def main():
    rows = json.loads(TABLE.read_text(encoding="utf-8"))
    scenes = {k: json.loads(p.read_text(encoding="utf-8")) for k, p in SCENES.items()}
    for row in rows:
        if "control_at" not in row:
            continue
        design = scenes[row["space"]]
        path = row["holds"].split("/")
        if row["space"] == "overlay":
            path = path[1:]  # the HUD design's root is the HUD canvas
        obj = find(design, path)
        if obj is None:
            raise SystemExit("%s: no object at %s" % (row["name"], row["holds"]))
        place(obj, row["control_at"])
    for row in rows:
        if "field" in row:  # a component's list of world points (the rest room's litter spots)
            obj = find(scenes[row["space"]], row["holds"].split("/"))
            comp = next((c for c in (obj or {}).get("components", []) if row["field"] in c), None)
            if comp is None:
                raise SystemExit("%s: no field %s at %s" % (row["name"], row["field"], row["holds"]))
            comp[row["field"]] = [list(p) for p in row["points"]]
    for k, p in SCENES.items():
        p.write_text(json.dumps(scenes[k], ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


main()
