#!/usr/bin/env python3
"""Writes the designs of the staff window ("UI-Popup_Staff": 5 business, 8 massage and 8 hair
entries in two columns at x -110 and 140), the massage and hair detail windows and the
send-to-rest window ("UI-Popup_Rest_Staff", with its two entry templates), and adds their
captions to the English, Korean and Simplified Chinese language files (keys already present are
left as they are)."""
import json
import pathlib

from language_files import add_entries

ROOT = pathlib.Path(__file__).resolve().parent.parent
POPUPS = ROOT / "data/designs/popups"

INK, CREAM, PANEL = "#3b2a1e", "#fff6e8", "#f6ead8"
# The gauge colours of the three tiredness bands: low, middle, high.
TIRED = ["#6fbf4a", "#f2b632", "#e0523a"]
ICONS = "Sprites/Icons_Default"


def rect(w, h):
    return {"type": "RectTransform", "size": [w, h]}


def node(name, comps, children=None, pos=None, active=True):
    n = {"name": name, "components": comps}
    if pos is not None:
        n["position"] = list(pos)
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def image(name, w, h, sprite="", color="#ffffff", pos=None, active=True, extra=None, children=None):
    img = {"type": "Image", "color": color}
    if sprite:
        img["sprite"] = sprite
    img.update(extra or {})
    return node(name, [rect(w, h), img], children, pos, active)


def label(name, w, h, size, pos=None, text="", color=INK, key=None, rich=False, align="center", active=True,
          fit=None):
    """A label; `fit` lists the longest texts the code puts in it ("@KEY" for a key's text), for
    the text-fit check."""
    lab = {"type": "Label", "font_size": size, "alignment": align, "color": color, "text": text}
    if rich:
        lab["rich"] = True
        lab["sprite_set"] = ICONS
    if fit:
        lab["fit_texts"] = list(fit)
    comps = [rect(w, h), lab]
    if key:
        comps.append({"type": "GetText", "text_id": key, "isAwake": True})
    return node(name, comps, None, pos, active)


def priced(name, icon, w, y):
    """A price label on a button with its currency's icon before it: the icon at the box's left,
    the figure left-aligned after it."""
    return [image("Icon", 36, 36, icon, "#ffffff", (-w / 2 + 30, y)),
            label(name, w - 60, 40, 30, (30, y), color=CREAM, align="left", fit=["999999999"])]


def button(name, w, h, color, pos, children=None, sprite="UI/Btn_Default", active=True):
    return node(name, [rect(w, h), {"type": "Image", "sprite": sprite, "color": color}, {"type": "Button"}],
                children, pos, active)


