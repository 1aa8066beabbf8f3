#!/usr/bin/env python3
"""Writes the hire windows' captions and the staff books' texts (name, description of its own,
three hire greetings for each of the 20 massage and 20 hair looks) into the English, Korean and
Simplified Chinese language files, replacing what they held under these keys."""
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
# Each look's book description (en, kr, cn), by look.
MASSAGE_ABOUT = [
    ("Mochi kneads like dough: slow, soft and steady.", "찹쌀떡 반죽하듯 천천히, 부드럽게, 꾸준히 주물러요.",
     "像揉麻糬一样，慢慢地、软软地、稳稳地揉。"),
    ("Tofu is quiet and gentle; guests fall asleep in minutes.", "조용하고 다정해서 손님이 금세 잠들어요.",
     "安静又温柔，客人几分钟就睡着了。"),
    ("Nori wraps every guest in a warm towel first.", "손님마다 먼저 따뜻한 수건으로 감싸 줘요.", "总是先用热毛巾把客人裹起来。"),
    ("Miso's paws are always warm, even on winter mornings.", "겨울 아침에도 발이 늘 따뜻해요.", "即使是冬天的早晨，肉垫也总是暖暖的。"),
    ("Biscuit taps out a little rhythm on tired backs.", "지친 등 위를 톡톡 리듬 있게 두드려요.", "在疲惫的背上轻轻敲出小节奏。"),
    ("Pudding wobbles with laughter but works with care.", "말랑하게 웃다가도 일할 땐 꼼꼼해요.", "笑起来颤巍巍的，干活却很仔细。"),
    ("Maple mixes sweet oils and knows every guest's favourite.", "달콤한 오일을 섞고 손님마다 좋아하는 걸 기억해요.",
     "调配香甜精油，记得每位客人的最爱。"),
    ("Latte works best after a morning nap on the cushions.", "아침에 방석에서 한숨 자고 나면 제일 잘해요.",
     "早上在垫子上小睡一会儿，状态最好。"),
    ("Small Peanut reaches the tricky spots between the shoulders.", "작은 몸으로 어깨 사이 구석구석을 잘 풀어 줘요.",
     "个子小小的，能按到肩胛之间最难按的地方。"),
    ("Sesame hums while working and never misses a knot.", "흥얼거리며 일하고 뭉친 곳은 절대 놓치지 않아요.",
     "一边哼歌一边干活，从不放过一个结。"),
    ("Cocoa's deep, slow kneading is famous down the street.", "깊고 느긋한 손길로 동네에 소문났어요.", "深沉缓慢的揉法在整条街都出了名。"),
    ("Ari is new to the spa and eager to learn everything.", "스파에 온 지 얼마 안 돼서 뭐든 배우고 싶어 해요.",
     "刚来水疗馆不久，什么都想学。"),
    ("Ginger's brisk rubs wake up the sleepiest guests.", "힘찬 손길로 잠꾸러기 손님도 번쩍 깨워요.", "利落的手法能把最困的客人都唤醒。"),
    ("Pepper is quick with paws and quicker with a joke.", "손도 빠르고 농담은 더 빨라요.", "手脚麻利，讲笑话更麻利。"),
    ("Waffle presses in neat little squares, row by row.", "와플처럼 네모 칸을 한 줄씩 꾹꾹 눌러요.", "像华夫饼的格子一样，一格一格地按。"),
    ("Cookie always slips a treat to guests on their way out.", "떠나는 손님에게 늘 간식을 몰래 쥐여 줘요.",
     "客人离开时总会偷偷塞一块点心。"),
    ("Hazel has calm eyes and the steadiest paws in the spa.", "차분한 눈빛에 스파에서 가장 안정된 손길을 가졌어요.",
     "眼神平静，有全馆最稳的肉垫。"),
    ("Olive swears by a drop of oil for shiny fur.", "윤기 나는 털엔 오일 한 방울이 최고래요.", "坚信一滴精油就能让毛发闪亮。"),
    ("Muffin is round and cosy, like a blanket with paws.", "동글동글 포근해서 발 달린 담요 같아요.",
     "圆滚滚暖烘烘的，像一条长了爪子的毯子。"),
    ("Sugar's kind words soothe guests as much as a massage.", "다정한 말 한마디가 마사지만큼 손님을 달래 줘요.",
     "甜甜的话语和按摩一样能抚慰客人。"),
]
HAIR_ABOUT = [
    ("Bun can twist any mane into a tidy bun in seconds.", "어떤 갈기도 순식간에 단정하게 말아 올려요.", "几秒钟就能把任何鬃毛盘成整齐的发髻。"),
    ("Curl gives every guest a bounce they will not forget.", "손님마다 잊지 못할 탱글탱글한 컬을 선물해요.",
     "给每位客人一头难忘的弹力卷发。"),
    ("Fluff's blow-dry leaves fur light as a cloud.", "드라이를 하면 털이 구름처럼 가벼워져요.", "吹干之后，毛发像云朵一样轻盈。"),
    ("Silk brushes until every strand shines.", "털 한 올 한 올이 반짝일 때까지 빗질해요.", "一直梳到每一根毛都闪闪发亮。"),
    ("Comb never goes anywhere without three combs.", "빗 세 개 없이는 어디에도 가지 않아요.", "不带三把梳子哪儿也不去。"),
    ("Snip's scissors are quick, neat and never nick an ear.", "가위질이 빠르고 깔끔해서 귀 한 번 스치지 않아요.",
     "剪刀又快又利落，从没碰到过耳朵。"),
    ("Bobby keeps a pin for every style behind one ear.", "귀 뒤에 스타일마다 쓸 핀을 꽂아 둬요.", "耳后别着各种造型要用的发夹。"),
    ("Tassel adds a little swing to the plainest tail.", "아무리 평범한 꼬리도 살랑살랑 멋을 더해 줘요.", "让最普通的尾巴也多一分摇曳。"),
    ("Velvet's soft touch calms the most nervous guests.", "부드러운 손길로 예민한 손님도 진정시켜요.", "柔软的手法能让最紧张的客人放松。"),
    ("Ribbon finishes every cut with a tiny bow.", "커트가 끝나면 꼭 작은 리본을 달아 줘요.", "每次剪完都会系上一个小蝴蝶结。"),
    ("Tuft has the wildest fur and the calmest paws.", "털은 제일 부스스해도 손길은 제일 차분해요.", "自己的毛最乱，手却最稳。"),
    ("Rari sings while shampooing, and guests join in.", "샴푸하면서 노래하면 손님들도 따라 불러요.", "洗头时唱歌，客人们也会跟着唱。"),
    ("Wisp tames flyaway fur with a single stroke.", "날리는 털도 한 번의 손길로 가라앉혀요.", "一下就能抚平乱飞的毛。"),
    ("Pom's perms come out round and bouncy every time.", "파마를 하면 언제나 동글동글 탱탱해요.", "烫出来的卷总是圆圆的、弹弹的。"),
    ("Braid weaves tails into patterns guests show off for days.", "손님들이 며칠씩 자랑하는 무늬로 꼬리를 땋아요.",
     "把尾巴编成客人会炫耀好几天的花样。"),
    ("Gloss knows the secret to a mirror-bright coat.", "거울처럼 반짝이는 털의 비밀을 알아요.", "知道让毛发亮得像镜子的秘诀。"),
    ("Fringe trims bangs so straight you could rule lines with them.", "앞머리를 자로 잰 듯 반듯하게 잘라요.",
     "剪的刘海直得能当尺子用。"),
    ("Wave's styles flow like the sea on a calm day.", "잔잔한 날의 바다처럼 흐르는 스타일을 만들어요.", "做出的造型像平静日子里的海浪。"),
    ("Plume adds a feather of flair to every look.", "어떤 스타일에도 깃털 같은 멋을 살짝 더해요.", "为每个造型添上一抹羽毛般的神采。"),
    ("Pixie's short cuts are tiny, bold and full of mischief.", "짧은 커트는 작고 과감하고 장난기가 가득해요.",
     "短发造型小巧大胆，充满俏皮。"),
]
TEXT = {
    "en": {"greet": ["Nice to meet you! I'll do my best.", "Leave the guests to me!", "I'm so happy to work here!"],
           "captions": {"Staff_Field_Speed": "Speed", "Staff_Field_Tip": "Tip", "Staff_Field_Material": "Wool",
                        "Staff_Field_Training": "Training", "Restroom_Employee_Title": "Hire Staff",
                        "Restroom_Employee_Massage": "Massage Staff", "Restroom_Employee_Hair": "Hair Staff",
                        "Restroom_Free_Churu": "Free Churu", "Restroom_Employee_Pick": "Hire",
                        "Restroom_Employee_Repick": "Again", "Restroom_Employee_Share": "Share"}},
    "kr": {"greet": ["반가워요! 열심히 할게요.", "손님은 저에게 맡겨 주세요!", "여기서 일하게 되어 기뻐요!"],
           "captions": {"Staff_Field_Speed": "속도", "Staff_Field_Tip": "팁", "Staff_Field_Material": "털실",
                        "Staff_Field_Training": "훈련", "Restroom_Employee_Title": "직원 고용",
                        "Restroom_Employee_Massage": "마사지 직원", "Restroom_Employee_Hair": "헤어 직원",
                        "Restroom_Free_Churu": "무료 츄르", "Restroom_Employee_Pick": "고용",
                        "Restroom_Employee_Repick": "다시", "Restroom_Employee_Share": "공유"}},
    "cn": {"greet": ["很高兴认识你！我会努力的。", "客人就交给我吧！", "能在这里工作真开心！"],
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
    for prefix, names, about in (("Staff_Massage_", NAMES, MASSAGE_ABOUT), ("Staff_Hair_", HAIR_NAMES, HAIR_ABOUT)):
        for look, name in enumerate(names):
            key = f"{prefix}{look + 1:02d}_"
            out[key + "Name"] = name[col]
            out[key + "Content"] = about[look][col]
            for g in range(3):
                out[f"{key}Employ_{g:02d}"] = t["greet"][g]
    return out


add_entries(entries, replace=True)
