#!/usr/bin/env python3
"""Writes the designs of the collection book ("UI-Popup_Dictionary": the guest and staff pages,
each a scrolled panel, and the four entry templates) and its five detail popups, with picture
arrays sized from the shipped guest and staff tables (placeholder looks by sprite name), and adds
the book's texts and the staff books' rest and work lines to the English, Korean and Simplified
Chinese language files (keys already present are left as they are)."""
import json

from gen_staff_windows import CREAM, ROOT, button, close_button, image, label, node, popup, rect, write_popups
from language_files import add_entries

TABLES = ROOT / "data/00_Json"
RED = "#e0523a"


def rows(name):
    return json.loads((TABLES / (name + ".json")).read_text(encoding="utf-8"))


def sprite_count(guests, kind):
    nums = [int(r["Guest_Sprite_Num"]) for r in guests if r["Guest_Type"] == kind]
    return max(nums) + 1 if nums else 0


def pictures(prefix, n):
    return ["%s_%02d" % (prefix, k) for k in range(n)]


GUESTS = rows("JsonData_13_Guest")
SPRITES = {
    "Sprite_Guest": pictures("Guest", sprite_count(GUESTS, "0")),
    "Sprite_Special_Guest": pictures("Special_Guest", sprite_count(GUESTS, "1")),
    "Sprite_Business": pictures("Staff_Business", len(rows("JsonData_04_staff_business"))),
    "Sprite_Massage": pictures("Staff_Massage", len(rows("JsonData_16_Dictionary_Staff_Massage"))),
    "Sprite_Hair": pictures("Staff_Hair", len(rows("JsonData_17_Dictionary_Staff_Hair"))),
}

# --- The book ----------------------------------------------------------------------------------

PAGE_W, PAGE_H = 920, 1240


def badge():
    return image("Notice", 70, 36, "UI/Badge_New", RED, (70, 100), active=False,
                 children=[label("Text", 70, 36, 20, text="NEW", color=CREAM)])


