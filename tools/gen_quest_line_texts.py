#!/usr/bin/env python3
"""Writes the quest-line texts (the 39 quests' titles and descriptions, the windows' headers,
reward prefix and button keys) into the English, Korean and Simplified Chinese language files,
replacing what they held under these keys. A title that names a skill, a room object, a wig or a
staff member takes that thing's own text, so each thing goes by one name."""
from language_files import add_entries, text_of

# A title that names a thing takes the thing's own text: (template, text key of the thing).
LEARN = ({"en": "Learn {}", "kr": "{} 배우기", "cn": "学习{}"},)
BUY = ({"en": "Buy the {}", "kr": "{} 구매", "cn": "购买{}"},)
HIRE = ({"en": "Hire the {}", "kr": "{} 고용", "cn": "雇佣{}"},)
BUILD = ({"en": "Build the {}", "kr": "{} 짓기", "cn": "建造{}"},)
CRAFT = ({"en": "Craft {} wigs", "kr": "{} 가발 만들기", "cn": "制作{}假发"},)


def named(kind, key):
    return kind + (key,)


# id: (English description, the title: (English, Korean, Chinese) or a named thing)
GUIDE = {
    100: ("Learn the second massage skill on the skill board.", named(LEARN, "Skill_Massage_Name_1001")),
    101: ("Buy the second massage mat in the facility shop.", ("A second mat", "두 번째 매트", "第二张按摩垫")),
    102: ("Hire massage staff at the rest room's desk.", ("New staff", "새 직원", "新员工")),
    103: ("Learn the third massage skill.", named(LEARN, "Skill_Massage_Name_1002")),
    104: ("Fill the promotion bar 20 times.", ("Promote the spa", "스파 홍보", "宣传水疗馆")),
    105: ("Buy the first counter.", named(BUY, "Massage_Object_Name_10700")),
    106: ("Buy the first window.", named(BUY, "Massage_Object_Name_10800")),
    107: ("Learn the fourth massage skill.", named(LEARN, "Skill_Massage_Name_1003")),
    108: ("Buy the first bookcase for the rest room.", named(BUY, "Restroom_Object_Name_30400")),
    109: ("Hire more massage staff.", ("A third helper", "세 번째 직원", "第三位员工")),
    110: ("Train a staff member.", ("Training", "교육", "培训")),
    111: ("Buy the third massage mat.", ("A third mat", "세 번째 매트", "第三张按摩垫")),
    112: ("Buy the first frame.", named(BUY, "Massage_Object_Name_10900")),
    113: ("Buy the first snack bar for the rest room.", named(BUY, "Restroom_Object_Name_30500")),
    114: ("Buy the second cushion.", ("Another cushion", "또 하나의 쿠션", "另一个坐垫")),
    115: ("Send a staff member to rest on a cushion.", ("Time to rest", "휴식 시간", "休息时间")),
}
LUNA = {
    100: ("Hire the counter staff in the staff window.", named(HIRE, "Staff_Business_Name_10")),
    101: ("Buy the second look of the first mat.", named(BUY, "Massage_Object_Name_10101")),
    102: ("Buy the second look of the first cushion.", named(BUY, "Restroom_Object_Name_30101")),
    103: ("Train staff members.", ("Well trained", "잘 교육된 직원", "训练有素")),
    104: ("Buy the second look of the massage rug.", named(BUY, "Massage_Object_Name_11001")),
    105: ("Buy the second look of the counter.", named(BUY, "Massage_Object_Name_10701")),
    106: ("Raise business staff above level 1.", ("A raise", "급여 인상", "加薪")),
    107: ("Buy the second look of the rest room's rug.", named(BUY, "Restroom_Object_Name_30601")),
    108: ("Buy the second look of the massage room's prop.", named(BUY, "Massage_Object_Name_11201")),
    109: ("Open the hair salon.", ("The hair salon", "미용실", "美发沙龙")),
}
AILY = {
    100: ("Buy the first hair chair.", named(BUY, "Hair_Object_Name_20200")),
    101: ("Start shampoo or perm services.", ("Shampoo and perm", "샴푸와 파마", "洗发和烫发")),
    102: ("Buy the first mirror.", named(BUY, "Hair_Object_Name_20600")),
    103: ("Hire hair staff.", ("A stylist", "미용사", "发型师")),
    104: ("Have hair staff cut hair.", ("Haircuts", "커트", "剪发")),
    105: ("Open the wig sales stand.", named(BUILD, "Salestand_Title")),
    106: ("Buy the first sales stand.", named(BUY, "Hair_Object_Name_20100")),
    107: ("Learn the third wig.", named(LEARN, "Wig_03")),
    108: ("Collect wool.", ("Wool", "양모", "羊毛")),
    109: ("Craft wigs at the stand.", named(CRAFT, "Wig_03")),
    110: ("Hire the wig staff.", named(HIRE, "Staff_Business_Name_14")),
    111: ("Buy the toy train.", named(BUY, "Hair_Object_Name_21200")),
    112: ("Send the toy train off.", ("All aboard", "출발", "出发")),
}
COMMON = {
    "en": {"Guide_Quest_Title": "Guide quest", "Luna_Quest_Title": "Luna's quest", "Aily_Quest_Title": "Aily's quest",
           "Guide_Quest_Field_00": "Reward ", "Guide_Quest_Button_00": "Go", "Daily_Quest_Button_01": "Claim",
           "Daily_Quest_Button_02": "Not yet"},
    "kr": {"Guide_Quest_Title": "가이드 퀘스트", "Luna_Quest_Title": "루나의 퀘스트", "Aily_Quest_Title": "에일리의 퀘스트",
           "Guide_Quest_Field_00": "보상 ", "Guide_Quest_Button_00": "이동", "Daily_Quest_Button_01": "받기",
           "Daily_Quest_Button_02": "진행 중"},
    "cn": {"Guide_Quest_Title": "引导任务", "Luna_Quest_Title": "露娜的任务", "Aily_Quest_Title": "艾莉的任务",
           "Guide_Quest_Field_00": "奖励 ", "Guide_Quest_Button_00": "前往", "Daily_Quest_Button_01": "领取",
           "Daily_Quest_Button_02": "未完成"},
}
# Korean and Chinese descriptions say what to do in a few words.
DESC = {"kr": "「{title}」 퀘스트를 완료해 주세요.", "cn": "完成「{title}」。"}


def title(lang, spec):
    if isinstance(spec[0], dict):
        template, key = spec
        return template[lang].format(text_of(lang, key))
    return spec[{"en": 0, "kr": 1, "cn": 2}[lang]]


def entries(lang):
    out = dict(COMMON[lang])
    for prefix, rows in (("Guide", GUIDE), ("Luna", LUNA), ("Aily", AILY)):
        for qid, (en_desc, spec) in rows.items():
            name = title(lang, spec)
            out[f"{prefix}_Quest_Name_{qid}"] = name
            out[f"{prefix}_Quest_Content_{qid}"] = en_desc if lang == "en" else DESC[lang].format(title=name)
    return out


if __name__ == "__main__":
    add_entries(entries, replace=True)
