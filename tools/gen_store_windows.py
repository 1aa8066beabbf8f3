#!/usr/bin/env python3
"""Writes the store window ("UI-Popup_Store": the booster pack, the apple and wool tabs with five
packs each, packs 1 to 3 of the apple tab locked by honor), its confirmation popup
("UI-Popup_Confirm_Store"), the purchase-failed popup ("UI-Popup_Purchase_Failed") and the wool
icon set of the amount labels, and writes the store's and the reminders' texts into the English,
Korean and Simplified Chinese language files (replacing what they held under these keys)."""
import json

from gen_staff_windows import (CREAM, INK, ROOT, button, close_button, image, label, node, popup, rect, write,
                               write_popups)
from language_files import add_entries

SPRITES = ROOT / "data/Sprites"
RED = "#e0523a"
PACKS = 5
HONOR = {1: 300, 2: 500, 3: 800}  # the apple packs' honor gates
TAB = {"Apple": ("Sprites/Icons_Apple", "Store_Apple", "UI_Store_Item_Apple"),
       "Wool": ("Sprites/Icons_Wool", "Store_Wool", "UI_Store_Item_Wool")}


def amount(name, sprite_set, pos):
    n = label(name, 220, 60, 34, pos, rich=True)
    n["components"][1]["sprite_set"] = sprite_set
    return n


def buy_button(pos):
    """The buy button and its price label, which lies over it as its sibling, on a muted plate of
    the button's shape: a gift at its limit hides the button and still shows the label's message,
    on the plate."""
    return [image("Price_Plate", 200, 84, "UI/Btn_Default", "#9a8b7c", pos), button("Btn_Buy", 200, 84, "#3d8fd6", pos),
            label("Store_Price", 190, 60, 24, pos, color=CREAM)]


def pack(kind, k):
    sprite_set, icon, component = TAB[kind]
    gated = kind == "Apple" and k in HONOR
    y = 310 - 155 * k
    children = [
        image("Icon", 110, 110, "%s_%02d" % (icon, k), "#ffffff", (-230, 0)),
        amount("Store_Value", sprite_set, (-60, 0)),
        image("First_Buy", 90, 34, "UI/Badge_New", RED, (-230, 50), active=False,
              children=[label("Text", 90, 34, 18, text="x2", color=CREAM)]),
        label("AD_Count", 120, 36, 22, (190, 55), active=False),
        label("Prev_Store_Value", 160, 36, 22, (-60, -45), active=False),
    ]
    fields = {"id": k, "Store_Price": "Store_Price", "Store_Value": "Store_Value", "First_Buy": "First_Buy",
              "AD_Count": "AD_Count", "Prev_Store_Value": "Prev_Store_Value", "Btn_Buy": "Btn_Buy"}
    if gated:
        children.append(node("EnoughHonor", [rect(220, 100)], buy_button((0, 0)), (190, 0)))
        locked = button("noEnoughHonor", 200, 84, "#8a8a8a", (190, 0),
                        [label("Text", 190, 60, 28, text='<sprite name="Icon_Honor"> %d' % HONOR[k], color=CREAM,
                               rich=True)], active=False)
        children.append(locked)
        fields.update({"Store_Price": "EnoughHonor/Store_Price", "Btn_Buy": "EnoughHonor/Btn_Buy",
                       "EnoughHonor": "EnoughHonor", "noEnoughHonor": "noEnoughHonor"})
    else:
        children += buy_button((190, 0))
    comps = [rect(600, 140), {"type": "Image", "color": "#fffaf2"},
             dict({"type": component}, **fields)]
    return node("Item_%02d" % k, comps, children, (0, y))


def menu(kind, active):
    return node("Menu_" + kind, [rect(620, 800)], [pack(kind, k) for k in range(PACKS)], (0, -200), active)


