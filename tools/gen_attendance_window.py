#!/usr/bin/env python3
"""Writes the design of the seven-day attendance board ("UI-Popup_Attendance": seven day items in
two rows, the day-7 item wide, and the claim button) and adds its texts to the English, Korean and
Simplified Chinese language files (keys already present are left alone)."""
from gen_staff_windows import CREAM, button, image, label, node, popup, rect, write_popups
from language_files import add_entries

DAY_BG = ["UI/Attend_Day", "UI/Attend_Day_Received", "UI/Attend_Day_Today"]
APPLE_DAYS = {0, 2, 4, 6}
CHURU_DAYS = {1, 3, 5, 6}


def day_pos(k):
    if k < 4:
        return (-330 + 220 * k, 260)
    if k < 6:
        return (-330 + 220 * (k - 4), 0)
    return (220, 0)


def day_item(k):
    wide = k == 6
    w, h = (420 if wide else 200), 230
    apple_x, churu_x = (-60, 60) if wide else (0, 0)
    comps = [rect(w, h), {"type": "Image", "sprite": DAY_BG[0], "color": "#fffaf2"},
             {"type": "UI_Item_Attendance", "attendDate": "Caption", "Attend_BG": ".", "Sprite_Attend_BG": DAY_BG,
              "AttendCheck": "Check", "Apple_Icon": "Apple_Icon", "Churu_Icon": "Churu_Icon"}]
    return node("Day_%d" % (k + 1), comps, [
        label("Caption", w - 20, 44, 28, (0, 80)),
        image("Apple_Icon", 100, 100, "UI/Icon_Apple", "#ffffff", (apple_x, -10), active=k in APPLE_DAYS),
        image("Churu_Icon", 100, 100, "UI/Icon_Churu", "#ffffff", (churu_x, -10), active=k in CHURU_DAYS),
        image("Check", 120, 120, "UI/Attend_Check", "#e0523a", (0, -10), active=False),
    ], day_pos(k))


def board():
    children = [label("Title", 700, 70, 44, (0, 470), key="Popup_Attend_Title")]
    children += [day_item(k) for k in range(7)]
    children.append(button("Btn_Get", 300, 100, "#e8b43a", (0, -300),
                           [label("Text", 280, 70, 36, key="Popup_Attend_Get", color=CREAM)]))
    fields = {"List_Attend": ["Panel/Day_%d" % (k + 1) for k in range(7)], "Btn_Get": "Panel/Btn_Get"}
    design = popup("UI-Popup_Attendance", "UI_Popup_Attendance", (980, 1100), children, fields)
    design["popup"]["close"] = {"back": False}
    return design


TEXTS = {
    "en": {"Popup_Attend_Title": "Daily Attendance", "Popup_Attend_Reward_01": "Day {0}", "Popup_Attend_Get": "Collect"},
    "kr": {"Popup_Attend_Title": "출석 체크", "Popup_Attend_Reward_01": "{0}일차", "Popup_Attend_Get": "받기"},
    "cn": {"Popup_Attend_Title": "每日签到", "Popup_Attend_Reward_01": "第{0}天", "Popup_Attend_Get": "领取"},
}


def main():
    write_popups(board())
    add_entries(lambda lang: TEXTS[lang])


if __name__ == "__main__":
    main()
