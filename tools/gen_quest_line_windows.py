#!/usr/bin/env python3
"""Writes the three quest-line windows (data/designs/popups/UI-Popup_GuideQuest.json,
_LunaQuest, _AilyQuest): title, description, reward with its icon, progress and one button.
Each window's fields carry its line's names (GuideQest_Title, LunaQuest_Btn...)."""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data/designs/popups"
LINES = {"GuideQuest": ("UI_Popup_GuideQuest", "#f6ead8", "Guide_Quest_Title"),
         "LunaQuest": ("UI_Popup_LunaQuest", "#e8e4fa", "Luna_Quest_Title"),
         "AilyQuest": ("UI_Popup_AilyQuest", "#fae4ee", "Aily_Quest_Title")}
BUTTON_SPRITES = ["UI/Btn_Grey", "UI/Btn_Blue", "UI/Btn_Green"]  # waiting, go, claim


def rect(w, h, **extra):
    r = {"type": "RectTransform", "size": [w, h]}
    r.update(extra)
    return r


def label(name, w, h, y, size, text_id=None, x=0, color="#3b2a1e", sprite_set=None):
    comps = [rect(w, h), {"type": "Label", "font_size": size, "alignment": "center", "color": color, "text": ""}]
    if sprite_set:
        comps[1]["rich"] = True
        comps[1]["sprite_set"] = sprite_set
    if text_id:
        comps.append({"type": "GetText", "text_id": text_id, "isAwake": True})
    return {"name": name, "components": comps, "position": [x, y]}


def window(line, cls, colour, title_key):
    prefix = line[:-len("Quest")]  # the title and description fields are spelt "GuideQest_Title"
    return {
        "name": "UI-Popup_" + line,
        "popup": {"persistent": False, "overlay": "Overlay", "container": "Panel", "close": {"back": True}},
        "components": [
            {"type": "Canvas", "sorting_order": 100},
            rect(0, 0, anchor_min=[0, 0], anchor_max=[1, 1]),
            {"type": cls, prefix + "Qest_Title": "Panel/Title", prefix + "Qest_Content": "Panel/Content",
             line + "_Reward": "Panel/Reward", line + "_Reward_SpriteSets": ["Sprites/Icons_Default"] * 3,
             line + "_RewardIcon": "Panel/RewardIcon", line + "_Progress": "Panel/Progress", line + "_Btn": "Panel/Btn",
             line + "_Btn_Sprites": BUTTON_SPRITES, line + "_Btn_Progress": "Panel/Btn/Label"},
        ],
        "children": [
            {"name": "Overlay", "components": [rect(0, 0, anchor_min=[0, 0], anchor_max=[1, 1]),
                                               {"type": "Image", "color": "#000000", "alpha": 0.6}]},
            {"name": "Panel", "components": [rect(760, 720), {"type": "Image", "sprite": "UI/Popup_Panel", "color": colour}],
             "children": [
                 label("Header", 660, 60, 300, 40, title_key),
                 label("Title", 660, 70, 210, 46),
                 label("Content", 660, 170, 80, 32, color="#5a4634"),
                 {"name": "RewardIcon", "components": [rect(90, 90), {"type": "Image", "sprite": "UI/Quest_Reward"}],
                  "position": [-200, -60]},
                 label("Reward", 420, 70, -60, 38, x=60, sprite_set="Sprites/Icons_Default"),
                 label("Progress", 660, 60, -150, 36, sprite_set="Sprites/Icons_Honor"),
                 {"name": "Btn", "components": [rect(320, 100), {"type": "Image", "sprite": "UI/Btn_Blue"}, {"type": "Button"}],
                  "position": [0, -270], "children": [label("Label", 300, 80, 0, 38, color="#ffffff")]},
             ]},
        ],
    }


for line, (cls, colour, title_key) in LINES.items():
    path = OUT / f"UI-Popup_{line}.json"
    path.write_text(json.dumps(window(line, cls, colour, title_key), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
