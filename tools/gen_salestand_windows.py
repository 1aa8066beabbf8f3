#!/usr/bin/env python3
"""Writes the designs of the sales stand window ("UI-Popup_Salestand": six slot entries over a
grid of sixteen wig entries made from one template), the wig detail window
("UI-Popup_Sale_Item_Detail": the learning and learned panels), the wig craft window
("UI-Popup_Sale_Craft_Item": a whole-number slider with min and max buttons), the stand field's
purchase ("UI-Popup_Confirm_SalestandBuy") and the build-time ad offer
("UI-Popup_Confirm_SalestandToAd"), the one-icon set of the time labels' "<sprite=0>" (the wool
labels' is the store window generator's), and adds the windows' texts to the English, Korean and
Simplified Chinese language files (keys already present are left as they are)."""
import json

from gen_staff_windows import CREAM, INK, ROOT, button, close_button, image, label, node, popup, rect, write_popups
from language_files import LANGS, add_entries

WIGS = 16
SLOTS = 6
SLOT_X0, SLOT_STEP, SLOT_Y = -185, 75, 280
WIG_X0, WIG_Y0, WIG_STEP = -185, 120, 125  # the window lays the entries out from here (four columns)
WIG_PICTURES = ["Hair_Wig_%02d" % (k + 1) for k in range(WIGS)]
SPRITES = ROOT / "data/Sprites"
TIME_ICONS, WOOL_ICONS, APPLE_ICONS = "Sprites/Icons_Time", "Sprites/Icons_Wool", "Sprites/Icons_Apple"
GREEN, BLUE, GREY, GOLD = "#6fbf4a", "#3d8fd6", "#9a8b7c", "#f2b632"


def icon_label(name, w, h, size, pos, icons, color=INK, align="center"):
    """A rich label whose "<sprite=0>" is the first picture of its own icon set."""
    n = label(name, w, h, size, pos, color=color, rich=True, align=align)
    n["components"][1]["sprite_set"] = icons
    return n


# --- The stand window ------------------------------------------------------------------------

def slot_entry(k):
    fields = {"Stand_Icon": "Stand_Icon", "Select": "Select", "Empty": "Empty", "Count": "Count",
              "Count_Value": "Count/Count_Value", "button": ""}
    children = [
        image("Select", 76, 100, "", GOLD, active=False),
        image("Back", 66, 90, "", "#fffaf2"),
        node("Empty", [rect(40, 40)], [label("Plus", 40, 40, 34, text="+", color="#9a7b5c")], (0, 8)),
        image("Stand_Icon", 56, 56, "", "#ffffff", (0, 10), active=False),
        node("Count", [rect(60, 26)], [label("Count_Value", 60, 26, 20)], (0, -30), active=False),
    ]
    comps = [rect(70, 94), {"type": "Image", "color": "#e9d9c2"}, {"type": "Button"},
             dict({"type": "UI_Salestand_Item_Stand"}, **fields)]
    return node("Slot_%02d" % k, comps, children, (SLOT_X0 + SLOT_STEP * k, SLOT_Y))


