// The day's draw of the daily quests, seeded: five open rows of five different types (fewer when
// fewer types are open), the bonus row keeps its accept flag, a draw without a new day does
// nothing, and honor gained during play opens a row only at the next start.
#include <gtest/gtest.h>

#include <set>

#include "game/core/time_manager.h"
#include "game/progression/quest_manager.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

class DailyDraw : public SpaFixture {
 protected:
  std::vector<Data_DailtyQuest>& rows() { return tables().daily_quest.List_Daily_Quest; }
  QuestManager& qm() { return *QuestManager::instance(*world); }
  // The accepted rows from position 1 on.
  std::vector<const Data_DailtyQuest*> accepted() {
    std::vector<const Data_DailtyQuest*> out;
    for (std::size_t i = 1; i < rows().size(); ++i)
      if (rows()[i].Daily_Quest_Accept == 1) out.push_back(&rows()[i]);
    return out;
  }
  static std::set<int> types(const std::vector<const Data_DailtyQuest*>& rs) {
    std::set<int> t;
    for (auto* r : rs) t.insert(r->Daily_Quest_Type);
    return t;
  }
  // Opens exactly the rows at these positions, with these types.
  void open_rows(const std::vector<std::pair<std::size_t, int>>& open) {
    for (std::size_t i = 1; i < rows().size(); ++i) rows()[i].Daily_Quest_Open = 0;
    for (auto [pos, type] : open) {
      rows()[pos].Daily_Quest_Open = 1;
      rows()[pos].Daily_Quest_Type = type;
    }
  }
};

TEST_F(DailyDraw, TakesOneRowOfEachOpenTypeUpToFive) {
  struct Case {
    std::vector<std::pair<std::size_t, int>> open;
    std::size_t quests;
  } cases[] = {
      {{{1, 3}, {2, 3}, {3, 7}, {4, 9}}, 3},  // three open types
      {{{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 5}, {10, 5}}, 5},  // ten rows, six types
      {{}, 0},
  };
  for (const auto& c : cases) {
    open_rows(c.open);
    qm().Accept_DailyQuest(1);
    const auto got = accepted();
    EXPECT_EQ(got.size(), c.quests);
    EXPECT_EQ(types(got).size(), c.quests);  // all different types
    for (auto* r : got) EXPECT_EQ(r->Daily_Quest_Open, 1);
  }
}

TEST_F(DailyDraw, TheSameSeedDrawsTheSameDay) {
  std::vector<int> first;
  for (int run = 0; run < 2; ++run) {
    world->random().seed(7);
    qm().Accept_DailyQuest(1);
    std::vector<int> got;
    for (auto* r : accepted()) got.push_back(r->index);
    if (run == 0) first = got;
    else { EXPECT_EQ(got, first); }
  }
  // On a new game's honor the shipped open rows carry types 0, 1, 2, 4 and 5.
  EXPECT_EQ(types(accepted()), (std::set<int>{0, 1, 2, 4, 5}));
}

TEST_F(DailyDraw, ANewDayClearsProgressButTheBonusRowKeepsItsAccept) {
  auto& bonus = rows()[0];
  for (int accept : {1, 0}) {
    bonus.Daily_Quest_Accept = accept;
    qm().Accept_DailyQuest(1);
    bonus.Daily_Quest_Count = 4;
    bonus.Daily_Quest_Complete = 1;
    auto got = accepted();
    ASSERT_FALSE(got.empty());
    auto& quest = rows()[static_cast<std::size_t>(got[0] - rows().data())];
    quest.Daily_Quest_Count = 2;
    quest.Daily_Quest_Complete = 1;
    tables().daily_quest.isComplete = true;

    // No new day: nothing changes.
    TimeManager::instance(*world)->Change_Day = false;
    qm().Accept_DailyQuest(0);
    EXPECT_EQ(quest.Daily_Quest_Count, 2);
    EXPECT_EQ(bonus.Daily_Quest_Count, 4);

    // A new day: the day's progress is gone, the bonus row keeps its accept, isComplete stays.
    TimeManager::instance(*world)->Change_Day = true;
    qm().Accept_DailyQuest(0);
    EXPECT_EQ(bonus.Daily_Quest_Accept, accept);
    EXPECT_EQ(bonus.Daily_Quest_Count, 0);
    EXPECT_EQ(bonus.Daily_Quest_Complete, 0);
    for (std::size_t i = 1; i < rows().size(); ++i) {
      EXPECT_EQ(rows()[i].Daily_Quest_Count, 0);
      EXPECT_EQ(rows()[i].Daily_Quest_Complete, 0);
    }
    EXPECT_TRUE(tables().daily_quest.isComplete);
    const auto saved_rows = saved("JsonData_99_Daily_Quest_List");
    ASSERT_EQ(saved_rows.size(), rows().size());
    EXPECT_EQ(saved_rows[0].value("Daily_Quest_Accept", -1), accept);
  }
}

TEST_F(DailyDraw, HonorGainedInPlayOpensARowOnlyAtTheNextStart) {
  // Row 104 (code 1) asks for 50 honor.
  auto row_104 = [&]() -> Data_DailtyQuest& {
    for (auto& r : rows())
      if (r.index == 104) return r;
    return rows().front();
  };
  tables().user_data.UserData.UserData_Honor = 60;
  tables().user_data.Save_Json_UserData();
  for (int i = 0; i < 20; ++i) {
    qm().Accept_DailyQuest(1);
    EXPECT_EQ(row_104().Daily_Quest_Accept, 0);
  }
  EXPECT_EQ(row_104().Daily_Quest_Open, 0);

  settle();
  start(engine::DateTime::from_civil_or_min({2024, 6, 15, 16, 0, 0}));
  EXPECT_EQ(row_104().Daily_Quest_Open, 1);
}

}  // namespace
}  // namespace pawspa::testing