def tab(kind, x, on):
    dot = image("Ad_Point", 30, 30, "UI/Red_Dot", "#e03a2f", (115, 25), active=False)
    return button("Button_" + kind, 260, 70, "#c9a27a", (x, 240),
                  [label("Text", 240, 60, 30, key="Shop_Tab_" + kind, color=INK), dot],
                  sprite="UI/Tab_On" if on else "UI/Tab_Off")


def store():
    booster = node("Store_BoostPack", [
        rect(600, 170), {"type": "Image", "color": "#fde9c8"},
        {"type": "UI_Store_Item_BoosterPack", "iap_price": "", "Store_Price": "Store_Price", "Btn_Buy": "Btn_Buy"},
    ], [
        image("Icon", 120, 120, "Store_Booster", "#ffffff", (-225, 0)),
        label("Name", 260, 50, 32, (-40, 35), key="Shop_Booster_Name", align="left"),
        label("Content", 260, 70, 22, (-40, -25), key="Shop_Booster_Content", align="left"),
    ] + buy_button((190, -20)), (0, 390))
    children = [
        label("Title", 400, 70, 44, (0, 530), key="Shop_Title"),
        close_button((280, 530)),
        booster,
        tab("Apple", -150, True),
        tab("Wool", 150, False),
        menu("Apple", True),
        menu("Wool", False),
        button("Button_Restore", 200, 50, "#8a8a8a", (-150, -560), [label("Text", 190, 40, 24, text="Restore", color=CREAM)]),
    ]
    fields = {"Store_BoostPack": "Panel/Store_BoostPack",
              "Menu_Apple": "Panel/Menu_Apple", "Button_Apple": "Panel/Button_Apple",
              "Menu_Apple_Sprite": ["UI/Tab_Off", "UI/Tab_On"],
              "List_Store_Apple": ["Panel/Menu_Apple/Item_%02d" % k for k in range(PACKS)],
              "Apple_Ad_Point": "Panel/Button_Apple/Ad_Point",
              "Menu_Wool": "Panel/Menu_Wool", "Button_Wool": "Panel/Button_Wool",
              "Menu_Wool_Sprite": ["UI/Tab_Off", "UI/Tab_On"],
              "List_Store_Wool": ["Panel/Menu_Wool/Item_%02d" % k for k in range(PACKS)],
              "Wool_Ad_Point": "Panel/Button_Wool/Ad_Point",
              "Button_Restore": "Panel/Button_Restore", "Btn_Close": "Panel/Btn_Close"}
    design = popup("UI-Popup_Store", "UI_Store", (660, 1180), children, fields)
    return design


def confirm():
    children = [
        label("Title", 460, 60, 38, (0, 190), key="Shop_Confirm_Title"),
        label("Package_Text", 460, 50, 30, (0, 120), key="Shop_Title"),
        amount("Text_Value", "Sprites/Icons_Apple", (0, 50)),
        label("complete_Text", 480, 90, 28, (0, -40)),
        button("Btn_Confirm", 240, 90, "#5c7a3c", (0, -170), [label("Text", 220, 60, 32, key="Shop_Confirm_Ok", color=CREAM)]),
    ]
    fields = {"Icon_Sets": ["Sprites/Icons_Apple", "Sprites/Icons_Wool"], "Text_Value": "Panel/Text_Value",
              "Package_Text": "Panel/Package_Text", "complete_Text": "Panel/complete_Text", "Btn_Confirm": "Panel/Btn_Confirm"}
    return popup("UI-Popup_Confirm_Store", "UI_Store_Confirm", (560, 500), children, fields)


def failed():
    children = [
        label("Title", 460, 60, 38, (0, 150), key="Shop_Purchase_Failed_Title"),
        label("Message", 480, 120, 28, (0, 30), key="Shop_Purchase_Failed"),
        button("Btn_Confirm", 240, 90, "#5c7a3c", (0, -130), [label("Text", 220, 60, 32, key="Shop_Confirm_Ok", color=CREAM)]),
    ]
    design = popup("UI-Popup_Purchase_Failed", "RectTransform", (560, 420), children, {})
    design["components"].pop()  # no window component: the button closes it
    design["popup"]["close"]["any_button"] = True
    return design


