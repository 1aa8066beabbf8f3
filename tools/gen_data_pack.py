# Writes the shipped design tables data/00_Json/JsonData_*.json (the guest kinds' table is
# tools/gen_guest_table.py's).
# Every value is written as a string, as the game's shipped tables hold them.
# Run from the repository root: python3 tools/gen_data_pack.py
import json
import os

from design_rules import add_honor, gate, nice, soften

OUT = "data/00_Json"


def s(v):
    if isinstance(v, float):
        r = repr(v)
        return r[:-2] if r.endswith(".0") else r
    return str(v)


def row(**kw):
    return {k: s(v) for k, v in kw.items()}


def write(name, data):
    with open(os.path.join(OUT, f"JsonData_{name}.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def grow(base, factor, n, round_to=10):
    out, v = [], float(base)
    for _ in range(n):
        out.append(int(round(v / round_to) * round_to))
        v *= factor
    return out


# The rules these rows follow are told in docs/balance.md ("The rows"); the price and honor rules
# shared with the guest kinds' table are tools/design_rules.py's.


# 00 UserData: the start of a new game. The tutorial's own purchases (the first mat, the first
# skill for 100 and the first cushion for 200) leave 700 apples; the churu pay for two hires past
# the free first one.
START_APPLES = 1000
write("00_UserData", row(
    UserData_StoreName="Felindo", UserData_Apple=START_APPLES, UserData_Honor=0, UserData_Wool=0, UserData_Churu=60,
    UserData_Counter_Apple=0, UserData_Trash_Count=0, UserData_Hair_Open=0, UserData_Massage_Training=0,
    UserData_Hair_Training=0, UserData_Hair_Salestand_Open=0, UserData_Hair_Salestand_Cooltime=0, UserData_D_Day=0,
    UserData_Free_Employee=0, UserData_Login_Time="", UserData_Upload_Time="", UserData_TrainAdventure_Time=0,
    UserData_TrainAdventure_Reward=0, UserData_GetAttendance=0))


# Facility rows: each category is (category id, abilities, prices, owned at start); the ids are the
# category id plus the variant position. Honor granted and needed follow add_honor and gate, but
# where `honor` names a variant's pair (granted, needed) outright.
def facility(prefix, key_prefix, categories, ability_field, extra=None, honor=None, floor=0):
    rows = []
    for cat_id, abilities, prices, owned0 in categories:
        for p, (ability, price) in enumerate(zip(abilities, prices)):
            price = soften(price)
            index = cat_id + p
            granted, needed = (honor or {}).get(index, (add_honor(price), max(floor, gate(price))))
            r = {"index": index}
            if extra:
                r.update(extra(cat_id, p))
            r[ability_field] = ability
            r[f"{prefix}_add_honor"] = granted
            r[f"{prefix}_need_honor"] = needed
            r[f"{prefix}_buy"] = price
            r[f"{prefix}_get"] = 1 if (owned0 and p == 0) else 0
            r[f"{prefix}_set"] = 1 if (owned0 and p == 0) else 0
            r[f"{prefix}_name"] = f"{key_prefix}_Name_{index}"
            r[f"{prefix}_content"] = f"{key_prefix}_Content_{index}"
            r[f"{prefix}_field_01"] = f"{key_prefix}_Field_Ability"
            r[f"{prefix}_field_02"] = "Facility_Field_Honor_Get"
            r[f"{prefix}_field_03"] = "Facility_Field_Honor_Need"
            rows.append(r)
    return rows


# 01 object_massage. The six tables: a mat adds its ability to every massage on its table, for each
# owned variant. The first table's first mat is the tutorial's (free, and it grants 3 honor); the
# next first mats are the seats a new spa buys in its first half hour.
MATS = [300, 400, 600, 1000, 2000]
TABLE_FIRST = [0, 400, 800, 1200, 1800, 2500]
MAT_UPGRADES = [800, 3000, 15000, 60000]
massage_cats = []
for t in range(6):
    prices = [TABLE_FIRST[t]] + [nice(p * (1 + 0.25 * t)) for p in MAT_UPGRADES]
    massage_cats.append((10100 + 100 * t, MATS, prices, False))
# The counter: its owned variants' abilities are the capacity of the stored apples (and the
# attendance's apple reward). The first is owned from the start.
massage_cats.append((10700, [50000, 50000, 100000, 200000], [0, 10000, 50000, 150000], True))
# Window, frame, rug, pond and prop: apples a minute at the counter. The first pond is owned from
# the start, so the counter earns from a new spa's first frame (no quest line asks for a pond).
DECOR = [(10800, [5, 15, 40, 100], [800, 4000, 20000, 80000]),
         (10900, [8, 20, 50, 120], [2000, 8000, 30000, 100000]),
         (11000, [10, 25, 60, 150], [3000, 12000, 45000, 150000]),
         (11100, [20, 30, 80, 200], [0, 15000, 60000, 200000]),
         (11200, [15, 40, 100, 250], [5000, 20000, 80000, 250000])]
massage_cats += [(cat, ab, pr, cat == 11100) for cat, ab, pr in DECOR]
MASSAGE_HONOR = {10100: (3, 0), 10200: (10, 10), 10300: (17, 15), 11100: (0, 0)}
mo = facility("Massage", "Massage_Object", massage_cats, "Massage_add_ability", honor=MASSAGE_HONOR)
for r in mo:
    r["Massage_special"] = 1 if r["index"] % 100 == 4 or (r["index"] >= 10700 and r["index"] % 100 == 3) else 0
order = ["index", "Massage_add_ability", "Massage_add_honor", "Massage_need_honor", "Massage_buy", "Massage_get", "Massage_set",
         "Massage_name", "Massage_content", "Massage_field_01", "Massage_field_02", "Massage_field_03", "Massage_special"]
write("01_object_massage", [{k: s(r[k]) for k in order} for r in mo])

# 02 object_restroom. Four cushions: each owned variant shortens a rest on its cushion by its share
# (rest = base / (1 + the shares)); the first variant halves it. The first cushion is the
# tutorial's (200 apples, no honor needed); the second comes within the first hour.
CUSHION_FIRST = [200, 800, 3000, 8000]
CUSHION_UPGRADES = [2000, 8000, 30000]
SHARES = [1.0, 0.5, 1.0, 1.5]
rest_cats = []
for c, cat in enumerate([30100, 30200, 30300, 30800]):
    rest_cats.append((cat, [0, 0, 0, 0], [CUSHION_FIRST[c]] + [nice(p * (1 + 0.5 * c)) for p in CUSHION_UPGRADES], False))
# Bookcase, snack bar, rug and face rug: apples a minute at the counter.
rest_cats += [(30400, [6, 16, 40, 100], [1200, 5000, 20000, 80000], False),
              (30500, [10, 25, 60, 150], [2500, 10000, 40000, 120000], False),
              (30600, [12, 30, 75, 180], [4000, 15000, 50000, 160000], False),
              (30700, [20, 50, 120, 300], [8000, 30000, 100000, 300000], False)]
REST_HONOR = {30100: (7, 0), 30200: (14, 10)}
ro = facility("Restroom", "Restroom_Object", rest_cats, "Restroom_add_ability", honor=REST_HONOR,
              extra=lambda cat, p: {"Restroom_cushion_time": SHARES[p] if cat in (30100, 30200, 30300, 30800) else 0})
order = ["index", "Restroom_cushion_time", "Restroom_add_ability", "Restroom_add_honor", "Restroom_need_honor", "Restroom_buy",
         "Restroom_get", "Restroom_set", "Restroom_name", "Restroom_content", "Restroom_field_01", "Restroom_field_02", "Restroom_field_03"]
write("02_object_restroom", [{k: s(r[k]) for k in order} for r in ro])

# 03 object_hair: sales stand, four chairs, four mirrors, prop, lamp and train. Nothing here sells
# before the salon opens (50,000 apples and 200 honor), so no gate is below 200. The first chair
# costs 500 and the stand comes free; the four chairs cost 5,000 in all, so a spa buys them right
# after the salon and the seats hold a long absence's fifteen guests with the line's eight places.
hair_cats = [(20100, [5, 10, 20, 40], [0, 20000, 80000, 250000], False)]
CHAIR_FIRST = [500, 1000, 1500, 2000]
for c in range(4):
    hair_cats.append((20200 + 100 * c, [20, 45, 90, 180], [CHAIR_FIRST[c]] + [nice(p * (1 + 0.25 * c)) for p in [12000, 50000, 200000]], False))
for m in range(4):
    hair_cats.append((20600 + 100 * m, [15, 40, 100], [nice(p * (1 + 0.3 * m)) for p in [6000, 30000, 120000]], False))
hair_cats.append((21000, [20, 50, 120], [10000, 50000, 200000], False))
hair_cats.append((21100, [0, 0, 0], [10000, 50000, 180000], False))
hair_cats.append((21200, [0, 0, 0], [30000, 120000, 400000], False))
ho = facility("Hair", "Hair_Object", hair_cats, "Hair_add_ability", floor=200)
for r in ho:
    r["Hair_special"] = 1 if r["index"] % 100 == 3 else 0
order = ["index", "Hair_add_ability", "Hair_add_honor", "Hair_need_honor", "Hair_buy", "Hair_get", "Hair_set", "Hair_name",
         "Hair_content", "Hair_field_01", "Hair_field_02", "Hair_field_03", "Hair_special"]
write("03_object_hair", [{k: s(r[k]) for k in order} for r in ho])

# 04 staff_business: the five business staff, index 10 to 14 (the wig staff unlocks with the stand).
# The counter staff is the first within reach, inside a new spa's first hour; the others come
# after the seats (their design figures, 60,000 to 120,000, are softened like every price).
work_time_lv1 = {10: 30, 11: 30, 12: 40, 13: 60, 14: 30}
buy = {10: 2000, 11: 60000, 12: 80000, 13: 100000, 14: 120000}
write("04_staff_business", [row(
    index=i, Staff_Business_lv=1, Staff_Business_get=0 if i == 14 else 1, Staff_Business_work=1,
    Staff_Business_work_time=work_time_lv1[i], Staff_Business_rest_time=0, Staff_Business_buy=soften(buy[i]),
    Staff_Business_time=0, Staff_Business_notice=0, Staff_Business_name=f"Staff_Business_Name_{i}",
    Staff_Business_content=f"Staff_Business_Content_{i}", Staff_Business_field_01=f"Staff_Business_Field_{i}_01",
    Staff_Business_field_02="Staff_Business_Field_WorkTime", Staff_Business_field_03="Staff_Business_Field_RestTime",
    Staff_Business_field_04="Staff_Business_Field_Honor", Staff_Business_field_05=f"Staff_Business_Field_{i}_05")
    for i in range(10, 15)])

# 05/06 staff rows and 11/12 their slots: eight of each, all free at start.
for num, kind, lv in (("05", "Massage", 0), ("06", "Hair", 1)):
    write(f"{num}_staff_{kind.lower()}", [{
        "index": s(k), f"Staff_{kind}_type": "-1", f"Staff_{kind}_stat": "-1", f"Staff_{kind}_inven": "-1",
        f"Staff_{kind}_lv": s(lv), f"Staff_{kind}_get": "0", f"Staff_{kind}_work": "0", f"Staff_{kind}_tired": "0",
        f"Staff_{kind}_time": "0", f"Staff_{kind}_training": "0", f"Staff_{kind}_field_01": "Staff_Field_Speed",
        f"Staff_{kind}_field_02": "Staff_Field_Tip", f"Staff_{kind}_field_03": "Staff_Field_Material",
        f"Staff_{kind}_field_04": "Staff_Field_Training"} for k in range(8)])
for num, kind in (("11", "Massage"), ("12", "Hair")):
    write(f"{num}_Staff_{kind}_Inven", [{
        "index": s(k), f"Staff_{kind}_inven_get": "0", f"Staff_{kind}_inven_cooltime": "0",
        f"Staff_{kind}_inven_index": "-1"} for k in range(8)])

# 07 skill_massage: forty skills 1000 to 1039. A skill's price is its first-level tip (the tip
# formula's line at level 1) times 3 + 0.75 k, so an early skill pays for itself in a few
# massages and a late one in some dozens; its honor gate follows the price. The first is the
# tutorial's (100 apples, no honor).
TIP_LV1 = [100, 120, 140, 170, 210, 270, 350, 150, 630, 710, 790, 850, 950, 1100, 750, 1350, 1470, 1600, 1850, 2100,
           2500, 1800, 2750, 3020, 3350, 3500, 3600, 3900, 4000, 2500, 4700, 4800, 5000, 5400, 5700, 6000, 6300, 6700,
           7100, 7300]
skills = []
for k in range(40):
    price = 100 if k == 0 else soften(nice(TIP_LV1[k] * (3 + 0.75 * k)))
    honor = 0 if k == 0 else gate(price)
    skills.append(row(
        index=1000 + k, Skill_massage_lv=1, Skill_massage_honor=honor, Skill_massage_buy=price,
        Skill_massage_open=0, Skill_massage_get=0, Skill_massage_exp=0, Skill_massage_notice=0,
        Skill_massage_time=float(12 + k * 1.5), Skill_massage_public=1 if k % 4 != 3 else 0,
        Skill_Massage_name=f"Skill_Massage_Name_{1000 + k}", Skill_Massage_content=f"Skill_Massage_Content_{1000 + k}",
        Skill_Massage_field_01="Skill_Massage_Field_Tip", Skill_Massage_field_02="Skill_Massage_Field_Exp",
        Skill_Massage_field_03="Skill_Massage_Field_Time", Skill_Massage_field_04="Skill_Massage_Field_Level",
        Skill_Massage_field_05="Skill_Massage_Field_Price",
        Skill_Massage_field_06="null" if k % 4 != 3 else "Skill_Massage_Field_Favourite"))
write("07_skill_massage", skills)


def check_first_purchases():
    """The first purchases, in the order a new spa makes them: the tutorial's mat, skill and
    cushion, then the tables, the next six skills and the second cushion. Each must be open to
    the honor that the purchases before it grant, so no early gate waits on anything else."""
    rows = {int(r["index"]): (int(r.get("Massage_add_honor", r.get("Restroom_add_honor", 0))),
                              int(r.get("Massage_need_honor", r.get("Restroom_need_honor", 0))),
                              int(r.get("Massage_buy", r.get("Restroom_buy", 0)))) for r in mo + ro}
    rows.update({int(r["index"]): (0, int(r["Skill_massage_honor"]), int(r["Skill_massage_buy"])) for r in skills})
    tutorial = [10100, 1000, 30100]
    ladder = tutorial + [1001, 10200, 30200, 1002, 10300, 1003, 1004, 10400, 1005, 10500, 1006, 10600]
    honor = 0
    for index in ladder:
        granted, needed, price = rows[index]
        assert needed <= honor, f"{index} needs {needed} honor; the purchases before it grant {honor}"
        honor += granted
    assert sum(rows[i][2] for i in tutorial) <= START_APPLES, "the tutorial's purchases exceed the starting apples"


check_first_purchases()

# 08 cushion_restroom: the four cushions, all free.
write("08_cushion_restroom", [row(index=k, Cushion_using=0, Cushion_time=0, Cushion_staff=-1, Cushion_position=-1) for k in range(4)])

# 09 Hair_Wig: sixteen wigs 100 to 115.
write("09_Hair_Wig", [row(
    index=100 + k, Hair_Wig_Lv=0, Hair_Wig_Value=0, Hair_Wig_Open=0, Hair_Wig_Need_Honor=200 + 150 * k + 10 * k * k,
    Hair_Wig_Buy=5000 if k == 0 else grow(8000, 1.35, 16, 100)[k], Hair_Wig_Crafting=0, Hair_Wig_Stand=-1,
    Hair_Wig_Craft_Time=0, Hair_Wig_Exp=0, Hair_Wig_Get=0, Hair_Wig_Expected_Value=0,
    # The name and description keys the wig windows build from the list position.
    Hair_Wig_name=f"Wig_{k + 1:02d}", Hair_Wig_content=f"Wig_{k + 1:02d}_Content",
    Hair_Wig_field_01="Hair_Wig_Field_CraftTime", Hair_Wig_field_02="Hair_Wig_Field_Wool",
    Hair_Wig_field_03="Hair_Wig_Field_CraftPrice", Hair_Wig_field_04="Hair_Wig_Field_SalePrice",
    Hair_Wig_field_05=f"Hair_Wig_Tag_{100 + k}") for k in range(16)])

# 10 Salestand_Item: six empty stand slots.
write("10_Salestand_Item", [row(index=k, Salestand_Item_Index=-1, Salestand_Item_Value=0) for k in range(6)])

# 13 Guest: written by tools/gen_guest_table.py with its texts.

# 14 Tutorial: eighteen chapters of dialogue lines.
chapters = [(100, 4), (110, 3), (120, 3), (130, 3), (140, 3), (150, 3), (160, 3), (170, 2), (180, 3), (190, 2), (200, 2),
            (210, 2), (220, 2), (230, 3), (240, 2), (250, 4), (260, 2), (270, 4)]
speakers = [("Luna", 9), ("Messy", 13), ("Mai", 17)]
lines = []
for cid, n in chapters:
    for i in range(n):
        who, img = speakers[(cid // 10 + i) % 3]
        lines.append(row(index=cid + i, Tutorial_Character_Name=f"Tutorial_Name_{who}",
                         Tutorial_Content=f"Tutorial_{cid}_{i}", Tutorial_Image=img + i % 4,
                         Tutorial_Image_Position=i % 2, Tutorial_Get=0))
write("14_Tutorial", lines)

# 15 Report: 57 reports 1000 to 1056.
max_num = {2: 5, 3: 20, 7: 50, 10: 30, 20: 1, 43: 10, 44: 5, 46: 20, 51: 3}
reports = []
for k in range(57):
    grade = 0 if k < 20 else 1 if k < 45 else 2
    reports.append(row(index=1000 + k, Report_Check_num=0, Report_Max_Num=max_num.get(k, 1), Report_Get=0,
                       Report_grade=grade, Report_Honor=[10, 30, 80][grade] + 5 * (k % 5), Report_Honor_Get=0,
                       Report_Name=f"Report_Name_{1000 + k}", Report_Content=f"Report_Content_{1000 + k}", Report_Day="date"))
write("15_Report", reports)

# 16/17 staff books: row k describes look k (twenty looks).
for num, kind in (("16", "Massage"), ("17", "Hair")):
    p = f"Dictionary_Staff_{kind}_"
    write(f"{num}_Dictionary_Staff_{kind}", [dict(
        [("index", s(k)), (p + "Type", s(k)), (p + "Get", "0"), (p + "Notice", "0"),
         (p + "Name", f"Staff_{kind}_{k + 1:02d}_Name"), (p + "Content", f"Staff_{kind}_{k + 1:02d}_Content")] +
        [(p + f"{what}_{i:02d}", f"Staff_{kind}_{k + 1:02d}_{what}_{i:02d}") for what in ("Employ", "Rest", "Work") for i in range(3)])
        for k in range(20)])

# 19 Achievement_Quest: three tiers for each of the nineteen event codes. The first tier of each
# pays honor and is within a new spa's first hour for most codes (one of the early gates' honor
# sources); the second pays apples, the third wool.
tiers = {0: [3, 7, 30], 1: [10000, 200000, 5000000], 2: [1, 5, 20], 3: [5, 15, 35], 4: [5, 20, 60], 5: [100, 1000, 10000],
         6: [3, 10, 20], 7: [10, 50, 200], 8: [5, 30, 100], 9: [10, 50, 200], 10: [5, 13, 30], 11: [20, 200, 1000],
         12: [5, 30, 100], 13: [1, 1, 1], 14: [3, 8, 16], 15: [10, 100, 500], 16: [20, 200, 1000], 17: [5, 20, 50],
         18: [5, 30, 100]}
ach = []
for t in range(19):
    for tier, mx in enumerate(tiers[t]):
        if t == 13 and tier:
            continue
        kind = tier
        value = [20, 5000, 150][kind]
        ach.append(row(index=100 + t * 10 + tier, Achievement_Quest_Type=t, Achievement_Quest_Count=0,
                       Achievement_Quest_Max_Count=mx, Achievement_Quest_Reward=kind,
                       Achievement_Quest_Reward_Value=value,
                       Achievement_Quest_Reward_Ad=1 if tier == 2 else 0, Achievement_Quest_Complete=0,
                       Achievement_Quest_Content=f"Achievement_Quest_Content_{t}"))
write("19_Achievement_Quest", ach)

# 20 Shop: the booster pack, five apple packs and five wool packs.
shop = [row(index=100, Shop_Kind=0, Shop_Money_Value=0, Shop_Price="Shop_Price_Booster", Shop_Buy_Count=0,
            Shop_Buy_Max_Count=1, Shop_Remaintime=0, Shop_Cooltime=1800)]
for base, money in ((110, [3000, 8000, 20000, 50000, 0]), (120, [30, 80, 200, 500, 0])):
    for e in range(5):
        kind = 1 if e == 0 else 3 if e == 4 else 2
        shop.append(row(index=base + e, Shop_Kind=kind, Shop_Money_Value=money[e],
                        Shop_Price=f"Shop_Price_{base + e}", Shop_Buy_Count=0, Shop_Buy_Max_Count=[5, 3, 2, 1, 1][e],
                        Shop_Remaintime=0, Shop_Cooltime=[600, 0, 0, 0, 0][e]))
write("20_Shop", shop)

# 22 Special_Story: thirteen story lists by band of index.
stories = [(1000, 4, [13, 0, 1, 0]), (1100, 2, [0, 1]), (2000, 4, [4, 5, 4, 17]), (3000, 3, [6, 7, 8]),
           (4000, 3, [9, 10, 9]), (5000, 4, [11, 12, 11, 18]), (5100, 2, [11, 12]), (5200, 2, [12, 11]),
           (5300, 2, [12, 11]), (5400, 2, [11, 12]), (6000, 3, [21, 22, 21]), (6100, 2, [22, 21]), (7000, 3, [26, 27, 28])]
write("22_Special_Story", [row(index=start + i, Story_Type=start // 1000, Story_Character_Name=f"Story_Name_{start}_{i}",
                               Story_Content=f"Story_{start}_{i}", Story_Image=imgs[i], Story_Image_Position=i % 2, Story_Get=0)
                           for start, n, imgs in stories for i in range(n)])


# 23/25/26 quest lines.
def quest(prefix, ids, clear, rewards):
    return [{"index": s(i), f"{prefix}_Name": f"{prefix}_Quest_Name_{i}", f"{prefix}_Content": f"{prefix}_Quest_Content_{i}",
             f"{prefix}_Now_Value": "0", f"{prefix}_Clear_Value": s(clear.get(i, 1)),
             f"{prefix}_Reward_Kind": s(rewards[n][0]), f"{prefix}_Reward_Value": s(rewards[n][1]),
             f"{prefix}_Clear_Check": "0"} for n, i in enumerate(ids)]


# The quest lines pay apples (0), churu (1) or wool (2), never honor. The guide line's apples
# grow with the purchase each quest asks for, so a quest's reward pays towards the next one; the
# Luna line's towards the salon, its last quest.
guide_rewards = [(0, 300), (1, 30), (0, 600), (0, 800), (1, 30), (0, 1000), (0, 1200), (1, 30), (0, 1500), (0, 2000),
                 (1, 60), (0, 4000), (0, 5000), (1, 60), (0, 6000), (1, 90)]
write("23_Guide_Quest", quest("Guide", range(100, 116), {102: 2, 104: 20, 109: 3, 110: 1}, guide_rewards))
luna_rewards = [(0, 10000), (0, 5000), (0, 10000), (0, 8000), (1, 90), (0, 10000), (0, 12000), (1, 120), (0, 15000), (1, 150)]
write("25_Luna_Quest", quest("Luna", range(100, 110), {103: 5, 106: 3}, luna_rewards))
aily_rewards = [(2, 20), (0, 50000), (2, 40), (1, 120), (0, 80000), (2, 60), (0, 100000), (1, 150), (2, 80), (0, 150000),
                (1, 180), (2, 100), (0, 250000)]
write("26_Aily_Quest", quest("Aily", range(100, 113), {101: 3, 104: 10, 108: 5, 109: 20, 112: 50}, aily_rewards))

# 24 Attend_Reward: the seven days.
write("24_Attend_Reward", [row(index=k, Attend_Reward_Get=0) for k in range(7)])

# 99 Daily_Quest_List: the bonus row (its panel pays honor for the day's five claims), then two rows
# for each of the ten event codes: a first-tier quest pays 10 honor, a second-tier one apples
# (wool on the wig and hair codes).
daily = [row(index=100, Daily_Quest_Type=0, Daily_Quest_Require_Open=0, Daily_Quest_Require_Open_Value=0, Daily_Quest_Open=1,
             Daily_Quest_Count=0, Daily_Quest_Max_Count=5, Daily_Quest_Accept=0, Daily_Quest_Reward_Type=0,
             Daily_Quest_Reward_Value=50, Daily_Quest_Complete=0, Daily_Quest_Content="Daily_Quest_Content_Bonus")]
goals = {0: [1, 3], 1: [10, 30], 2: [5000, 30000], 3: [1, 2], 4: [10, 25], 5: [3, 8], 6: [3, 8], 7: [3, 8], 8: [5, 15], 9: [5, 15]}
gates = {0: [0, 0], 1: [0, 50], 2: [0, 100], 3: [300, 800], 4: [0, 30], 5: [0, 60], 6: [20, 120], 7: [10, 80], 8: [250, 600], 9: [220, 500]}
n = 0
for t in range(10):
    for tier in range(2):
        n += 1
        kind = 0 if tier == 0 else 2 if t in (8, 9) else 1
        daily.append(row(index=100 + n, Daily_Quest_Type=t, Daily_Quest_Require_Open=1 if gates[t][tier] else 0,
                         Daily_Quest_Require_Open_Value=gates[t][tier], Daily_Quest_Open=0, Daily_Quest_Count=0,
                         Daily_Quest_Max_Count=goals[t][tier], Daily_Quest_Accept=0, Daily_Quest_Reward_Type=kind,
                         Daily_Quest_Reward_Value=[10, 3000, 30][kind], Daily_Quest_Complete=0,
                         Daily_Quest_Content=f"Daily_Quest_Content_{t}"))
write("99_Daily_Quest_List", daily)
