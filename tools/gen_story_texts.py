#!/usr/bin/env python3
"""Adds the story window's and the promoter offer's captions and the special guests' story texts (speaker name and line of every row of
data/00_Json/JsonData_22_Special_Story.json) to the English, Korean and Simplified Chinese language
files. Row 5100's line is a format: {0} receives the apples a won quiz pays."""
import json
import pathlib

from language_files import LANGS, set_entries

ROOT = pathlib.Path(__file__).resolve().parent.parent
LUNA = ("Luna", "루나", "露娜")
BIRD = ("Promoter Bird", "홍보왕 새", "宣传鸟")
EMP = ("Emperor Nyang", "황제 냥", "喵皇帝")
DOG = ("Hotdog Seller", "핫도그 장수", "热狗小贩")
GIR = ("Sleepy Giraffe", "졸린 기린", "瞌睡长颈鹿")
RAB = ("Space Rabbit", "우주 토끼", "太空兔")
BEAR = ("Guard Bear", "경비 곰", "警卫熊")
CRI = ("Night Cricket", "밤 귀뚜라미", "夜蟋蟀")
# index -> (speaker, (en, kr, cn) line)
LINES = {
    1000: (LUNA, ("Who is that singing at the door?", "문 앞에서 누가 노래하고 있지?", "是谁在门口唱歌？")),
    1001: (BIRD, ("I am the Promoter Bird! Crowds follow my song.", "나는 홍보왕 새! 내 노래를 따라 손님이 몰려와.", "我是宣传鸟！人群跟着我的歌声而来。")),
    1002: (LUNA, ("Could you sing for our spa?", "우리 스파를 위해 노래해 줄래?", "能为我们的水疗馆唱首歌吗？")),
    1003: (BIRD, ("For a little show, I will!", "작은 공연 하나면 해 줄게!", "来场小演出，我就唱！")),
    1100: (BIRD, ("Shall I call the crowds for a minute?", "1분 동안 손님을 불러 줄까?", "要我唤来一分钟的人潮吗？")),
    1101: (LUNA, ("Yes, please sing!", "응, 노래해 줘!", "好呀，请唱吧！")),
    2000: (EMP, ("Bow, for the Emperor has arrived!", "고개를 숙여라, 황제께서 오셨다!", "行礼吧，皇帝驾到！")),
    2001: (EMP, ("Pamper me and I shall shower you with apples.", "나를 모시면 사과를 내려 주겠다.", "好好伺候我，我便赏你苹果。")),
    2002: (EMP, ("Tap me, humble spa!", "나를 두드려라, 겸손한 스파여!", "点我吧，谦卑的水疗馆！")),
    2003: (LUNA, ("Apples from the sky!", "하늘에서 사과가!", "天上掉苹果啦！")),
    3000: (DOG, ("Hot dogs! Fresh hot dogs on your table!", "핫도그! 테이블 위의 따끈한 핫도그!", "热狗！桌上新鲜的热狗！")),
    3001: (DOG, ("Your guests will love the smell.", "손님들이 이 냄새를 좋아할 거야.", "客人们会爱上这个味道的。")),
    3002: (DOG, ("Fine, fine, I am leaving!", "알았어, 알았어, 간다고!", "好啦好啦，我走就是了！")),
    4000: (GIR, ("Yawn... this table is so comfy.", "하암... 이 테이블 정말 푹신해.", "哈欠……这张床好舒服。")),
    4001: (GIR, ("Just five more minutes...", "딱 5분만 더...", "再睡五分钟就好……")),
    4002: (GIR, ("All right, I am up. Goodbye!", "알았어, 일어날게. 안녕!", "好吧，我起来了。再见！")),
    5000: (RAB, ("Greetings, spa of cats!", "안녕, 고양이들의 스파!", "你好，猫咪的水疗馆！")),
    5001: (RAB, ("My saucer landed right on your roof.", "내 비행접시가 지붕에 내려앉았어.", "我的飞碟正好落在你们屋顶上。")),
    5002: (RAB, ("Let us play a picture quiz.", "그림 퀴즈를 해 보자.", "我们来玩看图猜谜吧。")),
    5003: (LUNA, ("A quiz? I love quizzes!", "퀴즈? 나 퀴즈 정말 좋아해!", "猜谜？我最喜欢猜谜了！")),
    5100: (RAB, ("Guess right and I pay {0} apples!", "맞히면 사과 {0}개를 줄게!", "猜对了我就给你{0}个苹果！")),
    5101: (LUNA, ("Let us try!", "해 보자!", "试试看！")),
    5200: (RAB, ("Wrong! Want another try?", "틀렸어! 한 번 더 해 볼래?", "错啦！要再试一次吗？")),
    5201: (LUNA, ("One more time, please!", "한 번만 더!", "请再来一次！")),
    5300: (RAB, ("You got it! Here are your apples.", "맞혔어! 사과를 줄게.", "答对了！这是你的苹果。")),
    5301: (LUNA, ("Thank you, Space Rabbit!", "고마워, 우주 토끼!", "谢谢你，太空兔！")),
    5400: (RAB, ("Ha! I win this time.", "하! 이번엔 내가 이겼어.", "哈！这次我赢了。")),
    5401: (LUNA, ("Come back soon for a rematch!", "다시 와서 한 판 더 하자!", "快回来再比一场！")),
    6000: (BEAR, ("Pests on your tables? Leave them to me.", "테이블에 말썽꾸러기가? 나에게 맡겨.", "床上有捣蛋鬼？交给我吧。")),
    6001: (BEAR, ("I guard for a little snack.", "간식 조금이면 지켜 줄게.", "给点零食，我就来站岗。")),
    6002: (LUNA, ("A guard for the spa!", "스파의 경비원이다!", "水疗馆的警卫来啦！")),
    6100: (BEAR, ("Shall I stand guard for five minutes?", "5분 동안 지켜 줄까?", "要我站岗五分钟吗？")),
    6101: (LUNA, ("Yes, keep the pests away!", "응, 말썽꾸러기를 쫓아 줘!", "好，把捣蛋鬼赶走！")),
    7000: (CRI, ("Chirp... the night is here.", "찌르르... 밤이 왔어.", "唧唧……夜晚来了。")),
    7001: (CRI, ("I will sing the spa to sleep.", "노래로 스파를 재워 줄게.", "我来唱歌哄水疗馆入睡。")),
    7002: (LUNA, ("What a lovely song.", "정말 아름다운 노래야.", "多么动听的歌声。")),
}


