// The guest kinds table on the shipped tables: the unlock check and its conditions, the merge of
// saved and cloud rows, the book's collection with its report, and rows held across a reload.
#include <algorithm>
#include <filesystem>

#include "game/core/resources_manager.h"
#include "game/guests/guest_row_ref.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

// Exercises the table of guest kinds by changing rows in memory, calling one of the table's own
// methods and reading the outcome back. The helpers set inputs directly, so an unlock happens only
// when a test calls the check or goes through the resources manager. Results are read in two
// places: the live rows, looked up anew by index, and the save file, which shows whether the call
// also wrote to disk. The list may be replaced, reloaded or shortened within a test, so rows are
// found again after such a step.
class GuestKinds : public SpaFixture {
 protected:
  Json_Guest& guests() { return tables().guest; }
  // The pointer leads into the list itself and goes stale once rows are assigned, reloaded or
  // erased, so call this again instead of keeping the result. Null means that no row has the
  // index.
  Data_Guest* kind(int index) {
    for (auto& r : guests().List_Guest_Normal)
      if (r.index == index) return &r;
    return nullptr;
  }
  // A locked kind with no condition but those given.
  static Data_Guest locked(int index) {
    // A default row is closed and asks for nothing: kind 9000 below gets no further setup and
    // opens at honor 0.
    Data_Guest r;
    r.index = index;
    return r;
  }
  // Writes the value without running the unlock check, unlike Update_Honor, so a test decides when
  // the check sees it.
  void honor(double h) { tables().user_data.UserData.UserData_Honor = h; }
  // Counts over the recent log, which may already hold such lines; compare two counts instead of
  // expecting an absolute number.
  int opened_lines() {
    const auto& lines = world->log().recent();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("Open Guest Id : ") != std::string::npos;
    }));
  }
  // Gives -1 both for a missing row and for a missing key, so a saved 0 can be told from a flag
  // that was never written.
  int saved_flag(int index, const char* key) {
    for (const auto& r : saved("JsonData_13_Guest"))
      if (r.value("index", -1) == index) return r.value(key, -1);
    return -1;
  }
};

TEST_F(GuestKinds, ConditionsOpenAKindOnlyWhenAllEightAreMetAtTheCheck) {
  auto& list = guests().List_Guest_Normal;
  Data_Guest honor_200 = locked(9001);
  honor_200.Guest_Require_Honor = 200;
  Data_Guest far_object = locked(9002);
  far_object.Guest_Require_Object_01 = 40000;
  Data_Guest needs_wig = locked(9003);
  needs_wig.Guest_Require_Wig_01 = 105;
  Data_Guest needs_all = locked(9004);
  needs_all.Guest_Require_Massage_01 = 1003;
  needs_all.Guest_Require_Object_02 = 30100;
  needs_all.Guest_Require_Report = 1002;
  list = {locked(9000), honor_200, far_object, needs_wig, needs_all};
  // Clears every wig so that kind 9003 cannot open on the first check through one already learned.
  for (auto& w : tables().hair_wig.List_Hair_Wig) w.Hair_Wig_Get = 0;

  honor(0);
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9000)->Guest_Open, 1);  // every condition 0, honor 0
  EXPECT_EQ(saved_flag(9000, "Guest_Open"), 1);
  EXPECT_EQ(kind(9001)->Guest_Open, 0);

  // Brackets the limit of 200: 199.9 must not be rounded up to it, while exactly 200.0 is enough.
  honor(199.9);
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9001)->Guest_Open, 0);
  honor(200.0);
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9001)->Guest_Open, 1);
  honor(10);  // an honor loss closes nothing
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9001)->Guest_Open, 1);
  EXPECT_EQ(kind(9002)->Guest_Open, 0);  // an object outside the three rooms is never owned

  // A learned wig opens its kind only at the next check.
  for (auto& w : tables().hair_wig.List_Hair_Wig)
    if (w.index == 105) w.Hair_Wig_Get = 1;
  // Still closed here, because setting the wig's flag does not run the check by itself.
  EXPECT_EQ(kind(9003)->Guest_Open, 0);
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9003)->Guest_Open, 1);

  // Skill, rest-room object and report: each one met leaves it locked until the last.
  for (auto& s : tables().skill_massage.List_Skill_Massage)
    if (s.index == 1003) s.Skill_massage_get = 1;
  for (auto& o : tables().rest_object.List_Total_Rest_Object)
    if (o.index == 30100) o.Restroom_get = 1;
  // Skill 1003 and object 30100 are now met and report 1002 is not, so two out of three must leave
  // the kind locked.
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9004)->Guest_Open, 0);
  for (auto& r : tables().report.List_Report)
    if (r.index == 1002) r.Report_Get = 1;
  guests().Check_Open_Guest();
  EXPECT_EQ(kind(9004)->Guest_Open, 1);
  EXPECT_EQ(kind(9002)->Guest_Open, 0);
}

