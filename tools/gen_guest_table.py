#!/usr/bin/env python3
"""Writes the guest kinds table (data/00_Json/JsonData_13_Guest.json) and the book's texts of every
kind (name, description and the seven information line captions) in English, Korean and Simplified
Chinese. The rows stand in ascending index order at fixed positions, which the game's rules name:
positions 0 to 29 hold kinds 1000 to 1029, positions 30 to 44 kinds 1031 to 1045, position 45 the
cricket (1047) and position 46 the guard bear (1048). The special kinds sit at positions 9 (the
promoter), 10 (its partner), 19 (the emperor), 26 (the hotdog), 29 (the space rabbit), 44 (the
giraffe), 45 and 46. The other 39 kinds are ordinary, with looks 0 to 38 and conditions that rise
with their place; the first two are open from the start. Text keys already present are replaced."""
import json
import pathlib

from language_files import LANGS, set_entries

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data/00_Json/JsonData_13_Guest.json"

# position -> (sprite number, honor needed, size, (en, kr, cn) name, (en, kr, cn) description)
SPECIALS = {
    9: (5, 30, 1, ("Promoter Bird", "홍보왕 새", "宣传鸟"),
        ("A loud bird who brings crowds wherever it sings.", "노래하는 곳마다 손님을 몰고 오는 시끄러운 새.", "走到哪里唱到哪里，总能带来一大群客人的鸟。")),
    10: (6, 30, 1, ("Promoter's Partner", "홍보왕의 짝꿍", "宣传鸟的搭档"),
         ("Stands beside the promoter and hands out flyers.", "홍보왕 옆에서 전단지를 나눠 줘요.", "站在宣传鸟身边发传单。")),
    19: (1, 600, 1, ("Emperor Nyang", "황제 냥", "喵皇帝"),
         ("A royal cat who showers the spa with apples.", "스파에 사과를 뿌려 주는 황제 고양이.", "会给水疗馆撒苹果的皇家猫。")),
    26: (9, 250, 0, ("Hotdog Seller", "핫도그 장수", "热狗小贩"),
         ("Sets up shop on a massage table, uninvited.", "허락도 없이 마사지 테이블에 가게를 차려요.", "不请自来，在按摩床上摆摊。")),
    29: (10, 1000, 0, ("Space Rabbit", "우주 토끼", "太空兔"),
         ("Lands in a flying saucer with a quiz for you.", "비행접시를 타고 내려와 퀴즈를 내요.", "坐着飞碟降落，还带来一道谜题。")),
    44: (2, 150, 1, ("Sleepy Giraffe", "졸린 기린", "瞌睡长颈鹿"),
         ("Too tall for the door and always sleepy.", "문보다 키가 크고 늘 졸려요.", "比门还高，总是昏昏欲睡。")),
    45: (15, 800, 0, ("Night Cricket", "밤 귀뚜라미", "夜蟋蟀"),
         ("Sings the spa to sleep after dark.", "어두워지면 노래로 스파를 재워요.", "天黑后用歌声哄水疗馆入睡。")),
    46: (12, 400, 1, ("Guard Bear", "경비 곰", "警卫熊"),
         ("Keeps pests away from the tables.", "테이블에서 말썽꾸러기를 쫓아내요.", "把捣蛋鬼赶离按摩床。")),
}

NAMES = [("Momo", "모모", "桃桃"), ("Kiki", "키키", "琪琪"), ("Luna", "루나", "露娜"), ("Coco", "코코", "可可"),
         ("Toto", "토토", "托托"), ("Nabi", "나비", "蝴蝶"), ("Bori", "보리", "大麦"), ("Dubu", "두부", "豆腐"),
         ("Mango", "망고", "芒果"), ("Chichi", "치치", "奇奇"), ("Bam", "밤", "栗子"), ("Sora", "소라", "天空"),
         ("Tiger", "타이거", "老虎"), ("Pepe", "페페", "佩佩"), ("Hodu", "호두", "核桃"), ("Yuzu", "유자", "柚子"),
         ("Leo", "레오", "里奥"), ("Milk", "우유", "牛奶"), ("Choco", "초코", "巧克力"), ("Ddalgi", "딸기", "草莓"),
         ("Ramen", "라멘", "拉面"), ("Kong", "콩", "豆豆"), ("Gyul", "귤", "橘子"), ("Simba", "심바", "辛巴"),
         ("Bingsu", "빙수", "刨冰"), ("Monkey Ace", "원숭이 에이스", "猴子王牌"),
         ("Monkey Duo", "원숭이 듀오", "猴子二号"), ("Monkey Trio", "원숭이 트리오", "猴子三号"), ("Cheese", "치즈", "奶酪"),
         ("Dango", "당고", "团子"), ("Jelly", "젤리", "果冻"), ("Oreo", "오레오", "奥利奥"), ("Saba", "사바", "青花鱼"),
         ("Tuna", "참치", "金枪鱼"), ("Apricot", "살구", "杏子"), ("Marble", "마블", "大理石"), ("Butter", "버터", "黄油"),
         ("Star", "별", "星星"), ("Duke", "공작", "公爵")]
ORDINARY_ABOUT = ("A regular who loves a good stretch.", "기지개를 사랑하는 단골손님.", "喜欢好好伸个懒腰的常客。")

