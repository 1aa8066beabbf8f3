#!/usr/bin/env python3
"""Writes the toy train's reward popup (designs/popups/UI-Popup_Train_Adventure.json): a panel
with its title, the picture of the reward, its currency icon, the amount label with the inline
icon of the reward's currency, and the take and ad buttons; the churu's inline icon set
(Sprites/Icons_Churu.json; the wool's is the store window generator's); and its texts in English,
Korean and Simplified Chinese. The back key closes it without taking the reward."""
import json
from pathlib import Path

from language_files import add_entries

DATA = Path(__file__).resolve().parent.parent / "data"
POPUP = DATA / "designs" / "popups" / "UI-Popup_Train_Adventure.json"
TEXTS = {
    "en": {"Popup_Train_Adventure_Title": "The Toy Train Is Back!",
           "Popup_Train_Adventure_Content": "It brought back a present from its trip.",
           "Popup_Train_Adventure_Button_Reward": "Take", "Popup_Train_Adventure_Button_ADReward": "Watch Ad x2"},
    "kr": {"Popup_Train_Adventure_Title": "장난감 기차가 돌아왔어요!",
           "Popup_Train_Adventure_Content": "여행에서 선물을 가져왔어요.",
           "Popup_Train_Adventure_Button_Reward": "받기", "Popup_Train_Adventure_Button_ADReward": "광고 보고 2배"},
    "cn": {"Popup_Train_Adventure_Title": "玩具火车回来啦！",
           "Popup_Train_Adventure_Content": "它从旅途中带回了礼物。",
           "Popup_Train_Adventure_Button_Reward": "领取", "Popup_Train_Adventure_Button_ADReward": "看广告x2"},
}


def rect(w, h):
    return {"type": "RectTransform", "size": [w, h]}


def label(key, size, color="#3b2a1e"):
    return [{"type": "Label", "font_size": size, "alignment": "center", "color": color, "text": ""},
            {"type": "GetText", "text_id": key, "isAwake": True}]


def button(name, pos, color, key):
    return {"name": name, "position": list(pos),
            "components": [rect(300, 110), {"type": "Image", "sprite": "UI/Button_Yellow", "color": color}, {"type": "Button"}],
            "children": [{"name": "Text", "components": [rect(280, 56)] + label(key, 32, "#fff6e8")}]}


def design():
    panel = {"name": "Panel", "components": [rect(700, 760), {"type": "Image", "sprite": "UI/Popup_Panel", "color": "#f6ead8"}],
             "children": [
                 {"name": "Title", "position": [0, 310], "components": [rect(640, 70)] + label("Popup_Train_Adventure_Title", 44)},
                 {"name": "Content", "position": [0, 235], "components": [rect(640, 60)] + label("Popup_Train_Adventure_Content", 30)},
                 {"name": "Reward_Image", "position": [0, 90],
                  "components": [rect(220, 180), {"type": "Image", "sprite": "Train_Reward_Apple", "color": "#ffffff"}]},
                 {"name": "Reward_Icons", "position": [140, 20],
                  "components": [rect(72, 72), {"type": "Image", "sprite": "UI/Icon_Apple", "color": "#ffffff"}]},
                 {"name": "Text_Reward", "position": [0, -60],
                  "components": [rect(600, 100), {"type": "Label", "font_size": 60, "alignment": "center", "color": "#3b2a1e",
                                                   "text": "", "rich": True, "sprite_set": "Sprites/Icons_Apple"}]},
             ]}
    return {
        "name": "UI-Popup_Train_Adventure",
        "popup": {"persistent": False, "overlay": "Overlay", "container": "Panel", "close": {"back": True}},
        "components": [
            {"type": "Canvas", "sorting_order": 100},
            {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
            {"type": "UI_Popup_Train_Adventure", "Reward_Image": "Panel/Reward_Image", "Reward_Icons": "Panel/Reward_Icons",
             "Text_Reward": "Panel/Text_Reward", "Btn_Reward": "Btn_Reward", "Btn_ADReward": "Btn_ADReward"},
        ],
        "children": [
            {"name": "Overlay", "components": [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
                                               {"type": "Image", "color": "#000000", "alpha": 0.6}]},
            panel,
            button("Btn_Reward", (-165, -250), "#c98a2b", "Popup_Train_Adventure_Button_Reward"),
            button("Btn_ADReward", (165, -250), "#5c7a3c", "Popup_Train_Adventure_Button_ADReward"),
        ],
    }


def main():
    POPUP.write_text(json.dumps(design(), indent=1, ensure_ascii=False) + "\n")
    (DATA / "Sprites" / "Icons_Churu.json").write_text(
        json.dumps({"sprites": [{"name": "Icon_Churu", "width": 64, "height": 64}]}) + "\n")
    add_entries(lambda lang: TEXTS[lang])


main()
