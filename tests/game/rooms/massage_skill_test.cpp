// The massage skill formulas and the skill table's count, upgrade test and learn-all cheat.
#include <gtest/gtest.h>

#include "game/rooms/skills/calcuration_massage_skill.h"
#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

// Both values are straight lines in the level. Skill 1000 gives 170 * lv - 70 for the tip (100,
// 270, 440) and 20 * lv + 10 for the limit. Level 0 is not clamped, hence the tip of -70, while
// ids outside 1000 to 1039 give 0 for both.
TEST(CalcurationMassageSkill, TipsAndExperienceLimitsFollowTheSkillLines) {
  struct Case {
    int id, lv, tip, max_exp;
  };
  const Case cases[] = {
      {1005, 3, 1070, 75}, {1000, 1, 100, 30}, {1000, 2, 270, 50},  {1000, 3, 440, 70},
      {1039, 1, 7300, 69}, {1000, 0, -70, 10}, {999, 5, 0, 0},      {1040, 5, 0, 0},
      {1040, 1, 0, 0},     {1008, 1, 630, 38}, {-5, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "skill " << c.id << " lv " << c.lv);
    EXPECT_EQ(CalcurationMassageSkill::CalcurationMassageSkill_Tip(c.id, c.lv), c.tip);
    EXPECT_EQ(CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(c.id, c.lv), c.max_exp);
  }
  // 32-bit arithmetic: a huge level wraps as the game's integers do, without undefined behaviour.
  EXPECT_EQ(CalcurationMassageSkill::CalcurationMassageSkill_Tip(1039, 2000000),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(1270) * 2000000u + 6030u));
}

class MassageSkills : public SpaFixture {
 protected:
  Data_Skill_Massage& skill(int index) {
    for (auto& r : tables().skill_massage.List_Skill_Massage)
      if (r.index == index) return r;
    // Throws, so a missing row stops the test instead of letting it edit the wrong skill.
    throw std::runtime_error("no skill");
  }
};

TEST_F(MassageSkills, UpgradeableTestsEveryRowLearnedOrNot) {
  auto& t = tables().skill_massage;
  // The shipped experience is cleared, so that skill 1005 alone can make the check true.
  for (auto& r : t.List_Skill_Massage) r.Skill_massage_exp = 0;
  ASSERT_FALSE(t.Check_Upgradeable_MassageSkill());
  auto& s = skill(1005);
  s.Skill_massage_lv = 1;
  // At level 1 the limit is 20 + 15 = 35, so 40 passes and 34 does not, whatever the learned flag
  // holds.
  for (int get : {0, 1, -1}) {
    s.Skill_massage_get = get;
    s.Skill_massage_exp = 40;
    EXPECT_TRUE(t.Check_Upgradeable_MassageSkill()) << "get " << get;
    s.Skill_massage_exp = 34;
    EXPECT_FALSE(t.Check_Upgradeable_MassageSkill()) << "get " << get;
  }
  s.Skill_massage_exp = 35;
  EXPECT_TRUE(t.Check_Upgradeable_MassageSkill()) << "the limit itself is enough";
}

TEST_F(MassageSkills, CountTakesLearnedRowsOnlyAndTheCheatLearnsAndSavesAll) {
  auto& t = tables().skill_massage;
  for (auto& r : t.List_Skill_Massage) r.Skill_massage_get = 0;
  skill(1000).Skill_massage_get = 1;
  // Only a flag of exactly 1 counts as learned: neither -1 nor 2 may add to the count.
  skill(1001).Skill_massage_get = -1;
  skill(1002).Skill_massage_get = 2;
  EXPECT_EQ(t.Count_MassageSkill(), 1);

  t.GetAll_Skill();
  EXPECT_EQ(t.Count_MassageSkill(), 40);
  // Reads the saved rows, to prove that the cheat also wrote its changes out.
  const auto saved = this->saved("JsonData_07_skill_massage");
  ASSERT_EQ(saved.size(), 40u);
  for (const auto& r : saved) {
    EXPECT_EQ(r["Skill_massage_open"], 1);
    EXPECT_EQ(r["Skill_massage_get"], 1);
  }
}

}  // namespace
}  // namespace pawspa::testing
