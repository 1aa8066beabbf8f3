#!/usr/bin/env python3
"""Adds the staff books' resting lines (three for each of the 20 looks of the massage and of the
hair staff, read in the rest room's speech window) to the English, Korean and Simplified Chinese
language files. Keys already present are left as they are."""
from language_files import add_entries, look_lines

# Five sets of three lines; look k says set k % 5 (the hair staff start one set later).
LINES = {
    "en": [["Zzz... five more minutes...", "This cushion is so fluffy!", "I dreamt of a mountain of churu."],
           ["My paws needed this break.", "Purr... resting feels nice.", "Don't tell the boss I'm napping!"],
           ["A nap a day keeps the grumpy away.", "Just resting my eyes...", "Mmm, warm and cosy."],
           ["I'll be back to work soon!", "Stretch... and relax.", "Is it snack time yet?"],
           ["Curled up like a cinnamon roll.", "Shh, I'm recharging.", "Best cushion in the whole spa!"]],
    "kr": [["쿨쿨... 5분만 더...", "이 방석 정말 푹신해요!", "츄르 산을 꿈꿨어요."],
           ["발바닥이 쉬고 싶었대요.", "골골... 쉬니까 좋아요.", "사장님께 낮잠 잔다고 말하지 마세요!"],
           ["하루 한 번 낮잠이면 짜증이 없어요.", "잠깐 눈만 감고 있을게요...", "음, 따뜻하고 포근해요."],
           ["곧 다시 일하러 갈게요!", "쭉 펴고... 편하게.", "간식 시간 아직인가요?"],
           ["시나몬 롤처럼 돌돌 말았어요.", "쉿, 충전 중이에요.", "스파에서 제일 좋은 방석이에요!"]],
    "cn": [["呼噜……再睡五分钟……", "这个垫子好软呀！", "我梦见了一座猫条山。"],
           ["我的爪爪需要休息一下。", "咕噜……休息真舒服。", "别告诉老板我在打盹！"],
           ["每天一个盹，烦恼都不见。", "我只是闭目养神……", "嗯，又暖又舒服。"],
           ["我很快就回去工作！", "伸个懒腰……放松。", "是不是到零食时间了？"],
           ["像肉桂卷一样蜷成一团。", "嘘，我在充电。", "这是全店最好的垫子！"]],
}


add_entries(lambda lang: {**look_lines(LINES[lang], "Massage", "Rest"),
                          **look_lines(LINES[lang], "Hair", "Rest", shift=1)})
