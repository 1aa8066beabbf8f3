#!/usr/bin/env python3
"""Adds the quest-line texts (the 39 quests' titles and descriptions, the windows' headers,
reward prefix and button keys) to the English, Korean and Simplified Chinese language files."""
from language_files import add_entries

# id: (English title, English description, Korean title, Chinese title)
GUIDE = {
    100: ("Learn Happy Oil", "Learn the second massage skill on the skill board.", "해피 오일 배우기", "学习快乐精油"),
    101: ("A second mat", "Buy the second massage mat in the facility shop.", "두 번째 매트", "第二张按摩垫"),
    102: ("New staff", "Hire massage staff at the rest room's desk.", "새 직원", "新员工"),
    103: ("Learn Baby Oil", "Learn the third massage skill.", "베이비 오일 배우기", "学习婴儿油"),
    104: ("Promote the spa", "Fill the promotion bar 20 times.", "스파 홍보", "宣传水疗馆"),
    105: ("A wooden counter", "Buy the first counter.", "나무 카운터", "木制柜台"),
    106: ("A window", "Buy the first window.", "창문", "窗户"),
    107: ("Warm stones", "Learn the fourth massage skill.", "따뜻한 돌", "温热石"),
    108: ("A bookcase", "Buy the first bookcase for the rest room.", "책장", "书架"),
    109: ("A third helper", "Hire more massage staff.", "세 번째 직원", "第三位员工"),
    110: ("Training", "Train a staff member.", "교육", "培训"),
    111: ("A third mat", "Buy the third massage mat.", "세 번째 매트", "第三张按摩垫"),
    112: ("A frame", "Buy the first frame.", "액자", "相框"),
    113: ("A snack bar", "Buy the first snack bar for the rest room.", "스낵바", "零食吧"),
    114: ("Another cushion", "Buy the second cushion.", "또 하나의 쿠션", "另一个坐垫"),
    115: ("Time to rest", "Send a staff member to rest on a cushion.", "휴식 시간", "休息时间"),
}
LUNA = {
    100: ("Hire Pang", "Hire the counter staff in the staff window.", "팡 고용", "雇佣阿胖"),
    101: ("Fluffy bread", "Buy the second look of the first mat.", "폭신한 빵", "松软面包"),
    102: ("Orange box", "Buy the second look of the first cushion.", "오렌지 상자", "橙色箱子"),
    103: ("Well trained", "Train staff members.", "잘 교육된 직원", "训练有素"),
    104: ("Body scrub pad", "Buy the second look of the massage rug.", "바디 스크럽 패드", "身体磨砂垫"),
    105: ("High-grade counter", "Buy the second look of the counter.", "고급 카운터", "高级柜台"),
    106: ("A raise", "Raise business staff above level 1.", "급여 인상", "加薪"),
    107: ("Pebble garden", "Buy the second look of the rest room's rug.", "조약돌 정원", "鹅卵石花园"),
    108: ("Cat balloons", "Buy the second look of the massage room's prop.", "고양이 풍선", "猫咪气球"),
    109: ("The hair salon", "Open the hair salon.", "미용실", "美发沙龙"),
}
AILY = {
    100: ("A log seat", "Buy the first hair chair.", "통나무 의자", "原木座椅"),
    101: ("Shampoo and perm", "Start shampoo or perm services.", "샴푸와 파마", "洗发和烫发"),
    102: ("A flat mirror", "Buy the first mirror.", "평면 거울", "平面镜"),
    103: ("A stylist", "Hire hair staff.", "미용사", "发型师"),
    104: ("Haircuts", "Have hair staff cut hair.", "커트", "剪发"),
    105: ("The kiosk", "Open the wig sales stand.", "키오스크", "小卖亭"),
    106: ("A stand to sell from", "Buy the first sales stand.", "판매대", "售货台"),
    107: ("Learn the trunk wig", "Learn the third wig.", "트렁크 가발 배우기", "学习树干假发"),
    108: ("Wool", "Collect wool.", "양모", "羊毛"),
    109: ("Make trunk wigs", "Craft wigs at the stand.", "트렁크 가발 만들기", "制作树干假发"),
    110: ("Hire Aily", "Hire the wig staff.", "에일리 고용", "雇佣艾莉"),
    111: ("A toy train", "Buy the toy train.", "장난감 기차", "玩具火车"),
    112: ("All aboard", "Send the toy train off.", "출발", "出发"),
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
DESC = {"kr": "{title}을(를) 완료하세요.", "cn": "完成「{title}」。"}


def entries(lang):
    out = dict(COMMON[lang])
    for prefix, rows in (("Guide", GUIDE), ("Luna", LUNA), ("Aily", AILY)):
        for qid, (en_title, en_desc, kr_title, cn_title) in rows.items():
            title = {"en": en_title, "kr": kr_title, "cn": cn_title}[lang]
            out[f"{prefix}_Quest_Name_{qid}"] = title
            out[f"{prefix}_Quest_Content_{qid}"] = en_desc if lang == "en" else DESC[lang].format(title=title)
    return out


if __name__ == "__main__":
    add_entries(entries)