# --- Texts -------------------------------------------------------------------------------------

SHOP = {
    "en": {"Shop_Title": "Shop", "Shop_Tab_Apple": "Apples", "Shop_Tab_Wool": "Wool",
           "Shop_Booster_Name": "Booster Pack", "Shop_Booster_Content": "Apple and wool income x2 while it runs",
           "Shop_Price_Booster": "$2.99", "Shop_Watch_Ad": "Watch ad", "Shop_Sold": "Sold",
           "Shop_Message_01": "Tomorrow", "Shop_Message_02": "Taken today",
           "Shop_Confirm_Title": "Purchase complete", "Shop_Confirm_Reward": "Reward received!",
           "Shop_Confirm_Watched_00": "You watched a video. Watch ", "Shop_Confirm_Watched_01": " more for the reward!",
           "Shop_Confirm_Ok": "OK", "Shop_Purchase_Failed_Title": "Purchase failed",
           "Shop_Purchase_Failed": "The purchase could not be completed."},
    "kr": {"Shop_Title": "상점", "Shop_Tab_Apple": "사과", "Shop_Tab_Wool": "양털",
           "Shop_Booster_Name": "부스터 팩", "Shop_Booster_Content": "사용 중 사과와 양털 수입 2배",
           "Shop_Price_Booster": "₩3,300", "Shop_Watch_Ad": "광고 보기", "Shop_Sold": "매진",
           "Shop_Message_01": "내일 다시", "Shop_Message_02": "오늘 받음",
           "Shop_Confirm_Title": "구매 완료", "Shop_Confirm_Reward": "보상을 받았어요!",
           "Shop_Confirm_Watched_00": "영상을 봤어요. ", "Shop_Confirm_Watched_01": "개 더 보면 보상을 받아요!",
           "Shop_Confirm_Ok": "확인", "Shop_Purchase_Failed_Title": "구매 실패",
           "Shop_Purchase_Failed": "구매를 완료하지 못했어요."},
    "cn": {"Shop_Title": "商店", "Shop_Tab_Apple": "苹果", "Shop_Tab_Wool": "羊毛",
           "Shop_Booster_Name": "加速礼包", "Shop_Booster_Content": "生效期间苹果和羊毛收入翻倍",
           "Shop_Price_Booster": "¥18", "Shop_Watch_Ad": "查看广告", "Shop_Sold": "Sold",
           "Shop_Message_01": "明天再来", "Shop_Message_02": "今日已领取",
           "Shop_Confirm_Title": "购买成功", "Shop_Confirm_Reward": "获得奖励！",
           "Shop_Confirm_Watched_00": "您已成功观看一个视频，还需观看", "Shop_Confirm_Watched_01": "个，可获得奖励!",
           "Shop_Confirm_Ok": "确定", "Shop_Purchase_Failed_Title": "购买失败",
           "Shop_Purchase_Failed": "无法完成购买。"},
}
# The rows' price keys: the ad packs' and the free gifts'.
PRICES = {"en": ("Watch ad", "Free"), "kr": ("광고 보기", "무료"), "cn": ("查看广告", "免费")}

