# Writes the water park room (developer builds only): data/designs/scenes/Main_Waterpark.json
# and its animation controllers under data/Animation/Waterpark/. The room is built hidden under
# "Rooms" at x -21.6; positions here are local to it (x -2.8 to 2.8, y -5 to 5), the pool in the
# middle, the chairs and the slide above it on the left, the deco points and the diving spot on
# its left side, Base, Bottom_Tree and Bottom on its right. Path points are world positions.
# Run from the repository root: python3 tools/gen_waterpark.py
import json

OUT = "data/designs/scenes/Main_Waterpark.json"
ANIM = "data/Animation/Waterpark/"
ROOM_X = -21.6

POINTS = {
    "Base": (2.0, 2.4),
    "Chair_01": (-2.1, 3.2),
    "Chair_02": (-0.9, 3.7),
    "Deco_01": (-2.2, 0.4),
    "Deco_02": (-2.2, -2.8),
    "Bottom": (1.9, -3.8),
    "Bottom_Tree": (2.1, -1.0),
}
POOL = ((0.0, -1.9), (2.6, 5.8))  # centre and size: x -1.3 to 1.3, y -4.8 to 1.0
RIM_BASE = (1.8, 0.3)  # a hop left from here lands in the water
RIM_BOTTOM_TREE = (1.8, -2.2)
SLIDE_TOP = (-0.6, 2.3)  # the drop down from here lands in the water
DIVING_SPOT = (-1.9, -1.2)  # the dive to the right lands in the water
EXIT_RIMS = [(1.5, 0.6), (-1.5, 1.2), (1.5, -1.3), (-1.5, 0.2), (-1.5, -2.8), (1.5, -4.2)]
EXIT_TO = ["Base", "Chair_01", "Bottom_Tree", "Deco_01", "Deco_02", "Bottom"]

# Path k of a point's list ends at the point the guests' move table gives for k; "pool" marks the
# way to the water, "unused" the index drawn again (never walked).
MOVES = {
    "Base": ["Chair_01", "Chair_02", "Deco_01", "Bottom_Tree", "Bottom", "Deco_02", RIM_BASE],
    "Chair_01": ["Chair_02", "Deco_01", "Deco_02", "Base", "Bottom_Tree", "Bottom", "unused", SLIDE_TOP],
    "Chair_02": ["Chair_01", "Deco_01", "Deco_02", "Base", "Bottom_Tree", "Bottom", "unused", SLIDE_TOP],
    "Deco_01": ["Chair_02", "Chair_01", "Base", "Deco_02", "Bottom", "Bottom_Tree", "unused", DIVING_SPOT],
    "Deco_02": ["Deco_01", "Chair_02", "Chair_01", "Bottom", "Bottom_Tree", "Base", "unused", DIVING_SPOT],
    "Bottom": ["Deco_02", "Deco_01", "Chair_02", "Chair_01", "Bottom_Tree", "Base"],
    "Bottom_Tree": ["Bottom", "Deco_02", "Deco_01", "Chair_02", "Chair_01", "Base", RIM_BOTTOM_TREE],
}
GUESTS = 8


def world(p):
    return [round(p[0] + ROOM_X, 3), round(p[1], 3), 0]


def route(a, b):
    """From a to b; a walk from one side of the pool to the other goes round its top."""
    if (a[0] < 0) != (b[0] < 0):
        return [a, (a[0] * 0.8, 4.2), (b[0] * 0.8, 4.2), b]
    return [a, ((a[0] + b[0]) / 2 + (0.3 if a[0] > 0 else -0.3), (a[1] + b[1]) / 2), b]


def path_object(name, points):
    return {"name": name, "components": [{"type": "Data_Path", "points": [world(p) for p in points]}]}


def sprite(name, pos, scale, art, order, color=None, layer="Room_Main", extra=(), children=None, active=True):
    comp = {"type": "SpriteRenderer", "sprite": art, "sorting_layer": layer, "sorting_order": order}
    if color:
        comp["color"] = color
    o = {"name": name, "position": list(pos), "scale": list(scale), "components": [comp] + list(extra)}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


paths = []
for point, targets in MOVES.items():
    entries = []
    here = POINTS[point]
    for k, t in enumerate(targets):
        if t == "unused":
            pts = [here, (here[0], here[1] - 0.3)]
        elif isinstance(t, tuple):
            pts = [here, ((here[0] + t[0]) / 2, (here[1] + t[1]) / 2), t]
        else:
            pts = route(here, POINTS[t])
        entries.append(path_object("%s_%02d" % (point, k), pts))
    paths.append({"name": "List_Waterpark_%s_Path" % point, "children": entries})
paths.append({"name": "List_Waterpark_Pool_Exit_Path",
              "children": [path_object("Pool_Exit_%02d" % k, [rim, POINTS[to]])
                           for k, (rim, to) in enumerate(zip(EXIT_RIMS, EXIT_TO))]})

