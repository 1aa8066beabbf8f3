# Writes the shipped design tables data/00_Json/JsonData_*.json (the guest kinds' table is
# tools/gen_guest_table.py's).
# Every value is written as a string, as the game's shipped tables hold them.
# Run from the repository root: python3 tools/gen_data_pack.py
import json
import os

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


# 00 UserData: the start of a new game (enough for the tutorial's first purchases).
write("00_UserData", row(
    UserData_StoreName="Felindo", UserData_Apple=1000, UserData_Honor=0, UserData_Wool=0, UserData_Churu=30,
    UserData_Counter_Apple=0, UserData_Trash_Count=0, UserData_Hair_Open=0, UserData_Massage_Training=0,
    UserData_Hair_Training=0, UserData_Hair_Salestand_Open=0, UserData_Hair_Salestand_Cooltime=0, UserData_D_Day=0,
    UserData_Free_Employee=0, UserData_Login_Time="", UserData_Upload_Time="", UserData_TrainAdventure_Time=0,
    UserData_TrainAdventure_Reward=0, UserData_GetAttendance=0))


# 01 object_massage: 12 categories, ids = category id + variant position.
def facility(prefix, key_prefix, categories, ability_field, extra=None):
    rows = []
    for cat_id, count, abilities, prices, honor_need, owned0 in categories:
        for p in range(count):
            r = {"index": cat_id + p}
            if extra:
                r.update(extra(cat_id, p))
            r[ability_field] = abilities[p]
            r[f"{prefix}_add_honor"] = max(1, prices[p] // 100) if prices[p] else 0
            r[f"{prefix}_need_honor"] = honor_need[p]
            r[f"{prefix}_buy"] = prices[p]
            r[f"{prefix}_get"] = 1 if (owned0 and p == 0) else 0
            r[f"{prefix}_set"] = 1 if (owned0 and p == 0) else 0
            r[f"{prefix}_name"] = f"{key_prefix}_Name_{cat_id + p}"
            r[f"{prefix}_content"] = f"{key_prefix}_Content_{cat_id + p}"
            r[f"{prefix}_field_01"] = f"{key_prefix}_Field_Ability"
            r[f"{prefix}_field_02"] = "Facility_Field_Honor_Get"
            r[f"{prefix}_field_03"] = "Facility_Field_Honor_Need"
            rows.append(r)
    return rows


mats = [5, 12, 25, 45, 80]           # apples added to each massage on the table
mat_prices = [[0, 1500, 6000, 20000, 60000]] + [[p * 3 for p in [300, 1500, 6000, 20000, 60000]]] * 5
mat_honor = [0, 10, 60, 200, 600]
massage_cats = []
for t in range(6):
    prices = [0 if (t == 0 and p == 0) else mat_prices[t][p] for p in range(5)]
    prices = [max(prices[p], 400 * (t + 1)) if not (t == 0 and p == 0) else 0 for p in range(5)]
    honor = [h + 20 * t for h in mat_honor] if t else mat_honor
    massage_cats.append((10100 + 100 * t, 5, mats, prices, honor, False))
massage_cats.append((10700, 4, [2000, 6000, 20000, 60000], [0, 8000, 40000, 150000], [0, 40, 250, 900], True))
deco = {10800: [3, 8, 20, 50], 10900: [4, 10, 25, 60], 11000: [5, 12, 30, 70], 11100: [8, 20, 45, 100], 11200: [6, 15, 35, 80]}
for i, (cat, ab) in enumerate(deco.items()):
    base = 2000 * (i + 1)
    massage_cats.append((cat, 4, ab, [base, base * 5, base * 20, base * 60], [5 * (i + 1), 50 + 20 * i, 300 + 50 * i, 1000 + 100 * i], False))
mo = facility("Massage", "Massage_Object", massage_cats, "Massage_add_ability")
for r in mo:
    r["Massage_special"] = 1 if r["index"] % 100 == 4 or (r["index"] >= 10700 and r["index"] % 100 == 3) else 0
order = ["index", "Massage_add_ability", "Massage_add_honor", "Massage_need_honor", "Massage_buy", "Massage_get", "Massage_set",
         "Massage_name", "Massage_content", "Massage_field_01", "Massage_field_02", "Massage_field_03", "Massage_special"]
write("01_object_massage", [{k: s(r[k]) for k in order} for r in mo])

# 02 object_restroom: four cushions (rest shortening shares) and four decorations (apples per minute).
rest_cats = []
for c, cat in enumerate([30100, 30200, 30300, 30800]):
    prices = [200 if c == 0 else 3000 * c, 2500 * (c + 1), 12000 * (c + 1), 45000 * (c + 1)]
    rest_cats.append((cat, 4, [0, 0, 0, 0], prices, [0 if c == 0 else 15 * c, 30 + 20 * c, 150 + 50 * c, 500 + 100 * c], False))
for i, cat in enumerate([30400, 30500, 30600, 30700]):
    base = 3000 * (i + 1)
    rest_cats.append((cat, 4, [4 + 2 * i, 10 + 4 * i, 25 + 8 * i, 60 + 15 * i], [base, base * 5, base * 20, base * 60], [20 + 10 * i, 100 + 30 * i, 400 + 60 * i, 1200 + 100 * i], False))
shares = [0.05, 0.1, 0.2, 0.35]
ro = facility("Restroom", "Restroom_Object", rest_cats, "Restroom_add_ability",
              extra=lambda cat, p: {"Restroom_cushion_time": shares[p] if cat in (30100, 30200, 30300, 30800) else 0})
order = ["index", "Restroom_cushion_time", "Restroom_add_ability", "Restroom_add_honor", "Restroom_need_honor", "Restroom_buy",
         "Restroom_get", "Restroom_set", "Restroom_name", "Restroom_content", "Restroom_field_01", "Restroom_field_02", "Restroom_field_03"]
write("02_object_restroom", [{k: s(r[k]) for k in order} for r in ro])

# 03 object_hair: sales stand, four chairs, four mirrors, prop, lamp and train.
hair_cats = [(20100, 4, [5, 10, 20, 40], [0, 20000, 80000, 250000], [200, 300, 800, 2000], False)]
for c in range(4):
    hair_cats.append((20200 + 100 * c, 4, [20, 45, 90, 180], [0 if c == 0 else 20000 * c, 15000 + 10000 * c, 60000 + 20000 * c, 200000 + 50000 * c], [200 + 40 * c, 300 + 40 * c, 700 + 60 * c, 1800 + 100 * c], False))
for m in range(4):
    hair_cats.append((20600 + 100 * m, 3, [10, 25, 60], [8000 + 4000 * m, 40000 + 10000 * m, 150000 + 30000 * m], [220 + 30 * m, 500 + 50 * m, 1500 + 100 * m], False))
hair_cats.append((21000, 3, [15, 35, 80], [12000, 60000, 220000], [250, 600, 1700], False))
hair_cats.append((21100, 3, [0, 0, 0], [10000, 50000, 180000], [250, 600, 1700], False))
hair_cats.append((21200, 3, [0, 0, 0], [30000, 120000, 400000], [300, 900, 2500], False))
ho = facility("Hair", "Hair_Object", hair_cats, "Hair_add_ability")
for r in ho:
    r["Hair_special"] = 1 if r["index"] % 100 == 3 else 0
order = ["index", "Hair_add_ability", "Hair_add_honor", "Hair_need_honor", "Hair_buy", "Hair_get", "Hair_set", "Hair_name",
         "Hair_content", "Hair_field_01", "Hair_field_02", "Hair_field_03", "Hair_special"]
write("03_object_hair", [{k: s(r[k]) for k in order} for r in ho])

# 04 staff_business: the five business staff, index 10 to 14 (the wig staff unlocks with the stand).
work_time_lv1 = {10: 30, 11: 30, 12: 40, 13: 60, 14: 30}
buy = {10: 3000, 11: 8000, 12: 20000, 13: 45000, 14: 80000}
write("04_staff_business", [row(
    index=i, Staff_Business_lv=1, Staff_Business_get=0 if i == 14 else 1, Staff_Business_work=1,
    Staff_Business_work_time=work_time_lv1[i], Staff_Business_rest_time=0, Staff_Business_buy=buy[i],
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

# 07 skill_massage: forty skills 1000 to 1039 with rising honor gates, prices and times.
skills = []
for k in range(40):
    honor = 0 if k == 0 else int(round(5 * (1.22 ** k))) * 5
    price = 100 if k == 0 else grow(300, 1.28, 40)[k]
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

# 19 Achievement_Quest: three tiers for each of the nineteen event codes.
tiers = {0: [3, 7, 30], 1: [10000, 200000, 5000000], 2: [1, 5, 20], 3: [5, 15, 35], 4: [5, 20, 60], 5: [100, 1000, 10000],
         6: [3, 10, 20], 7: [10, 50, 200], 8: [5, 30, 100], 9: [10, 50, 200], 10: [5, 13, 30], 11: [20, 200, 1000],
         12: [5, 30, 100], 13: [1, 1, 1], 14: [3, 8, 16], 15: [10, 100, 500], 16: [20, 200, 1000], 17: [5, 20, 50],
         18: [5, 30, 100]}
ach = []
for t in range(19):
    for tier, mx in enumerate(tiers[t]):
        if t == 13 and tier:
            continue
        ach.append(row(index=100 + t * 10 + tier, Achievement_Quest_Type=t, Achievement_Quest_Count=0,
                       Achievement_Quest_Max_Count=mx, Achievement_Quest_Reward=tier % 3,
                       Achievement_Quest_Reward_Value=[20, 5000, 50][tier % 3] * (tier + 1),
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


guide_rewards = [(0, 500), (1, 30), (0, 800), (0, 1000), (1, 30), (0, 1500), (0, 2000), (1, 60), (0, 3000), (1, 60),
                 (0, 5000), (0, 6000), (1, 90), (0, 8000), (0, 10000), (1, 120)]
write("23_Guide_Quest", quest("Guide", range(100, 116), {102: 2, 104: 20, 109: 3, 110: 1}, guide_rewards))
luna_rewards = [(0, 10000), (1, 60), (0, 15000), (0, 20000), (1, 90), (0, 30000), (0, 40000), (1, 120), (0, 60000), (1, 150)]
write("25_Luna_Quest", quest("Luna", range(100, 110), {103: 5, 106: 3}, luna_rewards))
aily_rewards = [(2, 20), (0, 50000), (2, 40), (1, 120), (0, 80000), (2, 60), (0, 100000), (1, 150), (2, 80), (0, 150000),
                (1, 180), (2, 100), (0, 250000)]
write("26_Aily_Quest", quest("Aily", range(100, 113), {101: 3, 104: 10, 108: 5, 109: 20, 112: 50}, aily_rewards))

# 24 Attend_Reward: the seven days.
write("24_Attend_Reward", [row(index=k, Attend_Reward_Get=0) for k in range(7)])

# 99 Daily_Quest_List: the bonus row, then two rows for each of the ten event codes.
daily = [row(index=100, Daily_Quest_Type=0, Daily_Quest_Require_Open=0, Daily_Quest_Require_Open_Value=0, Daily_Quest_Open=1,
             Daily_Quest_Count=0, Daily_Quest_Max_Count=5, Daily_Quest_Accept=0, Daily_Quest_Reward_Type=0,
             Daily_Quest_Reward_Value=50, Daily_Quest_Complete=0, Daily_Quest_Content="Daily_Quest_Content_Bonus")]
goals = {0: [1, 3], 1: [10, 30], 2: [5000, 30000], 3: [1, 2], 4: [10, 25], 5: [3, 8], 6: [3, 8], 7: [3, 8], 8: [5, 15], 9: [5, 15]}
gates = {0: [0, 0], 1: [0, 50], 2: [0, 100], 3: [300, 800], 4: [0, 30], 5: [0, 60], 6: [20, 120], 7: [10, 80], 8: [250, 600], 9: [220, 500]}
n = 0
for t in range(10):
    for tier in range(2):
        n += 1
        daily.append(row(index=100 + n, Daily_Quest_Type=t, Daily_Quest_Require_Open=1 if gates[t][tier] else 0,
                         Daily_Quest_Require_Open_Value=gates[t][tier], Daily_Quest_Open=0, Daily_Quest_Count=0,
                         Daily_Quest_Max_Count=goals[t][tier], Daily_Quest_Accept=0, Daily_Quest_Reward_Type=tier + 1 if t % 3 else 0,
                         Daily_Quest_Reward_Value=[10, 3000, 20][(tier + 1 if t % 3 else 0)] * (tier + 1),
                         Daily_Quest_Complete=0, Daily_Quest_Content=f"Daily_Quest_Content_{t}"))
write("99_Daily_Quest_List", daily)