# The story window's skip button, the promoter's and the guard bear's offer popups and the
# space rabbit's quiz.
CAPTIONS = {
    "Story_Skip": ("Skip", "건너뛰기", "跳过"),
    "Popup_Special_Humanbird_Title": ("Promotion", "홍보", "宣传"),
    "Popup_Special_Humanbird_Message": ("Watch an ad and the Promoter Bird calls guests for 60 seconds!",
                                        "광고를 보면 홍보왕 새가 60초 동안 손님을 불러 와요!",
                                        "看广告，宣传鸟会在60秒内召唤客人！"),
    "Popup_Special_SpaceRabbit_Title": ("Picture Quiz", "그림 퀴즈", "看图猜谜"),
    "Popup_Special_SpaceRabbit_Message": ("Look at the picture for 3 seconds, then pick its name!",
                                          "그림을 3초 동안 보고 이름을 골라요!",
                                          "看图3秒，然后选出它的名字！"),
    "Popup_Special_SpaceRabbit_Play": ("Play", "도전", "挑战"),
    "Popup_Special_SpaceRabbitToAD_Message": ("Watch an ad for one more try!",
                                              "광고를 보면 한 번 더 도전할 수 있어요!",
                                              "看广告再挑战一次！"),
    "Minigame_SpaceRabbit_Answer_0": ("Apple", "사과", "苹果"),
    "Minigame_SpaceRabbit_Answer_1": ("Fish", "생선", "鱼"),
    "Minigame_SpaceRabbit_Answer_2": ("Yarn", "털실", "毛线"),
    "Popup_Special_Polibear_Title": ("Guard Bear", "경비 곰", "警卫熊"),
    "Popup_Special_Polibear_Message": ("Watch an ad and the Guard Bear chases pests from the tables for 5 minutes!",
                                       "광고를 보면 경비 곰이 5분 동안 테이블의 훼방꾼을 쫓아내요!",
                                       "看广告，警卫熊会在5分钟内赶走按摩床上的捣蛋鬼！"),
}


def texts(col):
    rows = json.loads((ROOT / "data/00_Json/JsonData_22_Special_Story.json").read_text(encoding="utf-8"))
    out = {key: words[col] for key, words in CAPTIONS.items()}
    for row in rows:
        speaker, line = LINES[int(row["index"])]
        out[row["Story_Character_Name"]] = speaker[col]
        out[row["Story_Content"]] = line[col]
    return out


set_entries(lambda lang: texts(LANGS.index(lang)))
