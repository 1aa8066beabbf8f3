#!/usr/bin/env python3
"""A rough model of a new spa's first hours, for authoring the shipped rows: it reads the design
tables in data/00_Json and plays them with a simple, careful player, in steps of half a second.

    python3 tools/economy_model.py                 # play 8h
    python3 tools/economy_model.py --daily 7 20m   # 7 days of 20 minutes
    python3 tools/economy_model.py --seed 3 --log  # and every purchase as it happens

It is a model, not the game: guests walk, lie down and leave in fixed times, one input of the
player takes INPUT seconds, and a few sources of honor (reports, cushion drops, daily quests) are
left out, so the honor it shows is a floor. What it keeps from the game is the arithmetic: the
massage time, the payment (owned mats + the skill's tip + the staff member's tip), skill
experience and levels, tiredness and rests, the counter's income and capacity, the arrivals (one
a minute, one per ten promote presses, up to 10 or 15 after an absence), the honor gates, the
prices and the quest lines' rewards.
"""
import argparse
import json
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent
INPUT = 2.5           # seconds one input of the player takes (a reaction of 1 to 3 s, 0.5 s apart)
WALK = 6.0            # a guest's walk from the door to its seat, and its lying down
PAY = 1.5             # from the service's end to the pick-ups on the floor
TUTORIAL = 140.0      # play seconds the opening tutorial takes (the auto-player: about 136 s)
REST_AT = 0.3         # the tiredness fill at which the player sends a staff member to rest
LINE = 8              # places in the waiting line
STEP = 0.5
SAVING_SHARE = 0.1    # while saving for the salon, the dearest purchase it still makes, as a share of its apples

TIPS = [(170, -70), (200, -80), (240, -100), (300, -130), (350, -140), (400, -130), (430, -80), (250, -100), (470, 160),
        (480, 230), (500, 290), (510, 340), (520, 430), (530, 570), (540, 210), (550, 800), (580, 890), (610, 990),
        (630, 1220), (650, 1450), (700, 1800), (720, 1080), (750, 2000), (800, 2220), (850, 2500), (870, 2630),
        (900, 2700), (950, 2950), (970, 3030), (980, 1520), (1020, 3680), (1040, 3760), (1050, 3950), (1100, 4300),
        (1120, 4580), (1150, 4850), (1180, 5120), (1210, 5490), (1250, 5850), (1270, 6030)]
STAFF_HP = [(8, 12), (13, 17), (7, 10), (8, 12)]
STAFF_TIP = [(14, 10), (10, 7), (14, 10), (20, 15)]
STAFF_SPEED = [(0.1, 0.2), (0.1, 0.2), (0.15, 0.25), (0.08, 0.17)]
DECOR = {10800, 10900, 11000, 11100, 11200, 30400, 30500, 30600, 30700, 20600, 20700, 20800, 20900, 21000}
GUIDE = {100: ("skill", 1), 101: ("own", 10200), 102: ("staff", 2), 103: ("skill", 2), 104: ("promotes", 20),
         105: ("own", 10700), 106: ("own", 10800), 107: ("skill", 3), 108: ("own", 30400), 109: ("staff", 3),
         110: ("trained", 1), 111: ("own", 10300), 112: ("own", 10900), 113: ("own", 30500), 114: ("own", 30200),
         115: ("rested", 1)}
LUNA = {100: ("business", 1), 101: ("own", 10101), 102: ("own", 30101), 103: ("trained", 5), 104: ("own", 11001),
        105: ("own", 10701), 106: ("never", 0), 107: ("own", 30601), 108: ("own", 11201), 109: ("salon", 1)}
SALON_APPLES, SALON_HONOR = 50000, 200


def table(name):
    return json.loads((ROOT / f"data/00_Json/JsonData_{name}.json").read_text(encoding="utf-8"))


def num(v):
    return float(v) if "." in v else int(v)


