#!/usr/bin/env python3
"""Adds the tutorial's texts to the English, Korean and Simplified Chinese language files: the
speakers' names, the dialogue box's captions and the fifty lines of
data/00_Json/JsonData_14_Tutorial.json. Some Chinese lines carry the phrases whose showing is
reported to the SDK (the welcome of line 100 is the constant kTutorialWelcomePhrase)."""
from language_files import add_entries

NAMES = {
    "Tutorial_Name_Messy": ("Messy", "메시", "梅西"),
    "Tutorial_Name_Mai": ("Mai", "마이", "麦"),
    "Tutorial_Name_Luna": ("Luna", "루나", "露娜"),
}
CAPTIONS = {
    "Tutorial_Next": ("Next", "다음", "下一步"),
    "Tutorial_Skip": ("Skip", "건너뛰기", "跳过"),
    "Tutorial_AllSkip": ("Skip all", "모두 건너뛰기", "全部跳过"),
}
LINES = {
    "Tutorial_100_0": ("Welcome to Pawspa, the cat spa!", "고양이 스파 Pawspa에 오신 것을 환영해요!", "欢迎来到Pawspa猫咪水疗馆！"),
    "Tutorial_100_1": ("Our spa is still empty. Let us fix that.", "스파가 아직 텅 비어 있어. 채워 보자.", "我们的店还空空的，来布置一下吧。"),
    "Tutorial_100_2": ("Guests need a mat to lie on for their massage.", "손님들은 마사지를 받을 매트가 필요해.", "客人们需要一张垫子来做按摩。"),
    "Tutorial_100_3": ("Open the facility shop and buy the first mat.", "시설 상점을 열고 첫 매트를 사 보자.", "打开设施商店，买下第一张垫子吧。"),
    "Tutorial_110_0": ("A fine mat! Now we need guests.", "멋진 매트야! 이제 손님이 필요해.", "好漂亮的垫子！现在我们需要客人。"),
    "Tutorial_110_1": ("Press the promote button to call them in.", "홍보 버튼을 눌러 손님을 불러 보자.", "按下宣传按钮，把客人招进来吧。"),
    "Tutorial_110_2": ("Ten presses should do it!", "열 번 누르면 될 거야!", "按十次就够啦！"),
    "Tutorial_120_0": ("A guest is here, but nobody works yet.", "손님이 왔지만 아직 일할 직원이 없어.", "客人来了，可是还没有员工。"),
    "Tutorial_120_1": ("Swipe to the rest room and hire a masseur.", "휴게실로 넘어가서 마사지사를 고용하자.", "滑到休息室，雇一位按摩师吧。"),
    "Tutorial_120_2": ("The first one is free!", "첫 직원은 무료야!", "第一位是免费的！"),
    "Tutorial_130_0": ("Our masseur needs a skill to work with.", "마사지사에게는 기술이 필요해.", "按摩师需要一门技能才能工作。"),
    "Tutorial_130_1": ("Tap the skill board on the wall.", "벽에 있는 기술 게시판을 눌러 봐.", "点一下墙上的技能板。"),
    "Tutorial_130_2": ("Learn the first massage oil.", "첫 번째 마사지 오일을 배워 보자.", "学会第一种按摩油吧。"),
    "Tutorial_140_0": ("All set! Tap the guest to start the massage.", "준비 완료! 손님을 눌러 마사지를 시작해.", "准备好了！点击客人开始按摩。"),
    "Tutorial_140_1": ("When it ends, the guest pays in apples.", "마사지가 끝나면 손님이 사과로 계산해.", "按摩结束后，客人会用苹果付钱。"),
    "Tutorial_140_2": ("Collect the pickups: our basket is loaded!", "떨어진 것을 모아! 바구니가 가득해!", "把掉落的东西捡起来，篮子里满载着收获！"),
    "Tutorial_150_0": ("Well done! The spa is open for business.", "잘했어! 스파가 문을 열었어.", "干得好！水疗馆正式开张啦。"),
    "Tutorial_150_1": ("I think we should expand the shop next.", "다음엔 가게를 넓혀야 할 것 같아.", "我觉得我们应该扩大店面。"),
    "Tutorial_150_2": ("Follow the guide quests to grow the spa.", "가이드 퀘스트를 따라 스파를 키워 보자.", "跟着引导任务让水疗馆成长吧。"),
    "Tutorial_160_0": ("Our masseur looks tired after working.", "마사지사가 일하고 나서 피곤해 보여.", "按摩师工作后看起来累了。"),
    "Tutorial_160_1": ("Let them rest on a cushion in the rest room.", "휴게실 쿠션에서 쉬게 해 주자.", "让他们在坐垫上休息一下吧。"),
    "Tutorial_160_2": ("Buy a cushion and seat the masseur on it.", "쿠션을 사서 마사지사를 앉혀 줘.", "买一个坐垫，让按摩师坐上去。"),
    "Tutorial_170_0": ("Resting takes a while...", "쉬는 데는 시간이 좀 걸려...", "休息需要一点时间……"),
    "Tutorial_170_1": ("Open the masseur's card to end the rest at once.", "마사지사 정보를 열어 바로 휴식을 끝내 보자.", "打开按摩师的资料，立刻结束休息吧。"),
    "Tutorial_180_0": ("The sales stand is ready!", "판매대가 준비됐어!", "售卖台准备好了！"),
    "Tutorial_180_1": ("We can craft wigs from wool here.", "여기서 양털로 가발을 만들 수 있어.", "我们可以在这里用羊毛制作假发。"),
    "Tutorial_180_2": ("Tap the stand and craft your first wig.", "판매대를 눌러 첫 가발을 만들어 봐.", "点击售卖台，做出第一顶假发吧。"),
    "Tutorial_190_0": ("The wig is done!", "가발이 완성됐어!", "假发做好了！"),
    "Tutorial_190_1": ("Put it on the stand so guests can buy it.", "판매대에 올려 손님이 살 수 있게 하자.", "把它放上售卖台，让客人购买吧。"),
    "Tutorial_200_0": ("Guests will buy wigs on their way out.", "손님들이 나가는 길에 가발을 살 거야.", "客人离开时会顺便买假发。"),
    "Tutorial_200_1": ("Keep the stand stocked!", "판매대를 가득 채워 두자!", "记得让售卖台一直有货！"),
    "Tutorial_210_0": ("Oh no, a guest left some litter.", "이런, 손님이 쓰레기를 두고 갔어.", "哎呀，客人留下了垃圾。"),
    "Tutorial_210_1": ("Tap it to clean it up; litter halves our income.", "눌러서 치우자. 쓰레기가 있으면 수입이 반으로 줄어.", "点击清理吧，有垃圾时收入会减半。"),
    "Tutorial_220_0": ("Staff grow stronger with training.", "직원은 훈련으로 더 강해져.", "员工通过训练会变得更强。"),
    "Tutorial_220_1": ("Press the training button when you can.", "여유가 있을 때 훈련 버튼을 눌러 봐.", "有条件时就按下训练按钮吧。"),
    "Tutorial_230_0": ("The counter collected apples for us.", "계산대가 사과를 모아 뒀어.", "柜台帮我们收了苹果。"),
    "Tutorial_230_1": ("Business staff can help run the spa.", "업무 직원이 스파 운영을 도와줄 수 있어.", "业务员工可以帮忙经营水疗馆。"),
    "Tutorial_230_2": ("Open the staff window and look at them.", "직원 창을 열어 살펴보자.", "打开员工窗口看看他们吧。"),
    "Tutorial_240_0": ("Each business staff member does one job.", "업무 직원은 각자 한 가지 일을 해.", "每位业务员工负责一项工作。"),
    "Tutorial_240_1": ("Hire them as the spa grows.", "스파가 커지면 고용해 보자.", "随着店铺成长再雇用他们吧。"),
    "Tutorial_250_0": ("Luna has a request for you!", "루나가 부탁할 게 있대!", "露娜有事想拜托你！"),
    "Tutorial_250_1": ("She dreams of a spa everyone loves.", "모두가 사랑하는 스파를 꿈꾸고 있어.", "她梦想着一家人人都爱的水疗馆。"),
    "Tutorial_250_2": ("Help me with my quests, please!", "내 퀘스트를 도와줘!", "请帮我完成任务吧！"),
    "Tutorial_250_3": ("Look for Luna's button on the screen.", "화면에서 루나의 버튼을 찾아봐.", "在屏幕上找找露娜的按钮。"),
    "Tutorial_260_0": ("Better furniture earns more apples.", "더 좋은 가구는 사과를 더 벌어.", "更好的家具能赚更多苹果。"),
    "Tutorial_260_1": ("Upgrade the spa in the facility shop.", "시설 상점에서 스파를 업그레이드하자.", "在设施商店升级水疗馆吧。"),
    "Tutorial_270_0": ("Someone new wants to meet you.", "새로운 누군가가 너를 만나고 싶어 해.", "有位新朋友想见你。"),
    "Tutorial_270_1": ("Aily runs the hair salon's dreams.", "에일리는 미용실의 꿈을 이끌어.", "艾莉掌管着美发沙龙的梦想。"),
    "Tutorial_270_2": ("Her quests start now.", "그녀의 퀘스트가 지금 시작돼.", "她的任务现在开始。"),
    "Tutorial_270_3": ("Good luck, spa manager!", "행운을 빌어, 스파 매니저!", "祝你好运，店长！"),
}
LANGS = ("en", "kr", "cn")


def entries(lang):
    i = LANGS.index(lang)
    out = {}
    for table in (NAMES, CAPTIONS, LINES):
        out.update({k: v[i] for k, v in table.items()})
    return out


if __name__ == "__main__":
    assert len(LINES) == 50
    add_entries(entries)
