#!/usr/bin/env python3
"""Adds the massage staff books' work lines (three for each of the 20 looks, said at the massage
tables) to the English, Korean and Simplified Chinese language files. Keys already present are
left as they are."""
from language_files import add_entries, look_lines

# Five sets of three lines; look k says set k % 5.
LINES = {
    "en": [["Does this feel good?", "Relax your shoulders...", "Almost done!"],
           ["Purr... you were so tense!", "A little more pressure?", "Breathe in, breathe out."],
           ["Let me knead that knot.", "Your paws must be tired.", "Feeling lighter already?"],
           ["Leave it all to me!", "This oil smells lovely.", "Just lie back and rest."],
           ["Squish, squish!", "Your fur is so soft!", "One more minute of bliss."]],
    "kr": [["시원하세요?", "어깨 힘 빼세요...", "거의 다 됐어요!"],
           ["골골... 많이 뭉치셨네요!", "조금 더 세게 해 드릴까요?", "들이쉬고, 내쉬고."],
           ["이 뭉친 곳을 풀어 드릴게요.", "발이 많이 피곤하셨죠?", "벌써 가벼워지셨죠?"],
           ["저에게 다 맡기세요!", "오일 향이 참 좋아요.", "편하게 누워 쉬세요."],
           ["꾹꾹, 꾹꾹!", "털이 정말 부드러워요!", "행복한 1분만 더요."]],
    "cn": [["舒服吗？", "放松肩膀……", "马上就好啦！"],
           ["咕噜……你好紧绷呀！", "要再用力一点吗？", "吸气，呼气。"],
           ["我来揉开这个结。", "你的爪爪一定很累吧。", "是不是已经轻松多了？"],
           ["全都交给我吧！", "这精油好香呀。", "躺好休息就行。"],
           ["踩踩，踩踩！", "你的毛好软呀！", "再享受一分钟吧。"]],
}


add_entries(lambda lang: look_lines(LINES[lang], "Massage", "Work"))