guests = []
for i in range(GUESTS):
    body = {"name": "Body", "scale": [0.6, 0.8],
            "components": [{"type": "SpriteRenderer", "sprite": "Waterpark_Guest", "sorting_layer": "Room_Main",
                            "sorting_order": 3, "color": ["#f6c28b", "#c9a3e8", "#9fd8a4"][i % 3]},
                           {"type": "Animator", "controller": "Animation/Waterpark/Guest_Waterpark_00"}]}
    splash = {"name": "SprayWater", "active": False, "position": [0, -0.3], "scale": [1.0, 0.4],
              "components": [{"type": "SpriteRenderer", "sprite": "Waterpark_Splash", "sorting_layer": "Room_Main",
                              "sorting_order": 5, "color": "#e8f8ff"},
                             {"type": "Animator", "controller": "Animation/Waterpark/Splash"},
                             {"type": "Waterpark_Splash"}]}
    x = 2.3 - 0.25 * (i % 4)
    guests.append({"name": "Test_Guest_%02d" % (i + 1), "active": False, "position": [x, 1.2 - 0.6 * (i // 4)],
                   "components": [{"type": "Test_Waterpark_Guest", "cur_sprite": "Body", "cur_anim": "Body",
                                   "anim": ["Animation/Waterpark/Guest_Waterpark_%02d" % k for k in range(3)],
                                   "SprayWater": "SprayWater"}],
                   "children": [body, splash]})


def palm(name, pos):
    light = {"name": "Light", "position": [0, 0.6],
             "components": [{"type": "Light2D", "intensity": 0.7, "outer_radius": 1.5, "color": "#fff2b0"},
                            {"type": "WateparkTree_Lighting"}]}
    return sprite(name, pos, (1.0, 1.8), "Waterpark_Palmtree_01", 2, "#5fae6a",
                  extra=[{"type": "BoxCollider2D", "size": [1.0, 1.0]},
                         {"type": "Animator", "controller": "Animation/Waterpark/Palmtree"},
                         {"type": "Object_Waterpark_Tree"}], children=[light])


def star(name, pos):
    return sprite(name, pos, (0.25, 0.25), "Waterpark_Star", 6, "#fffbd0",
                  extra=[{"type": "Light2D", "intensity": 0.6, "outer_radius": 0.8, "color": "#fff6c0"},
                         {"type": "WaterparkStar_Lighting"}])


decor = [
    sprite("Backdrop", (0, 0), (7.2, 12.8), "BG_Water_Park", 0, "#f1e2b8"),
    sprite("Waterpark_Pool_01", POOL[0], POOL[1], "Waterpark_Pool_01", 1, "#6cc4e8"),
    sprite("Wave", (0, 4.3), (2.6, 0.25), "Waterpark_Wave", 1, "#bfeaff",
           extra=[{"type": "Object_Waterpark_Wave", "ease": "in_out_sine"}]),
    sprite("Slide", (SLIDE_TOP[0], SLIDE_TOP[1] + 0.3), (0.6, 1.0), "Waterpark_Slide", 1, "#f08a7a"),
    sprite("Diving_Board", (DIVING_SPOT[0] + 0.3, DIVING_SPOT[1] - 0.3), (0.9, 0.2), "Waterpark_Diving", 1, "#ffffff"),
    sprite("Chair_01", (POINTS["Chair_01"][0], POINTS["Chair_01"][1] - 0.4), (0.9, 0.4), "Waterpark_Chair", 1, "#ffd56b"),
    sprite("Chair_02", (POINTS["Chair_02"][0], POINTS["Chair_02"][1] - 0.4), (0.9, 0.4), "Waterpark_Chair", 1, "#ffd56b"),
    sprite("Deco_01", (POINTS["Deco_01"][0] - 0.2, POINTS["Deco_01"][1] + 0.6), (0.5, 0.5), "Waterpark_Parasol_01", 1, "#f47fb0"),
    sprite("Deco_02", (POINTS["Deco_02"][0] - 0.2, POINTS["Deco_02"][1] + 0.6), (0.5, 0.5), "Waterpark_Parasol_02", 1, "#7fb0f4"),
    palm("Palmtree_01", (2.3, 3.9)),
    palm("Palmtree_02", (2.4, -2.3)),
    palm("Palmtree_03", (-2.4, -4.2)),
    {"name": "Stars", "position": [-ROOM_X, 0],
     "children": [star("Star_01", (-22.5, 3.0)), star("Star_02", (-20.5, -1.0)), star("Star_03", (-23.0, -3.5))]},
]
room = {"name": "Room_Waterpark", "active": False, "position": [ROOM_X, 0],
        "children": decor + [{"name": "Guests", "children": guests}, {"name": "Paths", "children": paths}]}
with open(OUT, "w", encoding="utf-8") as f:
    json.dump(room, f, indent=1)
    f.write("\n")


def controller(name, c):
    with open(ANIM + name + ".json", "w", encoding="utf-8") as f:
        json.dump(c, f, indent=1)
        f.write("\n")


for k in range(3):
    controller("Guest_Waterpark_%02d" % k, {
        "default": "Idle",
        "bools": {"Swim": False},
        "states": {"Idle": {"length": 0.8, "loop": True, "clip": "Waterpark_Guest_%02d_Idle" % k},
                   "Swim": {"length": 1.0, "loop": True, "clip": "Waterpark_Guest_%02d_Swim" % k}},
        "transitions": [{"from": "Idle", "to": "Swim", "bool": "Swim", "value": True},
                        {"from": "Swim", "to": "Idle", "bool": "Swim", "value": False}]})
controller("Palmtree", {
    "default": "Idle",
    "states": {"Idle": {"length": 2.0, "loop": True},
               "Action": {"length": 1.0, "loop": False, "events": [{"time": 0.95, "name": "AnimEnd"}]},
               "Special": {"length": 1.6, "loop": False,
                           "events": [{"time": 0.8, "name": "SFX_Palmtree_Drop"}, {"time": 1.55, "name": "AnimEnd"}]}},
    "transitions": [{"from": "any", "to": "Action", "trigger": "Action"},
                    {"from": "any", "to": "Special", "trigger": "Special"},
                    {"from": "Action", "to": "Idle", "on_end": True},
                    {"from": "Special", "to": "Idle", "on_end": True}]})
controller("Splash", {"default": "Splash", "states": {"Splash": {"length": 0.6, "loop": False}}})