TEST_F(GuestKinds, TwoKindsOpenedByOneCheckLogInListOrder) {
  guests().List_Guest_Normal = {locked(9010), locked(9011)};
  const int before = opened_lines();
  guests().Check_Open_Guest();
  EXPECT_EQ(opened_lines() - before, 2);
  const auto& lines = world->log().recent();
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Open Guest Id : 9010") != std::string::npos;
  });
  const auto second = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Open Guest Id : 9011") != std::string::npos;
  });
  ASSERT_NE(first, lines.end());
  ASSERT_NE(second, lines.end());
  // Both iterators point into the same log, so the smaller one is the earlier line. The two
  // asserts above keep a missing line, which would compare as the end, from passing for an order.
  EXPECT_LT(first, second);
}

TEST_F(GuestKinds, AnHonorChangeReachesTheRealCheck) {
  honor(0);
  // Closed by hand, so that the opening seen at the end can only come from the honor change.
  kind(1002)->Guest_Open = 0;
  const int needed = kind(1002)->Guest_Require_Honor;
  ASSERT_GT(needed, 0);
  auto* resources = ResourcesManager::instance(*world);
  ASSERT_NE(resources, nullptr);
  // Stops one short of the requirement, and the next call adds the missing 1. Neither step calls
  // Check_Open_Guest here, so the opening shows that Update_Honor leads to it.
  resources->Update_Honor("+", needed - 1, 0);
  EXPECT_EQ(kind(1002)->Guest_Open, 0);
  resources->Update_Honor("+", 1, 0);
  EXPECT_EQ(kind(1002)->Guest_Open, 1);
}

TEST_F(GuestKinds, TheMergeMatchesSavedRowsByIndexAndFreshStartsSaveTheShippedFlags) {
  // Fresh start: exactly the shipped flags on disk.
  guests().Parsing_Json_Guest();
  const auto fresh = saved("JsonData_13_Guest");
  ASSERT_EQ(fresh.size(), 47u);
  EXPECT_EQ(fresh[0].value("Guest_Open", -1), 1);
  EXPECT_EQ(fresh[1].value("Guest_Open", -1), 1);
  EXPECT_EQ(fresh[2].value("Guest_Open", -1), 0);

  // The saved rows are out of order on purpose: 1005 comes first and 1000 last. A merge by
  // position would put the story value 3 on the first shipped row instead of on 1005.
  guests().localJson = nlohmann::json::parse(R"([
      {"index": 1005, "Guest_Open": 1, "Guest_Get": 1, "Guest_Notice": 1, "Guest_Story": 3},
      {"index": 9999, "Guest_Open": 1, "Guest_Get": 1, "Guest_Notice": 0, "Guest_Story": 0},
      {"index": 1000, "Guest_Open": 1, "Guest_Get": 1, "Guest_Notice": 0, "Guest_Story": 0}])");
  // Setup may have counted loads already, so only the increase by one is checked.
  const int loads = tables().env.manager->loadCount;
  guests().Load_Json_Guest();
  EXPECT_EQ(tables().env.manager->loadCount, loads + 1);
  EXPECT_EQ(kind(1005)->Guest_Open, 1);
  EXPECT_EQ(kind(1005)->Guest_Story, 3);
  EXPECT_EQ(kind(1000)->Guest_Get, 1);
  EXPECT_EQ(kind(9999), nullptr);          // no longer shipped: dropped
  EXPECT_EQ(kind(1001)->Guest_Open, 1);    // not saved: its shipped flag
  EXPECT_EQ(kind(1002)->Guest_Open, 0);
  EXPECT_EQ(guests().List_Guest_Normal.size(), 47u);
  EXPECT_TRUE(std::is_sorted(guests().List_Guest_Normal.begin(), guests().List_Guest_Normal.end(),
                             [](const Data_Guest& a, const Data_Guest& b) { return a.index < b.index; }));
}