def popup(name, window, panel_size, panel_children, window_fields, match=None, order=100):
    """A popup canvas over the 1080 x 1920 reference; match 1 scales it by the screen's height, as
    the windows the tutorial's holes point into are (their controls then sit at 1.5 times the
    overlay's numbers from the centre on every screen)."""
    canvas = {"type": "Canvas", "sorting_order": order}
    if match is not None:
        canvas["match"] = match
    comps = [canvas,
             {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
             dict({"type": window}, **window_fields)]
    overlay = node("Overlay", [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
                               {"type": "Image", "color": "#000000", "alpha": 0.6}])
    panel = node("Panel", [rect(*panel_size), {"type": "Image", "sprite": "UI/Popup_Panel", "color": PANEL}],
                 panel_children)
    return {"name": name,
            "popup": {"persistent": False, "overlay": "Overlay", "container": "Panel", "close": {"back": True}},
            "components": comps, "children": [overlay, panel]}


def close_button(pos):
    return button("Btn_Close", 80, 80, "#b5653a", pos, [label("X", 60, 60, 40, text="X", color=CREAM)],
                  sprite="UI/Btn_Close")


def gauge(name, w, h, pos, fill_name):
    return image(name, w, h, "UI/Gauge_Back", "#5a4636", pos, children=[
        image(fill_name, w - 6, h - 6, "UI/Gauge_Fill", TIRED[0], extra={"fill_method": "horizontal", "fill_amount": 0})])


# --- Staff window ----------------------------------------------------------------------------

# The lists and the guide arrow lie in spaces scaled 1.5 about the window's centre, so the
# arrows' numbers and the lists' scroll places are in the units of the 720-wide screen, as the
# tutorial's holes are: the tab's hole at (70, 392.5) and its arrow at (70, 485) then meet here
# too, the arrow above the tab.
LIST_SCALE = 1.5
ENTRY_W, ENTRY_H, ROW_STEP = 240, 240, 280
COLUMNS = (-110, 140)  # as the arrows' table assumes
MASSAGE_TOP = 375   # content y of the first row; the content rests at y -205
BUSINESS_TOP = 232  # the business content rests at y -62
# The mask: x -350 to 395 and y -715 to 530 of the window (the tabs start at 553.75).
VIEWPORT_AT, VIEWPORT_SIZE = (22.5, -92.5), (745, 1245)


def entry_pos(k, top):
    return (COLUMNS[k % 2], top - ROW_STEP * (k // 2))


def staff_entry(kind, k, top):
    countdown = "TMP_Staff_Text" if kind == "Massage" else "TMP_Staff_Time"
    info = [
        image("Staff_Icon", 110, 110, "", "#ffffff", (0, 40)),
        gauge("Gauge", 180, 22, (0, -40), "Staff_Tired_Gauage"),
        image("Staff_Feeling", 44, 44, "Staff_Feeling_00", "#ffffff", (-92, 40)),
        image("Staff_Working", 54, 30, "UI/Badge_Working", "#3d8fd6", (84, 92), active=False,
              children=[label("Text", 54, 30, 18, text="WORK", color=CREAM)]),
        image("Staff_Rest_Icon", 44, 44, "UI/Icon_Rest", "#8e6bbf", (90, 40), active=False),
        image("Staff_MaxTired", 54, 30, "UI/Badge_MaxTired", "#e0523a", (84, -8), active=False,
              children=[label("Text", 54, 30, 18, text="MAX", color=CREAM)]),
    ]
    children = [
        node("Staff_Info", [rect(ENTRY_W, ENTRY_H)], info),
        node("Staff_Employee", [rect(ENTRY_W, ENTRY_H)], [
            label("Plus", 100, 100, 80, (0, 30), text="+", color="#9a7b5c")], active=False),
        label("Staff_Name", 220, 40, 26, (0, -85)),
        label(countdown, 220, 40, 26, (0, -85), rich=True, active=False),
    ]
    fields = {"Staff_Info": "Staff_Info", "Staff_Employee": "Staff_Employee", "Staff_Working": "Staff_Info/Staff_Working",
              "Staff_Icon": "Staff_Info/Staff_Icon", "Staff_Name": "Staff_Name", countdown: countdown,
              "Staff_Tired_Gauage": "Staff_Info/Gauge/Staff_Tired_Gauage", "Staff_Tired_Color": TIRED,
              "Staff_MaxTired": "Staff_Info/Staff_MaxTired", "Staff_Feeling": "Staff_Info/Staff_Feeling",
              "Staff_Rest_Icon": "Staff_Info/Staff_Rest_Icon"}
    comps = [rect(ENTRY_W, ENTRY_H), {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"}, {"type": "Button"},
             dict({"type": "UI_Staff_%s_Info" % kind}, **fields)]
    return node("Entry_%02d" % k, comps, children, entry_pos(k, top))


WORK_ICONS = ["UI/Work_Counter", "UI/Work_Promotion", "UI/Work_Service", "UI/Work_Cleaning", "UI/Work_Wig"]


def business_entry(k):
    fields = {"Staff_Info": "Staff_Info", "Staff_Locked": "Staff_Info/Staff_Locked", "Staff_Upgrade": "Staff_Info/Staff_Upgrade",
              "Staff_Icon": "Staff_Info/Staff_Icon", "Staff_Name": "Staff_Name", "Work_Icon": "Staff_Info/Work_Icon",
              "Work_Sprites": WORK_ICONS, "Work_time_sprite": "UI/Work_Resting",
              "Staff_Unique_Icon": "Staff_Info/Staff_Unique_Icon", "current_num": k}
    info = [image("Staff_Icon", 110, 110, "", "#d9c8b0", (0, 40)),
            image("Staff_Unique_Icon", 40, 40, WORK_ICONS[k], "#ffffff", (-90, 90)),
            image("Work_Icon", 44, 44, WORK_ICONS[k], "#ffffff", (90, 40), active=False),
            image("Staff_Locked", 60, 60, "UI/Icon_Lock", "#7a6a5a", (0, 40), active=False),
            image("Staff_Upgrade", 54, 30, "UI/Badge_Upgrade", "#e0523a", (84, 92), active=False,
                  children=[label("Text", 54, 30, 18, text="UP", color=CREAM)])]
    return node("Entry_%02d" % k, [rect(ENTRY_W, ENTRY_H), {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"},
                                   {"type": "Button"}, dict({"type": "UI_Staff_Business_Info"}, **fields)],
                [node("Staff_Info", [rect(ENTRY_W, ENTRY_H)], info), label("Staff_Name", 220, 40, 26, (0, -85))],
                entry_pos(k, BUSINESS_TOP))


def list_panel(name, content_name, kind, count, top, rest_y):
    entries = [business_entry(k) for k in range(count)] if kind == "Business" else \
        [staff_entry(kind, k, top) for k in range(count)]
    content = node(content_name, [rect(520, ROW_STEP * ((count + 1) // 2))], entries, (0, rest_y))
    # The origin node puts the content back at the window's centre, in the arrows' units.
    origin = dict(node("Origin", [rect(0, 0)], [content], (-VIEWPORT_AT[0], -VIEWPORT_AT[1])),
                  scale=[LIST_SCALE, LIST_SCALE])
    viewport = node("Viewport", [rect(*VIEWPORT_SIZE), {"type": "RectMask"}], [origin], VIEWPORT_AT)
    return viewport


# The business tab lies under the tutorial's hole (70, 392.5) of the overlay, x 1.5 on this
# height-matched window.
TAB_Y = 588.75


def tab(name, x, key):
    return button(name, 200, 70, "#c9a27a", (x, TAB_Y), [label("Text", 190, 60, 30, key=key, color=CREAM)],
                  sprite="UI/Tab_Off")


def staff_window():
    def menu(name, inner, active=True):
        return node(name, [rect(1000, 1560)], inner, active=active)

    massage = menu("Menu_Massage", [list_panel("Massage", "Scroll_Massage", "Massage", 8, MASSAGE_TOP, -205)])
    business = menu("Menu_Business", [list_panel("Business", "Scroll_Business", "Business", 5, BUSINESS_TOP, -62)],
                    active=False)
    hair_list = node("Opend_Hair", [rect(1000, 1560)], [list_panel("Hair", "Scroll_Hair", "Hair", 8, MASSAGE_TOP, -205)],
                     active=False)
    require = node("Require_Hair", [rect(1000, 1560)], [
        label("Text", 800, 200, 36, (0, 100), key="Staff_Hair_Require"),
        button("Btn_Go_Hair", 360, 110, "#5c7a3c", (0, -120), [label("Text", 340, 60, 34, key="Staff_Hair_Go", color=CREAM)]),
    ], active=False)
    hair = menu("Menu_Hair", [hair_list, require], active=False)
    children = [
        label("Title", 600, 70, 44, (0, 700), key="Staff_Title"),
        close_button((380, 700)),
        tab("Btn_Massage", -160, "Staff_Tab_Massage"),
        tab("Btn_Business", 90, "Staff_Tab_Business"),
        tab("Btn_Hair", 310, "Staff_Tab_Hair"),
        massage, business, hair,
        dict(node("Arrow_Space", [rect(0, 0)], [
            image("GuideArrow", 60, 80, "UI/Guide_Arrow", "#ffcc33", (0, 360), active=False)]),
             scale=[LIST_SCALE, LIST_SCALE]),
    ]
    business_list = ["Panel/Menu_Business/Viewport/Origin/Scroll_Business/Entry_%02d" % k for k in range(5)]
    massage_list = ["Panel/Menu_Massage/Viewport/Origin/Scroll_Massage/Entry_%02d" % k for k in range(8)]
    hair_lists = ["Panel/Menu_Hair/Opend_Hair/Viewport/Origin/Scroll_Hair/Entry_%02d" % k for k in range(8)]
    fields = {"GuideArrow": "Panel/Arrow_Space/GuideArrow",
              "Menu_Business": "Panel/Menu_Business", "Btn_Business": "Panel/Btn_Business",
              "Sprite_Business": ["UI/Tab_Off", "UI/Tab_On"], "List_Business_Staff": business_list,
              "Scroll_Business": "Panel/Menu_Business/Viewport/Origin/Scroll_Business",
              "Menu_Massage": "Panel/Menu_Massage", "Btn_Massage": "Panel/Btn_Massage",
              "Sprite_Massage": ["UI/Tab_Off", "UI/Tab_On"], "List_Massage_Staff": massage_list,
              "Scroll_Massage": "Panel/Menu_Massage/Viewport/Origin/Scroll_Massage",
              "Menu_Hair": "Panel/Menu_Hair", "Opend_Hair": "Panel/Menu_Hair/Opend_Hair",
              "Require_Hair": "Panel/Menu_Hair/Require_Hair", "Btn_Hair": "Panel/Btn_Hair",
              "Sprite_Hair": ["UI/Tab_Off", "UI/Tab_On"], "List_Hair_Staff": hair_lists,
              "Btn_Go_Hair": "Panel/Menu_Hair/Require_Hair/Btn_Go_Hair", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Staff", "UI_Staff", (860, 1560), children, fields, match=1)


# --- Detail windows --------------------------------------------------------------------------

def detail_window(kind):
    hair = kind == "Hair"
    stat_lines = [label("TMP_Field_01", 420, 50, 32, (150, 170), rich=True, align="left"),
                  label("TMP_Field_02", 420, 50, 32, (150, 110), rich=True, align="left")]
    if hair:
        stat_lines.append(label("TMP_Field_03", 420, 50, 32, (150, 50), rich=True, align="left"))
    rest_panel = node("Field_Rest", [rect(700, 260)], [
        label("TMP_Rest", 640, 60, 34, (0, 70), rich=True),
        button("Btn_Rest_Decrease", 360, 110, "#8e6bbf", (0, -50), [
            label("Text", 300, 50, 32, (0, 14), key="Staff_Instant_Rest", color=CREAM),
            image("AD_Object", 60, 40, "UI/Icon_AD", "#e0523a", (150, 40), active=False),
            label("AD_Text", 160, 30, 22, (0, -38), key="Staff_Instant_Rest_AD", color=CREAM)]),
    ], pos=(0, -520), active=False)
    children = [
        label("Title", 600, 70, 44, (0, 560), key="Staff_Detail_Title"),
        close_button((370, 560)),
        image("Field_Icon", 240, 240, "", "#ffffff", (-200, 300)),
        label("Field_Name", 420, 60, 40, (150, 400), align="left"),
        label("Field_Content", 420, 110, 28, (150, 300), align="left"),
        image("Staff_Feeling", 60, 60, "Staff_Feeling_00", "#ffffff", (-340, 130)),
        gauge("Gauge", 420, 36, (-80, 130), "Field_Tired"),
        image("Field_Tired_Rest", 420, 36, "UI/Gauge_Rest", "#8e6bbf", (-80, 130), active=False,
              children=[label("Text", 400, 32, 24, key="Staff_Resting", color=CREAM)]),
    ] + [dict(l, position=[150, 30 - 55 * i]) for i, l in enumerate(stat_lines)] + [
        # The last line stays above the training button's top (-184) in both kinds.
        label("Field_04_Text", 420, 50, 32, (150, 30 - 55 * len(stat_lines)), align="left"),
        button("Field_Upgrade", 300, 110, "#5c7a3c", (147, -239), [
            label("Text", 280, 50, 30, (0, 20), key="Button_Training", color=CREAM)] +
            priced("Traning_Price_Text", "UI/Icon_Churu", 280, -25)),
        button("Field_Fired", 220, 90, "#b5653a", (-250, -239), [label("Text", 200, 60, 30, key="Button_Dismiss", color=CREAM)]),
        button("Btn_Rest", 300, 100, "#8e6bbf", (0, -570), [label("Text", 280, 60, 32, key="Button_GotoRest", color=CREAM)]),
        rest_panel,
    ]
    # Field_Upgrade's labels: the training price sits on the button.
    fields = {"Field_Icon": "Panel/Field_Icon", "Field_Tired": "Panel/Gauge/Field_Tired",
              "Staff_Feeling": "Panel/Staff_Feeling", "Staff_Tired_Color": TIRED,
              "Field_Tired_Rest": "Panel/Field_Tired_Rest", "Field_Name": "Panel/Field_Name",
              "Field_Content": "Panel/Field_Content", "TMP_Field_01": "Panel/TMP_Field_01",
              "TMP_Field_02": "Panel/TMP_Field_02", "Field_04_Text": "Panel/Field_04_Text",
              "Traning_Price_Text": "Panel/Field_Upgrade/Traning_Price_Text", "Field_Fired": "Panel/Field_Fired",
              "Field_Upgrade": "Panel/Field_Upgrade", "Field_Rest": "Panel/Field_Rest", "Btn_Rest": "Panel/Btn_Rest",
              "TMP_Rest": "Panel/Field_Rest/TMP_Rest", "AD_Object": "Panel/Field_Rest/Btn_Rest_Decrease/AD_Object",
              "AD_Text": "Panel/Field_Rest/Btn_Rest_Decrease/AD_Text",
              "Btn_Rest_Decrease": "Panel/Field_Rest/Btn_Rest_Decrease", "Btn_Close": "Panel/Btn_Close"}
    if hair:
        fields["TMP_Field_03"] = "Panel/TMP_Field_03"
    return popup("UI-Popup_Staff_%s_Detail" % kind, "UI_Staff_%s_Detail" % kind, (860, 1260), children, fields,
                 match=1)


# --- Send-to-rest window ---------------------------------------------------------------------

def rest_entry(kind):
    # The name on top: the send-to-rest step's hand points at the entry's lower half.
    info = [
        image("Staff_Icon", 120, 120, "", "#ffffff", (0, 20)),
        gauge("Gauge", 220, 24, (0, -75), "Staff_Tired_Gauage"),
        image("Staff_Feeling", 44, 44, "Staff_Feeling_00", "#ffffff", (-100, 20)),
        image("Staff_MaxTired", 54, 30, "UI/Badge_MaxTired", "#e0523a", (95, -30), active=False,
              children=[label("Text", 54, 30, 18, text="MAX", color=CREAM)]),
        image("Staff_Rest_Icon", 44, 44, "UI/Icon_Rest", "#8e6bbf", (100, 20), active=False),
    ]
    children = [node("Staff_Info", [rect(250, 300)], info),
                node("Staff_Null", [rect(250, 300)], [], active=False),
                label("Staff_Name", 240, 40, 26, (0, 120)),
                label("TMP_Staff_Text", 240, 40, 26, (0, 120), rich=True)]
    fields = {"Staff_Info": "Staff_Info", "Staff_Null": "Staff_Null", "Staff_Icon": "Staff_Info/Staff_Icon",
              "Staff_Name": "Staff_Name", "TMP_Staff_Text": "TMP_Staff_Text",
              "Staff_Tired_Gauage": "Staff_Info/Gauge/Staff_Tired_Gauage", "Staff_Tired_Color": TIRED,
              "Staff_Feeling": "Staff_Info/Staff_Feeling", "Staff_MaxTired": "Staff_Info/Staff_MaxTired",
              "Staff_Rest_Icon": "Staff_Info/Staff_Rest_Icon"}
    # 250 wide, so the first of three to a row lies inside the send-to-rest step's hole.
    comps = [rect(250, 310), {"type": "Image", "sprite": "UI/Entry_Back", "color": "#fffaf2"}, {"type": "Button"},
             dict({"type": "UI_Staff_Rest_%s_Info" % kind}, **fields)]
    return node("Template_%s" % kind, comps, children, active=False)


def rest_window():
    def menu(kind, active):
        return node("Menu_%s" % kind, [rect(840, 1100)], [
            node("panel_%s_RestStaff" % kind, [rect(840, 1000)], [], (0, -60)),
            label("%s_Rest_Null_Text" % kind, 800, 100, 34, (0, 0), key="Staff_Rest_Null", active=False),
        ], active=active)

    children = [
        label("Title", 600, 70, 44, (0, 640), key="Staff_Rest_Title"),
        close_button((380, 640)),
        button("Btn_Massage", 300, 70, "#c9a27a", (-160, 530), [label("Text", 280, 60, 30, key="Staff_Tab_Massage", color=CREAM)],
               sprite="UI/Tab_Off"),
        button("Btn_Hair", 300, 70, "#c9a27a", (160, 530), [label("Text", 280, 60, 30, key="Staff_Tab_Hair", color=CREAM)],
               sprite="UI/Tab_Off"),
        menu("Massage", True), menu("Hair", False),
        rest_entry("Massage"), rest_entry("Hair"),
    ]
    fields = {"popup": "", "Menu_Massage": "Panel/Menu_Massage", "Btn_Massage": "Panel/Btn_Massage",
              "Sprite_Massage": ["UI/Tab_Off", "UI/Tab_On"],
              "Massage_Rest_Null_Text": "Panel/Menu_Massage/Massage_Rest_Null_Text",
              "Massage_Template": "Panel/Template_Massage", "panel_Massage_RestStaff": "Panel/Menu_Massage/panel_Massage_RestStaff",
              "Menu_Hair": "Panel/Menu_Hair", "Btn_Hair": "Panel/Btn_Hair", "Sprite_Hair": ["UI/Tab_Off", "UI/Tab_On"],
              "Hair_Rest_Null_Text": "Panel/Menu_Hair/Hair_Rest_Null_Text", "Hair_Template": "Panel/Template_Hair",
              "panel_Hair_RestStaff": "Panel/Menu_Hair/panel_Hair_RestStaff", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Rest_Staff", "UI_Staff_Rest", (860, 1400), children, fields, match=1)



# --- Business detail -------------------------------------------------------------------------

def business_detail():
    def stat(name, y, next_name=None, value=None):
        items = [label("TMP_" + name, 420, 50, 30, (-80, 0), rich=True, align="left")]
        if name == "Field_02":  # the work time: its business icon is the clock
            items[0]["components"][1]["sprite_set"] = "Sprites/Icons_Time"
        if next_name:
            items.append(node(next_name, [rect(200, 50)], [
                label("Arrow", 40, 40, 30, (-70, 0), text=">", color="#5c7a3c"),
                label(value, 160, 50, 30, (30, 0), rich=True, color="#5c7a3c", align="left")], pos=(220, 0), active=False))
        return items, y

    lines = []
    for n, y in (("Field_02", 60), ("Field_03", 0)):
        items, _ = stat(n, y, "Next_" + n, "Next_%s_Value_Text" % n)
        lines.append(node("Line_" + n, [rect(700, 50)], items, (0, y)))
    items, _ = stat("Field_04", -60, "Next_Field_04", "Next_Field_04_Value_Text")
    lines.append(node("Field_04", [rect(700, 50)], items, (0, -60)))
    children = [
        label("Title", 600, 70, 44, (0, 500), key="Staff_Detail_Title"),
        close_button((380, 500)),
        image("Field_Icon", 200, 200, "", "#ffffff", (-220, 290)),
        image("Business_Icon", 60, 60, "UI/Work_Counter", "#ffffff", (-130, 210)),
        label("Field_Name", 420, 60, 40, (130, 360), align="left"),
        label("Field_Content", 420, 110, 26, (130, 270), align="left"),
        label("Field_01_Text", 700, 60, 28, (0, 140)),
    ] + lines + [
        node("Field_Employee", [rect(700, 160)], [
            button("Btn_Employee", 320, 110, "#5c7a3c", (0, 0), [
                label("Text", 300, 50, 30, (0, 20), key="Button_Employ", color=CREAM)] +
                priced("Field_Employee_Price", "UI/Icon_Apple", 300, -25))], pos=(0, -250), active=False),
        # The countdown stands above the upgrade group's gauge, outside the group: at the top level
        # the group hides and the countdown still says "MAX".
        label("Field_Upgrade_RemainTime", 500, 40, 28, (0, -170)),
        node("Field_Upgrade", [rect(700, 300)], [
            gauge("Gauge", 500, 36, (0, 80), "Field_Upgrade_Gauge"),
            button("Btn_Upgrade", 300, 110, "#5c7a3c", (-130, -40), [
                label("Text", 280, 50, 30, (0, 20), key="Button_Upgrade", color=CREAM)] +
                priced("Field_Upgrade_Price", "UI/Icon_Apple", 280, -25)),
            node("AD_Object", [rect(220, 110)], [
                button("Btn_AD", 220, 110, "#8e6bbf", (0, 0), [label("Text", 200, 60, 28, key="Staff_Business_AD", color=CREAM)])],
                 pos=(160, -40), active=False),
            image("SFX_Upgrade", 200, 200, "UI/Effect_Upgrade", "#ffe08a", (0, 0), active=False),
        ], pos=(0, -300), active=False),
    ]
    fields = {"Field_Icon": "Panel/Field_Icon", "Business_Icon": "Panel/Business_Icon",
              "Sprite_Business_Icon": WORK_ICONS, "Sprite_Working_Icon": "UI/Work_Resting",
              "Field_Name": "Panel/Field_Name", "Field_Content": "Panel/Field_Content",
              "TMP_Icons": [ICONS] * 5 + ["Sprites/Icons_Honor"],
              "Field_01_Text": "Panel/Field_01_Text",
              "TMP_Field_02": "Panel/Line_Field_02/TMP_Field_02", "Next_Field_02": "Panel/Line_Field_02/Next_Field_02",
              "Next_Field_02_Value_Text": "Panel/Line_Field_02/Next_Field_02/Next_Field_02_Value_Text",
              "TMP_Field_03": "Panel/Line_Field_03/TMP_Field_03", "Next_Field_03": "Panel/Line_Field_03/Next_Field_03",
              "Next_Field_03_Value_Text": "Panel/Line_Field_03/Next_Field_03/Next_Field_03_Value_Text",
              "Field_04": "Panel/Field_04", "TMP_Field_04": "Panel/Field_04/TMP_Field_04",
              "Next_Field_04": "Panel/Field_04/Next_Field_04",
              "Next_Field_04_Value_Text": "Panel/Field_04/Next_Field_04/Next_Field_04_Value_Text",
              "Field_Employee": "Panel/Field_Employee", "Field_Employee_Price": "Panel/Field_Employee/Btn_Employee/Field_Employee_Price",
              "Field_Upgrade": "Panel/Field_Upgrade", "Field_Upgrade_Price": "Panel/Field_Upgrade/Btn_Upgrade/Field_Upgrade_Price",
              "Field_Upgrade_Gauge": "Panel/Field_Upgrade/Gauge/Field_Upgrade_Gauge",
              "Field_Upgrade_RemainTime": "Panel/Field_Upgrade_RemainTime",
              "SFX_Upgrade": "Panel/Field_Upgrade/SFX_Upgrade", "AD_Object": "Panel/Field_Upgrade/AD_Object",
              "Btn_Employee": "Panel/Field_Employee/Btn_Employee", "Btn_Upgrade": "Panel/Field_Upgrade/Btn_Upgrade",
              "Btn_AD": "Panel/Field_Upgrade/AD_Object/Btn_AD", "Btn_Close": "Panel/Btn_Close"}
    return popup("UI-Popup_Staff_Business_Detail", "UI_Staff_Business_Detail", (880, 1140), children, fields)


# --- Training and dismissal ------------------------------------------------------------------

def small_popup(name, window, title_key, body, fields, size=(760, 560)):
    children = [label("Title", 600, 70, 40, (0, size[1] / 2 - 70), key=title_key)] + body
    return popup(name, window, size, children, fields)


def training_popup(kind):
    body = [label("Text", 640, 120, 30, (0, 60), key="Staff_Training_Ask"),
            node("Toggle", [rect(60, 60), {"type": "Image", "sprite": "UI/Check_Box", "color": "#ffffff"},
                            {"type": "Toggle", "graphic": "Check"}],
                 [image("Check", 44, 44, "UI/Check_Mark", "#5c7a3c", active=False),
                  label("Text", 420, 50, 28, (250, 0), key="Staff_Training_DontAsk", align="left")], pos=(-220, -40)),
            button("Btn_Confirm", 260, 100, "#5c7a3c", (-140, -180), [label("Text", 240, 60, 32, key="Button_Confirm", color=CREAM)]),
            button("Btn_Close", 260, 100, "#b5653a", (140, -180), [label("Text", 240, 60, 32, key="Button_Cancel", color=CREAM)])]
    return small_popup("UI-Popup_Staff_%s_Training" % kind, "UI_Staff_%s_Training" % kind, "Staff_Training_Title", body,
                       {"toggle": "Panel/Toggle", "Btn_Confirm": "Panel/Btn_Confirm", "Btn_Close": "Panel/Btn_Close"})


def training_result(kind):
    rows = [("Field_01", "Staff_Field_Speed"), ("Field_02", "Staff_Field_Tip")]
    if kind == "Hair":
        rows.append(("Field_03", "Staff_Field_Material"))
    body, fields = [], {}
    for k, (f, key) in enumerate(rows):
        y = 90 - 70 * k
        body.append(node("Line_" + f, [rect(640, 60)], [
            label("Caption", 200, 50, 30, (-220, 0), key=key, align="left"),
            label(f + "_Value_Text", 140, 50, 30, (0, 0)),
            label("Arrow", 40, 50, 30, (90, 0), text=">", color="#5c7a3c"),
            label(f + "_TrainingValue_Text", 140, 50, 30, (190, 0), color="#5c7a3c")], pos=(0, y)))
        fields[f + "_Value_Text"] = "Panel/Line_%s/%s_Value_Text" % (f, f)
        fields[f + "_TrainingValue_Text"] = "Panel/Line_%s/%s_TrainingValue_Text" % (f, f)
    body.append(button("Btn_Confirm", 260, 100, "#5c7a3c", (0, -180), [label("Text", 240, 60, 32, key="Button_Confirm", color=CREAM)]))
    fields["Btn_Confirm"] = "Panel/Btn_Confirm"
    return small_popup("UI-Popup_Staff_%s_Training_Result" % kind, "UI_Staff_%s_Training_Result" % kind,
                       "Staff_Training_Result_Title", body, fields)


def confirm_dismiss(kind):
    body = [label("Text", 640, 160, 30, (0, 40), key="Staff_Dismiss_Ask"),
            button("Btn_Confirm", 260, 100, "#b5653a", (-140, -180), [label("Text", 240, 60, 32, key="Button_Dismiss", color=CREAM)]),
            button("Btn_Cancel", 260, 100, "#5c7a3c", (140, -180), [label("Text", 240, 60, 32, key="Button_Cancel", color=CREAM)])]
    return small_popup("UI-Popup_Staff_%s_Confirm_Dismiss" % kind, "UI_Staff_%s_Confirm_Dismiss" % kind, "Staff_Dismiss_Title",
                       body, {"Btn_Confirm": "Panel/Btn_Confirm", "Btn_Cancel": "Panel/Btn_Cancel"})


def farewell():
    looks = range(20)
    body = [image("Icon", 200, 200, "", "#ffffff", (0, 150)),
            label("Name", 600, 60, 38, (0, 10)),
            label("Content", 640, 160, 28, (0, -110)),
            button("Btn_Close", 260, 100, "#5c7a3c", (0, -260), [label("Text", 240, 60, 32, key="Button_Close", color=CREAM)])]
    return small_popup("UI-Popup_Dismiss_Message", "UI_Staff_DismissMessage", "Staff_Farewell_Title", body,
                       {"Icon": "Panel/Icon", "Name": "Panel/Name", "Content": "Panel/Content",
                        "massage_icon": ["Sprite_Farewell_Massage_%02d" % k for k in looks],
                        "hair_icon": ["Sprite_Farewell_Hair_%02d" % k for k in looks], "Btn_Close": "Panel/Btn_Close"},
                       size=(760, 760))


# --- Texts -----------------------------------------------------------------------------------

TEXTS = {
    "en": {"Button_Upgrade": "Level up", "Staff_Business_AD": "-2h", "Staff_Training_Title": "Training",
           "Staff_Training_Ask": "Train this staff member for churu?", "Staff_Training_DontAsk": "Don't ask again",
           "Staff_Training_Result_Title": "Training done!", "Staff_Dismiss_Title": "Dismiss",
           "Staff_Dismiss_Ask": "Do you really want to let this staff member go?", "Staff_Farewell_Title": "Farewell",
           "Staff_Title": "Staff", "Staff_Resting": "Resting...", "Staff_Tab_Business": "Business", "Staff_Tab_Massage": "Massage",
           "Staff_Tab_Hair": "Hair", "Staff_Hair_Require": "Open the hair salon to hire hair staff.",
           "Staff_Hair_Go": "Go to the salon", "Staff_Detail_Title": "Staff Details",
           "Staff_Instant_Rest": "Rest now", "Staff_Instant_Rest_AD": "-60 min", "Button_Training": "Train",
           "Button_Dismiss": "Dismiss", "Button_GotoRest": "Send to rest", "Staff_Rest_Title": "Who will rest?",
           "Staff_Rest_Null": "Nobody can rest here now."},
    "kr": {"Button_Upgrade": "레벨업", "Staff_Business_AD": "-2시간", "Staff_Training_Title": "훈련",
           "Staff_Training_Ask": "츄르로 이 직원을 훈련할까요?", "Staff_Training_DontAsk": "다시 묻지 않기",
           "Staff_Training_Result_Title": "훈련 완료!", "Staff_Dismiss_Title": "해고",
           "Staff_Dismiss_Ask": "정말 이 직원을 내보낼까요?", "Staff_Farewell_Title": "작별",
           "Staff_Title": "직원", "Staff_Resting": "휴식 중...", "Staff_Tab_Business": "업무", "Staff_Tab_Massage": "마사지", "Staff_Tab_Hair": "헤어",
           "Staff_Hair_Require": "헤어숍을 열면 헤어 직원을 고용할 수 있어요.", "Staff_Hair_Go": "헤어숍으로",
           "Staff_Detail_Title": "직원 정보", "Staff_Instant_Rest": "바로 휴식", "Staff_Instant_Rest_AD": "-60분",
           "Button_Training": "훈련", "Button_Dismiss": "해고", "Button_GotoRest": "휴식 보내기",
           "Staff_Rest_Title": "누가 쉴까요?", "Staff_Rest_Null": "지금 쉴 수 있는 직원이 없어요."},
    "cn": {"Button_Upgrade": "升级", "Staff_Business_AD": "-2小时", "Staff_Training_Title": "训练",
           "Staff_Training_Ask": "用肉泥训练这名员工吗？", "Staff_Training_DontAsk": "不再询问",
           "Staff_Training_Result_Title": "训练完成！", "Staff_Dismiss_Title": "解雇",
           "Staff_Dismiss_Ask": "真的要让这名员工离开吗？", "Staff_Farewell_Title": "告别",
           "Staff_Title": "员工", "Staff_Resting": "休息中...", "Staff_Tab_Business": "业务", "Staff_Tab_Massage": "按摩", "Staff_Tab_Hair": "美发",
           "Staff_Hair_Require": "开设美发店后即可雇佣美发员工。", "Staff_Hair_Go": "前往美发店",
           "Staff_Detail_Title": "员工详情", "Staff_Instant_Rest": "立即休息", "Staff_Instant_Rest_AD": "-60分钟",
           "Button_Training": "训练", "Button_Dismiss": "解雇", "Button_GotoRest": "去休息",
           "Staff_Rest_Title": "谁来休息？", "Staff_Rest_Null": "现在没有可以休息的员工。"},
}
# Business staff rows' keys: name, description, first line and last line of each of 10 to 14.
BUSINESS = {
    "en": [("Counter Cat", "Keeps the checkout counter and gathers what lies on the floor.", "Collects apples, wool and churu while at work."),
           ("Promoter Cat", "Hands out flyers in the street so more guests come in.", "Calls in an extra guest now and then."),
           ("Service Cat", "Serves waiting guests on its own.", "Seats and serves guests while at work."),
           ("Cleaning Cat", "Sweeps up the litter in the spa.", "Cleans a litter pile now and then."),
           ("Wig Cat", "Crafts wigs for the sales stand.", "Crafts more wigs at once.")],
    "kr": [("계산대 고양이", "계산대를 지키고 바닥에 떨어진 것을 모아요.", "일하는 동안 사과, 털실, 츄르를 모아요."),
           ("홍보 고양이", "거리에서 전단지를 나눠 손님을 더 불러요.", "가끔 손님을 한 명 더 불러요."),
           ("서비스 고양이", "기다리는 손님을 스스로 맞이해요.", "일하는 동안 손님을 안내해요."),
           ("청소 고양이", "스파의 쓰레기를 치워요.", "가끔 쓰레기 더미를 치워요."),
           ("가발 고양이", "판매대에 놓을 가발을 만들어요.", "가발을 한 번에 더 많이 만들어요.")],
    "cn": [("收银猫", "守着收银台，收集地上的东西。", "工作时收集苹果、毛线和肉泥。"),
           ("宣传猫", "在街上发传单，招来更多客人。", "不时多招来一位客人。"),
           ("服务猫", "自己招待等待的客人。", "工作时安排客人入座。"),
           ("清洁猫", "打扫水疗馆的垃圾。", "不时清理一堆垃圾。"),
           ("假发猫", "为售卖台制作假发。", "一次制作更多假发。")],
}
BUSINESS_FIELDS = {"en": ("Work time", "Rest time", "Honor", "Level up for more"),
                   "kr": ("근무 시간", "휴식 시간", "명예", "레벨업하면 더 좋아져요"),
                   "cn": ("工作时间", "休息时间", "荣誉", "升级后更强")}
# The farewell lines: an opening and a closing, 61 pairs.
FAREWELL = {
    "en": (["Thank you for everything.", "It was fun working here.", "I will miss the guests.", "Time for a new adventure.",
            "I learned so much here.", "Please take care of the spa.", "I will never forget this place.", "Goodbye for now."],
           ["See you again!", "Stay well!", "Keep the cushions warm!", "Say hi to everyone!", "I'll visit as a guest!",
            "Good luck!", "Meow!", "Take care!"]),
    "kr": (["모든 것에 감사해요.", "여기서 일해서 즐거웠어요.", "손님들이 그리울 거예요.", "새로운 모험을 떠날 시간이에요.",
            "여기서 많이 배웠어요.", "스파를 잘 부탁해요.", "이곳을 잊지 않을게요.", "잠시 안녕이에요."],
           ["또 만나요!", "건강하세요!", "방석을 따뜻하게 해 주세요!", "모두에게 안부 전해 주세요!", "손님으로 놀러 올게요!",
            "행운을 빌어요!", "야옹!", "잘 지내요!"]),
    "cn": (["谢谢你的一切。", "在这里工作很开心。", "我会想念客人们的。", "是时候去新的冒险了。",
            "我在这里学到了很多。", "请照顾好水疗馆。", "我永远不会忘记这里。", "暂时再见了。"],
           ["再见！", "保重！", "把坐垫焐热哦！", "替我向大家问好！", "我会以客人的身份回来！", "祝你好运！", "喵！", "多保重！"]),
}


def generated_texts(lang):
    out = {}
    for k, (name, content, first) in enumerate(BUSINESS[lang]):
        i = 10 + k
        out["Staff_Business_Name_%d" % i] = name
        out["Staff_Business_Content_%d" % i] = content
        out["Staff_Business_Field_%d_01" % i] = first
        out["Staff_Business_Field_%d_05" % i] = BUSINESS_FIELDS[lang][3]
    out["Staff_Business_Field_WorkTime"], out["Staff_Business_Field_RestTime"], out["Staff_Business_Field_Honor"] = \
        BUSINESS_FIELDS[lang][:3]
    openings, closings = FAREWELL[lang]
    for n in range(1, 62):
        out["Staff_Dismissal_Content_%02d" % n] = openings[(n - 1) % 8] + " " + closings[((n - 1) // 8 + n - 1) % 8]
    return out


def write(path, data):
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def write_popups(*designs):
    """Writes each popup design to data/designs/popups/ under its own name."""
    for design in designs:
        write(POPUPS / (design["name"] + ".json"), design)


def main():
    write_popups(staff_window(), rest_window(), business_detail(), farewell(),
                 *(make(kind) for make in (detail_window, training_popup, training_result, confirm_dismiss)
                   for kind in ("Massage", "Hair")))
    add_entries(lambda lang: dict(TEXTS[lang], **generated_texts(lang)))


if __name__ == "__main__":
    main()