def wig_entry():
    fields = {"Item_icon": "Item_icon", "Object_Count": "Object_Count", "Text_Count": "Object_Count/Text_Count",
              "Wig_Lock": "Wig_Lock", "Crafting_Icon": "Crafting_Icon", "button": ""}
    children = [
        image("Item_icon", 80, 80, WIG_PICTURES[0], "#ffffff", (0, 8)),
        image("Object_Count", 50, 28, "UI/Badge_Count", "#5a4636", (28, -38), active=False,
              children=[label("Text_Count", 50, 28, 20, color=CREAM)]),
        image("Wig_Lock", 50, 50, "UI/Icon_Lock", "#5a4636", (0, 8)),
        image("Crafting_Icon", 34, 34, "UI/Icon_Time", BLUE, (-36, 36), active=False),
    ]
    comps = [rect(110, 110), {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"}, {"type": "Button"},
             dict({"type": "UI_Salestand_Item_Sale"}, **fields)]
    return node("Sale_Template", comps, children, (0, 0), active=False)


def stand_window():
    children = [
        label("Title", 400, 70, 42, (0, 400), key="Salestand_Title"),
        close_button((245, 400)),
        # Between the title and the slots' tops (327).
        label("Slots_Caption", 540, 36, 24, (0, 345), key="Salestand_Slots_Caption", color="#8a5a2b"),
    ] + [slot_entry(k) for k in range(SLOTS)] + [
        label("Wigs_Caption", 540, 40, 24, (0, 205), key="Salestand_Wigs_Caption", color="#8a5a2b"),
        node("Sale_Panel", [rect(540, 520)]),
        wig_entry(),
        image("GuideArrow", 60, 60, "UI/Guide_Arrow", "#ffffff", (65, 185), active=False),
    ]
    fields = {"List_Stand_Item": ["Panel/Slot_%02d" % k for k in range(SLOTS)], "Sale_Template": "Panel/Sale_Template",
              "Sale_Panel": "Panel/Sale_Panel", "Sprite_Wig": WIG_PICTURES, "GuideArrow": "Panel/GuideArrow",
              "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Salestand", "UI_Salestand", (570, 880), children, fields)


# --- The wig detail window -------------------------------------------------------------------

def detail_window():
    learning = node("Field_Learning", [rect(560, 380)], [
        label("Text_Field_01", 520, 44, 28, (0, 30), rich=True),
        label("Text_Field_02", 520, 44, 28, (0, -15), rich=True),
        label("Text_Field_03", 520, 44, 28, (0, -60), rich=True),
        label("Text_Field_04", 520, 44, 28, (0, -105), rich=True),
        button("Btn_Learn", 170, 100, GREEN, (0, -238), [
            label("Text", 160, 36, 28, (0, 20), key="Salestand_Button_Learn", color=CREAM),
            image("Apple", 28, 28, "Icon_Apple", "#ffffff", (-50, -18)),
            label("Leanring_Price", 110, 36, 26, (15, -18), color=CREAM)]),
    ], active=False)

    def row(k, y, caption, icons):
        return [label("Caption_%02d" % k, 260, 34, 24, (-120, y), key=caption, align="left"),
                icon_label("Learned_Field_%02d_Value_Text" % k, 200, 34, 26, (150, y), icons)]

    learned = node("Field_Learnend", [rect(560, 380)], [
        label("Stock_Caption", 200, 34, 26, (-120, 40), key="Salestand_Detail_Stock", align="left"),
        label("Learnend_Item_Count", 200, 34, 28, (150, 40)),
        label("Next_Caption", 520, 34, 22, (0, 5), key="Salestand_Detail_NextLevel", color="#8a5a2b"),
    ] + row(1, -30, "Hair_Wig_Field_CraftTime", TIME_ICONS) + row(2, -65, "Hair_Wig_Field_Wool", WOOL_ICONS)
      + row(3, -100, "Hair_Wig_Field_CraftPrice", APPLE_ICONS) + row(4, -135, "Hair_Wig_Field_SalePrice", APPLE_ICONS) + [
        image("Exp_Back", 300, 26, "UI/Gauge_Back", "#5a4636", (-100, -185), children=[
            image("Upgrade_Exp", 294, 20, "UI/Gauge_Fill", GOLD, extra={"fill_method": "horizontal", "fill_amount": 0})]),
        node("Upgrade_Btn_Image", [rect(130, 60), {"type": "Image", "sprite": "UI/Btn_Upgrade_Off", "color": GREY},
                                   {"type": "Button"}],
             [label("Text", 120, 50, 24, key="Salestand_Button_Upgrade", color=CREAM)], (-100, -238)),
        button("Craft_Btn", 170, 65, GREEN, (150, -185), [
            label("Text", 160, 50, 28, key="Salestand_Button_Craft", color=CREAM)]),
        image("Crafting_Btn", 170, 65, "UI/Btn_Default", BLUE, (150, -185), active=False, children=[
            image("Clock", 30, 30, "Icon_Time", "#ffffff", (-60, 0)),
            label("Crafting_Time", 120, 50, 26, (15, 0), color=CREAM)]),
        button("Decrease_Btn", 170, 60, "#e0823a", (150, -255), [
            label("Text", 160, 50, 22, key="Salestand_Button_CutTime", color=CREAM)], active=False),
    ], active=False)
    children = [
        label("Title", 400, 60, 36, (0, 385), key="Salestand_Detail_Title"),
        close_button((245, 385)),
        image("Wig_Icon", 140, 140, WIG_PICTURES[0], "#ffffff", (0, 265)),
        label("Wig_Name", 520, 50, 34, (0, 165)),
        label("Wig_Content", 520, 70, 22, (0, 105)),
        learning,
        learned,
        image("GuideArrow", 60, 60, "UI/Guide_Arrow", "#ffffff", (150, -120), active=False),
    ]
    learned_path = "Panel/Field_Learnend/"
    fields = {"Wig_Icon": "Panel/Wig_Icon", "Wig_Name": "Panel/Wig_Name", "Wig_Content": "Panel/Wig_Content",
              "Field_Learning": "Panel/Field_Learning", "Leanring_Price": "Panel/Field_Learning/Btn_Learn/Leanring_Price",
              "Btn_Learn": "Panel/Field_Learning/Btn_Learn", "Field_Learnend": "Panel/Field_Learnend",
              "Learnend_Item_Count": learned_path + "Learnend_Item_Count",
              "Craft_Btn": learned_path + "Craft_Btn", "Crafting_Btn": learned_path + "Crafting_Btn",
              "Decrease_Btn": learned_path + "Decrease_Btn", "Crafting_Time": learned_path + "Crafting_Btn/Crafting_Time",
              "Upgrade_Exp": learned_path + "Exp_Back/Upgrade_Exp", "Upgrade_Btn_Image": learned_path + "Upgrade_Btn_Image",
              "Upgrade_Btn_Sprite": ["UI/Btn_Upgrade_Off", "UI/Btn_Upgrade_On"], "GuideArrow": "Panel/GuideArrow",
              "Btn_Close": "Panel/Btn_Close"}
    for k in range(1, 5):
        fields["Text_Field_%02d" % k] = "Panel/Field_Learning/Text_Field_%02d" % k
        fields["Learned_Field_%02d_Value_Text" % k] = learned_path + "Learned_Field_%02d_Value_Text" % k
    return popup("UI-Popup_Sale_Item_Detail", "UI_Salestand_Wig_Detail", (570, 860), children, fields)


# --- The wig craft window --------------------------------------------------------------------

def craft_window():
    slider = node("Craft_Slider", [rect(340, 40), {"type": "Image", "sprite": "UI/Gauge_Back", "color": "#5a4636"},
                                   {"type": "Slider", "min_value": 1, "max_value": 3, "whole_numbers": True, "value": 1}],
                  [image("Slider_Fill", 334, 34, "UI/Gauge_Fill", GOLD,
                         extra={"fill_method": "horizontal", "fill_amount": 0, "raycast_target": False})], (0, 60))
    children = [
        label("Title", 380, 60, 36, (0, 220), key="Salestand_Craft_Title"),
        close_button((230, 220)),
        label("Craft_Count", 200, 60, 44, (0, 130)),
        button("Btn_Min", 70, 50, GREY, (-215, 60), [label("Text", 70, 50, 22, key="Salestand_Button_Min", color=CREAM)]),
        slider,
        button("Btn_Max", 70, 50, GREY, (215, 60), [label("Text", 70, 50, 22, key="Salestand_Button_Max", color=CREAM)]),
        icon_label("Craft_Time", 180, 44, 26, (-150, -30), TIME_ICONS),
        icon_label("Craft_Material", 140, 44, 26, (10, -30), WOOL_ICONS),
        image("Apple", 30, 30, "Icon_Apple", "#ffffff", (110, -30)),
        label("Craft_Price", 120, 44, 26, (180, -30)),
        button("Btn_Craft", 170, 90, GREEN, (0, -185), [
            label("Text", 160, 60, 30, key="Salestand_Button_Craft", color=CREAM)]),
    ]
    fields = {"Craft_Slider": "Panel/Craft_Slider", "Slider_Fill": "Panel/Craft_Slider/Slider_Fill",
              "Craft_Count": "Panel/Craft_Count", "Craft_Time": "Panel/Craft_Time", "Craft_Material": "Panel/Craft_Material",
              "Craft_Price": "Panel/Craft_Price", "Btn_Min": "Panel/Btn_Min", "Btn_Max": "Panel/Btn_Max",
              "Btn_Craft": "Panel/Btn_Craft", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Sale_Craft_Item", "UI_Salestand_Wig_Craft", (570, 520), children, fields)


# --- The stand's two small popups ------------------------------------------------------------

def confirm_popup(name, window, title_key, body_key, ok_name, ok_key, fields, extra=None):
    children = [
        label("Title", 480, 60, 34, (0, 150), key=title_key),
        label("Body", 480, 120, 26, (0, 50), key=body_key),
        button(ok_name, 200, 80, GREEN, (110, -110), [label("Text", 190, 60, 28, key=ok_key, color=CREAM)]),
        button("Btn_Cancle", 200, 80, GREY, (-110, -110), [
            label("Text", 190, 60, 28, key="Salestand_Button_Cancel", color=CREAM)]),
    ] + (extra or [])
    return popup(name, window, (560, 400), children, fields)


def buy_popup():
    return confirm_popup("UI-Popup_Confirm_SalestandBuy", "UI_Salestand_Popup_Buy", "Salestand_Buy_Title",
                         "Salestand_Buy_Content", "Btn_Buy", "Salestand_Button_Buy",
                         {"Btn_Buy": "Panel/Btn_Buy", "Btn_Cancle": "Panel/Btn_Cancle"})


def ad_popup():
    p = confirm_popup("UI-Popup_Confirm_SalestandToAd", "UI_Salestand_Popup_Ad", "Salestand_ToAd_Title",
                      "Salestand_ToAd_Content", "Btn_AD", "AD_Button_01",
                      {"Btn_AD": "Panel/Btn_AD", "Btn_Cancle": "Panel/Btn_Cancle", "Caption": "Panel/Btn_AD/Text"})
    # The caption is the window's own: no text component sets it.
    for child in p["children"][1]["children"]:
        if child["name"] == "Btn_AD":
            child["children"][0]["components"] = child["children"][0]["components"][:2]
    return p


# --- Texts -----------------------------------------------------------------------------------

# The sixteen wigs (en, kr, cn), by position.
WIG_NAMES = [
    ("Fluffy Bob", "복슬 단발", "蓬松波波头"), ("Curly Puff", "곱슬 퍼프", "卷卷泡泡头"), ("Silky Straight", "실키 생머리", "丝滑直发"),
    ("Twin Tails", "양갈래", "双马尾"), ("Pom Bun", "폼폼 번", "绒球丸子头"), ("Sunny Wave", "햇살 웨이브", "阳光波浪"),
    ("Velvet Bangs", "벨벳 앞머리", "丝绒刘海"), ("Ribbon Braid", "리본 땋은 머리", "丝带辫"), ("Candy Curl", "캔디 컬", "糖果卷"),
    ("Moon Mullet", "달빛 멀릿", "月光鲻鱼头"), ("Royal Updo", "왕실 업스타일", "皇家盘发"), ("Cloud Afro", "구름 아프로", "云朵爆炸头"),
    ("Star Pigtails", "별 양갈래", "星星小辫"), ("Ocean Locks", "바다 웨이브", "海洋卷发"), ("Golden Mane", "황금 갈기", "黄金鬃毛"),
    ("Emperor's Crown Cut", "황제의 왕관 컷", "帝王冠发"),
]
WIG_ABOUT = {"en": "{0}: a wig guests love to take home.", "kr": "{0}: 손님들이 사 가고 싶어 하는 가발이에요.",
             "cn": "{0}：客人们都想带回家的假发。"}
TEXTS = {
    "en": {"Salestand_Title": "Wig Stand", "Salestand_Slots_Caption": "Pick a slot, then a wig to put on it",
           "Salestand_Wigs_Caption": "Wigs", "Salestand_Detail_Title": "Wig", "Salestand_Detail_Stock": "In stock",
           "Salestand_Detail_NextLevel": "At the next price level", "Salestand_Button_Learn": "Learn",
           "Salestand_Button_Craft": "Craft", "Salestand_Button_Upgrade": "Price up",
           "Salestand_Button_CutTime": "Watch ad: -400s", "Salestand_Craft_Title": "Craft wigs",
           "Salestand_Button_Min": "Min", "Salestand_Button_Max": "Max", "Salestand_Button_Cancel": "Cancel",
           "Salestand_Button_Buy": "Buy", "Salestand_Buy_Title": "Wig stand field",
           "Salestand_Buy_Content": "Build a wig stand here for 100,000 apples? It takes 10 hours.",
           "Salestand_ToAd_Title": "Building the wig stand",
           "Salestand_ToAd_Content": "Watch an ad to finish the building 2 hours sooner?",
           "Hair_Wig_Field_CraftTime": "Craft time ", "Hair_Wig_Field_Wool": "Wool ",
           "Hair_Wig_Field_CraftPrice": "Craft price ", "Hair_Wig_Field_SalePrice": "Sale price ",
           "Popup_Wig_Message_01": "Pick a learned wig that has wigs in stock.",
           "Popup_Wool_Message_00": "Not enough wool."},
    "kr": {"Salestand_Title": "가발 가판대", "Salestand_Slots_Caption": "칸을 고른 뒤 올려놓을 가발을 고르세요",
           "Salestand_Wigs_Caption": "가발", "Salestand_Detail_Title": "가발", "Salestand_Detail_Stock": "재고",
           "Salestand_Detail_NextLevel": "다음 가격 레벨", "Salestand_Button_Learn": "배우기",
           "Salestand_Button_Craft": "제작", "Salestand_Button_Upgrade": "가격 올리기",
           "Salestand_Button_CutTime": "광고 보기: -400초", "Salestand_Craft_Title": "가발 제작",
           "Salestand_Button_Min": "최소", "Salestand_Button_Max": "최대", "Salestand_Button_Cancel": "취소",
           "Salestand_Button_Buy": "구매", "Salestand_Buy_Title": "가발 가판대 부지",
           "Salestand_Buy_Content": "사과 100,000개로 이곳에 가발 가판대를 지을까요? 10시간이 걸려요.",
           "Salestand_ToAd_Title": "가발 가판대 건설 중",
           "Salestand_ToAd_Content": "광고를 보고 건설을 2시간 앞당길까요?",
           "Hair_Wig_Field_CraftTime": "제작 시간 ", "Hair_Wig_Field_Wool": "털실 ",
           "Hair_Wig_Field_CraftPrice": "제작 비용 ", "Hair_Wig_Field_SalePrice": "판매 가격 ",
           "Popup_Wig_Message_01": "재고가 있는 배운 가발을 골라 주세요.",
           "Popup_Wool_Message_00": "털실이 부족해요."},
    "cn": {"Salestand_Title": "假发货架", "Salestand_Slots_Caption": "先选一个格子，再选要摆上的假发",
           "Salestand_Wigs_Caption": "假发", "Salestand_Detail_Title": "假发", "Salestand_Detail_Stock": "库存",
           "Salestand_Detail_NextLevel": "下一价格等级", "Salestand_Button_Learn": "学习",
           "Salestand_Button_Craft": "制作", "Salestand_Button_Upgrade": "提价",
           "Salestand_Button_CutTime": "看广告：-400秒", "Salestand_Craft_Title": "制作假发",
           "Salestand_Button_Min": "最少", "Salestand_Button_Max": "最多", "Salestand_Button_Cancel": "取消",
           "Salestand_Button_Buy": "购买", "Salestand_Buy_Title": "假发货架空地",
           "Salestand_Buy_Content": "花 100,000 个苹果在这里建假发货架吗？需要 10 小时。",
           "Salestand_ToAd_Title": "假发货架建造中",
           "Salestand_ToAd_Content": "看广告让建造提前 2 小时完成吗？",
           "Hair_Wig_Field_CraftTime": "制作时间 ", "Hair_Wig_Field_Wool": "毛线 ",
           "Hair_Wig_Field_CraftPrice": "制作费用 ", "Hair_Wig_Field_SalePrice": "售价 ",
           "Popup_Wig_Message_01": "请选择已学会且有库存的假发。",
           "Popup_Wool_Message_00": "毛线不够。"},
}


def entries(lang):
    col = LANGS.index(lang)
    out = dict(TEXTS[lang])
    for k, names in enumerate(WIG_NAMES):
        out["Wig_%02d" % (k + 1)] = names[col]
        out["Wig_%02d_Content" % (k + 1)] = WIG_ABOUT[lang].format(names[col])
    return out


def tutorial_window(design):
    """A window the wig chapters' holes point into: scaled by the screen's height, its panel drawn
    1.5 times its numbers (the overlay's units), so its controls stand where the holes are."""
    design["components"][0]["match"] = 1
    panel = next(c for c in design["children"] if c["name"] == "Panel")
    panel["scale"] = [1.5, 1.5, 1]
    return design


def main():
    write_popups(tutorial_window(stand_window()), tutorial_window(detail_window()), tutorial_window(craft_window()),
                 buy_popup(), ad_popup())
    (SPRITES / "Icons_Time.json").write_text(
        json.dumps({"sprites": [{"name": "Icon_Time", "width": 64, "height": 64}]}) + "\n", encoding="utf-8")
    add_entries(entries)


if __name__ == "__main__":
    main()
