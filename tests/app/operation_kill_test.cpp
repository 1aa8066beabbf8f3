// Every operation that takes a currency and grants something, killed at random moments through the
// driver: after each kill (and the save journal's work at the next start) the saved game holds
// the payment and the goods together or neither, so the currency spent equals the price of the
// goods received (hiring: 30 churu for each staff member, the paid candidate not yet picked
// included; the restart then picks it). After two of them with the goods' file damaged alone, the
// start gives the file its last save: the equation holds and nothing is lost.
//
// Each kill test runs a few dozen kills. PAWSPA_BUSY_KILLS=1000 runs the long form of the busy
// play (see the README).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/played_game_fixture.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/save/save_journal.h"
#include "game/staff/calcuration_staff.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::quote;

// The saved game as the next start sees it: the tables by file name and the paid hire not yet picked.
struct SavedState {
  std::map<std::string, json> tables;
  json pending_hire;

  const json& table(const std::string& number) const {
    for (const auto& [name, j] : tables)
      if (name.starts_with("JsonData_" + number + "_")) return j;
    static const json none;
    return none;
  }
  int record(const char* key) const { return table("00").value(key, 0); }
};

SavedState read_state(const fs::path& user) {
  const fs::path save = user / "Save";
  pawspa::recover_save_journal(save, testsupport::shipped_save_key());
  SavedState s;
  s.tables = testsupport::opened_tables(save);
  const auto text = engine::read_file(save / "Pending_Hire.json");
  if (text) {
    auto o = pawspa::open_save_text(*text, testsupport::shipped_save_key(), pawspa::SaveShape::object);
    if (o.ok) s.pending_hire = o.json;
  }
  return s;
}

json shipped(const std::string& file) {
  return json::parse(engine::read_file(fs::path(PAWSPA_SOURCE_DATA_DIR) / "00_Json" / (file + ".json")).value_or("[]"));
}

int as_int(const json& v) { return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>(); }

// Rows of a saved table by index.
std::map<int, json> by_index(const json& rows) {
  std::map<int, json> out;
  if (rows.is_array())
    for (const auto& r : rows) out[as_int(r["index"])] = r;
  return out;
}

// What each currency went down by, and what the goods received are worth.
struct Ledger {
  long spent_apples = 0, owed_apples = 0;
  long spent_churu = 0, owed_churu = 0;
  long spent_wool = 0, owed_wool = 0;
  int goods = 0;  // goods received, for the reports
  bool balanced() const { return spent_apples == owed_apples && spent_churu == owed_churu && spent_wool == owed_wool; }
  std::string text() const {
    return "apples " + std::to_string(spent_apples) + " spent / " + std::to_string(owed_apples) + " owed, churu " +
           std::to_string(spent_churu) + "/" + std::to_string(owed_churu) + ", wool " + std::to_string(spent_wool) +
           "/" + std::to_string(owed_wool) + ", goods " + std::to_string(goods);
  }
};

// Hires: 30 churu for every massage or hair staff member hired since, the paid candidate included.
void hires(const SavedState& a, const SavedState& b, Ledger& l) {
  auto count = [](const SavedState& s) {
    int n = 0;
    for (const char* t : {"05", "06"})
      for (const auto& r : s.table(t)) n += r.value("Staff_Massage_get", r.value("Staff_Hair_get", 0)) == 1;
    return n + (s.pending_hire.is_object() ? 1 : 0);
  };
  const int n = count(b) - count(a);
  l.owed_churu += 30L * n;
  l.goods += n;
}

