#!/usr/bin/env python3
"""Writes the designs of the skill window ("UI-Popup_Massage_Skill": a scrolling grid of three
columns made from one row template) and the skill detail window ("UI-Popup_Massage_Skill_Info":
the learning and learned views), and adds the forty skills' names and descriptions and the two
windows' captions to the English, Korean and Simplified Chinese language files (keys already
present are left as they are)."""
from gen_staff_windows import CREAM, button, close_button, image, label, node, popup, rect, write_popups
from language_files import LANGS, add_entries

ROWS = 14  # forty rows in three columns
ROW_W, ROW_H, ROW_STEP = 150, 165, 175
# The viewport's top in the window: the first row (x -200, 90 below the top) lies under the
# tutorial's hole (centre -165.5, 260.5 of the overlay, x 1.5 on this height-matched window).
VIEW_W, VIEW_H, VIEW_TOP = 580, 900, 480


def skill_row():
    comps = [{"type": "RectTransform", "size": [ROW_W, ROW_H], "anchor_min": [0.5, 1], "anchor_max": [0.5, 1]},
             {"type": "Image", "sprite": "UI/Skill_Row_Back", "color": "#fffaf2"}, {"type": "Button"},
             {"type": "UI_Massage_Skill", "skill_icon": "Icon", "skill_name": "Name", "Skill_Lock": "Lock",
              "Skill_Notice": "New", "Skill_Upgradeable": "Upgrade", "button": ""}]
    # Badges and name on top, the icon below: the tutorial's hand rests on the first row's lower
    # right.
    children = [
        image("Icon", 84, 84, "Skill_icon_01", "#ffffff", (0, -30)),
        label("Name", 146, 32, 22, (0, 32)),
        image("Lock", 70, 70, "UI/Icon_Lock", "#5a4636", (0, -30), active=False),
        image("New", 60, 28, "UI/Badge_New", "#e0523a", (45, 68), active=False,
              children=[label("Text", 60, 28, 18, text="NEW", color=CREAM)]),
        image("Upgrade", 32, 32, "UI/Badge_Upgrade", "#6fbf4a", (-50, 68), active=False,
              children=[label("Text", 32, 32, 24, text="\u2191", color=CREAM)]),
    ]
    return node("Skill_Template", comps, children, (0, 0), active=False)


