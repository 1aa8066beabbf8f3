// Achievements and daily quests on the shipped tables: counts cap at the goal (in 64 bits, never
// wrapping), claimed achievements still count, daily rows count only while accepted and
// unclaimed, every call saves, and the analytics milestones fire once per installation.
#include <gtest/gtest.h>

#include "game/core/game_events.h"
#include "game/progression/spa_fixture.h"
#include "platform/fake/recording_analytics.h"

namespace pawspa::testing {
namespace {

class QuestCounting : public SpaFixture {
 protected:
  Data_Achievement& achievement(int index) {
    for (auto& r : tables().achievement_quest.List_Achievement_Quest)
      if (r.index == index) return r;
    ADD_FAILURE() << "no achievement " << index;
    return tables().achievement_quest.List_Achievement_Quest.front();
  }
  Data_DailtyQuest& daily(int index) {
    for (auto& r : tables().daily_quest.List_Daily_Quest)
      if (r.index == index) return r;
    ADD_FAILURE() << "no daily quest " << index;
    return tables().daily_quest.List_Daily_Quest.front();
  }
  // The analytics milestone events of that label (group "Achievement").
  int milestones(const std::string& label) {
    int n = 0;
    for (const auto& e : static_cast<platform::RecordingAnalytics*>(world->service<platform::Analytics>())->events)
      if (e.name == label && e.params.count("group") && e.params.at("group") == "Achievement") ++n;
    return n;
  }
  int saved_count(const char* resource, int index, const char* field) {
    for (const auto& r : saved(resource))
      if (r.value("index", -1) == index) return r.value(field, -1);
    return -1;
  }
};

TEST_F(QuestCounting, AchievementsCapAtTheirGoalAndCountClaimedRows) {
  auto& apples = achievement(110);  // code 1, apples earned
  apples.Achievement_Quest_Max_Count = 1000;
  apples.Achievement_Quest_Count = 900;
  auto& claimed = achievement(111);
  claimed.Achievement_Quest_Count = claimed.Achievement_Quest_Max_Count;
  claimed.Achievement_Quest_Complete = 1;
  EXPECT_FALSE(tables().achievement_quest.isComplete);

  Count_Achievement(*world, 1, 250);
  EXPECT_EQ(apples.Achievement_Quest_Count, 1000);
  EXPECT_EQ(claimed.Achievement_Quest_Count, claimed.Achievement_Quest_Max_Count);
  EXPECT_TRUE(tables().achievement_quest.isComplete);
  EXPECT_EQ(saved_count("JsonData_19_Achievement_Quest", 110, "Achievement_Quest_Count"), 1000);

  // Near the largest goal, the largest value saturates instead of wrapping.
  auto& big = achievement(112);
  big.Achievement_Quest_Count = 4'999'000;
  Count_Achievement(*world, 1, 2'147'483'647);
  EXPECT_EQ(big.Achievement_Quest_Count, 5'000'000);
  Count_Achievement(*world, 1, -2'147'483'647 - 1);
  EXPECT_EQ(big.Achievement_Quest_Count, 0);  // and never goes below 0
}

TEST_F(QuestCounting, DailyRowsCountOnlyWhileAcceptedAndUnclaimed) {
  auto& open = daily(103);  // code 1, massage begun
  auto& claimed = daily(104);
  auto& idle = daily(105);  // code 2, not accepted
  open.Daily_Quest_Accept = 1;
  claimed.Daily_Quest_Accept = 1;
  claimed.Daily_Quest_Complete = 1;
  claimed.Daily_Quest_Count = 4;
  idle.Daily_Quest_Accept = 0;

  Count_DailyQuest(*world, 1, 3);
  EXPECT_EQ(open.Daily_Quest_Count, 3);
  EXPECT_EQ(claimed.Daily_Quest_Count, 4);
  EXPECT_FALSE(tables().daily_quest.isComplete);
  Count_DailyQuest(*world, 1, 2'147'483'647);
  EXPECT_EQ(open.Daily_Quest_Count, open.Daily_Quest_Max_Count);
  EXPECT_TRUE(tables().daily_quest.isComplete);
  Count_DailyQuest(*world, 2, 100);
  EXPECT_EQ(idle.Daily_Quest_Count, 0);
  EXPECT_EQ(saved_count("JsonData_99_Daily_Quest_List", 103, "Daily_Quest_Count"), open.Daily_Quest_Max_Count);
}

TEST_F(QuestCounting, ACodeNoRowHasStillChecksAndSaves) {
  settle();
  std::filesystem::remove(save_file("JsonData_19_Achievement_Quest"));
  std::filesystem::remove(save_file("JsonData_99_Daily_Quest_List"));
  auto& apples = achievement(110);
  apples.Achievement_Quest_Count = apples.Achievement_Quest_Max_Count;
  Count_Achievement(*world, 99, 1);
  Count_DailyQuest(*world, 99, 1);
  EXPECT_TRUE(tables().achievement_quest.isComplete);  // checked although nothing counted
  EXPECT_TRUE(saved("JsonData_19_Achievement_Quest").is_array());
  EXPECT_TRUE(saved("JsonData_99_Daily_Quest_List").is_array());
}

TEST_F(QuestCounting, AMilestoneFiresOncePerInstallationWhicheverRowReachesIt) {
  // The shipped rows 240 to 242 of code 14 all reach 3: "hair_3" fires once.
  for (int i = 0; i < 3; ++i) Count_Achievement(*world, 14, 1);
  EXPECT_EQ(milestones("Achievement_wig_1"), 1);
  EXPECT_EQ(world->prefs().get_int("hair_3"), 1);

  // A rebuilt table (the saved game reset) keeps the preferences: nothing fires again.
  tables().achievement_quest.Parsing_Json_Achievement_Quest();
  for (int i = 0; i < 3; ++i) Count_Achievement(*world, 14, 1);
  EXPECT_EQ(milestones("Achievement_wig_1"), 1);

  // The capped count decides: one large count takes each hiring row to its goal (3, 10, 20),
  // and each goal is a milestone.
  Count_Achievement(*world, 6, 500);
  for (const char* label : {"Achievement_hire_1", "Achievement_hire_2", "Achievement_hire_3"})
    EXPECT_EQ(milestones(label), 1) << label;
}

}  // namespace
}  // namespace pawspa::testing