// Trainings: the price of each level gained by a staff member (a new hire starts at level 1).
void trainings(const SavedState& a, const SavedState& b, Ledger& l) {
  for (const auto& [table, lv_key, get_key] : {std::tuple{"05", "Staff_Massage_lv", "Staff_Massage_get"},
                                               std::tuple{"06", "Staff_Hair_lv", "Staff_Hair_get"}}) {
    const auto before = by_index(a.table(table));
    for (const auto& [index, row] : by_index(b.table(table))) {
      if (row.value(get_key, 0) != 1) continue;
      const bool hired = before.count(index) && before.at(index).value(get_key, 0) == 1;
      for (int lv = hired ? before.at(index).value(lv_key, 1) : 1; lv < row.value(lv_key, 1); ++lv) {
        l.owed_churu += pawspa::CalcurationMassageStaff::CalcurationMassageUpgradePrice(lv);
        ++l.goods;
      }
    }
  }
}

// Rows that became owned (field `get` reached `owned`), each worth its shipped price `buy`.
void purchases(const SavedState& a, const SavedState& b, const std::string& number, const std::string& file,
               const char* get, int owned, const char* buy, Ledger& l) {
  const auto before = by_index(a.table(number));
  std::map<int, json> prices;
  for (const auto& r : shipped(file)) prices[as_int(r["index"])] = r;
  for (const auto& [index, row] : by_index(b.table(number))) {
    if (row.value(get, 0) != owned || (before.count(index) && before.at(index).value(get, 0) == owned)) continue;
    l.owed_apples += as_int(prices.at(index)[buy]);
    ++l.goods;
  }
}

void business(const SavedState& a, const SavedState& b, Ledger& l) {
  purchases(a, b, "04", "JsonData_04_staff_business", "Staff_Business_get", 2, "Staff_Business_buy", l);
}
void furnishing(const SavedState& a, const SavedState& b, Ledger& l) {
  purchases(a, b, "01", "JsonData_01_object_massage", "Massage_get", 1, "Massage_buy", l);
  purchases(a, b, "02", "JsonData_02_object_restroom", "Restroom_get", 1, "Restroom_buy", l);
}
void skills(const SavedState& a, const SavedState& b, Ledger& l) {
  purchases(a, b, "07", "JsonData_07_skill_massage", "Skill_massage_get", 1, "Skill_massage_buy", l);
}
void salon(const SavedState& a, const SavedState& b, Ledger& l) {
  if (b.record("UserData_Hair_Open") == 1 && a.record("UserData_Hair_Open") == 0) {
    l.owed_apples += 50000;
    ++l.goods;
  }
}
// Crafts: the apples and wool of every craft running or done since.
void crafts(const SavedState& a, const SavedState& b, Ledger& l) {
  const auto before = by_index(a.table("09"));
  for (const auto& [index, row] : by_index(b.table("09"))) {
    const int count = row.value("Hair_Wig_Expected_Value", 0);
    const bool was = before.count(index) && before.at(index).value("Hair_Wig_Expected_Value", 0) == count &&
                     before.at(index).value("Hair_Wig_Craft_Time", 0.0) > 0;
    if (row.value("Hair_Wig_Craft_Time", 0.0) <= 0 || count <= 0 || was) continue;
    const int lv = row.value("Hair_Wig_Lv", 1);
    l.owed_apples += pawspa::CalcurationCraftWig::CalcurationCraftWigPrice(index, lv, count);
    l.owed_wool += pawspa::CalcurationCraftWig::CalcurationCraftWigMaterial(index, lv, count);
    ++l.goods;
  }
}

Ledger ledger(const SavedState& a, const SavedState& b,
              const std::vector<void (*)(const SavedState&, const SavedState&, Ledger&)>& goods) {
  Ledger l;
  l.spent_apples = a.record("UserData_Apple") - b.record("UserData_Apple");
  l.spent_churu = a.record("UserData_Churu") - b.record("UserData_Churu");
  l.spent_wool = a.record("UserData_Wool") - b.record("UserData_Wool");
  for (auto g : goods) g(a, b, l);
  return l;
}

