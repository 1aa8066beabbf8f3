# Writes data/designs/scenes/Main_Paths.json: the spa's walking paths (PathManager and one path
# object with its Data_Path per entry). Points are world positions: the door is at the top left
# of the massage room (x -1.7), the aisle runs down its middle (x 0), the hair salon lies 10.8 to
# the left, its sales stand by its back wall right of the middle (its place in the layout table).
# Run from the repository root: python3 tools/gen_paths.py
import json

OUT = "data/designs/scenes/Main_Paths.json"
with open("data/layout/part_places.json", encoding="utf-8") as f:
    TABLE = json.load(f)

DOOR_OUT = (-1.7, 4.3)
LOBBY = (-1.55, 3.05)
AISLE = (0.0, 2.85)
SALON = (-10.8, 2.7)
# Where a buyer stands: right of the stand (1.4 wide), a little below its middle.
_STAND_AT = next(r["control_at"] for r in TABLE if r["name"] == "Tutorial_Craft_Wig_Step1")
STAND = (round(SALON[0] + _STAND_AT[0] + 1.05, 2), round(_STAND_AT[1] - 0.25, 2))
TABLES = [(-1.6, -1.0), (1.6, -1.0), (-1.6, 0.8), (1.6, 0.8), (-1.6, 2.6), (1.6, 2.6)]
CHAIRS = [(-12.6, 1.0), (-11.4, 1.0), (-10.2, 1.0), (-9.0, 1.0)]
CORRIDOR = [(-2.6, 3.1), (-5.4, 3.1), (-8.2, 3.0)]  # from the massage room to the salon


def r(p):
    return [round(p[0], 3), round(p[1], 3), 0]


def bed(t):
    return (t[0], t[1] + 0.1)


def seat(c):
    return (c[0], c[1] + 0.1)


lists = {}


def add(list_name, points):
    entries = lists.setdefault(list_name, [])
    entries.append([r(p) for p in points])


add("List_Shop_Enter_Path", [(-1.7, 4.0), (-1.7, 3.5), LOBBY])
add("List_Table_Enter_Path", [LOBBY, (-0.8, 3.0), AISLE])
add("List_Table_Exit_Path", [AISLE, (-0.9, 3.2), (-1.7, 3.6), DOOR_OUT])
for k, t in enumerate(TABLES):
    side = -1 if t[0] < 0 else 1
    add("List_TablePath", [AISLE, (0, t[1] + 0.35), (t[0] * 0.6, t[1] + 0.2), bed(t)])
    out = "List_TableOutPath_0%d" % (k + 1)
    add(out, [bed(t), (t[0] * 0.5, t[1] + 0.45), (0, t[1] + 0.55), AISLE])
    add(out, [bed(t), (t[0] + side * 0.4, t[1] - 0.3), (t[0] * 0.3, t[1] + 0.7), AISLE])
    add("List_TableToSalestand_Path",
        [bed(t), (0, t[1] + 0.45), AISLE, LOBBY] + CORRIDOR + [STAND])
add("List_Hair_Enter_Path", [LOBBY] + CORRIDOR + [SALON])
add("List_Hair_Exit_Path", [SALON] + CORRIDOR[::-1] + [LOBBY])
add("List_Hair_DoorExit_Path", [LOBBY, (-1.7, 3.6), DOOR_OUT])
for c in CHAIRS:
    add("List_Hair_Cut_Path", [SALON, (c[0], 2.2), seat(c)])
    add("List_Hair_Cut_OutPath", [seat(c), (c[0], 2.0), SALON])
    add("List_HairCutToSalestand_Path", [seat(c), (c[0], 0.2), (-7.9, 0.2), (-7.9, 2.35), STAND])
add("List_Salestand_Exit_Path", [STAND, (-7.9, 2.6), (-7.0, 3.0)] + CORRIDOR[1::-1] + [(-1.7, 3.6), DOOR_OUT])
add("List_Salestand_Zigzag_Path", [STAND, (-8.7, 2.6), (-8.3, 2.3), STAND])
add("List_Salestand_Zigzag_Path", [STAND, (-8.5, 2.7), (-8.8, 2.25), STAND])
add("List_Salestand_Zigzag_Path", [STAND, (-8.2, 2.45), (-8.6, 2.2), STAND])
# The promoter's arrival and the special guests' common way out, then out through the door.
add("List_Special_Path_Humanbird", [(-1.5, 3.4), (-0.6, 3.1), (0.4, 3.15), (0.9, 3.2)])
add("List_Special_Path_Humanbird", [(0.4, 3.25), (-0.6, 3.4), (-1.6, 3.6)])
add("List_Special_Door_Exit", [(-1.7, 4.0), (-1.7, 4.8)])
# The UFO over the waiting room: arrival, departure, and the recall from its free place at (0, 10).
add("List_Special_Path_Spaceship", [(2.5, 6.0), (0.5, 4.5), (-1.9, 3.1)])
add("List_Special_Path_Spaceship", [(-1.9, 3.1), (-3.5, 5.0), (-5.0, 8.0)])
add("List_Special_Path_Spaceship", [(0.0, 10.0), (-1.0, 6.0), (-1.9, 3.1)])
# The emperor walks in to stand by the aisle's top; its loops start and end there.
EMPEROR = (0.9, 2.95)
add("List_Special_Path_EmperorNyang", [(-1.5, 3.4), (-0.6, 3.05), (0.3, 2.95), EMPEROR])
add("List_Special_Path_EmperorNyang_Loop", [EMPEROR, (0.3, 1.2), (-0.3, 1.2), (0.0, 2.6), EMPEROR])
add("List_Special_Path_EmperorNyang_Loop", [EMPEROR, (0.2, -0.6), (-0.2, -0.6), (0.3, 1.9), EMPEROR])
add("List_Special_Path_EmperorNyang_Loop", [EMPEROR, (-0.5, 2.6), (-0.2, 3.3), (0.5, 3.3), EMPEROR])
# The guard bear walks in to the lobby; the cricket sits by the window at the top right and
# hops back to the lobby when it leaves.
add("List_Special_Path_Polibear", [(-1.5, 3.4), (-1.0, 3.15), (-0.6, 3.0)])
add("List_Special_Path_Cricket", [(-1.5, 3.4), (-0.4, 3.3), (0.8, 3.45), (1.6, 3.6)])
add("List_Special_Path_Cricket", [(1.6, 3.6), (0.6, 3.5), (-0.6, 3.4), (-1.6, 3.6)])
# The waiting line, from the layout table: from its head at the door's foot right along the gap
# between the upper table rows, down the aisle between the tables and along the free floor under
# them, clear of the litter below and of the HUD; long enough for its places.
for row in TABLE:
    if row.get("group") == "waiting line":
        pts = [tuple(p) for p in row["points"]]
        length = sum(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(pts, pts[1:]))
        need = 0.1 + row["spacing"] * (row["places"] - 1)
        if length < need:
            raise SystemExit("part_places.json %s: the path is %.2f long, its places need %.2f" % (row["name"], length, need))
        add(row["name"], pts)

children = []
manager = {"type": "PathManager"}
for name, entries in lists.items():
    refs = []
    for i, points in enumerate(entries):
        child = "%s_%02d" % (name[len("List_"):], i)
        children.append({"name": child, "components": [{"type": "Data_Path", "points": points}]})
        refs.append(child)
    manager[name] = refs

design = {"name": "PathManager", "components": [manager], "children": children}
with open(OUT, "w", encoding="utf-8") as f:
    json.dump(design, f, indent=1)
    f.write("\n")
