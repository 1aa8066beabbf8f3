#!/usr/bin/env python3
"""Adds the hire windows' captions and the staff books' texts (name, description, three hire
greetings for each of the 20 massage and 20 hair looks) to the English, Korean and Simplified
Chinese language files. Keys already present are left as they are."""
from language_files import LANGS, add_entries

NAMES = [("Mochi", "모찌", "麻糬"), ("Tofu", "두부", "豆腐"), ("Nori", "노리", "海苔"), ("Miso", "미소", "味噌"),
         ("Biscuit", "비스킷", "饼干"), ("Pudding", "푸딩", "布丁"), ("Maple", "메이플", "枫糖"), ("Latte", "라떼", "拿铁"),
         ("Peanut", "땅콩", "花生"), ("Sesame", "참깨", "芝麻"), ("Cocoa", "코코아", "可可"), ("Ari", "아리", "阿里"),
         ("Ginger", "진저", "姜姜"), ("Pepper", "페퍼", "胡椒"), ("Waffle", "와플", "华夫"), ("Cookie", "쿠키", "曲奇"),
         ("Hazel", "헤이즐", "榛子"), ("Olive", "올리브", "橄榄"), ("Muffin", "머핀", "松饼"), ("Sugar", "슈가", "砂糖")]
HAIR_NAMES = [("Bun", "번", "小包"), ("Curl", "컬", "卷卷"), ("Fluff", "플러프", "蓬蓬"), ("Silk", "실크", "丝丝"),
              ("Comb", "콤", "梳梳"), ("Snip", "스닙", "剪剪"), ("Bobby", "바비", "波比"), ("Tassel", "태슬", "流苏"),
              ("Velvet", "벨벳", "丝绒"), ("Ribbon", "리본", "丝带"), ("Tuft", "터프트", "簇簇"), ("Rari", "라리", "拉里"),
              ("Wisp", "위스프", "缕缕"), ("Pom", "폼", "绒球"), ("Braid", "브레이드", "辫辫"), ("Gloss", "글로스", "亮亮"),
              ("Fringe", "프린지", "刘海"), ("Wave", "웨이브", "波浪"), ("Plume", "플룸", "羽羽"), ("Pixie", "픽시", "精灵")]
TEXT = {
    "en": {"massage": "A massage cat with gentle paws.", "hair": "A hair stylist cat with steady paws.",
           "greet": ["Nice to meet you! I'll do my best.", "Leave the guests to me!", "I'm so happy to work here!"],
           "captions": {"Staff_Field_Speed": "Speed", "Staff_Field_Tip": "Tip", "Staff_Field_Material": "Wool",
                        "Staff_Field_Training": "Training", "Restroom_Employee_Title": "Hire Staff",
                        "Restroom_Employee_Massage": "Massage Staff", "Restroom_Employee_Hair": "Hair Staff",
                        "Restroom_Free_Churu": "Free Churu", "Restroom_Employee_Pick": "Hire",
                        "Restroom_Employee_Repick": "Again", "Restroom_Employee_Share": "Share"}},
    "kr": {"massage": "부드러운 발을 가진 마사지 고양이.", "hair": "손놀림이 섬세한 헤어 고양이.",
           "greet": ["반가워요! 열심히 할게요.", "손님은 저에게 맡겨 주세요!", "여기서 일하게 되어 기뻐요!"],
           "captions": {"Staff_Field_Speed": "속도", "Staff_Field_Tip": "팁", "Staff_Field_Material": "털실",
                        "Staff_Field_Training": "훈련", "Restroom_Employee_Title": "직원 고용",
                        "Restroom_Employee_Massage": "마사지 직원", "Restroom_Employee_Hair": "헤어 직원",
                        "Restroom_Free_Churu": "무료 츄르", "Restroom_Employee_Pick": "고용",
                        "Restroom_Employee_Repick": "다시", "Restroom_Employee_Share": "공유"}},
    "cn": {"massage": "拥有温柔肉垫的按摩猫。", "hair": "手法稳健的美发猫。",
           "greet": ["很高兴认识你！我会努力的。", "客人就交给我吧！", "能在这里工作真开心！"],
           "captions": {"Staff_Field_Speed": "速度", "Staff_Field_Tip": "小费", "Staff_Field_Material": "毛线",
                        "Staff_Field_Training": "训练", "Restroom_Employee_Title": "雇佣员工",
                        "Restroom_Employee_Massage": "按摩员工", "Restroom_Employee_Hair": "美发员工",
                        "Restroom_Free_Churu": "免费肉泥", "Restroom_Employee_Pick": "雇佣",
                        "Restroom_Employee_Repick": "再来", "Restroom_Employee_Share": "分享"}},
}


def entries(lang):
    t = TEXT[lang]
    col = LANGS.index(lang)
    out = dict(t["captions"])
    for prefix, names, about in (("Staff_Massage_", NAMES, t["massage"]), ("Staff_Hair_", HAIR_NAMES, t["hair"])):
        for look, name in enumerate(names):
            key = f"{prefix}{look + 1:02d}_"
            out[key + "Name"] = name[col]
            out[key + "Content"] = about
            for g in range(3):
                out[f"{key}Employ_{g:02d}"] = t["greet"][g]
    return out


add_entries(entries)