FIELDS = {  # the book's information lines: key -> (en, kr, cn)
    "Guest_Field_Object": ("Facilities needed", "필요한 시설", "所需设施"),
    "Guest_Field_Skill": ("Massage skills needed", "필요한 마사지 기술", "所需按摩技能"),
    "Guest_Field_Wig": ("Wigs needed", "필요한 가발", "所需假发"),
    "Guest_Field_Report": ("Report needed", "필요한 리포트", "所需报告"),
    "Guest_Field_Honor": ("Honor needed", "필요한 명예", "所需荣誉"),
    "Guest_Field_Bonus": ("Extra apple chance", "사과 추가 확률", "额外苹果几率"),
    "Guest_Field_Time": ("Faster massage", "빠른 마사지", "更快的按摩"),
}
FIELD_ORDER = list(FIELDS)

MASSAGE_OBJECTS = [10200, 10300, 10400, 10500, 10600, 10700, 10101, 10201, 10301, 10401, 10501, 10601, 10701,
                   10800, 10900, 11000, 11100, 11200, 10102, 10202]
HAIR_OBJECTS = [20100, 20200, 20300, 20400, 20500, 20600, 20700, 20800, 20900, 21000]
REST_OBJECTS = [30100, 30200, 30300, 30400, 30500, 30600, 30700, 30800]


def index_at(position):
    if position <= 29:
        return 1000 + position
    if position <= 44:
        return 1001 + position
    return 1002 + position  # 45: 1047, 46: 1048


def ordinary_row(k):
    """The k-th ordinary kind (look k): conditions rise with k."""
    honor = 0 if k < 2 else 12 * k * k
    return {
        "Guest_Size": k % 3 == 2,
        "Guest_Sprite_Num": k,
        "Guest_Massage_01": 1000 + k % 40,
        "Guest_Massage_02": 1000 + (k * 7) % 40 if k >= 10 else 0,
        "Guest_Massage_03": 1000 + (k * 13) % 40 if k >= 25 else 0,
        "Guest_Add_Money": 5 if k % 5 == 4 else 0,
        "Guest_Time": 0.2 if k % 7 == 6 else 0,
        "Guest_Require_Honor": honor,
        "Guest_Require_Massage_01": 1000 + k - 4 if k >= 5 else 0,
        "Guest_Require_Massage_02": 1000 + k if k >= 30 else 0,
        "Guest_Require_Object_01": MASSAGE_OBJECTS[(k - 3) % len(MASSAGE_OBJECTS)] if k >= 3 else 0,
        "Guest_Require_Object_02": (HAIR_OBJECTS[(k - 20) % len(HAIR_OBJECTS)] if k % 2 == 0 else
                                    REST_OBJECTS[(k - 20) % len(REST_OBJECTS)]) if k >= 20 else 0,
        "Guest_Require_Wig_01": 100 + (k - 24) if k >= 24 else 0,
        "Guest_Require_Wig_02": 100 + (k - 33) if k >= 34 else 0,
        "Guest_Require_Report": {17: 1020, 27: 1030, 33: 1035, 36: 1005}.get(k, 0),
        "Guest_Open": 1 if k < 2 else 0,
        "fields": FIELD_ORDER,
    }


def special_row(position):
    sprite, honor, size, _, _ = SPECIALS[position]
    return {
        "Guest_Size": size, "Guest_Sprite_Num": sprite, "Guest_Type": 1,
        "Guest_Massage_01": 1000 + position % 40, "Guest_Massage_02": 0, "Guest_Massage_03": 0,
        "Guest_Add_Money": 0, "Guest_Time": 0, "Guest_Require_Honor": honor,
        "Guest_Require_Massage_01": 0, "Guest_Require_Massage_02": 0, "Guest_Require_Object_01": 0,
        "Guest_Require_Object_02": 0, "Guest_Require_Wig_01": 0, "Guest_Require_Wig_02": 0,
        "Guest_Require_Report": 0, "Guest_Open": 0,
        "fields": ["null", "null", "null", "null", "Guest_Field_Honor", "Guest_Field_Bonus", "Guest_Field_Time"],
    }


def text(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    return str(v)


def build():
    rows, texts = [], {lang: {} for lang in LANGS}
    k = 0
    for position in range(47):
        index = index_at(position)
        if position in SPECIALS:
            spec = special_row(position)
            name, about = SPECIALS[position][3], SPECIALS[position][4]
        else:
            spec = ordinary_row(k)
            spec["Guest_Type"] = 0
            name, about = NAMES[k], ORDINARY_ABOUT
            k += 1
        row = {"index": index}
        for key in ("Guest_Size", "Guest_Type", "Guest_Sprite_Num", "Guest_Massage_01", "Guest_Massage_02",
                    "Guest_Massage_03", "Guest_Add_Money", "Guest_Time", "Guest_Require_Honor",
                    "Guest_Require_Massage_01", "Guest_Require_Massage_02", "Guest_Require_Object_01",
                    "Guest_Require_Object_02", "Guest_Require_Wig_01", "Guest_Require_Wig_02",
                    "Guest_Require_Report", "Guest_Open"):
            row[key] = spec[key]
        row.update({"Guest_Get": 0, "Guest_Notice": 0, "Guest_Story": 0,
                    "Guest_Name": f"Guest_Name_{index}", "Guest_Content": f"Guest_Content_{index}"})
        for n, field in enumerate(spec["fields"]):
            row[f"Guest_Field_{n + 1:02d}"] = field
        row["Guest_Field_08"] = f"Guest_Tag_{index}"
        rows.append({key: text(v) for key, v in row.items()})
        for col, lang in enumerate(LANGS):
            texts[lang][f"Guest_Name_{index}"] = name[col]
            texts[lang][f"Guest_Content_{index}"] = about[col]
    assert k == 39
    for col, lang in enumerate(LANGS):
        for key, words in FIELDS.items():
            texts[lang][key] = words[col]
    return rows, texts


rows, texts = build()
TABLE.write_text(json.dumps(rows, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
set_entries(lambda lang: texts[lang])
