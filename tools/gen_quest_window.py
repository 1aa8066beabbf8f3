#!/usr/bin/env python3
"""Writes the designs of the quest window ("UI-Popup_Quest": the daily and achievement tabs with
their red dots, a scrolled column of rows on each page, the bonus panel under the daily rows and
the two row templates) and of the achievement ad bonus offer ("UI-Popup_Confirm_AchievementBonus"),
and adds the descriptions, captions and labels to the English, Korean and Simplified Chinese
language files (keys already present are left alone)."""
from gen_staff_windows import CREAM, button, close_button, image, label, node, popup, rect, write_popups
from language_files import add_entries

ACHIEVEMENT_TYPES, DAILY_TYPES = 19, 10
ACHIEVEMENT_ICONS = ["Quest/Icon_Achievement_%02d" % k for k in range(ACHIEVEMENT_TYPES)]
DAILY_ICONS = ["Quest/Icon_Daily_%02d" % k for k in range(DAILY_TYPES)]
REWARD_SETS = ["Sprites/Icons_Honor", "Sprites/Icons_Apple", "Sprites/Icons_Wool"]
BUTTON_SPRITES = ["UI/Btn_Grey", "UI/Btn_Green"]  # in progress; claimable or claimed
TAB_SPRITES = ["UI/Tab_On", "UI/Tab_Off"]  # selected, other
COLUMN_W = 860


def row_parts(prefix):
    """The component fields of a row's parts; `prefix` names the description and progress."""
    return {prefix + "Content": "Content", prefix + "Progress": "Gauge/Fill", prefix + "Progress_Text": "Gauge/Text",
            "Reward_Value_Text": "Reward", "Reward_Text": "Btn_Reward/Text", "Reward_Btn_Sprite": BUTTON_SPRITES,
            "Reward_Complete": "Btn_Reward", "Quest_Complete": "Complete"}


def row_body(with_icon):
    children = []
    x = -130 if with_icon else -200
    if with_icon:
        children.append(image("Icon", 130, 130, "", "#ffffff", (-330, 0)))
    gauge_w = 380 if with_icon else 480
    children += [
        label("Content", gauge_w + 40, 70, 28, (x, 40), align="left"),
        image("Gauge", gauge_w, 40, "UI/Gauge_Back", "#5a4636", (x, -35), children=[
            image("Fill", gauge_w - 6, 34, "UI/Gauge_Fill", "#6fbf4a",
                  extra={"fill_method": "horizontal", "fill_amount": 0}),
            label("Text", gauge_w, 36, 24, color=CREAM)]),
        label("Reward", 200, 50, 30, (290, 45), rich=True, fit=["<sprite=0>999999999"]),
        button("Btn_Reward", 200, 80, "#ffffff", (290, -30), [label("Text", 190, 60, 30, color=CREAM, fit=[
            "@Daily_Quest_Button_01", "@Daily_Quest_Button_02", "@Daily_Quest_Button_03"])],
               sprite=BUTTON_SPRITES[0]),
        image("Complete", 150, 110, "UI/Quest_Complete", "#e0523a", (290, -10), active=False),
    ]
    return children


def row_template(name, cls, prefix):
    comps = [dict(rect(820, 170), anchor_min=[0.5, 1], anchor_max=[0.5, 1]),
             {"type": "Image", "color": "#fffaf2"},
             dict({"type": cls, prefix + "Icon": "Icon"}, **row_parts(prefix))]
    return node(name, comps, row_body(True), active=False)


def bonus_panel():
    comps = [rect(820, 170), {"type": "Image", "color": "#fde9b8"},
             dict({"type": "UI_Daily_Quest_Complete"}, **row_parts("Daily_"))]
    return node("Daily_Complete", comps, row_body(False), (0, -560))


