#!/usr/bin/env python3
"""Writes the hair salon room into the main scene's design (designs/scenes/Main.json): the room
object "HairRoom" with its manager, the closed salon with its sign, the open salon, the four
chairs with their service objects, the mirrors, prop, lamp, rail and train (with its driving effect
and reward marker), the stand's field,
building site and stand with its six slot displays, and the guide arrow; and the canvas
"Canvas_HairRoom" with the chairs' bars and bubbles, the sign's label and the build countdown,
each kept over its object. The salon's placeholder chairs leave designs/scenes/Main_Rooms.json."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data" / "designs" / "scenes"
CHAIRS = [(-1.8, 1.0), (-0.6, 1.0), (0.6, 1.0), (1.8, 1.0)]
STYLIST = (0.4, 0.38)  # the cutting stylist's place from its chair's centre
# The gowns, the perm hood and the shampoo foam lie over the seated guest (on "Room_Main" at 2).
SERVICE = "Room_Main"
# The chairs' bars: 80 pixels at 540 wide, under chairs 90 pixels apart.
TIMER_W = 160


def stand_place():
    """The sales stand stands where the craft chapter's first hole looks (the layout table), by the
    back wall between the third mirror and the rail; its field and building site share the place."""
    rows = json.loads((ROOT / "data/layout/part_places.json").read_text(encoding="utf-8"))
    row = next(r for r in rows if r["name"] == "Tutorial_Craft_Wig_Step1")
    return tuple(row["control_at"])


def sprite(name, order, color=None, layer=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sorting_order": order}
    if color:
        c["color"] = color
    if layer:
        c["sorting_layer"] = layer
    return c


def obj(name, pos, comps, children=None, scale=None, active=True):
    o = {"name": name, "position": list(pos), "components": comps}
    if scale:
        o["scale"] = list(scale)
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def chair(k, pos):
    n = k + 1
    comp = {
        "type": "Data_Hair_Chair", "id": 20200 + 100 * k,
        "Behaviour_Hair": "Behaviour_Hair", "Behaviour_Skill": "Behaviour_Hair/Behaviour_Skill",
        "Behaviour_Skill_Icon": ["Hair_Icon_Cut", "Hair_Icon_Perm", "Hair_Icon_Shampoo"],
        "Cut_Gown": "Cut_Gown", "Cut_Table": "Cut_Table", "Cloud_Effect": "Cloud_Effect",
        "HardWorking_Effect": "HardWorking_Effect", "Perm_Gown": "Perm_Gown", "Perm_Object": "Perm_Object",
        "Perm_Machine": "Perm_Object/Perm_Machine", "Perm_Smoke": "Perm_Smoke", "Shampoo_Gown": "Shampoo_Gown",
        "Shampoo_Object": "Shampoo_Object", "Shampoo_Anim": "Shampoo_Object/Shampoo_Anim",
        "Shampoo_Effect": "Shampoo_Effect",
        "Timer": f"../../Canvas_HairRoom/Timer_0{n}", "timer": f"../../Canvas_HairRoom/Timer_0{n}/Fill",
        "Cut_Staff": "Cut_Staff",
        "Speech_Box": f"../../Canvas_HairRoom/Speech_Box_0{n}",
        "Speech_Text": f"../../Canvas_HairRoom/Speech_Box_0{n}/Speech_Text",
        "m_Light": "m_Light", "Reservation_Icon": "Reservation_Icon", "Chair_Picture": "Chair_Picture",
    }
    children = [
        obj("Chair_Picture", (0, 0), [sprite("HairChair", 2)], scale=(1.0, 1.0)),
        obj("Cut_Table", (0, 0), [sprite("", 3)], scale=(1.0, 1.0)),
        obj("Cloud_Effect", (0, 0.1), [sprite("Cloud_Puff", 9), {"type": "Effect_AutoHide"}], scale=(0.9, 0.6), active=False),
        obj("Cut_Gown", (0.035, -0.4), [sprite("Hair_Cut_Gown", 6, layer=SERVICE)], scale=(0.6, 0.5), active=False),
        obj("Perm_Gown", (0.035, -0.4), [sprite("Hair_Perm_Gown", 6, layer=SERVICE)], scale=(0.6, 0.5), active=False),
        obj("Perm_Object", (0, -0.14), [sprite("Hair_Perm_Hood", 7, layer=SERVICE)], scale=(0.6, 0.5), active=False, children=[
            obj("Perm_Machine", (0, 0.3), [sprite("Hair_Perm_Machine", 8, layer=SERVICE), {"type": "Object_Perm_Machine"}], scale=(0.5, 0.5))]),
        obj("Perm_Smoke", (0, 0.6), [{"type": "ParticleEmitter", "max_particles": 10, "lifetime": 0.8, "speed": 0.5,
                                      "size": 0.15, "color": "#e8e8e8"}], active=False),
        obj("Shampoo_Gown", (0, -0.25), [sprite("Hair_Shampoo_Gown", 6, layer=SERVICE)], scale=(0.6, 0.5), active=False),
        obj("Shampoo_Object", (-0.025, 0.415), [sprite("Hair_Shampoo_Foam", 7, layer=SERVICE)], scale=(0.5, 0.35), active=False, children=[
            obj("Shampoo_Anim", (0, 0), [sprite("Hair_Shampoo_Bubbles", 8, layer=SERVICE), {"type": "Animator"}])]),
        obj("Shampoo_Effect", (0, 0.7), [{"type": "ParticleEmitter", "max_particles": 12, "lifetime": 0.7, "speed": 0.6,
                                          "size": 0.1, "color": "#bfe9ff"}], active=False),
        # The stylist stands behind the chair, to its right: drawn over the mirror, under the chair.
        obj("Cut_Staff", STYLIST, [sprite("Hair_Work_13_0", 1), {"type": "Animator"}], scale=(0.7, 0.7), active=False),
        obj("HardWorking_Effect", (STYLIST[0], 0.9), [{"type": "ParticleEmitter", "max_particles": 10, "lifetime": 0.6,
                                                       "speed": 0.8, "size": 0.12, "color": "#ffd84a"}], active=False),
        obj("m_Light", (0, 0.2), [{"type": "Light2D", "intensity": 0.9, "outer_radius": 1.1, "color": "#ffe6a8"}], active=False),
        obj("Behaviour_Hair", (0.4, 0.85), [sprite("Massage_Order_Bubble", 8, "#fffaf0")], scale=(0.5, 0.45), active=False,
            children=[obj("Behaviour_Skill", (0, 0.05), [sprite("Hair_Icon_Cut", 9)], scale=(0.6, 0.65))]),
        obj("Reservation_Icon", (0, 0.75), [sprite("Massage_Reservation_Clock", 8)], scale=(0.38, 0.38), active=False),
    ]
    return obj(f"HairChair_0{n}", pos, [comp, {"type": "BoxCollider2D", "size": [1.0, 1.2]}], children)


def room():
    stand = stand_place()
    stand_slots = [obj(f"Slot_0{k + 1}", (round(-0.4 + 0.16 * k, 2), 0.1), [sprite("", 7)], scale=(0.18, 0.18)) for k in range(6)]
    stand_slots.append({"name": "Offline_Drop", "position": [0, -0.75]})  # where the offline sale's apples land
    manager = {
        "type": "HairManager",
        "Hairshop_Buy": "Hairshop_Buy", "Hairshop_Open": "Hairshop_Open",
        "Salestand_Buy": "Hairshop_Open/Salestand_Buy", "Salestand_Cooltime": "Hairshop_Open/Salestand_Cooltime",
        "Text_Salestand_Cooltime": "../Canvas_HairRoom/Salestand_Cooltime_Text",
        "Object_SaleStand": "Hairshop_Open/SaleStand",
        "List_Hair_Chair": [f"HairChair_0{k + 1}" for k in range(4)],
        "List_Hair_Mirror": [f"Hairshop_Open/Mirror_0{k + 1}" for k in range(4)],
        "Object_Hair_Prop": "Hairshop_Open/Prop", "Object_Hair_Lamp": "Hairshop_Open/Lamp",
        "Object_Hair_Rail": "Hairshop_Open/Rail", "Object_Hair_Train": "Hairshop_Open/Rail/Train",
        "_Train": "Hairshop_Open/Rail/Train", "GuideArrow": "Hairshop_Buy/Arrow_Space/GuideArrow",
    }
    mirrors = [obj(f"Mirror_0{k + 1}", (x, y + 0.95), [sprite("Hair_object_Mirror_01", 1)], scale=(0.7, 0.5))
               for k, (x, y) in enumerate(CHAIRS)]
    opened = obj("Hairshop_Open", (0, 0), [], mirrors + [
        obj("Prop", (-2.1, -1.0), [sprite("Hair_object_prop_01", 1)], scale=(0.6, 0.6)),
        obj("Lamp", (-2.9, 2.6), [sprite("Hair_object_Lamp_01", 1)], scale=(0.5, 0.6)),
        obj("Rail", (0, 3.1), [], active=False, children=[
            obj("Rail_Picture", (0, 0), [sprite("Hair_Train_Rail", 1)], scale=(4.6, 0.12)),
            obj("Train", (0, 0.2), [sprite("Hair_object_Train_01_01", 2), {"type": "Animator"},
                                    {"type": "BoxCollider2D", "size": [1.0, 0.7]},
                                    {"type": "Data_Hair_Train", "m_Train_Effect": "Train_Effect",
                                     "m_Train_Reward": "Train_Reward"}],
                [obj("Train_Effect", (0.45, 0.3), [{"type": "ParticleEmitter", "max_particles": 8, "lifetime": 0.8,
                                                    "speed": 0.4, "size": 0.14, "color": "#f0f0f0"}], active=False),
                 obj("Train_Reward", (0, 0.75), [sprite("Hair_Train_Reward_Marker", 3, "#ffd84a")], scale=(0.45, 0.45),
                     active=False)],
                scale=(-0.9, 0.9))]),
        obj("Salestand_Buy", stand, [sprite("Hair_Salestand_Field", 2), {"type": "UI_Buy_Salestand"},
                                           {"type": "BoxCollider2D", "size": [1.0, 1.0]}], scale=(1.4, 0.8)),
        obj("Salestand_Cooltime", stand, [sprite("Hair_Salestand_Building", 2), {"type": "UI_Salestand_OpenTime"},
                                                {"type": "BoxCollider2D", "size": [1.0, 1.0]}], scale=(1.4, 0.8), active=False),
        obj("SaleStand", stand, [sprite("Hair_object_Salestand_01", 5), {"type": "Data_Hair_SaleStand"},
                                       {"type": "BoxCollider2D", "size": [1.0, 1.0]}],
            [obj("Stand_Look", (0, 0), [sprite("", 6)])] + stand_slots, scale=(1.4, 0.8), active=False),
    ], active=False)
    closed = obj("Hairshop_Buy", (0, 0), [], [
        obj("Sign", (0, -0.6), [sprite("Hair_Open_Sign", 20, "#f7d9a8"), {"type": "UI_Buy_Hairshop", "buy_text": "../../../Canvas_HairRoom/Sign_Text"},
                                {"type": "BoxCollider2D", "size": [1.0, 1.0]}], scale=(2.6, 1.1)),
        # The sign's arrow bobs from y -90 to -120 in hundredths of a unit, its tip just over the sign.
        obj("Arrow_Space", (0, 1.35), [], [
            obj("GuideArrow", (0, -90), [sprite("Guide_Arrow", 21)], scale=(40, 40), active=False)],
            scale=(0.01, 0.01)),
    ])
    chairs = [chair(k, p) for k, p in enumerate(CHAIRS)]
    return {"name": "HairRoom", "position": [-10.8, 0], "components": [manager], "children": [closed, opened] + chairs}


def overlay(name, target, offset, comps, children=None, active=False, scale=None):
    o = {"name": name, "components": comps + [{"type": "WorldOverlay", "target": target, "offset": offset}]}
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = scale
    if children:
        o["children"] = children
    return o


def canvas():
    children = []
    for k in range(4):
        n = k + 1
        target = f"../../HairRoom/HairChair_0{n}"
        children.append(overlay(f"Timer_0{n}", target, [0, -0.72],
                                [{"type": "RectTransform", "size": [TIMER_W, 28]},
                                 {"type": "Image", "sprite": "UI/Massage_Timer_Back", "color": "#3b2f28", "raycast_target": False}],
                                [{"name": "Fill", "components": [{"type": "RectTransform", "size": [TIMER_W - 8, 20]},
                                  {"type": "Image", "sprite": "UI/Massage_Timer_Fill", "color": "#7ccf5b", "fill_method": "horizontal",
                                   "fill_amount": 0, "raycast_target": False}]}]))
        children.append(overlay(f"Speech_Box_0{n}", target, [0, 1.05],
                                [{"type": "RectTransform", "size": [360, 130]},
                                 {"type": "Image", "sprite": "", "color": "#fffaf0", "raycast_target": False}],
                                [{"name": "Speech_Text", "components": [{"type": "RectTransform", "size": [330, 110]},
                                  {"type": "Label", "font_size": 30, "alignment": "center", "color": "#3b2f28", "text": ""}]}],
                                scale=[0.6, 0.6, 1]))
    children.append(overlay("Sign_Text", "../../HairRoom/Hairshop_Buy/Sign", [0, 0],
                            [{"type": "RectTransform", "size": [420, 80]},
                             {"type": "Label", "font_size": 40, "alignment": "center", "color": "#3b2f28", "text": "",
                              "raycast_target": False}], active=True))
    children.append(overlay("Salestand_Cooltime_Text", "../../HairRoom/Hairshop_Open/Salestand_Cooltime", [0, 0],
                            [{"type": "RectTransform", "size": [260, 60]},
                             {"type": "Label", "font_size": 34, "alignment": "center", "color": "#3b2f28", "text": "",
                              "raycast_target": False}]))
    return {"name": "Canvas_HairRoom", "components": [{"type": "Canvas", "sorting_order": 9}, {"type": "RectTransform"}],
            "children": children}


def main():
    path = DATA / "Main.json"
    design = json.loads(path.read_text())
    scene = next(c for c in design["children"] if c["name"] == "MainScene") if design.get("name") != "MainScene" else design
    kids = scene["children"]
    kids[:] = [c for c in kids if c["name"] not in ("HairRoom", "Canvas_HairRoom")]
    at = next(i for i, c in enumerate(kids) if c["name"] == "Canvas_MassageTable") + 1
    kids[at:at] = [room(), canvas()]
    path.write_text(json.dumps(design, indent=1, ensure_ascii=False) + "\n")
    rooms_path = DATA / "Main_Rooms.json"
    rooms = json.loads(rooms_path.read_text())
    for r in rooms["children"]:
        if r["name"] == "HairSalon":
            r["children"] = [c for c in r["children"] if c["name"] == "Backdrop"]
    rooms_path.write_text(json.dumps(rooms, indent=1, ensure_ascii=False) + "\n")


main()