// Rewrites a table of the saved game from outside, as the save tool would.
void edit_table(const fs::path& user, const std::string& file, const std::function<void(json&)>& edit) {
  const fs::path path = user / "Save" / (file + ".json");
  auto opened = pawspa::open_save_text(engine::read_file(path).value_or(""), testsupport::shipped_save_key(),
                                       pawspa::SaveShape::array);
  ASSERT_TRUE(opened.ok) << file;
  edit(opened.json);
  pawspa::write_save_file(path, engine::seal_text(testsupport::shipped_save_key(), opened.json.dump()));
}

struct Operation {
  const char* name;
  // Done to the played game's files first.
  std::function<void(const fs::path& user)> prepare;
  // Run once over the played game (not killed).
  std::string setup;
  // What each run does before its operations and their kill window (opening a window).
  std::string prelude;
  // Operation k of a run, and how many a killed run does.
  std::function<std::string(int)> step;
  int repeats;
  const char* goods_file;
  std::vector<void (*)(const SavedState&, const SavedState&, Ledger&)> goods;
  int expected_goods = -1;  // goods of a whole run, when not one per operation
  int goods_of_run() const { return expected_goods < 0 ? repeats : expected_goods; }

  std::string steps(int n) const {
    std::string out = prelude;
    for (int k = 0; k < n; ++k) out += step(k);
    return out;
  }
  std::string operations(int n) const {
    std::string out;
    for (int k = 0; k < n; ++k) out += step(k);
    return out;
  }
};

void PrintTo(const Operation& o, std::ostream* os) { *os << o.name; }

const std::string kStart = "wait 2\nhide UI-Popup_Attendance\nguests-leave\n";