def column(panel_name, height, pos):
    content = node(panel_name, [{"type": "RectTransform", "anchor_min": [0.5, 1], "anchor_max": [0.5, 1],
                                 "pivot": [0.5, 1], "size": [COLUMN_W, 0]}])
    viewport = node("Viewport", [rect(COLUMN_W, height), {"type": "RectMask"},
                                 {"type": "ScrollView", "content": panel_name, "horizontal": False,
                                  "vertical": True}], [content])
    return node("List", [rect(COLUMN_W, height)], [viewport], pos)


def tab(name, key, x):
    return button(name, 300, 90, "#ffffff", (x, 610), [
        label("Text", 280, 60, 32, key=key),
        image("Point", 36, 36, "UI/Red_Dot", "#e0523a", (135, 35), active=False),
    ], sprite=TAB_SPRITES[1])


def window():
    daily_page = node("Quest_Daily", [rect(COLUMN_W, 1240)], [column("panel_Daily", 1000, (0, 80)), bonus_panel()],
                      (0, -80))
    achievement_page = node("Quest_Achievement", [rect(COLUMN_W, 1240)],
                            [column("panel_Achievemnt", 1200, (0, 0))], (0, -80), active=False)
    children = [label("Title", 600, 70, 44, (0, 700), key="Quest_Title"),
                close_button((420, 700)),
                tab("Btn_Daily", "Quest_Tab_Daily", -160),
                tab("Btn_Achievement", "Quest_Tab_Achievement", 160),
                daily_page, achievement_page,
                node("Templates", [rect(0, 0)], [row_template("Daily_Row", "UI_Daily_Quest", "Daily_"),
                                                 row_template("Achievement_Row", "UI_Achievement_Quest", "Achievement_")])]
    fields = {"Btn_Achievement": "Panel/Btn_Achievement", "Btn_Daily": "Panel/Btn_Daily",
              "Sprite_Menu_Achievement": TAB_SPRITES, "Sprite_Menu_Daily": TAB_SPRITES,
              "Quest_Achievement": "Panel/Quest_Achievement", "Quest_Daily": "Panel/Quest_Daily",
              "Quest_Achievement_Point": "Panel/Btn_Achievement/Point", "Quest_Daily_Point": "Panel/Btn_Daily/Point",
              "Reward_SpriteAsset": REWARD_SETS, "Daily_Icons": DAILY_ICONS, "Achievement_Icons": ACHIEVEMENT_ICONS,
              "daily_template": "Panel/Templates/Daily_Row", "panel_Daily": "Panel/Quest_Daily/List/Viewport/panel_Daily",
              "Daily_Complete": "Panel/Quest_Daily/Daily_Complete",
              "achievement_template": "Panel/Templates/Achievement_Row",
              "panel_Achievemnt": "Panel/Quest_Achievement/List/Viewport/panel_Achievemnt",
              "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Quest", "UI_Quest", (960, 1500), children, fields)


def bonus_offer():
    children = [label("Title", 640, 70, 42, (0, 200), key="Popup_AchievementBonus_Title"),
                label("Message", 640, 160, 32, (0, 60), key="Popup_AchievementBonus_Message"),
                button("Btn_Ads", 300, 100, "#e8b43a", (0, -110),
                       [label("Text", 280, 70, 34, key="AD_Button_01", color=CREAM)], sprite="UI/Button_Yellow"),
                button("Btn_Cancle", 240, 80, "#8a7a6a", (0, -220),
                       [label("Text", 220, 60, 30, key="Popup_AchievementBonus_Cancel", color=CREAM)])]
    fields = {"Btn_Cancle": "Panel/Btn_Cancle", "Btn_Ads": "Panel/Btn_Ads"}
    design = popup("UI-Popup_Confirm_AchievementBonus", "UI_Popup_AchievementBonus", (760, 560), children, fields)
    design["components"][0]["sorting_order"] = 110
    return design


