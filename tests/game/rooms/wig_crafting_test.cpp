// Wig crafting on the shipped tables: the parallel limit from the wig staff, a refused craft that
// pays nothing, completion into stock with experience capped at the level's threshold, crafts
// ending in one step completing in list order with a save each, and the catch-up that never
// completes a craft.
#include <gtest/gtest.h>

#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/craft_manager.h"

namespace pawspa::testing {
namespace {

// Counts the writes of one save file and passes every write on.
class CountingWriter final : public SaveWriter {
 public:
  // The inner writer is held by reference and must outlive this one.
  CountingWriter(SaveWriter& inner, std::string file) : inner_(inner), file_(std::move(file)) {}
  void write(std::filesystem::path path, std::string text, Done done, BackupRule backup) override {
    // The name is compared before the path is moved into the inner call; afterwards the path could
    // no longer be relied on. Only the file name counts, not its folder, and a write is counted
    // when it is asked for, not when it has finished.
    if (path.filename().string() == file_) ++writes;
    inner_.write(std::move(path), std::move(text), std::move(done), backup);
  }
  void flush() override { inner_.flush(); }
  void when_written(std::function<void()> done) override { inner_.when_written(std::move(done)); }
  int writes = 0;

 private:
  SaveWriter& inner_;
  std::string file_;
};

// Fixture for the wig tests: play is running, every wig is owned at level 1, and there is money
// enough that a refusal comes from the parallel limit. Tests set the staff or the craft fields
// directly in the loaded tables, start crafts through start(), let time run and read the tables or
// the save.
class WigCrafting : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    gm().isGameInitialize = true;  // a new game: the countdown runs once start-up is done
    money().Value_Apple = 100000;
    money().Value_Wool = 1000;
    for (auto& wig : wigs()) {
      wig.Hair_Wig_Lv = 1;
      wig.Hair_Wig_Get = 1;
    }
  }
  ResourcesManager& money() { return *ResourcesManager::instance(*world); }
  CraftManager& craft() { return *CraftManager::instance(*world); }
  std::vector<Data_Wig>& wigs() { return tables().hair_wig.List_Hair_Wig; }
  // Looks a wig up by its index, such as 104, not by its position. The reference points into the
  // game's table, so writing to it changes the live wig, and an unknown index throws.
  Data_Wig& wig(int id) {
    for (auto& w : wigs())
      if (w.index == id) return w;
    throw std::out_of_range("no wig " + std::to_string(id));
  }
  // Writes the staff row at position 4 directly, so nothing is paid and no hiring rule applies.
  void hire_wig_staff(int get, int lv) {
    auto& s = tables().staff_business.List_Business_Staff.at(4);
    s.Staff_Business_get = get;
    s.Staff_Business_lv = lv;
  }
  // Time, price and material are worked out from the same index, level and count, as Craft_Wig
  // expects them from its caller. Returns whether the craft was accepted.
  bool start(int id, int count) {
    const Data_Wig& w = wig(id);
    return craft().Craft_Wig(w, CalcurationCraftWig::CalcurationCraftWigTime(id, w.Hair_Wig_Lv, count), count,
                             CalcurationCraftWig::CalcurationCraftWigPrice(id, w.Hair_Wig_Lv, count),
                             CalcurationCraftWig::CalcurationCraftWigMaterial(id, w.Hair_Wig_Lv, count));
  }
  std::size_t toasts() { return gm().sent_messages().size(); }
};

TEST_F(WigCrafting, TheWigStaffSetsHowManyKindsCraftAtOnceAndARefusalPaysNothing) {
  // With get 2 the limits fit 2 + lv / 5 in whole numbers: level 4 gives 2, level 5 gives 3 and
  // level 20 gives 6. Get 0 and 1 allow one craft, and get 3 allows none, so there even the first
  // craft is refused.
  struct Case {
    int get, lv, limit;
  } cases[] = {{0, -1, 1}, {1, 1, 1}, {2, 1, 2}, {2, 4, 2}, {2, 5, 3}, {2, 20, 6}, {3, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "get " << c.get << " lv " << c.lv);
    // Crafts started in the previous case would still count towards the limit, so every wig is
    // made idle first.
    for (auto& w : wigs()) {
      w.Hair_Wig_Craft_Time = 0;
      w.Hair_Wig_Expected_Value = 0;
    }
    hire_wig_staff(c.get, c.lv);
    for (int k = 0; k < c.limit; ++k) EXPECT_TRUE(start(100 + k, 1)) << k;
    const int apples = money().Value_Apple;
    const int wool = money().Value_Wool;
    const std::size_t before = toasts();
    // At most wigs 100 to 105 are in use by now, so 110 is idle and the refusal can only come from
    // the limit.
    EXPECT_FALSE(start(110, 2));
    EXPECT_EQ(money().Value_Apple, apples);
    EXPECT_EQ(money().Value_Wool, wool);
    EXPECT_EQ(wig(110).Hair_Wig_Craft_Time, 0);
    EXPECT_EQ(wig(110).Hair_Wig_Expected_Value, 0);
    ASSERT_EQ(toasts(), before + 1);
    EXPECT_EQ(gm().sent_messages().back(), Json_TextData::instance(*world)->GetTextData("Popup_Wig_Message_00"));
    EXPECT_EQ(craft().multiple_craft, c.limit);
  }
}

