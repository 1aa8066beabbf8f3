#!/usr/bin/env python3
"""Adds the facility objects' texts to the English, Korean and Simplified Chinese language files:
each variant's name and description (keys "<Room>_Object_Name_<index>" and
"<Room>_Object_Content_<index>" of the three facility tables) and the labels of the detail
panels' three stat lines. Keys already present are left as they are."""
import json

from gen_staff_windows import ROOT
from language_files import add_entries

# Per category id: the variants' names in order, then the category's description, per language.
CATEGORIES = {
    "en": {
        "Table": (["Bread Mat", "Cotton Mat", "Bamboo Mat", "Silk Mat", "Royal Velvet Mat"],
                  "A massage mat for one guest at a time. Better mats earn bigger tips."),
        10700: (["Wooden Counter", "Tiled Counter", "High-Grade Counter", "Golden Counter"],
                "The checkout counter keeps the apples the spa earns while you are busy."),
        10800: (["Paper Window", "Round Window", "Stained Glass Window", "Moonlit Window"],
                "A window that lets the sunshine in. Earns apples every minute."),
        10900: (["Fish Frame", "Paw Print Frame", "Family Portrait", "Masterpiece Frame"],
                "A picture on the wall for guests to admire. Earns apples every minute."),
        11000: (["Body Scrub Rug", "Striped Rug", "Yarn Ball Rug", "Persian Rug"],
                "A soft rug for tired paws. Earns apples every minute."),
        11100: (["Pebble Pond", "Lily Pond", "Koi Pond", "Hot Spring Pond"],
                "A little pond that bubbles gently. Earns apples every minute."),
        11200: (["Cat Balloon", "Scratching Tower", "Fish Lantern", "Lucky Cat Statue"],
                "A cheerful decoration for the massage room. Earns apples every minute."),
        20100: (["Wooden Stand", "Striped Stand", "Boutique Stand", "Grand Stand"],
                "The wig sales stand, where guests shop for wigs."),
        "Chair": (["Simple Chair", "Cushioned Chair", "Leather Chair", "Royal Chair"],
                  "A salon chair for one guest at a time. Better chairs earn bigger tips."),
        "Mirror": (["Round Mirror", "Bow Mirror", "Golden Mirror"],
                   "A mirror for guests to see their new look. Earns apples every minute."),
        21000: (["Comb Rack", "Ribbon Shelf", "Perfume Cabinet"],
                "A handy prop for the salon. Earns apples every minute."),
        21100: (["Paper Lamp", "Fish Lamp", "Crystal Lamp"],
                "A lamp that lights up the salon. Earns apples every minute."),
        21200: (["Toy Train", "Steam Train", "Express Train"],
                "The toy train goes on trips and brings back presents."),
        "Cushion": (["Box Cushion", "Round Cushion", "Cloud Cushion", "Royal Cushion"],
                    "A cushion where tired staff rest. Better cushions shorten the rest."),
        30400: (["Small Bookcase", "Tall Bookcase", "Reading Nook", "Grand Library"],
                "Books to read while resting. Earns apples every minute."),
        30500: (["Snack Box", "Snack Bar", "Churu Bar", "Deluxe Buffet"],
                "Snacks for hungry staff. Earns apples every minute."),
        30600: (["Pebble Garden Carpet", "Grass Carpet", "Flower Carpet", "Starry Carpet"],
                "A carpet for the rest room. Earns apples every minute."),
        30700: (["Cat Face Rug", "Fish Face Rug", "Smiling Face Rug", "Golden Face Rug"],
                "A funny face rug. Earns apples every minute."),
    },
    "kr": {
        "Table": (["식빵 매트", "면 매트", "대나무 매트", "실크 매트", "로열 벨벳 매트"],
                  "손님 한 명을 위한 마사지 매트예요. 좋은 매트일수록 팁이 많아요."),
        10700: (["나무 카운터", "타일 카운터", "고급 카운터", "황금 카운터"],
                "바쁠 때 스파가 번 사과를 카운터가 모아 둬요."),
        10800: (["창호지 창문", "동그란 창문", "스테인드글라스 창문", "달빛 창문"],
                "햇살이 들어오는 창문이에요. 매분 사과를 벌어요."),
        10900: (["물고기 액자", "발바닥 액자", "가족 초상화", "명작 액자"],
                "손님이 감상하는 벽 그림이에요. 매분 사과를 벌어요."),
        11000: (["바디 스크럽 러그", "줄무늬 러그", "털실 공 러그", "페르시안 러그"],
                "지친 발을 위한 푹신한 러그예요. 매분 사과를 벌어요."),
        11100: (["조약돌 연못", "연꽃 연못", "비단잉어 연못", "온천 연못"],
                "보글보글 작은 연못이에요. 매분 사과를 벌어요."),
        11200: (["고양이 풍선", "스크래처 타워", "물고기 등불", "행운의 고양이 상"],
                "마사지실을 밝히는 장식이에요. 매분 사과를 벌어요."),
        20100: (["나무 판매대", "줄무늬 판매대", "부티크 판매대", "그랜드 판매대"],
                "손님이 가발을 사는 판매대예요."),
        "Chair": (["기본 의자", "쿠션 의자", "가죽 의자", "로열 의자"],
                  "손님 한 명을 위한 미용 의자예요. 좋은 의자일수록 팁이 많아요."),
        "Mirror": (["동그란 거울", "리본 거울", "황금 거울"],
                   "손님이 새 모습을 보는 거울이에요. 매분 사과를 벌어요."),
        21000: (["빗 선반", "리본 선반", "향수 진열장"],
                "미용실의 쓸모 있는 소품이에요. 매분 사과를 벌어요."),
        21100: (["종이 램프", "물고기 램프", "크리스털 램프"],
                "미용실을 밝혀 주는 램프예요. 매분 사과를 벌어요."),
        21200: (["장난감 기차", "증기 기차", "급행 기차"],
                "장난감 기차가 여행을 떠나 선물을 가져와요."),
        "Cushion": (["상자 방석", "동그란 방석", "구름 방석", "로열 방석"],
                    "지친 직원이 쉬는 방석이에요. 좋은 방석일수록 빨리 쉬어요."),
        30400: (["작은 책장", "높은 책장", "독서 공간", "대도서관"],
                "쉬면서 읽을 책이에요. 매분 사과를 벌어요."),
        30500: (["간식 상자", "간식 바", "츄르 바", "호화 뷔페"],
                "배고픈 직원을 위한 간식이에요. 매분 사과를 벌어요."),
        30600: (["조약돌 정원 카펫", "잔디 카펫", "꽃 카펫", "별빛 카펫"],
                "휴게실 카펫이에요. 매분 사과를 벌어요."),
        30700: (["고양이 얼굴 러그", "물고기 얼굴 러그", "웃는 얼굴 러그", "황금 얼굴 러그"],
                "재미있는 얼굴 러그예요. 매분 사과를 벌어요."),
    },
    "cn": {
        "Table": (["面包垫", "棉布垫", "竹席垫", "丝绸垫", "皇家丝绒垫"],
                  "一次服务一位客人的按摩垫。越好的垫子小费越多。"),
        10700: (["木柜台", "瓷砖柜台", "高级柜台", "黄金柜台"],
                "你忙碌时，柜台替你收好店里赚的苹果。"),
        10800: (["纸窗", "圆窗", "彩色玻璃窗", "月光窗"],
                "让阳光照进来的窗户。每分钟赚苹果。"),
        10900: (["小鱼画框", "爪印画框", "全家福", "名画画框"],
                "供客人欣赏的挂画。每分钟赚苹果。"),
        11000: (["身体磨砂地毯", "条纹地毯", "毛线球地毯", "波斯地毯"],
                "给疲惫爪爪的软地毯。每分钟赚苹果。"),
        11100: (["卵石池塘", "睡莲池塘", "锦鲤池塘", "温泉池塘"],
                "轻轻冒泡的小池塘。每分钟赚苹果。"),
        11200: (["猫咪气球", "猫抓塔", "小鱼灯笼", "招财猫雕像"],
                "装点按摩室的饰品。每分钟赚苹果。"),
        20100: (["木售卖台", "条纹售卖台", "精品售卖台", "豪华售卖台"],
                "客人选购假发的售卖台。"),
        "Chair": (["简易椅", "软垫椅", "皮椅", "皇家椅"],
                  "一次服务一位客人的美发椅。越好的椅子小费越多。"),
        "Mirror": (["圆镜", "蝴蝶结镜", "黄金镜"],
                   "让客人欣赏新造型的镜子。每分钟赚苹果。"),
        21000: (["梳子架", "缎带架", "香水柜"],
                "美发沙龙的实用道具。每分钟赚苹果。"),
        21100: (["纸灯", "小鱼灯", "水晶灯"],
                "照亮沙龙的灯。每分钟赚苹果。"),
        21200: (["玩具火车", "蒸汽火车", "特快火车"],
                "玩具火车出门旅行，带回礼物。"),
        "Cushion": (["纸箱垫", "圆垫", "云朵垫", "皇家垫"],
                    "疲惫员工休息的垫子。越好的垫子休息越快。"),
        30400: (["小书架", "高书架", "阅读角", "大图书馆"],
                "休息时读的书。每分钟赚苹果。"),
        30500: (["零食盒", "零食吧", "猫条吧", "豪华自助餐"],
                "给饥饿员工的零食。每分钟赚苹果。"),
        30600: (["卵石花园地毯", "草地地毯", "花朵地毯", "星空地毯"],
                "休息室的地毯。每分钟赚苹果。"),
        30700: (["猫脸地毯", "鱼脸地毯", "笑脸地毯", "黄金脸地毯"],
                "有趣的脸形地毯。每分钟赚苹果。"),
    },
}