class Spa:
    def __init__(self, seed, log):
        self.rng = random.Random(seed)
        self.log = log
        u = table("00_UserData")
        self.apples, self.honor, self.churu = int(u["UserData_Apple"]), 0.0, int(u["UserData_Churu"])
        self.objects = {}  # id -> row (ability, add honor, need honor, price, owned, cushion share)
        for name, p in (("01_object_massage", "Massage"), ("02_object_restroom", "Restroom"), ("03_object_hair", "Hair")):
            for r in table(name):
                self.objects[int(r["index"])] = dict(
                    ability=num(r[f"{p}_add_ability"]), add=int(r[f"{p}_add_honor"]), need=int(r[f"{p}_need_honor"]),
                    price=int(r[f"{p}_buy"]), owned=r[f"{p}_get"] == "1",
                    share=num(r.get("Restroom_cushion_time", "0")))
        self.skills = [dict(id=int(r["index"]), price=int(r["Skill_massage_buy"]), need=int(r["Skill_massage_honor"]),
                            time=num(r["Skill_massage_time"]), public=r["Skill_massage_public"] == "1", lv=1, exp=0,
                            got=False) for r in table("07_skill_massage")]
        self.business = {int(r["index"]): dict(price=int(r["Staff_Business_buy"]), hired=False)
                         for r in table("04_staff_business")}
        self.achievements = [dict(type=int(r["Achievement_Quest_Type"]), max=int(r["Achievement_Quest_Max_Count"]),
                                  kind=int(r["Achievement_Quest_Reward"]), value=int(r["Achievement_Quest_Reward_Value"]),
                                  done=False) for r in table("19_Achievement_Quest")]
        self.lines = {"guide": [(int(r["index"]), int(r["Guide_Reward_Kind"]), int(r["Guide_Reward_Value"]),
                                 int(r["Guide_Clear_Value"])) for r in table("23_Guide_Quest")],
                      "luna": [(int(r["index"]), int(r["Luna_Reward_Kind"]), int(r["Luna_Reward_Value"]),
                                int(r["Luna_Clear_Value"])) for r in table("25_Luna_Quest")]}
        self.line_at = {"guide": 0, "luna": 0}
        self.counts = {}
        self.staff = []      # massage staff: stat, lv, tired, resting until
        self.hair_staff = 0
        self.salon = False
        self.counter = 0
        self.t = 0.0         # play seconds
        self.seats = []      # per massage table: None or the guest's phase and end time
        self.chairs = []
        self.line = 0
        self.line_max = 0
        self.pending = 0     # apples lying on the floor
        self.pending_churu = 0
        self.promotes = 0
        self.busy = 0.0
        self.next_manage = 0.0
        self.events = []
        self.milestones = {}
        self.samples = []

    # -- bookkeeping --------------------------------------------------------------------------
    def count(self, code, v=1):
        self.counts[code] = self.counts.get(code, 0) + v

    def gain_honor(self, v, quest=True):
        self.honor += v
        if quest:
            self.count(5, int(v))

    def event(self, kind, what, cost=0):
        self.events.append((self.t, kind, what))
        if self.log:
            print(f"{self.t:8.0f}s {kind:8} {what:>14} {cost:>8}  apples {self.apples:>8} honor {self.honor:7.1f}")

    def milestone(self, name):
        self.milestones.setdefault(name, (self.t, self.session))

    def owned(self, oid):
        return self.objects[oid]["owned"]

    def tables_owned(self):
        return sum(self.owned(10100 + 100 * k) for k in range(6))

    def chairs_owned(self):
        return sum(self.owned(20200 + 100 * k) for k in range(4)) if self.salon else 0

    def rate(self):
        return sum(o["ability"] for i, o in self.objects.items() if o["owned"] and (i // 100) * 100 in DECOR)

    def capacity(self):
        return sum(self.objects[10700 + k]["ability"] for k in range(4) if self.owned(10700 + k))

    # -- purchases ----------------------------------------------------------------------------
    def can(self, price, need):
        return self.apples >= price and self.honor >= need

    def buy_object(self, oid):
        o = self.objects[oid]
        if o["owned"] or not self.can(o["price"], o["need"]):
            return False
        self.apples -= o["price"]
        o["owned"] = True
        self.gain_honor(o["add"])
        self.count(4)
        self.busy += 4 * INPUT
        self.event("buy", oid, o["price"])
        return True

    def learn(self, s):
        if s["got"] or not self.can(s["price"], s["need"]):
            return False
        self.apples -= s["price"]
        s["got"] = True
        self.count(10)
        self.busy += 3 * INPUT
        self.event("learn", s["id"], s["price"])
        return True

    def hire(self):
        if len(self.staff) >= 8 or (self.staff and self.churu < 30):
            return False
        if self.staff:
            self.churu -= 30
        self.staff.append(dict(stat=self.rng.randrange(4), lv=1, tired=0.0, rest_until=0.0, busy=False))
        self.count(6)
        self.busy += 4 * INPUT
        self.event("hire", "massage staff")
        return True

    def hp(self, s):
        a, b = STAFF_HP[s["stat"]]
        return a * s["lv"] + b

    def tip(self, s):
        a, b = STAFF_TIP[s["stat"]]
        return a * s["lv"] * (s["lv"] - 1) + b

    def manage(self):
        """Every minute or so: quests, skills, staff, and the most useful purchase."""
        self.claim()
        for s in self.skills:
            if s["got"] and s["exp"] >= 20 * s["lv"] + 10 + (s["id"] - 1000):
                s["lv"] += 1
                s["exp"] = 0
                self.busy += 2 * INPUT
                self.event("upgrade", s["id"])
        if self.counter:
            self.apples += self.counter
            self.count(1, self.counter)
            self.counter = 0
            self.busy += 2 * INPUT
        # rest: the tired go to a free cushion
        cushions = [c for c in (30100, 30200, 30300, 30800) if any(self.owned(c + k) for k in range(4))]
        resting = sum(1 for s in self.staff if s["rest_until"] > self.t)
        for s in self.staff:
            if resting < len(cushions) and s["rest_until"] <= self.t and not s["busy"] and s["tired"] >= REST_AT * self.hp(s):
                c = cushions[resting]
                fill = s["tired"] / self.hp(s)
                base = 600 if fill < 0.31 else 1800 if fill < 0.61 else 4200 if fill < 1 else 6600
                share = 1 + sum(self.objects[c + k]["share"] for k in range(4) if self.owned(c + k))
                s["rest_until"] = self.t + max(300, base / share)
                s["tired"] = 0.0
                resting += 1
                self.count(8)
                self.busy += 3 * INPUT
        if len(self.staff) < self.tables_owned() + 2:
            self.hire()
        if self.salon and self.hair_staff < self.chairs_owned() and self.churu >= 30:
            self.churu -= 30
            self.hair_staff += 1
            self.event("hire", "hair staff")
        for _ in range(3):
            if not self.buy_best():
                break

    def buy_best(self):
        seats = self.tables_owned()
        # seats first, then the skills, then a cushion for every two staff
        for k in range(6):
            if not self.owned(10100 + 100 * k):
                if self.buy_object(10100 + 100 * k):
                    return True
                break
        if seats == 6 and not self.salon:
            if self.can(SALON_APPLES, SALON_HONOR):
                self.apples -= SALON_APPLES
                self.salon = True
                self.objects[20200]["owned"] = True
                self.objects[20100]["owned"] = True
                self.event("unlock", "hair salon", SALON_APPLES)
                self.milestone("hair_salon")
                return True
        learned = [s for s in self.skills if s["got"] and s["public"]]
        avg = sum(self.skill_tip(s) for s in learned) / max(1, len(learned))
        for s in self.skills:
            if not s["got"]:
                tip1 = TIPS[s["id"] - 1000][0] + TIPS[s["id"] - 1000][1]
                if self.salon_saving() and s["price"] > SAVING_SHARE * self.apples:
                    break
                if (tip1 >= 0.7 * avg or not s["public"]) and self.learn(s):
                    return True
        for k, c in enumerate((30100, 30200, 30300, 30800)):
            if not self.owned(c) and len(self.staff) > 2 * k:
                if self.buy_object(c):
                    return True
                break
        if not self.business[10]["hired"] and seats >= 3 and self.apples >= self.business[10]["price"]:
            self.apples -= self.business[10]["price"]
            self.business[10]["hired"] = True
            self.gain_honor(3)
            self.count(6)
            self.event("hire", "business 10")
            self.milestone("business_staff")
            return True
        if self.salon:
            for k in range(1, 4):
                if not self.owned(20200 + 100 * k):
                    if self.buy_object(20200 + 100 * k):
                        return True
                    break
        for b in (11, 12):
            if not self.business[b]["hired"] and self.apples >= 3 * self.business[b]["price"]:
                self.apples -= self.business[b]["price"]
                self.business[b]["hired"] = True
                self.event("hire", f"business {b}")
                return True
        # the object the current quest asks for, which its reward pays back
        for line, quests in (("guide", GUIDE), ("luna", LUNA)):
            if self.line_at[line] < len(self.lines[line]):
                what, arg = quests[self.lines[line][self.line_at[line]][0]]
                if what == "own" and self.buy_object(arg):
                    return True
        # the most apples a minute per apple among mats and decorations
        gpm = self.guests_per_minute()
        best, value = None, 0.0
        for oid, o in self.objects.items():
            cat = (oid // 100) * 100
            if o["owned"] or o["price"] == 0 or not self.can(o["price"], o["need"]):
                continue
            if self.salon_saving() and o["price"] > SAVING_SHARE * self.apples:
                continue
            if cat in DECOR:
                gain = o["ability"]
            elif 10100 <= cat <= 10600 and self.owned(cat):
                gain = o["ability"] * gpm / max(1, seats)
            elif 20200 <= cat <= 20500 and self.owned(cat):
                gain = o["ability"] * gpm / 2 / max(1, self.chairs_owned())
            elif cat in (30100, 30200, 30300, 30800) and self.owned(cat):
                gain = o["share"] * 30  # shorter rests: about this many apples a minute more
            elif cat == 10700:
                gain = 0.2 * (o["ability"] - self.capacity()) / 60
            else:
                continue
            if gain / o["price"] > value:
                best, value = oid, gain / o["price"]
        if best:
            return self.buy_object(best)
        return False

    def salon_saving(self):
        return self.saves and not self.salon and self.tables_owned() == 6

    def skill_tip(self, s):
        a, b = TIPS[s["id"] - 1000]
        return a * s["lv"] + b

    def guests_per_minute(self):
        return max(1.0, len([e for e in self.events[-50:] if e[1] == "served"]) / 1.0)

    def claim(self):
        for a in self.achievements:
            if not a["done"] and self.counts.get(a["type"], 0) >= a["max"]:
                a["done"] = True
                self.reward(a["kind"], a["value"], honor_kind=0, apple_kind=1)
                self.busy += 2 * INPUT
        for line in ("guide", "luna"):
            while self.line_at[line] < len(self.lines[line]):
                qid, kind, value, clear = self.lines[line][self.line_at[line]]
                if line == "luna" and self.line_at["guide"] < len(self.lines["guide"]):
                    break
                if not self.quest_met((GUIDE if line == "guide" else LUNA)[qid], clear):
                    break
                self.line_at[line] += 1
                if kind == 0:
                    self.apples += value
                    self.count(1, value)
                elif kind == 1:
                    self.churu += value
                self.busy += 2 * INPUT
                self.event("claim", f"{line} {qid}")

    def quest_met(self, q, clear):
        what, arg = q
        if what == "skill":
            return self.skills[arg]["got"]
        if what == "own":
            return self.owned(arg)
        if what == "staff":
            return len(self.staff) >= clear
        if what == "promotes":
            return self.promotes >= 10 * 2
        if what == "business":
            return self.business[10]["hired"]
        if what == "salon":
            return self.salon
        if what in ("trained", "rested"):
            return self.t > TUTORIAL + 600  # the model does not train; the quest is taken as done later
        return False

    def reward(self, kind, value, honor_kind, apple_kind):
        if kind == honor_kind:
            self.gain_honor(value, quest=False)
        elif kind == apple_kind:
            self.apples += value
            self.count(1, value)

    # -- the floor ----------------------------------------------------------------------------
    def arrive(self, n=1):
        for _ in range(n):
            self.line += 1
        self.seat_line()
        self.line_max = max(self.line_max, self.line)

    def seat_line(self):
        while self.line:
            k = next((k for k in range(6) if self.owned(10100 + 100 * k) and self.seats[k] is None), None)
            if k is None:
                c = next((c for c in range(4) if self.salon and self.owned(20200 + 100 * c) and self.chairs[c] is None), None)
                if c is None:
                    return
                self.chairs[c] = ["walk", self.t + WALK]
            else:
                self.seats[k] = ["walk", self.t + WALK, None, None]
            self.line -= 1

    def free_staff(self):
        return [s for s in self.staff if not s["busy"] and s["rest_until"] <= self.t and s["tired"] < self.hp(s)]

    def step(self):
        t = self.t
        for k, seat in enumerate(self.seats):
            if seat is None:
                continue
            if seat[0] == "walk" and t >= seat[1]:
                seat[0] = "order"
            elif seat[0] == "work" and t >= seat[1]:
                seat[0], seat[1] = "pay", t + PAY
            elif seat[0] == "pay" and t >= seat[1]:
                s, skill = seat[2], seat[3]
                worth = sum(self.objects[10100 + 100 * k + v]["ability"] for v in range(5)
                            if self.owned(10100 + 100 * k + v))
                worth += self.skill_tip(skill) + self.tip(s)
                self.pending += worth
                self.pending_churu += 1
                skill["exp"] += 1
                s["tired"] += 1
                s["busy"] = False
                self.seats[k] = None
                self.events.append((t, "served", k))
                self.seat_line()
        for c, chair in enumerate(self.chairs):
            if chair is not None and t >= chair[1]:
                if chair[0] == "walk" and self.hair_staff:
                    chair[0], chair[1] = "cut", t + 20
                elif chair[0] == "cut":
                    self.pending += 500 + sum(self.objects[20200 + 100 * c + v]["ability"] for v in range(4)
                                              if self.owned(20200 + 100 * c + v)) + 10
                    self.pending_churu += 1
                    self.chairs[c] = None
                    self.seat_line()
        if t % 60 < STEP:
            self.arrive()
            self.counter = min(self.capacity(), self.counter + self.rate())
        if self.business[11]["hired"] and t % 120 < STEP:
            self.arrive()
        if self.business[12]["hired"]:
            self.serve_one(auto=True)
        if self.business[10]["hired"] and t % 30 < STEP and self.pending:
            self.collect()
        if t < self.busy:
            return
        # the player's next input
        if t >= self.next_manage:
            self.next_manage = t + 75
            self.manage()
        elif self.serve_one():
            self.busy = t + INPUT
        elif self.pending:
            self.collect()
            self.busy = t + INPUT
        elif self.line == 0 and any(s is None for k, s in enumerate(self.seats) if self.owned(10100 + 100 * k)):
            self.promotes += 1
            self.busy = t + INPUT
            if self.promotes % 10 == 0:
                self.count(12)
                self.arrive()

    def serve_one(self, auto=False):
        free = self.free_staff()
        for seat in self.seats:
            if seat is not None and seat[0] == "order" and free:
                learned = [s for s in self.skills if s["got"] and s["public"]] or [self.skills[0]]
                skill = self.rng.choice(learned)
                s = self.rng.choice(free)
                a, b = STAFF_SPEED[s["stat"]]
                speed = a + b * (s["lv"] - 1)
                seat[0], seat[1], seat[2], seat[3] = "work", self.t + max(skill["time"] / (speed + 1), 5), s, skill
                s["busy"] = True
                self.count(11)
                return True
        return False

    def collect(self):
        self.apples += self.pending
        self.count(1, self.pending)
        self.churu += self.pending_churu
        self.pending = self.pending_churu = 0

    # -- a plan -------------------------------------------------------------------------------
    def start(self):
        """The opening tutorial: the first mat, the first hire, the first skill and cushion."""
        self.session = 1
        self.seats, self.chairs = [None] * 6, [None] * 4
        self.objects[10100]["owned"] = True
        self.gain_honor(self.objects[10100]["add"])
        self.staff.append(dict(stat=self.rng.randrange(4), lv=1, tired=0.0, rest_until=0.0, busy=False))
        self.skills[0]["got"] = True
        self.apples -= self.skills[0]["price"]
        self.apples -= self.objects[30100]["price"]
        self.objects[30100]["owned"] = True
        self.gain_honor(self.objects[30100]["add"])
        self.day = 0
        self.attend()
        self.t = TUTORIAL
        self.sample("start")

    def play(self, seconds):
        end = self.t + seconds
        last_sample = self.t
        while self.t < end:
            self.step()
            self.t += STEP
            if self.t - last_sample >= 60:
                last_sample = self.t
                self.sample("")
            self.milestones_now()

    def away(self, seconds):
        minutes = int(seconds) // 60
        before = self.counter
        self.counter = min(self.capacity(), self.counter + self.rate() * minutes)
        self.returns.append((self.session, seconds, before, self.counter, self.rate(), self.capacity()))
        for s in self.staff:  # rests run on while away
            s["rest_until"] = max(self.t, s["rest_until"] - seconds)
        self.session += 1
        self.seats, self.chairs, self.line = [None] * 6, [None] * 4, 0  # a relaunch starts an empty spa
        for s in self.staff:
            s["busy"] = False
        if seconds > 3600:  # a new day: the attendance board's next day
            self.attend()
        self.arrive(min(15 if self.salon else 10, int(seconds) // 3600) + 1)
        self.returns[-1] += (self.tables_owned() + self.chairs_owned(), self.line)
        self.sample("return")

    def attend(self):
        """Apples (the counters' capacity) on days 1, 3, 5 and 7, 50 churu on days 2, 4, 6 and 7."""
        if self.day % 2 == 0:
            self.apples += self.capacity() or 1000
        if self.day % 2 == 1 or self.day == 6:
            self.churu += 50
        self.day = (self.day + 1) % 7
        self.count(0)

    def milestones_now(self):
        if self.tables_owned() >= 2:
            self.milestone("second_table")
        if self.owned(30200):
            self.milestone("second_cushion")
        if sum(s["got"] for s in self.skills) >= 2:
            self.milestone("second_skill")

    def sample(self, event):
        self.samples.append(dict(t=self.t, session=self.session, apples=self.apples, honor=self.honor,
                                 churu=self.churu, rate=self.rate(), capacity=self.capacity(),
                                 tables=self.tables_owned(), chairs=self.chairs_owned(),
                                 skills=sum(s["got"] for s in self.skills), staff=len(self.staff),
                                 waiting=self.line, waiting_max=self.line_max, event=event))
        self.line_max = self.line


def seconds(text):
    return float(text[:-1]) * {"s": 1, "m": 60, "h": 3600, "d": 86400}[text[-1]]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--play", default="8h")
    ap.add_argument("--daily", nargs=2, metavar=("N", "D"))
    ap.add_argument("--log", action="store_true")
    ap.add_argument("--no-saving", action="store_true", help="a player that never saves for the salon")
    a = ap.parse_args()
    spa = Spa(a.seed, a.log)
    spa.saves = not a.no_saving
    spa.returns = []
    spa.start()
    if a.daily:
        n, d = int(a.daily[0]), seconds(a.daily[1])
        for day in range(n):
            spa.play(d - (TUTORIAL if day == 0 else 0))
            if day < n - 1:
                spa.away(86400 - d)
    else:
        spa.play(seconds(a.play) - TUTORIAL)
    buys = sorted(t for t, kind, _ in spa.events if kind in ("buy", "learn", "upgrade", "hire", "unlock"))
    gaps = [b - a for a, b in zip([0.0] + buys, buys)]
    first_hour = [b for b in buys if b <= 3600]
    worst_5m = max((b - a for a, b in zip([0.0] + first_hour, first_hour + [3600.0])), default=3600)
    print("milestones (play seconds, session):")
    for name in ("second_table", "second_cushion", "second_skill", "business_staff", "hair_salon"):
        print(f"  {name:15} {spa.milestones.get(name)}")
    print(f"longest gap between purchases in the first hour: {worst_5m:.0f} s; overall: {max(gaps, default=0):.0f} s")
    print(f"most waiting in any sample: {max(s['waiting_max'] for s in spa.samples)}")
    for r in spa.returns:
        print(f"  return session {r[0] + 1}: counter {r[2]} -> {r[3]} (rate {r[4]}, capacity {r[5]}),"
              f" {r[6]} seats, {r[7]} waiting")
    last = spa.samples[-1]
    print(f"end: t {last['t']:.0f} s apples {last['apples']} honor {last['honor']:.0f} tables {last['tables']} "
          f"chairs {last['chairs']} skills {last['skills']} staff {last['staff']} rate {last['rate']}")
    served = [t for t, kind, _ in spa.events if kind == "served"]
    for h in range(0, int(spa.t // 3600) + 1):
        print(f"  hour {h + 1}: {sum(1 for t in served if h * 3600 <= t < (h + 1) * 3600)} massages")
    for s in spa.samples[:: max(1, len(spa.samples) // 16)]:
        print(f"  t {s['t']:6.0f} session {s['session']} apples {s['apples']:>7} honor {s['honor']:6.0f} tables {s['tables']}"
              f" skills {s['skills']:>2} staff {s['staff']} rate {s['rate']:>4} waiting {s['waiting_max']}")


if __name__ == "__main__":
    main()