ACHIEVEMENTS = {
    "en": ["Play on different days", "Earn apples", "Play the minigame", "Add guests to the collection book",
           "Buy facility items", "Earn honor", "Hire staff", "Clean up litter", "Send staff to rest",
           "Pop rest-room speech bubbles", "Learn massage skills", "Give massages", "Fill the promotion bar",
           "Open the hair salon", "Learn wig recipes", "Order wigs at the stand", "Give hair services",
           "Complete reports", "Watch ads"],
    "kr": ["여러 날 접속하기", "사과 벌기", "미니게임 하기", "도감에 손님 등록하기", "시설 구매하기", "명예 얻기",
           "직원 고용하기", "쓰레기 청소하기", "직원 휴식 보내기", "휴게실 말풍선 누르기", "마사지 스킬 배우기",
           "마사지하기", "홍보 게이지 채우기", "미용실 열기", "가발 레시피 배우기", "가발 제작 주문하기",
           "미용 서비스하기", "보고서 완성하기", "광고 보기"],
    "cn": ["累计登录天数", "赚取苹果", "玩小游戏", "在图鉴中登记客人", "购买设施", "获得荣誉", "雇佣员工", "清理垃圾",
           "让员工休息", "点击休息室对话气泡", "学习按摩技能", "进行按摩", "填满宣传条", "开设美发沙龙",
           "学习假发配方", "下单制作假发", "进行美发服务", "完成报告", "观看广告"],
}
DAILIES = {
    "en": ["Watch ads", "Give massages", "Earn apples", "Play the minigame", "Welcome guests", "Send staff to rest",
           "Pop rest-room speech bubbles", "Clean up litter", "Order wigs at the stand", "Give hair services"],
    "kr": ["광고 보기", "마사지하기", "사과 벌기", "미니게임 하기", "손님 맞이하기", "직원 휴식 보내기",
           "휴게실 말풍선 누르기", "쓰레기 청소하기", "가발 제작 주문하기", "미용 서비스하기"],
    "cn": ["观看广告", "进行按摩", "赚取苹果", "玩小游戏", "迎接客人", "让员工休息", "点击休息室对话气泡", "清理垃圾",
           "下单制作假发", "进行美发服务"],
}
LABELS = {
    "en": {"Quest_Title": "Quests", "Quest_Tab_Daily": "Daily", "Quest_Tab_Achievement": "Achievements",
           "Daily_Quest_Content_Bonus": "Finish today's quests", "Daily_Quest_Button_03": "Claim",
           "Popup_AchievementBonus_Title": "Double Reward",
           "Popup_AchievementBonus_Message": "Watch an ad to get twice the reward!",
           "Popup_AchievementBonus_Cancel": "No thanks"},
    "kr": {"Quest_Title": "퀘스트", "Quest_Tab_Daily": "일일", "Quest_Tab_Achievement": "업적",
           "Daily_Quest_Content_Bonus": "오늘의 퀘스트 완료하기", "Daily_Quest_Button_03": "받기",
           "Popup_AchievementBonus_Title": "보상 두 배", "Popup_AchievementBonus_Message": "광고를 보고 보상을 두 배로 받으세요!",
           "Popup_AchievementBonus_Cancel": "괜찮아요"},
    "cn": {"Quest_Title": "任务", "Quest_Tab_Daily": "每日", "Quest_Tab_Achievement": "成就",
           "Daily_Quest_Content_Bonus": "完成今天的任务", "Daily_Quest_Button_03": "领取",
           "Popup_AchievementBonus_Title": "双倍奖励", "Popup_AchievementBonus_Message": "观看广告即可获得双倍奖励！",
           "Popup_AchievementBonus_Cancel": "不用了"},
}


def texts(lang):
    out = {"Achievement_Quest_Content_%d" % k: t for k, t in enumerate(ACHIEVEMENTS[lang])}
    out.update({"Daily_Quest_Content_%d" % k: t for k, t in enumerate(DAILIES[lang])})
    out.update(LABELS[lang])
    return out


def main():
    assert all(len(v) == ACHIEVEMENT_TYPES for v in ACHIEVEMENTS.values())
    assert all(len(v) == DAILY_TYPES for v in DAILIES.values())
    write_popups(window(), bonus_offer())
    add_entries(texts)


if __name__ == "__main__":
    main()
