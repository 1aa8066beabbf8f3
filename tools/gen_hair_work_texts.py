#!/usr/bin/env python3
"""Adds the hair staff book's work lines (three for each of the 20 looks, said at the hair chairs)
and the closed salon's sign to the English, Korean and Simplified Chinese language files. Keys
already present are left as they are."""
from language_files import add_entries, look_lines

# Five sets of three lines; look k says set k % 5.
LINES = {
    "en": [["Just a little off the top?", "Hold still, please!", "Looking sharp!"],
           ["Snip, snip!", "This style suits you.", "Almost finished!"],
           ["Your fur is so fluffy!", "A trim brings out your eyes.", "Tilt your head a bit."],
           ["Trust me, you'll love it.", "Fresh and tidy!", "One more little snip."],
           ["Ooh, very stylish!", "Let me even this side.", "You look wonderful!"]],
    "kr": [["윗부분만 살짝 다듬을까요?", "가만히 계세요!", "멋져요!"],
           ["싹둑, 싹둑!", "이 스타일 잘 어울려요.", "거의 다 됐어요!"],
           ["털이 정말 복슬복슬해요!", "다듬으니 눈이 살아나요.", "고개를 살짝 숙여 주세요."],
           ["믿어 보세요, 마음에 드실 거예요.", "깔끔하고 산뜻해요!", "한 번만 더 싹둑."],
           ["와, 정말 멋스러워요!", "이쪽도 맞춰 드릴게요.", "정말 근사해요!"]],
    "cn": [["只修一点点顶上吗？", "请别动哦！", "真精神！"],
           ["咔嚓，咔嚓！", "这个造型很适合你。", "马上就好啦！"],
           ["你的毛好蓬松呀！", "修一修眼睛更有神了。", "头稍微歪一点。"],
           ["相信我，你会喜欢的。", "清爽又整齐！", "再剪一小下。"],
           ["哇，好时髦！", "我把这边也修齐。", "你看起来棒极了！"]],
}
SIGN = {"en": "Open the Hair Salon", "kr": "미용실 열기", "cn": "开设美发沙龙"}


add_entries(lambda lang: {"Hair_Open_Sign": SIGN[lang], **look_lines(LINES[lang], "Hair", "Work")})