def entry_template(name, component, notice_field):
    comps = [dict(rect(200, 230), anchor_min=[0.5, 1], anchor_max=[0.5, 1]),
             {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"}, {"type": "Button"},
             {"type": component, "dictionary_icon": "Icon", "dictionary_name": "Name", notice_field: "Notice"}]
    return node(name, comps, [image("Icon", 150, 150, "", "#ffffff", (0, 20)), label("Name", 196, 40, 24, (0, -90)),
                              badge()], active=False)


def page(name, panel, active):
    content = node(panel, [{"type": "RectTransform", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
                            "size": [PAGE_W, 0]}])
    viewport = node("Viewport", [rect(PAGE_W, PAGE_H), {"type": "RectMask"},
                                 {"type": "ScrollView", "content": panel, "horizontal": False, "vertical": True}],
                    [content])
    return node(name, [rect(PAGE_W, PAGE_H)], [viewport], (0, -20), active)


def book():
    children = [
        label("Title", 600, 70, 44, (0, 700)),
        close_button((440, 700)),
        page("Dictionary_Guest", "Panel_Guest", True),
        page("Dictionary_Staff", "Panel_Staff", False),
        button("Btn_Prev", 160, 90, "#c9a27a", (-300, -700), [label("Text", 140, 70, 40, text="<", color=CREAM)]),
        button("Btn_Next", 160, 90, "#c9a27a", (300, -700), [label("Text", 140, 70, 40, text=">", color=CREAM)]),
        node("Templates", [rect(0, 0)], [
            entry_template("Guest_Entry", "UI_DictionaryData_Guest", "Dictionary_Notice"),
            entry_template("Business_Entry", "UI_DictionaryData_Staff_Business", "dictionary_notice"),
            entry_template("Massage_Entry", "UI_DictionaryData_Staff_Massage", "dictionary_notice"),
            entry_template("Hair_Entry", "UI_DictionaryData_Staff_Hair", "dictionary_notice"),
        ]),
    ]
    fields = {"Dictionary_Title": "Panel/Title", "Dictionary_Guest": "Panel/Dictionary_Guest",
              "Guest_Template": "Panel/Templates/Guest_Entry",
              "Panel_Guest": "Panel/Dictionary_Guest/Viewport/Panel_Guest",
              "Sprite_Guest": SPRITES["Sprite_Guest"], "Sprite_Special_Guest": SPRITES["Sprite_Special_Guest"],
              "Dictionary_Staff": "Panel/Dictionary_Staff", "Panel_Staff": "Panel/Dictionary_Staff/Viewport/Panel_Staff",
              "Business_Template": "Panel/Templates/Business_Entry", "Sprite_Business": SPRITES["Sprite_Business"],
              "Massage_Template": "Panel/Templates/Massage_Entry", "Sprite_Massage": SPRITES["Sprite_Massage"],
              "Hair_Template": "Panel/Templates/Hair_Entry", "Sprite_Hair": SPRITES["Sprite_Hair"],
              "Btn_Prev": "Panel/Btn_Prev", "Btn_Next": "Panel/Btn_Next", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Dictionary", "UI_Dictionary", (1000, 1560), children, fields)


# --- The detail popups -------------------------------------------------------------------------


def share_button(pos):
    return button("Btn_Share", 240, 90, "#5c7a3c", pos,
                  [label("Text", 220, 60, 32, key="Book_Share", color=CREAM)])


def guest_info(name, component, special):
    lines = [label("TextField_%02d" % n, 760, 50, 28, (0, -60 - 60 * n), rich=True, align="left") for n in range(1, 8)]
    children = [image("Guest_Image", 260, 260, "", "#ffffff", (0, 330)),
                label("Guest_Name", 700, 60, 40, (0, 160)),
                label("Guest_Content", 760, 110, 26, (0, 60)),
                *lines,
                share_button((-170 if special else 0, -560)),
                close_button((360, 520))]
    fields = {"Guest_Image": "Panel/Guest_Image", "Guest_Name": "Panel/Guest_Name", "Guest_Content": "Panel/Guest_Content",
              "Sprite_Guest": SPRITES["Sprite_Guest"], "Sprite_Special_Guest": SPRITES["Sprite_Special_Guest"],
              "Btn_Share": "Panel/Btn_Share", "Btn_Close": "Panel/Btn_Close"}
    for n in range(1, 8):
        fields["TextField_%02d" % n] = "Panel/TextField_%02d" % n
    if special:
        children.append(button("Guest_Story", 240, 90, "#3d8fd6", (170, -560),
                               [label("Text", 220, 60, 32, key="Book_Story", color=CREAM)], active=False))
        fields["Guest_Story"] = "Panel/Guest_Story"
    # A new guest's card can open while the tutorial's overlay (order 300) waits on the first
    # guest's pick-up: it draws, and takes its taps, above it.
    return popup(name, component, (860, 1240), children, fields, order=320)


def staff_info(kind):
    children = [image("Staff_Image", 260, 260, "", "#ffffff", (0, 200)),
                label("Staff_Name", 700, 60, 40, (0, 20)),
                label("Staff_Content", 760, 200, 28, (0, -120)),
                share_button((0, -330)),
                close_button((360, 400))]
    fields = {"Staff_Image": "Panel/Staff_Image", "Staff_Name": "Panel/Staff_Name", "Staff_Content": "Panel/Staff_Content",
              "Btn_Share": "Panel/Btn_Share", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Dictionary_Info_Staff_" + kind, "UI_DictionaryInfo_Staff_" + kind, (860, 960), children,
                 fields)


# --- Texts -------------------------------------------------------------------------------------

TEXTS = {
    "en": {"Book_Field_00": "Guest Book", "Book_Field_01": "Staff Book", "Book_Share": "Share", "Book_Story": "Story"},
    "kr": {"Book_Field_00": "손님 도감", "Book_Field_01": "직원 도감", "Book_Share": "공유", "Book_Story": "이야기"},
    "cn": {"Book_Field_00": "客人图鉴", "Book_Field_01": "员工图鉴", "Book_Share": "分享", "Book_Story": "故事"},
}

REST = {
    "en": ["Ahh, a nap at last.", "Five more minutes, please.", "My paws needed this.", "So cosy here...",
           "Recharging my purr.", "Wake me when it's busy.", "A stretch and a snooze.", "Dreaming of tuna..."],
    "kr": ["아, 드디어 낮잠이다.", "5분만 더요.", "발이 쉬고 싶었어요.", "여기 정말 포근해요...",
           "골골송 충전 중.", "바빠지면 깨워 주세요.", "기지개 켜고 한숨 자요.", "참치 꿈을 꾸는 중..."],
    "cn": ["啊，终于能午睡了。", "再睡五分钟嘛。", "爪子需要休息。", "这里好舒服……",
           "正在给呼噜充电。", "忙起来再叫我。", "伸个懒腰睡一觉。", "梦见金枪鱼……"],
}
WORK = {
    "en": ["Relax, I've got you.", "Just a little to the left?", "Feeling better already?", "Leave it to me!",
           "Nice and gentle.", "You'll look purr-fect.", "Almost done!", "Enjoy the pampering."],
    "kr": ["편히 계세요, 제가 할게요.", "조금 왼쪽이요?", "벌써 나아지셨죠?", "저에게 맡기세요!",
           "부드럽게 해 드릴게요.", "완벽해지실 거예요.", "거의 다 됐어요!", "편안히 즐기세요."],
    "cn": ["放松，交给我。", "再往左一点？", "已经舒服多了吧？", "包在我身上！",
           "轻轻柔柔的。", "您会变得完美。", "快好啦！", "好好享受吧。"],
}


def staff_lines(lang):
    out = {}
    for book in ("Massage", "Hair"):
        for r in rows("JsonData_%s_Dictionary_Staff_%s" % ("16" if book == "Massage" else "17", book)):
            n = int(r["index"])
            for j in range(3):
                out[r["Dictionary_Staff_%s_Rest_%02d" % (book, j)]] = REST[lang][(n + 3 * j) % 8]
                out[r["Dictionary_Staff_%s_Work_%02d" % (book, j)]] = WORK[lang][(n + 3 * j + (book == "Hair")) % 8]
    return out


def main():
    write_popups(book(), guest_info("UI-Popup_Dictionary_Info_Guest", "UI_DictionaryInfo_Guest", False),
                 guest_info("UI-Popup_Dictionary_Info_Special", "UI_DictionaryInfo_Special", True),
                 *(staff_info(book) for book in ("Business", "Massage", "Hair")))
    add_entries(lambda lang: dict(TEXTS[lang], **staff_lines(lang)))


if __name__ == "__main__":
    main()
