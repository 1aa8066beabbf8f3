#!/usr/bin/env python3
"""Writes the designs of the facility shop ("UI-Popup_Facility": three room tabs of category
tiles in columns x -247.5, 0, 247.5 and rows y 387.5, 102.5, -137.5, -332.5, the icon arrays of all 32
categories and the window arrow) and of its three detail panels ("UI-Popup_Facility_Info_Massage",
"_Hair", "_Restroom": a strip of variant slots Slot_0 up, the large icon, labels, buttons, the
ad offer and the panel arrow), the sprite set of the facility icons (named by variant id), and
adds the windows' texts to the English, Korean and Simplified Chinese language files (keys
already present are left as they are)."""
import json

from gen_staff_windows import CREAM, ROOT, button, close_button, image, label, node, popup, rect, write, write_popups
from language_files import add_entries

ICON_SET = "Sprites/Icons_Facility"
# The first tile of each tab lies under the tutorial's hole (-165, 245) of the overlay, x 1.5 on
# this height-matched window: (-247.5, 367.5) from the centre, the field standing 20 lower.
# The window's quest arrow takes its places in the overlay's units (x 1.5 here) with its tile rows
# at y 380, 190, 30 and -100: the arrow stands in a space scaled 1.5 whose row 380 is the first
# tile row, and the tiles keep to those rows.
ARROW_SCALE = 1.5
ARROW_ROWS = (380, 190, 30, -100)
COLUMNS = (-247.5, 0, 247.5)
ARROW_SPACE_Y = 387.5 - ARROW_SCALE * ARROW_ROWS[0]
ROWS = tuple(ARROW_SPACE_Y + ARROW_SCALE * r for r in ARROW_ROWS)
# The detail panel's arrow, in the same units, stops just over the strip's second slot.
PANEL_ARROW_SPACE_Y = -170 + 48 + 45 - ARROW_SCALE * 20
TILE_W, TILE_H = 150, 125

# (category id, tile class room, icon array, first variant id of the array, variants)
MASSAGE = [(10100 + 100 * k, "Icon_Massage_Table") for k in range(6)] + [
    (10700, "Icon_Massage_Counter"), (10800, "Icon_Massage_Window"), (10900, "Icon_Massage_Frame"),
    (11000, "Icon_Massage_Rug"), (11100, "Icon_Massage_Pond"), (11200, "Icon_Massage_Prop")]
HAIR = [(20100, "Icon_Hair_Salestand")] + [(20200 + 100 * k, "Icon_Hair_Chair") for k in range(4)] + [
    (20600 + 100 * k, "Icon_Hair_Mirror") for k in range(4)] + [
    (21000, "Icon_Hair_Prop"), (21100, "Icon_Hair_Lamp"), (21200, "Icon_Hair_Train")]
# The fourth cushion stands fourth on the rest-room tab.
REST = [(30100, "Icon_Restroom_Cushion"), (30200, "Icon_Restroom_Cushion"), (30300, "Icon_Restroom_Cushion"),
        (30800, "Icon_Restroom_Cushion"), (30400, "Icon_Restroom_Bookcase"), (30500, "Icon_Restroom_Snackbar"),
        (30600, "Icon_Restroom_Rug"), (30700, "Icon_Restroom_FaceRug")]


