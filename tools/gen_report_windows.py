#!/usr/bin/env python3
"""Writes the designs of the report book ("UI-Popup_Report": the count, a scrolled column of cards,
the card and empty-card templates), the zoom popup and the result popup, and adds their labels to
the English, Korean and Simplified Chinese language files (keys already present are left alone)."""
from gen_staff_windows import CREAM, button, close_button, image, label, node, popup, rect, write_popups
from language_files import add_entries

GRADE_FRAMES = ["UI/Report_Card_Grade_%02d" % k for k in range(3)]
GRADE_BACKS = ["UI/Report_Back_Grade_%02d" % k for k in range(3)]
COLUMN_W, COLUMN_H = 860, 1180


def card():
    comps = [dict(rect(820, 280), anchor_min=[0.5, 1], anchor_max=[0.5, 1]),
             {"type": "Image", "sprite": GRADE_FRAMES[0], "color": "#fffaf2"}, {"type": "Button"},
             {"type": "UI_Report_Item", "Report_grade": GRADE_FRAMES, "Report_Icon": "Icon", "Report_Text": "Text",
              "Report_Date": "Date", "Report_Honor": "Honor", "Report_Honor_Value": "Honor_Value"}]
    honor = button("Honor", 180, 80, "#e8b43a", (300, -80),
                   [label("Text", 160, 60, 28, key="Report_Book_Honor", color=CREAM)])
    return node("Report_Card", comps, [
        image("Icon", 240, 240, "", "#ffffff", (-270, 0)),
        label("Text", 500, 160, 26, (120, 40), align="left"),
        label("Date", 300, 40, 24, (-270, -125)),
        honor,
        label("Honor_Value", 180, 50, 30, (300, -80), color="#e8b43a", active=False),
    ], active=False)


def empty_card():
    comps = [dict(rect(820, 280), anchor_min=[0.5, 1], anchor_max=[0.5, 1]), {"type": "Image", "color": "#efe3d2"}]
    return node("Report_Empty", comps, [label("Text", 700, 80, 30, key="Report_Book_Empty")], active=False)


def book():
    content = node("Panel_Report", [{"type": "RectTransform", "anchor_min": [0.5, 1], "anchor_max": [0.5, 1],
                                     "pivot": [0.5, 1], "size": [COLUMN_W, 0]}])
    viewport = node("Viewport", [rect(COLUMN_W, COLUMN_H), {"type": "RectMask"},
                                 {"type": "ScrollView", "content": "Panel_Report", "horizontal": False,
                                  "vertical": True}], [content])
    children = [label("Title", 600, 70, 44, (0, 700), key="Report_Book_Title"),
                label("Count", 300, 50, 32, (0, 630)),
                close_button((420, 700)),
                node("List", [rect(COLUMN_W, COLUMN_H)], [viewport], (0, -40)),
                node("Templates", [rect(0, 0)], [card(), empty_card()])]
    fields = {"card_template": "Panel/Templates/Report_Card", "empty_template": "Panel/Templates/Report_Empty",
              "panel_report": "Panel/List/Viewport/Panel_Report", "Report_Count": "Panel/Count",
              "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Report", "UI_Report", (960, 1500), children, fields)


def zoom():
    children = [image("Background", 900, 900, GRADE_BACKS[0], "#ffffff"),
                image("Icon", 820, 820, "", "#ffffff"),
                close_button((420, 420))]
    fields = {"Report_Background": "Panel/Background", "Report_Icon": "Panel/Icon", "Report_Grade": GRADE_BACKS,
              "Btn_Close": "Panel/Btn_Close"}
    design = popup("UI-Popup_Report_Zoom", "UI_Report_Zoom", (960, 960), children, fields)
    design["components"][0]["sorting_order"] = 110
    return design


def result():
    buttons = node("Buttons", [rect(700, 120)], [
        button("Report_Get", 280, 100, "#e8b43a", (-160, 0),
               [label("Text", 260, 70, 34, key="Report_Result_Get", color=CREAM)], sprite="UI/Button_Yellow"),
        button("Report_Share", 280, 100, "#5c7a3c", (160, 0),
               [label("Text", 260, 70, 34, key="Report_Result_Share", color=CREAM)]),
    ], (0, -420))
    buttons["scale"] = [0, 0, 0]
    effect = node("Effect", [rect(10, 10), {"type": "ParticleEmitter", "max_particles": 24, "lifetime": 0.8,
                                            "speed": 2.5, "size": 0.2, "color": "#ffd84a",
                                            "play_on_awake": False}], pos=(0, 133), active=False)
    children = [
        image("Background", 860, 1300, "UI/Popup_Panel", "#f6ead8"),
        image("Content_Background", 760, 260, "", "#efe3d2", (0, -250)),
        label("Content_Text", 720, 240, 30, (0, -250)),
        buttons,
    ]
    # The report's picture shows on Report_Picture itself (its flight moves that object); its child
    # is clear, so it covers nothing.
    picture = image("Report_Picture", 560, 420, GRADE_BACKS[0], "#ffffff", (0, 133),
                    children=[image("Report_Icon", 520, 380, "", "#ffffff00")])
    fields = {"Report_Icon": "Report_Picture", "Report_Image_Background": "Report_Picture",
              "Report_Grade": GRADE_BACKS, "Report_Content": "Panel/Content_Text",
              "Report_Background": "Panel/Background", "Report_Content_Background": "Panel/Content_Background",
              "Report_Content_Text": "Panel/Content_Text", "Report_Btns": "Panel/Buttons",
              "Report_Get": "Panel/Buttons/Report_Get", "Report_Get_Text": "Panel/Buttons/Report_Get/Text",
              "Report_Share": "Panel/Buttons/Report_Share", "Report_Share_Text": "Panel/Buttons/Report_Share/Text",
              "Report_Effect": "Effect"}
    design = popup("UI-Popup_Report_Result", "UI_Report_Result", (860, 1300), children, fields)
    design["components"][0]["sorting_order"] = 120
    design["popup"]["close"] = {"back": False}
    design["children"] += [picture, effect]
    return design


TEXTS = {
    "en": {"Report_Book_Title": "Report Book", "Report_Book_Empty": "More reports are on their way...",
           "Report_Book_Honor": "Honor", "Report_Result_Get": "OK", "Report_Result_Share": "Share"},
    "kr": {"Report_Book_Title": "보고서", "Report_Book_Empty": "새로운 보고서를 기다려 주세요...",
           "Report_Book_Honor": "명예", "Report_Result_Get": "확인", "Report_Result_Share": "공유"},
    "cn": {"Report_Book_Title": "报告书", "Report_Book_Empty": "更多报告即将到来……",
           "Report_Book_Honor": "荣誉", "Report_Result_Get": "确定", "Report_Result_Share": "分享"},
}


def main():
    write_popups(book(), zoom(), result())
    add_entries(lambda lang: TEXTS[lang])


if __name__ == "__main__":
    main()
