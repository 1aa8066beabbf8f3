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

from design_rules import gate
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
# Each ordinary kind's book description (en, kr, cn), in the order of NAMES.
ORDINARY_ABOUT = [
    ("Momo naps on the warm mat before the massage even starts.", "마사지가 시작되기도 전에 따뜻한 매트에서 잠들어요.",
     "按摩还没开始，就在暖垫上睡着了。"),
    ("Kiki chatters through every massage and purrs at the end.", "마사지 내내 재잘대다가 마지막엔 골골송을 불러요.",
     "按摩时叽叽喳喳，最后总会呼噜呼噜。"),
    ("Luna drops by often, always with a little favour to ask.", "자주 들르는 루나, 늘 작은 부탁을 들고 와요.",
     "露娜常常来坐坐，总带着一个小小的请求。"),
    ("Coco loves coconut oil and leaves smelling like the beach.", "코코넛 오일을 좋아해서 바닷가 향기를 풍기며 돌아가요.",
     "最爱椰子油，离开时浑身都是海边的味道。"),
    ("Toto comes in muddy from the garden and leaves spotless.", "정원에서 흙투성이로 왔다가 반짝반짝해져서 가요.",
     "从花园带着一身泥来，走时干干净净。"),
    ("Nabi flutters from mat to mat like a butterfly.", "나비처럼 이 매트 저 매트를 팔랑팔랑 옮겨 다녀요.", "像蝴蝶一样在垫子间飞来飞去。"),
    ("Bori is shy at first, then asks for a second round.", "처음엔 수줍어하다가 한 번 더 해 달라고 해요.", "起初很害羞，后来却要求再来一次。"),
    ("Soft as tofu, Dubu melts under gentle paws.", "두부처럼 말랑해서 부드러운 손길에 사르르 녹아요.", "像豆腐一样软，在温柔的肉垫下融化了。"),
    ("Mango brings a sweet smell and a sunny mood.", "달콤한 향기와 햇살 같은 기분을 가져와요.", "带来甜甜的香气和阳光般的好心情。"),
    ("Chichi fusses over the towels until they are just right.", "수건이 딱 맞을 때까지 이리저리 만지작거려요.",
     "总要把毛巾摆弄到刚刚好才满意。"),
    ("Bam likes a strong back rub after a long night out.", "밤새 놀고 나면 센 등 마사지를 좋아해요.", "在外面玩了一整夜后，最爱用力的背部按摩。"),
    ("Sora gazes at the ceiling and dreams of clouds.", "천장을 바라보며 구름 꿈을 꿔요.", "望着天花板，梦见朵朵白云。"),
    ("Tiger looks fierce but purrs the loudest in the spa.", "사나워 보여도 스파에서 가장 크게 골골거려요.",
     "看起来很凶，却是水疗馆里呼噜声最响的。"),
    ("Pepe hums a little tune while the stones warm up.", "돌이 데워지는 동안 작은 노래를 흥얼거려요.", "等石头加热时，会哼一支小曲。"),
    ("Hodu is small and round and rolls over for belly rubs.", "작고 동그래서 배를 쓰다듬어 달라고 벌러덩 누워요.",
     "小小圆圆的，翻过身来要人摸肚子。"),
    ("Yuzu always asks for the citrus oil, never anything else.", "언제나 유자 향 오일만 찾아요.", "每次都只点柑橘精油，别的都不要。"),
    ("Leo waits in line like a king and tips like one too.", "왕처럼 줄을 서고, 팁도 왕처럼 줘요.", "像国王一样排队，给小费也像国王一样大方。"),
    ("Milk is fluffy and white and sheds on every towel.", "하얗고 복슬복슬해서 수건마다 털을 남겨요.", "白白蓬蓬的，每条毛巾上都留下它的毛。"),
    ("Choco comes after a long walk, paws tired and happy.", "긴 산책 끝에 지쳤지만 행복한 발로 찾아와요.", "散步很久后才来，爪子累了但很开心。"),
    ("Ddalgi blushes pink whenever the staff say hello.", "직원이 인사할 때마다 딸기처럼 얼굴이 빨개져요.", "店员一打招呼，脸就红得像草莓。"),
    ("Ramen always smells a little of dinner and is always hungry.", "늘 저녁밥 냄새가 살짝 나고 늘 배고파해요.",
     "身上总有点晚饭的香味，也总是饿着肚子。"),
    ("Kong is tiny, yet asks for the biggest mat.", "몸집은 작아도 제일 큰 매트를 원해요.", "个子小小，却总要最大的垫子。"),
    ("Gyul brings oranges to share with the staff.", "직원들과 나눠 먹으려고 귤을 들고 와요.", "带着橘子来和店员分享。"),
    ("Simba stretches out like a lion basking in the sun.", "햇볕을 쬐는 사자처럼 길게 기지개를 켜요.", "像晒太阳的狮子一样舒展身体。"),
    ("Bingsu cools off at the spa on the hottest days.", "가장 더운 날이면 스파에서 더위를 식혀요.", "最热的日子就来水疗馆消暑。"),
    ("The leader of the monkey trio, always first in line.", "원숭이 삼총사의 대장, 언제나 맨 앞줄이에요.", "猴子三人组的老大，总是排在第一个。"),
    ("Second of the monkey trio, who orders whatever Ace orders.", "원숭이 삼총사의 둘째, 에이스가 고르는 대로 따라 골라요.",
     "猴子三人组的老二，王牌点什么它就点什么。"),
    ("The youngest monkey, who giggles through every massage.", "원숭이 삼총사의 막내, 마사지 내내 깔깔 웃어요.",
     "猴子三人组里最小的，按摩时一直咯咯笑。"),
    ("Cheese naps in a sunny corner, then wants a slow massage.", "볕 드는 구석에서 낮잠을 자고 느긋한 마사지를 원해요.",
     "在阳光角落睡完午觉，再来一场慢悠悠的按摩。"),
    ("Dango curls up into a perfect little ball.", "경단처럼 동그랗게 몸을 말아요.", "蜷成一个圆圆的小团子。"),
    ("Jelly wobbles with joy when the oil is warm.", "오일이 따뜻하면 기뻐서 말랑말랑 흔들려요.", "精油一暖，就开心得像果冻一样晃。"),
    ("Oreo is black and white and loves a warm stone.", "까만 털 하얀 털, 따끈한 돌을 제일 좋아해요.", "黑白相间，最爱暖暖的石头。"),
    ("Saba smells of the sea and always asks for Fish Oil Glow.", "바다 냄새가 나고 늘 피시 오일 광채를 찾아요.",
     "身上有海的味道，总点鱼油焕彩。"),
    ("Tuna is big and gentle and fills a whole mat.", "덩치는 크지만 순하고 매트 하나를 꽉 채워요.", "块头大又温柔，一只猫就占满整张垫子。"),
    ("Apricot has a soft golden coat and a softer heart.", "보드라운 살굿빛 털만큼 마음도 보드라워요.", "一身柔软的杏色毛，心更柔软。"),
    ("Marble's swirly coat is the talk of the hair salon.", "소용돌이 무늬 털로 미용실의 화제예요.", "一身大理石花纹的毛，是美发沙龙里的话题。"),
    ("Butter melts into the mat and forgets to go home.", "매트에 버터처럼 녹아서 집에 가는 걸 잊어요.", "像黄油一样化在垫子上，忘了回家。"),
    ("Star twinkles in at night and leaves before dawn.", "밤이면 반짝 나타났다가 새벽 전에 떠나요.", "夜里闪闪地来，天亮前就走。"),
    ("Duke expects the royal treatment, and gets it.", "왕족 대접을 바라고, 실제로 받아요.", "期待王室般的待遇，也真的得到了。"),
]
assert len(ORDINARY_ABOUT) == len(NAMES)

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