def variants():
    """Variant ids of each icon array: the rows of the first category that uses it."""
    out = {}
    for table, categories in (("JsonData_01_object_massage", MASSAGE), ("JsonData_03_object_hair", HAIR),
                              ("JsonData_02_object_restroom", REST)):
        rows = json.loads((ROOT / "data/00_Json" / (table + ".json")).read_text(encoding="utf-8"))
        for cat, array in categories:
            if array in out:
                continue
            ids = sorted(int(r["index"]) for r in rows if int(r["index"]) // 100 * 100 == cat)
            out[array] = ["Facility_%d" % i for i in ids]
    return out


def tile(cls, cat, k, special):
    x, y = COLUMNS[k % 3], ROWS[k // 3]
    fields = {"id": cat, "icon": "Icon", "Empty": "Empty", "sizeScale": 0.8}
    children = [image("Icon", 100, 100, "", "#ffffff", (0, 15), active=False, extra={"sprite_set": ICON_SET}),
                image("Empty", 100, 100, "UI/Facility_Empty", "#d9c8b0", (0, 15),
                      children=[label("Plus", 80, 80, 60, text="+", color="#9a7b5c")]),
                label("Id", 70, 24, 16, (-37, -50), text=str(cat), color="#8a7560")]  # left of the hand
    if special:
        fields["ui_Special"] = "Special"
        children.append(image("Special", 40, 40, "UI/Badge_Special", "#e0523a", (55, 45), active=False,
                              children=[label("Text", 40, 40, 24, text="\u2605", color=CREAM)]))
    comps = [rect(TILE_W, TILE_H), {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"},
             {"type": "Button"}, dict({"type": cls}, **fields)]
    return node("Tile_%d" % cat, comps, children, (x, y))


def tab_button(name, key, x):
    return button(name, 170, 70, "#ffffff", (x, 500), [label("Text", 160, 50, 28, key=key)],
                  sprite="UI/Tab_Off")


def shop_window(icons):
    massage = node("Menu_Massage", [rect(720, 640)], [tile("UI_Facility_Massage", c, k, True)
                                                        for k, (c, _) in enumerate(MASSAGE)])
    hair_tiles = node("Open_Hair", [rect(720, 640)], [tile("UI_Facility_Hair", c, k, True)
                                                        for k, (c, _) in enumerate(HAIR)], active=False)
    require = node("Require_Hair", [rect(720, 640)], [
        label("Hint", 480, 120, 30, (0, 200), key="Facility_Hair_Require"),
        button("Btn_Go_Hair", 300, 90, "#6fbf4a", (0, 40), [
            label("Text", 280, 60, 30, key="Facility_Go_HairRoom", color=CREAM)])], active=False)
    hair = node("Menu_Hair", [rect(720, 640)], [hair_tiles, require], active=False)
    rest = node("Menu_Restroom", [rect(720, 640)], [tile("UI_Facility_Restroom", c, k, False)
                                                      for k, (c, _) in enumerate(REST)], active=False)
    arrow = image("GuideArrow", 60, 60, "UI/Guide_Arrow", "#e0523a", (0, 380), active=False,
                  children=[label("Text", 60, 60, 40, text="\u2193", color=CREAM)])
    arrow_space = dict(node("Arrow_Space", [rect(0, 0)], [arrow], (0, ARROW_SPACE_Y)), scale=[ARROW_SCALE, ARROW_SCALE])
    field = node("Menu_Field", [rect(720, 640)], [massage, hair, rest, arrow_space], (0, -20))
    children = [
        label("Title", 400, 70, 40, (0, 570), key="Facility_Title"),
        close_button((255, 580)),
        tab_button("Btn_Massage", "Facility_Tab_Massage", -180),
        tab_button("Btn_Hair", "Facility_Tab_Hair", 0),
        tab_button("Btn_Restroom", "Facility_Tab_Restroom", 180),
        field,
    ]
    p = "Panel/Menu_Field/"
    fields = {"GuideArrow": p + "Arrow_Space/GuideArrow", "Menu_Field": "Panel/Menu_Field",
              "Menu_Massage_Field": [p + "Menu_Massage/Tile_%d" % c for c, _ in MASSAGE],
              "Menu_Massage": p + "Menu_Massage", "Btn_Massage": "Panel/Btn_Massage",
              "Sprite_Massage": ["UI/Tab_Off", "UI/Tab_On"],
              "Menu_Hair_Field": [p + "Menu_Hair/Open_Hair/Tile_%d" % c for c, _ in HAIR],
              "Menu_Hair": p + "Menu_Hair", "Open_Hair": p + "Menu_Hair/Open_Hair",
              "Require_Hair": p + "Menu_Hair/Require_Hair", "Btn_Hair": "Panel/Btn_Hair",
              "Sprite_Hair": ["UI/Tab_Off", "UI/Tab_On"],
              "Menu_Restroom_Field": [p + "Menu_Restroom/Tile_%d" % c for c, _ in REST],
              "Menu_Restroom": p + "Menu_Restroom", "Btn_Restroom": "Panel/Btn_Restroom",
              "Sprite_Restroom": ["UI/Tab_Off", "UI/Tab_On"],
              "Btn_Go_Hair": p + "Menu_Hair/Require_Hair/Btn_Go_Hair", "Btn_Close": "Panel/Btn_Close"}
    fields.update(icons)
    return popup("UI-Popup_Facility", "UI_Facility", (760, 1240), children, fields, match=1)


def detail_window(room, slots, special, rest):
    step = 105
    first = -step * (slots - 1) / 2
    strip = []
    for i in range(slots):
        comps = [rect(96, 96), {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"}, {"type": "Button"},
                 {"type": "UI_Facility_Menu_Detail_%s_Item" % room, "icon": "Icon", "Selected": "Selected"}]
        strip.append(node("Slot_%d" % i, comps, [
            image("Selected", 100, 100, "UI/Slot_Selected", "#f2b632", active=False),
            image("Icon", 80, 80, "", "#ffffff", extra={"sprite_set": ICON_SET})], (first + step * i, 0), active=False))
    children = [
        label("Title", 400, 70, 40, (0, 430), key="Facility_Info_Title"),
        close_button((255, 415)),
        image("Detail_Icon", 200, 200, "", "#ffffff", (0, 270), extra={"sprite_set": ICON_SET}),
        label("Detail_Item_Name", 500, 50, 34, (0, 140)),
        label("Detail_Item_Content", 500, 70, 24, (0, 80)),
        label("Field_01_Label", 500, 40, 26, (0, 20), rich=True),
        label("Field_02_Label", 500, 40, 26, (0, -25), rich=True),
        label("Field_03_Label", 500, 40, 26, (0, -65), rich=True),
        label("Field_NeedHonor", 500, 26, 20, (0, -100), color="#d9402b", key="Facility_Need_Honor", active=False),
        node("Strip", [rect(540, 110)], strip, (0, -170)),
        button("Button_Buy", 300, 90, "#6fbf4a", (0, -420), [
            image("Icon", 40, 40, "UI/Icon_Apple", "#ffffff", (-110, 15)),
            label("Text_Price", 210, 40, 30, (25, 15), color=CREAM, fit=["999999999"])], active=False),  # above the hand
        button("Button_Equip", 300, 90, "#3d8fd6", (0, -420), [
            label("Text", 280, 60, 30, key="Facility_Button_Equip", color=CREAM)], active=False),
        image("Button_Equiped", 300, 90, "UI/Btn_Default", "#9a8b7c", (0, -420), active=False, children=[
            label("Text", 280, 60, 30, key="Facility_Button_Equiped", color=CREAM)]),
        button("AD_Object", 300, 70, "#3d8fd6", (0, -305), [
            label("Text", 280, 50, 24, key="Facility_Button_AD", color=CREAM)], active=False),
        dict(node("Arrow_Space", [rect(0, 0)], [
            image("GuideArrow", 60, 60, "UI/Guide_Arrow", "#e0523a", (-55, 50), active=False,
                  children=[label("Text", 60, 60, 40, text="\u2193", color=CREAM)])], (0, PANEL_ARROW_SPACE_Y)),
             scale=[ARROW_SCALE, ARROW_SCALE]),
    ]
    fields = {"Detail_Item_Name": "Panel/Detail_Item_Name", "Detail_Item_Content": "Panel/Detail_Item_Content",
              "Detail_Icon": "Panel/Detail_Icon", "Text_Price": "Panel/Button_Buy/Text_Price",
              "Field_01_Label": "Panel/Field_01_Label", "Field_02_Label": "Panel/Field_02_Label",
              "Field_NeedHonor": "Panel/Field_NeedHonor", "Field_03_Label": "Panel/Field_03_Label",
              "Detail_Item_List": ["Panel/Strip/Slot_%d" % i for i in range(slots)],
              "Button_Buy": "Panel/Button_Buy", "Button_Equip": "Panel/Button_Equip",
              "Button_Equiped": "Panel/Button_Equiped", "AD_Object": "Panel/AD_Object",
              "GuideArrow": "Panel/Arrow_Space/GuideArrow", "Btn_Close": "Panel/Btn_Close"}
    if special:
        children.append(image("Detail_Item_Special", 50, 50, "UI/Badge_Special", "#e0523a", (90, 350), active=False,
                              children=[label("Text", 50, 50, 30, text="\u2605", color=CREAM)]))
        fields["Detail_Item_Special"] = "Panel/Detail_Item_Special"
    if rest:
        fields["Field_01_Icons"] = ["Sprites/Icons_Default", "Sprites/Icons_Default"]
    name = "UI-Popup_Facility_Info_%s" % room
    return popup(name, "UI_Facility_Menu_Detail_%s" % room, (600, 980), children, fields, match=1)


def sprite_set(icons):
    names = sorted({n for arr in icons.values() for n in arr})
    return {"sprites": [{"name": n, "width": 120, "height": 120} for n in names]}


TEXTS = {
    "en": {"Facility_Title": "Facility", "Facility_Info_Title": "Furnishing", "Facility_Tab_Massage": "Massage",
           "Facility_Tab_Hair": "Salon", "Facility_Tab_Restroom": "Rest Room",
           "Facility_Hair_Require": "The hair salon is not open yet. Open it in the salon first!",
           "Facility_Go_HairRoom": "Go to the salon", "Facility_Button_Equip": "Equip",
           "Facility_Button_Equiped": "Equipped", "Facility_Button_AD": "Top up with an ad",
           "Facility_Need_Honor": "Not enough honor to buy yet",
           "Popup_Salestand_Message_03": "The wig stand is not open yet."},
    "kr": {"Facility_Title": "시설", "Facility_Info_Title": "가구", "Facility_Tab_Massage": "마사지",
           "Facility_Tab_Hair": "미용실", "Facility_Tab_Restroom": "휴게실",
           "Facility_Hair_Require": "미용실이 아직 열리지 않았어요. 먼저 미용실을 열어 주세요!",
           "Facility_Go_HairRoom": "미용실로 가기", "Facility_Button_Equip": "장착",
           "Facility_Button_Equiped": "장착 중", "Facility_Button_AD": "광고 보고 채우기",
           "Facility_Need_Honor": "아직 명예가 부족해요",
           "Popup_Salestand_Message_03": "가발 판매대가 아직 열리지 않았어요."},
    "cn": {"Facility_Title": "设施", "Facility_Info_Title": "家具", "Facility_Tab_Massage": "按摩",
           "Facility_Tab_Hair": "美发", "Facility_Tab_Restroom": "休息室",
           "Facility_Hair_Require": "美发沙龙还没有开张，请先开张美发沙龙！",
           "Facility_Go_HairRoom": "前往美发沙龙", "Facility_Button_Equip": "装备",
           "Facility_Button_Equiped": "已装备", "Facility_Button_AD": "看广告补足",
           "Facility_Need_Honor": "荣誉还不够，暂时无法购买",
           "Popup_Salestand_Message_03": "假发售卖台还没有开张。"},
}


def main():
    icons = variants()
    write_popups(shop_window(icons), detail_window("Massage", 5, True, False), detail_window("Hair", 4, True, False),
                 detail_window("Restroom", 4, False, True))
    write(ROOT / "data/Sprites/Icons_Facility.json", sprite_set(icons))
    add_entries(lambda lang: TEXTS[lang])


if __name__ == "__main__":
    main()