TEST_F(WigCrafting, ACraftPaysThenItsBatchGoesIntoStockWithExperienceCapped) {
  hire_wig_staff(0, -1);
  // One point below the level 1 threshold of 50, so a batch of three reaches the cap.
  wig(104).Hair_Wig_Exp = 49;
  wig(104).Hair_Wig_Value = 2;
  const int apples = money().Value_Apple;
  const int wool = money().Value_Wool;
  ASSERT_TRUE(start(104, 3));
  EXPECT_EQ(money().Value_Apple, apples - 3 * 800);
  EXPECT_EQ(money().Value_Wool, wool - 3 * 2);
  // 3 x 230 = 690 seconds. The first run of 600 leaves 90, and the run of 95 after it goes just
  // past the end.
  EXPECT_DOUBLE_EQ(wig(104).Hair_Wig_Craft_Time, 3 * 230);
  EXPECT_EQ(wig(104).Hair_Wig_Expected_Value, 3);
  EXPECT_EQ(saved("JsonData_09_Hair_Wig").at(4).value("Hair_Wig_Expected_Value", 0), 3);
  EXPECT_TRUE(tables().hair_wig.Check_Wig_Crafting());

  run(600);
  EXPECT_EQ(wig(104).Hair_Wig_Value, 2) << "still crafting";
  run(95);
  EXPECT_EQ(wig(104).Hair_Wig_Craft_Time, 0);
  EXPECT_EQ(wig(104).Hair_Wig_Value, 5);
  EXPECT_EQ(wig(104).Hair_Wig_Exp, 50) << "the threshold of level 1";
  EXPECT_EQ(wig(104).Hair_Wig_Expected_Value, 0);
  EXPECT_EQ(saved("JsonData_09_Hair_Wig").at(4).value("Hair_Wig_Value", 0), 5);
  EXPECT_FALSE(tables().hair_wig.Check_Wig_Crafting());
  // This staff allows one craft at a time, so a second is accepted only because the finished one
  // no longer counts.
  EXPECT_TRUE(start(101, 1)) << "the limit is counted afresh";
}

TEST_F(WigCrafting, CraftsEndingInOneStepCompleteInListOrderWithASaveEach) {
  hire_wig_staff(2, 5);
  // Both times are shorter than one frame, so the single frame below ends both crafts.
  wig(100).Hair_Wig_Craft_Time = 0.001;
  wig(100).Hair_Wig_Expected_Value = 1;
  wig(103).Hair_Wig_Craft_Time = 0.002;
  wig(103).Hair_Wig_Expected_Value = 4;
  CountingWriter counting(*tables().env.writer, "JsonData_09_Hair_Wig.json");
  SaveWriter* real = tables().env.writer;
  tables().env.writer = &counting;
  world->frame(kFrame);
  // The real writer goes back before the test ends, because the counter is a local object and the
  // tables outlive it.
  tables().env.writer = real;
  EXPECT_EQ(counting.writes, 2);
  EXPECT_EQ(wig(100).Hair_Wig_Value, 1);
  EXPECT_EQ(wig(103).Hair_Wig_Value, 4);
}

TEST_F(WigCrafting, TheCatchUpTakesTheTimeOffAndLeavesTheCompletionToTheStep) {
  wig(100).Hair_Wig_Craft_Time = 300;
  wig(100).Hair_Wig_Expected_Value = 2;
  wig(101).Hair_Wig_Craft_Time = 300;
  wig(101).Hair_Wig_Expected_Value = 1;
  auto& clock = *TimeManager::instance(*world);
  // 1000 seconds is more than the 300 left, so the time stops at 0.1 instead of 0. The small rest
  // lets the normal step complete the craft.
  clock.offline_time = 1000;
  craft().Check_OfflineTime();
  EXPECT_DOUBLE_EQ(wig(100).Hair_Wig_Craft_Time, 0.1);
  EXPECT_EQ(wig(100).Hair_Wig_Value, 0) << "no stock from the catch-up";
  EXPECT_DOUBLE_EQ(saved("JsonData_09_Hair_Wig").at(0).value("Hair_Wig_Craft_Time", 0.0), 0.1);
  // The first catch-up also ran this wig down, so its time is set again before the shorter
  // absence: 300 - 100 = 200.
  wig(101).Hair_Wig_Craft_Time = 300;
  clock.offline_time = 100;
  craft().Check_OfflineTime();
  EXPECT_DOUBLE_EQ(wig(101).Hair_Wig_Craft_Time, 200);
  // The floor of 0.1 applies only to a running craft; an idle wig raised to 0.1 would look as if
  // it were crafting.
  EXPECT_EQ(wig(102).Hair_Wig_Craft_Time, 0) << "an idle wig stays idle";
  run(0.1);
  EXPECT_EQ(wig(100).Hair_Wig_Value, 2) << "done on the first step";
  EXPECT_GT(wig(101).Hair_Wig_Craft_Time, 199);
}

}  // namespace
}  // namespace pawspa::testing