def shipped_prices(name, price_key):
    rows = json.loads((ROOT / f"data/00_Json/JsonData_{name}.json").read_text(encoding="utf-8"))
    return {int(r["index"]): int(r[price_key]) for r in rows}


# The design tables this one's conditions follow (tools/gen_data_pack.py writes them first).
SKILL_PRICES = shipped_prices("07_skill_massage", "Skill_massage_buy")
OBJECT_PRICES = {**shipped_prices("01_object_massage", "Massage_buy"), **shipped_prices("02_object_restroom", "Restroom_buy"),
                 **shipped_prices("03_object_hair", "Hair_buy")}


def index_at(position):
    if position <= 29:
        return 1000 + position
    if position <= 44:
        return 1001 + position
    return 1002 + position  # 45: 1047, 46: 1048


def skill_price(skill_id):
    return SKILL_PRICES.get(skill_id, 0)


def object_price(object_id):
    return OBJECT_PRICES.get(object_id, 0)


def ordinary_row(k):
    """The k-th ordinary kind (look k): conditions rise with k. A kind favours the skills its
    opening asks for (the first skill when it asks for none), so no guest orders a skill the spa
    has not learned; it needs the honor of the dearest purchase it asks for, and at least 5 k."""
    need_skill_1 = 1000 + k - 4 if k >= 5 else 0
    need_skill_2 = 1000 + k if k >= 30 else 0
    need_object_1 = MASSAGE_OBJECTS[(k - 3) % len(MASSAGE_OBJECTS)] if k >= 3 else 0
    need_object_2 = (HAIR_OBJECTS[(k - 20) % len(HAIR_OBJECTS)] if k % 2 == 0 else
                     REST_OBJECTS[(k - 20) % len(REST_OBJECTS)]) if k >= 20 else 0
    need_wig_1 = 100 + (k - 24) if k >= 24 else 0
    dearest = max(skill_price(need_skill_1), skill_price(need_skill_2), object_price(need_object_1),
                  object_price(need_object_2))
    honor = 0 if k < 2 else max(5 * k, gate(dearest), 200 if need_wig_1 or (need_object_2 // 10000 == 2) else 0)
    return {
        "Guest_Size": k % 3 == 2,
        "Guest_Sprite_Num": k,
        "Guest_Massage_01": need_skill_1 or 1000,
        "Guest_Massage_02": need_skill_2,
        "Guest_Massage_03": 0,
        "Guest_Add_Money": 5 if k % 5 == 4 else 0,
        "Guest_Time": 0.2 if k % 7 == 6 else 0,
        "Guest_Require_Honor": honor,
        "Guest_Require_Massage_01": need_skill_1,
        "Guest_Require_Massage_02": need_skill_2,
        "Guest_Require_Object_01": need_object_1,
        "Guest_Require_Object_02": need_object_2,
        "Guest_Require_Wig_01": need_wig_1,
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
            name, about = NAMES[k], ORDINARY_ABOUT[k]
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