PUSH = {
    "en": {"Push_Message_Title": "Your staff are rested!",
           "Push_Message_Content": "Everyone on the cushions is back on their paws. Time to get to work!",
           "Push_Message_Hour_00": "The cats are lining up at the spa. Come and open up!",
           "Push_Message_Hour_01": "Apples are piling up at the counter.",
           "Push_Message_Hour_02": "A guest asked for you by name. Drop by!",
           "Push_Message_Day_00": "Your spa misses you. The guests are waiting!",
           "Push_Message_Day_01": "It's been a while. Come back for a relaxing day at the spa.",
           "Push_Message_Wig_Title": "Wigs are ready!", "Push_Message_Wig_00": "Your wigs are done. Put them on the stand!",
           "Push_Message_Train_Title": "The train is back!",
           "Push_Message_Train_00": "The toy train came home with a reward for you.",
           "Push_Message_Daily_Reward": "Today's rewards are waiting: attendance, quests and a free gift.",
           "Push_Message_Kiosk_Title": "The sales stand is ready!",
           "Push_Message_Kiosk_00": "Your wig sales stand can open now."},
    "kr": {"Push_Message_Title": "직원들이 다 쉬었어요!",
           "Push_Message_Content": "쿠션에서 쉬던 직원들이 기운을 되찾았어요. 다시 일할 시간이에요!",
           "Push_Message_Hour_00": "고양이 손님들이 줄을 섰어요. 스파 문을 열어 주세요!",
           "Push_Message_Hour_01": "카운터에 사과가 쌓이고 있어요.",
           "Push_Message_Hour_02": "손님이 사장님을 찾고 있어요. 들러 주세요!",
           "Push_Message_Day_00": "스파가 사장님을 기다려요. 손님들이 기다리고 있어요!",
           "Push_Message_Day_01": "오랜만이에요. 스파에서 편안한 하루를 보내요.",
           "Push_Message_Wig_Title": "가발 완성!", "Push_Message_Wig_00": "가발이 다 만들어졌어요. 진열대에 올려 주세요!",
           "Push_Message_Train_Title": "기차가 돌아왔어요!",
           "Push_Message_Train_00": "장난감 기차가 보상을 싣고 돌아왔어요.",
           "Push_Message_Daily_Reward": "오늘의 보상이 기다려요: 출석, 퀘스트, 무료 선물.",
           "Push_Message_Kiosk_Title": "판매대가 준비됐어요!",
           "Push_Message_Kiosk_00": "가발 판매대를 열 수 있어요."},
    "cn": {"Push_Message_Title": "员工休息好了！",
           "Push_Message_Content": "在垫子上休息的员工恢复精神了，快来安排工作吧！",
           "Push_Message_Hour_00": "猫咪客人在水疗馆门口排队啦，快来开门！",
           "Push_Message_Hour_01": "柜台的苹果越堆越多了。",
           "Push_Message_Hour_02": "有客人点名找你，快来看看！",
           "Push_Message_Day_00": "你的水疗馆想你了，客人们都在等你！",
           "Push_Message_Day_01": "好久不见，回来水疗馆度过轻松的一天吧。",
           "Push_Message_Wig_Title": "假发做好了！", "Push_Message_Wig_00": "假发已经完成，快放到展台上吧！",
           "Push_Message_Train_Title": "小火车回来了！",
           "Push_Message_Train_00": "玩具小火车带着奖励回来了。",
           "Push_Message_Daily_Reward": "今日奖励在等你：签到、任务和免费礼物。",
           "Push_Message_Kiosk_Title": "售货亭准备好了！",
           "Push_Message_Kiosk_00": "你的假发售货亭可以开张了。"},
}


def shop_rows():
    return json.loads((ROOT / "data/00_Json/JsonData_20_Shop.json").read_text(encoding="utf-8"))


def entries(lang):
    out = dict(SHOP[lang])
    ad, free = PRICES[lang]
    for r in shop_rows():
        if r["index"] != "100":
            out.setdefault(r["Shop_Price"], free if r["Shop_Kind"] == "3" else ad)
    out.update(PUSH[lang])
    return out


def main():
    write_popups(store(), confirm(), failed())
    write(SPRITES / "Icons_Wool.json", {"sprites": [{"name": "Icon_Wool", "width": 64, "height": 64}]})
    add_entries(entries, replace=True)


if __name__ == "__main__":
    main()