class OperationKill : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(testsupport::PlayedGameFixture::copy_to(base, &error)) << error;
    const Operation& op = GetParam();
    if (op.prepare) op.prepare(base);
    dir.write("setup.txt", kStart + op.setup + "wait 1\nquit\n");
    auto r = run("setup.txt", base);
    ASSERT_EQ(r.status, 0) << r.output;
    start = read_state(base);
  }

  testsupport::RunResult run(const std::string& script, const fs::path& user) {
    return testsupport::run_headless("--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock +
                                     " --until Main --script " + quote(dir.file(script)));
  }

  // Starts the driver on `user` with the round's script; returns its process id.
  pid_t spawn(const fs::path& user) {
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string u = user.string(), s = dir.file("round.txt");
      const int out = ::open(dir.file("round.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      ::dup2(out, 2);
      ::execl(PAWSPA_HEADLESS_BIN, PAWSPA_HEADLESS_BIN, "--user-dir", u.c_str(), "--clock", "3/5/2024 10:00:00 AM",
              "--until", "Main", "--script", s.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return child;
  }

  // Waits for the round's signal (its first dump, in the main scene) or the driver's end.
  bool wait_for_signal(pid_t child, int& status) {
    for (;;) {
      if (fs::exists(signal_file())) return true;
      if (::waitpid(child, &status, WNOHANG) == child) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  fs::path signal_file() const { return dir.path / "signal.json"; }
  fs::path end_file() const { return dir.path / "end.json"; }
  void kill_rounds(int rounds);

  testsupport::ScratchDir dir{std::string("op-kill-") + GetParam().name};
  fs::path base = dir.path / "base";
  SavedState start;
};

// Runs the operations to the end once (the time they take is the kill window), then `rounds`
// times from the same saved game, killed at a random moment of that window and half as long again
// (a batch reaches the disk a little after its frame). The machine's speed changes while the
// rounds run (other work comes and goes): a kill after the last operation narrows the window, a
// kill before the first widens it, so the kills keep falling among the operations.
void OperationKill::kill_rounds(int rounds) {
  const Operation& op = GetParam();
  dir.write("round.txt", kStart + op.prelude + "dump " + signal_file().string() + "\n" + op.operations(op.repeats) +
                             "dump " + end_file().string() + "\nquit\n");
  const fs::path user = dir.path / "user";
  // One run to the end: every operation goes through, and the time they take is the kill window.
  fs::copy(base, user, fs::copy_options::recursive);
  int status = 0;
  pid_t child = spawn(user);
  ASSERT_TRUE(wait_for_signal(child, status));
  const auto from = std::chrono::steady_clock::now();
  while (!fs::exists(end_file()) && ::waitpid(child, &status, WNOHANG) != child)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  const auto measured = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - from);
  long window = measured.count();
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << engine::read_file(dir.file("round.log")).value_or("");
  const Ledger all = ledger(start, read_state(user), op.goods);
  ASSERT_TRUE(all.balanced()) << all.text();
  ASSERT_EQ(all.goods, op.goods_of_run()) << "every operation of the script went through: " << all.text();

  std::mt19937 rng(5757);
  int between = 0, restarts = 0, none = 0, whole = 0;
  for (int round = 0; round < rounds; ++round) {
    fs::remove_all(user);
    fs::remove(signal_file());
    fs::remove(end_file());
    fs::copy(base, user, fs::copy_options::recursive);
    child = spawn(user);
    status = 0;
    if (wait_for_signal(child, status)) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<long>(0, window * 3 / 2)(rng)));
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    const SavedState after = read_state(user);
    const Ledger l = ledger(start, after, op.goods);
    ASSERT_TRUE(l.balanced()) << "round " << round << ": " << l.text();
    between += l.goods > 0 && l.goods < op.goods_of_run();
    none += l.goods == 0;
    whole += l.goods == op.goods_of_run();
    if (l.goods == op.goods_of_run())
      window = window * 3 / 4;
    else if (l.goods == 0)
      window = std::min(window * 5 / 4, measured.count() * 4);
    if (after.pending_hire.is_object() || round % 7 == 0) {
      // The restart (which picks a paid candidate) keeps it so.
      dir.write("restart.txt", "wait 1\nquit\n");
      ASSERT_EQ(run("restart.txt", user).status, 0);
      const SavedState again = read_state(user);
      EXPECT_FALSE(again.pending_hire.is_object()) << "round " << round << ": the paid candidate was not picked";
      const Ledger r = ledger(start, again, op.goods);
      ASSERT_TRUE(r.balanced()) << "round " << round << " after the restart: " << r.text();
      EXPECT_EQ(r.goods, l.goods) << "round " << round << ": the restart lost or made goods";
      ++restarts;
    }
  }
  // A single operation happens in one frame: where the kills fall around it is only reported.
  if (op.goods_of_run() > 1) {
    EXPECT_GT(between, 0) << "no kill fell between the first and the last operation";
  }
  std::printf(
      "[ kills    ] %s: %d kills, %d before the first operation, %d between, %d after the last; %d restarts checked\n",
      op.name, rounds, none, between, whole, restarts);
}

TEST_P(OperationKill, AfterEveryKillTheCurrencySpentIsThePriceOfTheGoods) { kill_rounds(20); }

TEST_P(OperationKill, AfterTwoTheDamagedGoodsFileGetsItsLastSave) {
  const Operation& op = GetParam();
  const fs::path user = dir.path / "user";
  fs::copy(base, user, fs::copy_options::recursive);
  const int n = std::min(2, op.repeats);
  dir.write("two.txt", kStart + op.steps(n) + "quit\n");
  const auto two = run("two.txt", user);
  ASSERT_EQ(two.status, 0) << two.output;
  const Ledger done = ledger(start, read_state(user), op.goods);
  ASSERT_TRUE(done.balanced()) << done.text();
  ASSERT_EQ(done.goods, n) << done.text();
  std::ofstream(user / "Save" / op.goods_file, std::ios::trunc) << "damaged";
  dir.write("start.txt", "wait 1\nquit\n");
  ASSERT_EQ(run("start.txt", user).status, 0);
  const Ledger after = ledger(start, read_state(user), op.goods);
  EXPECT_TRUE(after.balanced()) << after.text();
  EXPECT_EQ(after.goods, n) << "nothing saved is lost: " << after.text();
  EXPECT_NE(engine::read_file(user / "pawspa.log").value_or("").find("restored from the save journal"),
            std::string::npos);
}

const std::string kHire =
    "desk\nwait 0.6\npress UI-Popup_Employee_Staff_Select/Panel/Btn_Massage\nwait 0.3\n"
    "press UI-Popup_Employee_Staff_Result/Panel/Btn_Pick\nwait 0.3\n";
const std::string kTrain =
    "staff_open massage 0\nwait 0.3\ntrain\nwait 0.2\n"
    "press UI-Popup_Staff_Massage_Training/Panel/Btn_Confirm\nwait 0.3\n"
    "press UI-Popup_Staff_Massage_Training_Result/Panel/Btn_Confirm\nwait 0.3\n"
    "hide UI-Popup_Staff_Massage_Detail\n";
const std::string kStaffWindow = "press HUD/Btn_Staff\nwait 0.3\nstaff_tab 1\nwait 0.2\n";
std::string business_hire(int position) {
  return "press HUD/Btn_Staff\nwait 0.3\nstaff_tab 0\nwait 0.2\nbusiness_open " + std::to_string(position) +
         "\nwait 0.3\npress UI-Popup_Staff_Business_Detail/Panel/Field_Employee/Btn_Employee\nwait 0.5\n";
}
auto same(std::string s) {
  return [s = std::move(s)](int) { return s; };
}
// Variant k+1 of the massage room's first six kinds, bought in the facility shop.
std::string furnish(int k) {
  const int kind = 10100 + 100 * (k % 6);
  return "press HUD/Btn_Facility\nwait 0.2\npress UI-Popup_Facility/Tile_" + std::to_string(kind) +
         "\nwait 0.1\npress UI-Popup_Facility_Info_Massage/Slot_" + std::to_string(kind == 10100 ? 1 + k / 6 : k / 6) +
         "\nwait 0.1\npress UI-Popup_Facility_Info_Massage/Button_Buy\nwait 0.2\n";
}
std::string learn(int k) {
  char skill[16];
  std::snprintf(skill, sizeof skill, "Skill_%02d", k);
  return std::string("press UI-Popup_Massage_Skill/") + skill +
         "\nwait 0.1\npress UI-Popup_Massage_Skill_Info/Btn_Learn\nwait 0.2\n" + "hide UI-Popup_Massage_Skill_Info\n";
}
std::string craft(int k) {
  return "wig-craft " + std::to_string(100 + k) + " " + std::to_string(1 + k % 3) + "\nwait 1\n";
}
// One massage staff member hired in slot 0, to train.
void hire_one(const fs::path& user) {
  edit_table(user, "JsonData_05_staff_massage", [](json& rows) {
    rows[0].update({{"Staff_Massage_get", 1},
                    {"Staff_Massage_type", 2},
                    {"Staff_Massage_stat", 2},
                    {"Staff_Massage_lv", 1},
                    {"Staff_Massage_inven", 0}});
  });
  edit_table(user, "JsonData_11_Staff_Massage_Inven", [](json& rows) { rows[0]["Staff_Massage_inven_index"] = 0; });
}
// The wig staff hired at level 20: six crafts at once.
void wig_staff(const fs::path& user) {
  edit_table(user, "JsonData_04_staff_business", [](json& rows) {
    rows[4].update({{"Staff_Business_get", 2}, {"Staff_Business_lv", 20}});
  });
}
void open_skills(const fs::path& user) {
  edit_table(user, "JsonData_07_skill_massage", [](json& rows) {
    for (std::size_t i = 0; i < 8 && i < rows.size(); ++i) rows[i]["Skill_massage_open"] = 1;
  });
}

// Busy play: the salon bought, the toy train sent off, two wigs crafted, a skill, a table, a hire,
// a training and a business staff member, every table saved at a pause, guests served.
const std::vector<std::string> kBusy = {
    "swipe E\nwait 1\ntap-object MainScene/HairRoom/Hairshop_Buy/Sign\nwait 0.5\nhide UI-Popup_Report_Result\n",
    "cheat hair-objects\nwait 1\ntoy-train tap\nwait 0.5\n",
    "wig-craft 100 1\nwait 0.2\nwig-craft 101 2\nwait 0.2\n",
    "swipe W\nwait 1\ntap MassageRoom/SkillBoard\nwait 0.5\n" + learn(0) + "hide UI-Popup_Massage_Skill\n",
    furnish(0) + "hide UI-Popup_Report_Result\n",
    "swipe W\nwait 1\n" + kHire,
    kStaffWindow + kTrain,
    business_hire(1) + "hide UI-Popup_Report_Result\n",
    "pause\nwait 5\nresume\nwait 1\n",
    "spawn-guest\nwait 2\ntap-guest 0\nwait 1\nspawn-guest\nwait 2\ntap-guest 1\nwait 3\n",
};
void busy_prepare(const fs::path& user) {
  open_skills(user);
  wig_staff(user);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OperationKill,
    ::testing::Values(
        // The hire takes the churu when the result window shows and saves the staff member at the pick.
        Operation{"hiring", {}, "", "swipe W\nwait 1\n", same(kHire), 6, "JsonData_05_staff_massage.json", {hires}},
        Operation{"training",
                  hire_one,
                  "currency churu +5000\n",
                  kStaffWindow,
                  same(kTrain),
                  6,
                  "JsonData_05_staff_massage.json",
                  {trainings}},
        Operation{"business_staff", {}, "currency apple +300000\n", "", business_hire, 4, "JsonData_04_staff_business.json", {business}},
        Operation{"furnishing",
                  {},
                  "currency honor +2000\ncurrency apple +200000\n",
                  "",
                  furnish,
                  5,
                  "JsonData_01_object_massage.json",
                  {furnishing}},
        Operation{"skills",
                  open_skills,
                  "",
                  "tap MassageRoom/SkillBoard\nwait 0.5\n",
                  learn,
                  6,
                  "JsonData_07_skill_massage.json",
                  {skills}},
        Operation{"salon",
                  {},
                  "currency honor +300\n",
                  "swipe E\nwait 1\n",
                  same("wait 0.5\ntap-object MainScene/HairRoom/Hairshop_Buy/Sign\nwait 0.5\n"),
                  1,
                  "JsonData_00_UserData.json",
                  {salon}},
        Operation{"wig_crafting",
                  wig_staff,
                  "hair-open\ncurrency wool +2000\ncurrency apple +200000\n",
                  "",
                  craft,
                  6,
                  "JsonData_09_Hair_Wig.json",
                  {crafts}}),
    [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Busy play, killed a few dozen times here; PAWSPA_BUSY_KILLS=1000 is the long run.
class BusyPlayKill : public OperationKill {};

TEST_P(BusyPlayKill, AfterEveryKillEveryPaymentHasItsGoods) {
  const char* n = std::getenv("PAWSPA_BUSY_KILLS");
  kill_rounds(n && std::atoi(n) > 0 ? std::atoi(n) : 20);
}

INSTANTIATE_TEST_SUITE_P(Play, BusyPlayKill,
                         ::testing::Values(Operation{
                             "busy_play",
                             busy_prepare,
                             "currency honor +2000\ncurrency apple +100000\ncurrency churu +300\ncurrency wool +100\n",
                             "",
                             [](int k) { return kBusy[static_cast<std::size_t>(k)]; },
                             static_cast<int>(kBusy.size()),
                             "",
                             {hires, trainings, business, furnishing, skills, salon, crafts},
                             8}),
                         [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}  // namespace
