#!/usr/bin/env python3
"""Writes data/designs/scenes/Main_Tutorial.json: the tutorial's dialogue canvas (portrait, name,
message, next, skip and skip-all), the overlay canvas (720 x 1280, its scaler's match set by each
step) with the dark overlay around its see-through hole and the blocking side panels, and the
hand that points at the one control the player may use."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data/designs/scenes/Main_Tutorial.json"
DIM = "#000000"
DIM_ALPHA = 0.62


def rect(size, anchor_min=None, anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "size": size}
    if anchor_min:
        r["anchor_min"] = anchor_min
        r["anchor_max"] = anchor_max or anchor_min
    if pivot:
        r["pivot"] = pivot
    return r


def label(size, font, color, align="center"):
    return [rect(size), {"type": "Label", "font_size": font, "alignment": align, "color": color},
            {"type": "LocalizationFont_TMP"}]


def button(name, pos, size, text_id, sprite="UI/Button_Yellow", anchor=None):
    return {"name": name, "position": pos,
            "components": [rect(size, anchor), {"type": "Image", "sprite": sprite}, {"type": "Button"}],
            "children": [{"name": "Text", "components": label([size[0] - 20, size[1] - 20], 30, "#3b2a1e") +
                          [{"type": "GetText", "text_id": text_id, "isAwake": True}]}]}


def panel(name, anchor, pivot, size):
    # The panels take every press outside the hole: only the control under the hole can be used
    # (a room swipe still reaches the camera, which hears swipes wherever they start).
    return {"name": name, "components": [rect(size, anchor, anchor, pivot),
                                         {"type": "Image", "color": DIM, "alpha": DIM_ALPHA}]}


dialogue = {
    "name": "Tutorial_Canvas",
    "active": False,
    "components": [
        {"type": "Canvas", "sorting_order": 310},
        rect([0, 0], [0, 0], [1, 1]),
        {"type": "UI_Tutorial", "Tutorial_NPC": "Panel/Tutorial_NPC", "Tutorial_Name": "Panel/Tutorial_Name",
         "Tutorial_Message": "Panel/Tutorial_Message", "Btn_Next": "Panel", "Btn_Skip": "Btn_Skip",
         "Btn_AllSkip": "Btn_AllSkip"},
    ],
    "children": [
        {"name": "Dim", "components": [rect([0, 0], [0, 0], [1, 1]), {"type": "Image", "color": DIM, "alpha": 0.35}]},
        # Above the HUD's bottom buttons (their tops stand 175 units up), so none shows through the
        # panel's rounded corners; the next hint inside the frame, under the message.
        {"name": "Panel", "position": [0, -560],
         "components": [rect([1000, 420]), {"type": "Image", "sprite": "UI/Popup_Panel", "color": "#fff6e8"},
                        {"type": "Button"}],
         "children": [
             {"name": "Tutorial_NPC", "position": [170, 380], "components": [rect([340, 340]), {"type": "Image"}]},
             {"name": "Tutorial_Name", "position": [0, 140], "components": label([800, 70], 38, "#7a3b12")},
             {"name": "Tutorial_Message", "position": [0, -20], "components": label([900, 200], 34, "#3b2a1e")},
             {"name": "Next_Hint", "position": [360, -145], "components": label([120, 50], 28, "#7a3b12") +
              [{"type": "GetText", "text_id": "Tutorial_Next", "isAwake": True}]},
         ]},
        # Under the currency bar (160 units from the top), clear of the menu and store buttons.
        button("Btn_Skip", [400, -230], [200, 90], "Tutorial_Skip", anchor=[0.5, 1]),
        button("Btn_AllSkip", [120, -230], [260, 90], "Tutorial_AllSkip", anchor=[0.5, 1]),
    ],
}

overlay = {
    "name": "Tutorial_FadeCanvas",
    "components": [
        {"type": "Canvas", "sorting_order": 300, "reference_resolution": [720, 1280], "match": 0},
        rect([0, 0], [0, 0], [1, 1]),
    ],
    "children": [
        {"name": "Tutorial_Alpha", "active": False,
         "components": [rect([155, 200], [0, 0], [0, 0], [0, 0]),
                        {"type": "Image", "color": DIM, "alpha": 0, "raycast_target": False},
                        {"type": "AlphaModule", "Side_Panel": ["Left", "Right"]}],
         "children": [
             panel("Top", [0.5, 1], [0.5, 0], [6000, 6000]),
             panel("Bottom", [0.5, 0], [0.5, 1], [6000, 6000]),
             panel("Left", [0, 0.5], [1, 0.5], [1024, 200]),
             panel("Right", [1, 0.5], [0, 0.5], [1024, 200]),
         ]},
        {"name": "Tutorial_Guide", "active": False,
         "components": [rect([90, 90], [0, 0], [0, 0]), {"type": "Image", "sprite": "UI/Guide_Hand", "color": "#ffe2b8",
                                                          "raycast_target": False}],
         "children": [{"name": "Finger", "position": [-20, 30],
                       "components": [rect([30, 60]), {"type": "Image", "color": "#ffe2b8", "raycast_target": False}]}]},
    ],
}

design = {"name": "Tutorial", "components": [], "children": [overlay, dialogue]}
OUT.write_text(json.dumps(design, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