TEST_F(GuestKinds, ACloudRestoreMergesOnlyUnderItsKeyCountsOneStepAndSaves) {
  // The second key is a decoy: kind 1004 is open under "Guest", and it must stay closed because
  // only "Cloud_Guest" is read.
  const nlohmann::json with_key = nlohmann::json::parse(
      R"({"Cloud_Guest": [{"index": 1003, "Guest_Open": 1, "Guest_Get": 1, "Guest_Notice": 0, "Guest_Story": 0}],
          "Guest": [{"index": 1004, "Guest_Open": 1}]})");
  int loads = tables().env.manager->loadCount;
  guests().Load_From_Cloud(with_key);
  EXPECT_EQ(tables().env.manager->loadCount, loads + 1);
  EXPECT_EQ(kind(1003)->Guest_Get, 1);
  EXPECT_EQ(kind(1004)->Guest_Open, 0);
  EXPECT_EQ(saved_flag(1003, "Guest_Get"), 1);
  EXPECT_TRUE(guests().Local_List_GuestNormal.size() == 1);

  loads = tables().env.manager->loadCount;
  // Without its key the restore still counts its step, but it drops what the previous restore
  // merged: 1003 falls back from collected to 0, in memory and on disk.
  guests().Load_From_Cloud(nlohmann::json::parse(R"({"Cloud_User": {}})"));
  EXPECT_EQ(tables().env.manager->loadCount, loads + 1);
  EXPECT_EQ(kind(1003)->Guest_Get, 0);  // the shipped rows
  EXPECT_TRUE(guests().Local_List_GuestNormal.empty());
  EXPECT_EQ(saved_flag(1003, "Guest_Get"), 0);
}

TEST_F(GuestKinds, AGuestsRowSurvivesAReloadAndAGoneKindGivesNone) {
  // Both references are taken before the reload, so they must find their rows again by themselves
  // afterwards.
  GuestRowRef held(*world, *kind(1003));
  GuestRowRef gone(*world, *kind(1004));
  ASSERT_EQ(held.get(), kind(1003));
  guests().Load_From_Cloud(nlohmann::json::parse(
      R"({"Cloud_Guest": [{"index": 1003, "Guest_Open": 1, "Guest_Get": 1, "Guest_Notice": 0, "Guest_Story": 0}]})"));
  ASSERT_NE(held.get(), nullptr);
  EXPECT_EQ(held.get(), kind(1003));
  EXPECT_EQ(held->Guest_Get, 1);
  auto& list = guests().List_Guest_Normal;
  // Erasing moves the later rows down, so a raw pointer to 1004 would now show a neighbour; the
  // reference must give null instead.
  list.erase(std::remove_if(list.begin(), list.end(), [](const Data_Guest& r) { return r.index == 1004; }), list.end());
  EXPECT_EQ(gone.get(), nullptr);
  EXPECT_FALSE(GuestRowRef().held());
}

TEST_F(GuestKinds, CollectingSavesAlwaysAndCountsTheReportWheneverBothKindsAreIn) {
  auto& report = tables().report.List_Report.at(25);
  // A maximum of 5 stays above the three counts made below, so the counter never reaches it during
  // the test.
  report.Report_Max_Num = 5;
  report.Report_Check_num = 0;
  // With the old file gone, a file found after the call can only have been written by that call.
  std::filesystem::remove(save_file("JsonData_13_Guest"));
  guests().Get_Guest(4242);  // no such kind: saved all the same, no report yet
  EXPECT_FALSE(saved("JsonData_13_Guest").is_null());
  EXPECT_EQ(report.Report_Check_num, 0);

  auto& list = guests().List_Guest_Normal;
  // The pair is named by list position, 14 and 15, not by index. The first of them alone must not
  // count.
  guests().Get_Guest(list.at(14).index);
  EXPECT_EQ(report.Report_Check_num, 0);
  guests().Get_Guest(list.at(15).index);
  EXPECT_EQ(report.Report_Check_num, 1);
  guests().Get_Guest(4242);  // unknown, yet the pair is in: counts
  EXPECT_EQ(report.Report_Check_num, 2);
  guests().Get_Guest(1000);  // every later collection counts again
  EXPECT_EQ(report.Report_Check_num, 3);

  // Special kinds are counted too.
  const int before = guests().Check_DictionaryCount();
  guests().Get_Guest(1009);
  EXPECT_EQ(guests().Check_DictionaryCount(), before + 1);
}

}  // namespace
}  // namespace pawspa::testing
