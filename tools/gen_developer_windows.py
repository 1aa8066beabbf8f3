#!/usr/bin/env python3
"""Writes the developer flavour's windows and demo assets (data/developer/): the developer menu
(designs/popups/UI-Popup_Cheat.json: four button pages, the currency, special-guest and business
level panels), the test panels (designs/popups/UI-Popup_Developer_Panels.json) and the asset
demo's trusted catalogue with its one scene (RemoteAssets/)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "data/developer"
INK = "#3b2a1e"
BUTTON_W, BUTTON_H = 440, 84

PAGES = [
    ("Money", [("Currencies", "Cheat_Money"), ("Special guests", "Cheat_SpecialGuest"),
               ("Business levels", "Cheat_BusinessStaffLvEditor"), ("Daily quests done", "Daily_Complete"),
               ("Achievements done", "Achievement_Complete"), ("Whole book", "Get_All_Dictionary"),
               ("All reports", "Cheat_Get_Report"), ("Guide quests again", "Cheat_Reset_GuideQuest")]),
    ("Rooms", [("Water park guest", "Waterpark_Spawn"), ("Water park leaves", "Waterpark_Release"),
               ("Empty the line", "Remove_Wating_Guest"), ("Day", "Cheat_Daytime"), ("Night", "Cheat_Nighttime"),
               ("Litter", "Cheat_CreateTrash"), ("Massage room items", "Cheat_GetAll_Massage_Object"),
               ("Hair salon items", "Cheat_GetAll_Hair_Object"), ("Rest room items", "Cheat_GetAll_Restroom_Object"),
               ("Every skill", "Cheat_GetAll_MassageSkill")]),
    ("Staff", [("Staff rested", "Cheat_AllStaff_ClearTired"), ("Staff tired", "Cheat_AllStaff_MaxTired"),
               ("Train home", "Cheat_ReturnTrain"), ("Back to the past", "Cheat_BacktothePast"),
               ("Restart", "Force_Restart"), ("Show AD : True", "Cheat_AD_OnOff"),
               ("Frame check", "Toggle_FrameCheck")]),
    ("Danger", [("Reset the saved game", "Cheat_Data_Reset"), ("Crash the app", "App_Crash"),
                ("Test panels", "Open_Test_Panels")]),
]
CURRENCIES = [("Apples", "apple", "Get_Cheat_Apple"), ("Honor", "honor", "Get_Cheat_Honor"),
              ("Churu", "churu", "Get_Cheat_Churu"), ("Wool", "wool", "Get_Cheat_Wool")]
SPECIALS = [("Promoter bird", "Spawn_Cheat_Humanbird"), ("Emperor", "Spawn_Cheat_EmeperorNyang"),
            ("Hotdog", "Spawn_Cheat_Hotdog"), ("Giraffe", "Spawn_Cheat_Giraffe"),
            ("Space rabbit", "Spawn_Cheat_Spacerabbit"), ("Guard bear", "Spawn_Cheat_Polibear")]


def rect(w, h, **extra):
    r = {"type": "RectTransform", "size": [w, h]}
    r.update(extra)
    return r


def label(name, w, h, x, y, size, text, color=INK, **extra):
    comp = {"type": "Label", "font_size": size, "alignment": "center", "color": color, "text": text}
    comp.update(extra)
    return {"name": name, "position": [x, y], "components": [rect(w, h), comp]}


def button(name, text, x, y, handler=None, w=BUTTON_W, h=BUTTON_H, sprite="UI/Button_Yellow"):
    comps = [rect(w, h), {"type": "Image", "sprite": sprite}, {"type": "Button"}]
    if handler:
        comps.append({"type": "Cheat_Button", "handler": handler})
    return {"name": name, "position": [x, y], "components": comps,
            "children": [label("Text", w - 20, h - 16, 0, 0, 28, text)]}


def field(name, x, y, w=320):
    return {"name": name, "position": [x, y],
            "components": [rect(w, 70), {"type": "Image", "color": "#fff8ec"},
                           {"type": "InputField", "text_label": "Text", "character_limit": 16}],
            "children": [label("Text", w - 20, 56, 0, 0, 30, "")]}


def grid(items, top=330):
    out = []
    for k, (text, handler) in enumerate(items):
        x = -235 if k % 2 == 0 else 235
        y = top - (k // 2) * 110
        node = button(f"Btn_{handler}", text, x, y, handler)
        if handler == "Cheat_AD_OnOff":
            node["children"][0]["name"] = "Cheat_Ad_Text"
        out.append(node)
    return out


def back(y=-560):
    return button("Btn_Back", "Back", 0, y, "Cheat_Menu_Page", w=300)


def window(name, sorting, root_comps, title, height, persistent, children):
    """A popup: the dark overlay and a panel with its title and close button over `children`."""
    top = height // 2 - 80
    return {
        "name": name,
        "popup": {"persistent": persistent, "overlay": "Overlay", "container": "Panel", "close": {"back": True}},
        "components": [{"type": "Canvas", "sorting_order": sorting}, rect(0, 0, anchor_min=[0, 0], anchor_max=[1, 1])]
        + root_comps,
        "children": [
            {"name": "Overlay", "components": [rect(0, 0, anchor_min=[0, 0], anchor_max=[1, 1]),
                                               {"type": "Image", "color": "#000000", "alpha": 0.6}]},
            {"name": "Panel", "components": [rect(1000, height), {"type": "Image", "sprite": "UI/Popup_Panel"}],
             "children": [label("Title", 700, 70, 0, top, 44, title),
                          {"name": "Btn_Close", "position": [440, top],
                           "components": [rect(72, 72), {"type": "Image", "sprite": "UI/Button_Close"},
                                          {"type": "Button"}, {"type": "Popup_Hide", "popup_name": name}]}]
             + children},
        ],
    }


def panel(name, active=False, children=()):
    return {"name": name, "active": active, "components": [rect(960, 1300)], "children": list(children)}


def cheat_menu():
    tabs = [button(f"Tab_0{k + 1}", title, -345 + k * 230, 500, f"Select_Cheat_Page_{k}", w=210, h=80,
                   sprite="UI/Btn_Blue") for k, (title, _) in enumerate(PAGES)]
    pages = [panel(f"Cheat_Menu_0{k + 1}", k == 0, grid(items)) for k, (_, items) in enumerate(PAGES)]
    money = []
    for k, (text, key, handler) in enumerate(CURRENCIES):
        y = 380 - k * 140
        money += [label(f"Label_{key}", 220, 60, -330, y, 32, text), field(f"cheat_{key}", 0, y),
                  button(f"Btn_{handler}", "Add", 330, y, handler, w=200)]
    special = [button(f"Btn_{h}", text, 0, 380 - k * 110, h) for k, (text, h) in enumerate(SPECIALS)]
    business = []
    for k in range(1, 6):
        y = 380 - (k - 1) * 140
        business += [label(f"Label_{k}", 220, 60, -330, y, 32, f"Staff {k}"), field(f"cheat_business_0{k}", 0, y),
                     button(f"Btn_Level_{k}", "Set", 330, y, f"Get_Cheat_Business_0{k}_Lv", w=200)]
    comp = {"type": "UI_Popup_Cheat", "Cheat_Menu": "Panel/Cheat_Menu", "Cheat_Menu_Money": "Panel/Cheat_Menu_Money",
            "Cheat_Menu_Special": "Panel/Cheat_Menu_Special", "Cheat_Menu_BusinessLv": "Panel/Cheat_Menu_BusinessLv",
            "Cheat_Ad_Text": "Panel/Cheat_Menu/Cheat_Menu_03/Btn_Cheat_AD_OnOff/Cheat_Ad_Text"}
    for k in range(4):
        comp[f"Cheat_Menu_0{k + 1}"] = f"Panel/Cheat_Menu/Cheat_Menu_0{k + 1}"
    for _, key, _ in CURRENCIES:
        comp[f"cheat_{key}"] = f"Panel/Cheat_Menu_Money/cheat_{key}"
    for k in range(1, 6):
        comp[f"cheat_business_0{k}"] = f"Panel/Cheat_Menu_BusinessLv/cheat_business_0{k}"
    return window("UI-Popup_Cheat", 120, [comp], "Developer Menu", 1400, True, [
        {"name": "Cheat_Menu", "components": [rect(960, 1300)], "children": tabs + pages},
        panel("Cheat_Menu_Money", children=money + [back()]),
        panel("Cheat_Menu_Special", children=special + [back()]),
        panel("Cheat_Menu_BusinessLv", children=business + [back()]),
    ])


def test_panels():
    remote = {"name": "RemoteAsset", "position": [0, 380],
              "components": [rect(900, 420), {"type": "Image", "color": "#f6ead8"},
                             {"type": "RemoteAssetDem", "scene": "demo_room", "downloadSize": "Size",
                              "downloadingProgress": "Downloading", "loadingProgress": "Loading",
                              "Btn_GetDownloadSize": "Btn_Size", "Btn_Download": "Btn_Download",
                              "Btn_CachingClear": "Btn_Clear"}],
              "children": [label("Header", 860, 50, 0, 170, 32, "Remote asset demo"),
                           label("Size", 400, 50, -200, 100, 30, "-"),
                           label("Downloading", 400, 50, 200, 100, 30, ""),
                           label("Loading", 860, 50, 0, 40, 30, ""),
                           button("Btn_Size", "Size", -290, -100, w=260),
                           button("Btn_Download", "Download", 0, -100, w=260),
                           button("Btn_Clear", "Clear cache", 290, -100, w=260)]}
    screen = {"name": "ScreenSize", "position": [0, 60],
              "components": [rect(900, 60), {"type": "Label", "font_size": 30, "alignment": "center", "color": INK,
                                             "text": ""}, {"type": "Debug_ScreenSize"}]}
    text = {"name": "TextTest", "position": [0, -40],
            "components": [rect(900, 60), {"type": "Label", "font_size": 30, "alignment": "center", "color": INK,
                                           "text": "", "rich": True, "sprite_set": "Sprites/Icons_Default"},
                           {"type": "testtext"}]}
    resize = {"name": "FontResize", "position": [0, -140],
              "components": [rect(420, 60), {"type": "Label", "font_size": 40, "alignment": "center", "color": INK,
                                             "text": "A long line that shrinks to fit its box"},
                             {"type": "testFontResize"}]}
    scale = {"name": "ScaleTest", "position": [0, -330],
             "components": [rect(160, 160), {"type": "Image", "sprite": "UI/Button_Yellow"}, {"type": "TestScale"}],
             "children": [label("Text", 150, 60, 0, 0, 26, "A / Space")]}
    return window("UI-Popup_Developer_Panels", 130, [], "Test Panels", 1300, False,
                  [remote, screen, text, resize, scale])


def demo_room():
    return {"name": "Demo_Room", "components": [{"type": "Canvas", "sorting_order": 0}, rect(1080, 1920)],
            "children": [
                {"name": "Background", "components": [rect(0, 0, anchor_min=[0, 0], anchor_max=[1, 1]),
                                                      {"type": "Image", "color": "#bfe3f2"}]},
                label("Text", 900, 80, 0, 100, 44, "The downloaded demo scene"),
                {"name": "Btn_Title", "position": [0, -100],
                 "components": [rect(360, 96), {"type": "Image", "sprite": "UI/Button_Yellow"}, {"type": "Button"},
                                {"type": "RemoteAsset_Back"}],
                 "children": [label("Text", 340, 80, 0, 0, 32, "Back to the title")]},
            ]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


write(ROOT / "designs/popups/UI-Popup_Cheat.json", cheat_menu())
write(ROOT / "designs/popups/UI-Popup_Developer_Panels.json", test_panels())
write(ROOT / "RemoteAssets/Demo_Room.json", demo_room())
write(ROOT / "RemoteAssets/catalogue.json", {"demo_room": {"bytes": 1234567, "design": "Demo_Room.json"}})