def skill_window():
    content = node("Content", [{"type": "RectTransform", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
                                "size": [VIEW_W, ROWS * ROW_STEP + 20]}])
    viewport = node("Viewport", [rect(VIEW_W, VIEW_H), {"type": "RectMask"},
                                 {"type": "ScrollView", "content": "Content", "vertical": True, "horizontal": False}],
                    [content], (0, VIEW_TOP - VIEW_H / 2))
    children = [
        label("Title", 440, 70, 44, (0, 520), key="Massage_Skill_Title"),
        close_button((260, 520)),
        viewport,
        skill_row(),
        image("GuideArrow", 80, 80, "UI/Guide_Arrow", "#ffffff", (0, 360), active=False),
    ]
    fields = {"Scroll_Skill": "Panel/Viewport", "panel_skill": "Panel/Viewport/Content",
              "Skill_Template": "Panel/Skill_Template", "GuideArrow": "Panel/GuideArrow", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Massage_Skill", "UI_Popup_Massage_Skill", (620, 1180), children, fields, match=1)


def info_window():
    learning = node("Field_Learning_Info", [rect(560, 420)], [
        label("Learning_Field_01_Text", 520, 50, 30, (0, 150), rich=True),
        label("Learning_Field_02_Text", 520, 50, 30, (0, 90), rich=True),
        label("Learning_Field_03_Text", 520, 50, 26, (0, 30), color="#8a5a2b"),
        # The labels keep to the top and the left, clear of the tutorial's hand.
        button("Btn_Learn", 320, 100, "#6fbf4a", (0, -155), [
            label("Text", 300, 36, 30, (0, 30), key="Massage_Skill_Button_Learn", color=CREAM),
            label("Field_Learning_Value", 160, 36, 30, (-70, -20), color=CREAM)]),
        node("AD_Object", [rect(320, 80)], [button("Btn_AD", 320, 80, "#3d8fd6", (0, 0), [
            label("Text", 300, 60, 26, key="Massage_Skill_Button_AD", color=CREAM)])], (0, -250), active=False),
    ], (0, -120), active=False)  # both views start hidden: a skill that is neither shows only its heading
    learned = node("Field_Learned_Info", [rect(560, 420)], [
        label("Learned_Field_01_Text", 520, 50, 30, (0, 150), rich=True),
        label("Learned_Field_02_Caption", 200, 50, 26, (-110, 95), key="Massage_Skill_Next_Level"),
        label("Learned_Field_02_Value_Text", 280, 50, 30, (140, 95), rich=True),
        label("Learned_Field_03_Text", 520, 50, 30, (0, 40), rich=True),
        label("Learned_Field_04_Text", 520, 50, 26, (0, -15), color="#8a5a2b"),
        image("Exp_Back", 420, 30, "UI/Gauge_Back", "#5a4636", (0, -65), children=[
            image("Field_Price_Info_Exp", 414, 24, "UI/Gauge_Fill", "#f2b632",
                  extra={"fill_method": "horizontal", "fill_amount": 0})]),
        button("Upgrade_Btn", 320, 90, "#6fbf4a", (0, -150), [
            label("Text", 300, 60, 30, key="Massage_Skill_Button_Upgrade", color=CREAM)]),
        image("NonUpgrade_Btn", 320, 90, "UI/Btn_Default", "#9a8b7c", (0, -150), children=[
            label("Text", 300, 60, 30, key="Massage_Skill_Button_Upgrade", color=CREAM)]),
    ], (0, -120), active=False)
    children = [
        label("Title", 440, 70, 40, (0, 400), key="Massage_Skill_Info_Title"),
        close_button((260, 400)),
        image("Skill_Icon", 150, 150, "Skill_icon_01", "#ffffff", (0, 270)),
        label("Skill_Name", 520, 60, 36, (0, 165)),
        label("Skill_Content", 520, 90, 26, (0, 89)),
        learning,
        learned,
    ]
    fields = {"Skill_Icon": "Panel/Skill_Icon", "Skill_Name": "Panel/Skill_Name", "Skill_Content": "Panel/Skill_Content",
              "Field_Learning_Info": "Panel/Field_Learning_Info",
              "Learning_Field_01_Text": "Panel/Field_Learning_Info/Learning_Field_01_Text",
              "Learning_Field_02_Text": "Panel/Field_Learning_Info/Learning_Field_02_Text",
              "Learning_Field_03_Text": "Panel/Field_Learning_Info/Learning_Field_03_Text",
              "Field_Learning_Value": "Panel/Field_Learning_Info/Btn_Learn/Field_Learning_Value",
              "Field_Learned_Info": "Panel/Field_Learned_Info",
              "Learned_Field_01_Text": "Panel/Field_Learned_Info/Learned_Field_01_Text",
              "Learned_Field_02_Value_Text": "Panel/Field_Learned_Info/Learned_Field_02_Value_Text",
              "Learned_Field_03_Text": "Panel/Field_Learned_Info/Learned_Field_03_Text",
              "Learned_Field_04_Text": "Panel/Field_Learned_Info/Learned_Field_04_Text",
              "Field_Price_Info_Exp": "Panel/Field_Learned_Info/Exp_Back/Field_Price_Info_Exp",
              "Upgrade_Btn": "Panel/Field_Learned_Info/Upgrade_Btn",
              "NonUpgrade_Btn": "Panel/Field_Learned_Info/NonUpgrade_Btn",
              "AD_Object": "Panel/Field_Learning_Info/AD_Object",
              "Btn_Learn": "Panel/Field_Learning_Info/Btn_Learn",
              "Btn_AD": "Panel/Field_Learning_Info/AD_Object/Btn_AD", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Massage_Skill_Info", "UI_Popup_Massage_Skill_Info", (620, 900), children, fields, match=1)


# The forty skills (en, kr, cn), by list position.
SKILLS = [
    ("Paw Press", "꾹꾹 누르기", "肉垫按压"), ("Happiness Oil", "행복 오일", "幸福精油"), ("Baby Oil", "베이비 오일", "婴儿油"),
    ("Hot Stone", "핫 스톤", "热石按摩"), ("Ear Rub", "귀 마사지", "耳朵按摩"), ("Chin Scratch", "턱 긁기", "下巴挠挠"),
    ("Tail Stretch", "꼬리 스트레칭", "尾巴拉伸"), ("Whisker Spa", "수염 스파", "胡须护理"), ("Back Knead", "등 주무르기", "背部揉捏"),
    ("Shoulder Roll", "어깨 굴리기", "肩部滚揉"), ("Warm Towel", "따뜻한 수건", "热毛巾敷"), ("Catnip Balm", "캣닢 밤", "猫薄荷膏"),
    ("Fish Oil Glow", "피시 오일 광채", "鱼油焕彩"), ("Milk Bath", "우유 목욕", "牛奶浴"), ("Bamboo Tap", "대나무 두드리기", "竹板轻敲"),
    ("Herbal Steam", "허브 스팀", "草本蒸汽"), ("Sunbeam Nap", "햇살 낮잠", "阳光午睡"), ("Purr Wave", "골골 파동", "呼噜波"),
    ("Velvet Brush", "벨벳 브러시", "丝绒刷"), ("Honey Wrap", "꿀 랩", "蜂蜜裹敷"), ("Moon Salt", "달빛 소금", "月光盐"),
    ("Honey Massage", "꿀 마사지", "蜂蜜按摩"), ("Cloud Kneading", "구름 반죽", "云朵揉揉"), ("Rose Petal", "장미 꽃잎", "玫瑰花瓣"),
    ("Forest Moss", "숲 이끼", "森林苔藓"), ("Lavender Dream", "라벤더 꿈", "薰衣草之梦"), ("Spring Water", "샘물", "山泉水"),
    ("Pearl Polish", "진주 광택", "珍珠抛光"), ("Silk Ribbon", "실크 리본", "丝带按摩"), ("Snow Mint", "눈꽃 민트", "雪花薄荷"),
    ("Golden Comb", "황금 빗", "黄金梳"), ("Starlight Oil", "별빛 오일", "星光精油"), ("Thunder Tap", "천둥 두드림", "雷霆轻拍"),
    ("Ocean Breeze", "바다 바람", "海风按摩"), ("Royal Cushion", "왕실 쿠션", "皇家软垫"), ("Jade Roller", "옥 롤러", "玉石滚轮"),
    ("Aurora Glow", "오로라 광채", "极光焕彩"), ("Dragon Stretch", "용 스트레칭", "神龙伸展"), ("Nine Lives", "아홉 목숨", "九命按摩"),
    ("Emperor's Touch", "황제의 손길", "帝王之触"),
]
ABOUT = {"en": "{0}: a treat that leaves the guest purring.", "kr": "{0}: 손님이 골골거리게 되는 특별한 관리예요.",
         "cn": "{0}：让客人舒服得呼噜呼噜的护理。"}
CAPTIONS = {
    "en": {"Skill_Massage_Field_Tip": "Tip ", "Skill_Massage_Field_Time": "Time ", "Skill_Massage_Field_Favourite":
           "A favourite of special guests", "Skill_Massage_Field_Exp": "Experience", "Skill_Massage_Field_Level": "Level",
           "Skill_Massage_Field_Price": "Price", "Popup_Massage_Skill_Message_01": "You learned a new massage skill!",
           "Popup_Massage_Skill_Message_02": "The skill went up a level!", "Massage_Skill_Title": "Massage Skills",
           "Massage_Skill_Info_Title": "Skill", "Massage_Skill_Button_Learn": "Learn",
           "Massage_Skill_Button_Upgrade": "Upgrade", "Massage_Skill_Button_AD": "Learn with an ad",
           "Massage_Skill_Next_Level": "Next level"},
    "kr": {"Skill_Massage_Field_Tip": "팁 ", "Skill_Massage_Field_Time": "시간 ", "Skill_Massage_Field_Favourite":
           "특별한 손님이 좋아하는 기술", "Skill_Massage_Field_Exp": "경험치", "Skill_Massage_Field_Level": "레벨",
           "Skill_Massage_Field_Price": "가격", "Popup_Massage_Skill_Message_01": "새 마사지 기술을 배웠어요!",
           "Popup_Massage_Skill_Message_02": "기술 레벨이 올랐어요!", "Massage_Skill_Title": "마사지 기술",
           "Massage_Skill_Info_Title": "기술", "Massage_Skill_Button_Learn": "배우기",
           "Massage_Skill_Button_Upgrade": "업그레이드", "Massage_Skill_Button_AD": "광고 보고 배우기",
           "Massage_Skill_Next_Level": "다음 레벨"},
    "cn": {"Skill_Massage_Field_Tip": "小费 ", "Skill_Massage_Field_Time": "时间 ", "Skill_Massage_Field_Favourite":
           "特别客人最爱的技能", "Skill_Massage_Field_Exp": "经验", "Skill_Massage_Field_Level": "等级",
           "Skill_Massage_Field_Price": "价格", "Popup_Massage_Skill_Message_01": "学会了新的按摩技能！",
           "Popup_Massage_Skill_Message_02": "技能升级了！", "Massage_Skill_Title": "按摩技能",
           "Massage_Skill_Info_Title": "技能", "Massage_Skill_Button_Learn": "学习",
           "Massage_Skill_Button_Upgrade": "升级", "Massage_Skill_Button_AD": "看广告学习",
           "Massage_Skill_Next_Level": "下一级"},
}


def entries(lang):
    col = LANGS.index(lang)
    out = dict(CAPTIONS[lang])
    for k, names in enumerate(SKILLS):
        out[f"Skill_Massage_Name_{1000 + k}"] = names[col]
        out[f"Skill_Massage_Content_{1000 + k}"] = ABOUT[lang].format(names[col])
    return out


def main():
    write_popups(skill_window(), info_window())
    add_entries(entries)


if __name__ == "__main__":
    main()