LABELS = {
    "en": {"ability": "Bonus ", "get": "Honor gained ", "need": "Honor needed "},
    "kr": {"ability": "보너스 ", "get": "획득 명예 ", "need": "필요 명예 "},
    "cn": {"ability": "加成 ", "get": "获得荣誉 ", "need": "所需荣誉 "},
}

TABLES = (("JsonData_01_object_massage", "Massage"), ("JsonData_02_object_restroom", "Restroom"),
          ("JsonData_03_object_hair", "Hair"))


def group(category):
    if 10100 <= category <= 10600:
        return "Table"
    if 20200 <= category <= 20500:
        return "Chair"
    if 20600 <= category <= 20900:
        return "Mirror"
    if 30100 <= category <= 30300 or category == 30800:
        return "Cushion"
    return category


def entries(lang):
    out = {}
    for table, room in TABLES:
        rows = json.loads((ROOT / "data/00_Json" / (table + ".json")).read_text(encoding="utf-8"))
        for r in rows:
            index = int(r["index"])
            names, content = CATEGORIES[lang][group(index // 100 * 100)]
            out[r[room + "_name"]] = names[min(index % 100, len(names) - 1)]
            out[r[room + "_content"]] = content
            out[r[room + "_field_01"]] = LABELS[lang]["ability"]
            out[r[room + "_field_02"]] = LABELS[lang]["get"]
            out[r[room + "_field_03"]] = LABELS[lang]["need"]
    return out


if __name__ == "__main__":
    add_entries(entries)
