/*
 * Decides how far a quest has come and whether it is done, from its line, its row and the saved
 * tables. measure picks a value and a kind of test by quest id, and passes applies that test;
 * window_progress and hud_done both start from measure, and hud_done then reads three quests in
 * its own way. The remaining functions write instead of read: they step the stored counts or move
 * a line to another quest, and save the table they touched.
 */
#include "game/progression/quest_line_checks.h"

#include <string>
#include <vector>

#include "game/core/boot_layer.h"
#include "game/core/item_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

QuestRowView view_of(const Data_GuideQuest& r) {
  return {r.index, r.Guide_Now_Value, r.Guide_Clear_Value, r.Guide_Reward_Kind, r.Guide_Reward_Value};
}
QuestRowView view_of(const Data_LunaQuest& r) {
  return {r.index, r.Luna_Now_Value, r.Luna_Clear_Value, r.Luna_Reward_Kind, r.Luna_Reward_Value};
}
QuestRowView view_of(const Data_AilyQuest& r) {
  return {r.index, r.Aily_Now_Value, r.Aily_Clear_Value, r.Aily_Reward_Kind, r.Aily_Reward_Value};
}

// Every line starts at 100, so an id means nothing without its line: 104 is a different quest in
// each of the three.
int first_quest(QuestLineKind) { return 100; }
int last_quest(QuestLineKind line) {
  switch (line) {
    case QuestLineKind::guide: return 115;
    case QuestLineKind::luna: return 109;
    case QuestLineKind::aily: return 112;
  }
  // For a value outside the enum, 0 lies below the first id of 100, so in_range refuses every id.
  return 0;
}
bool in_range(QuestLineKind line, int id) { return id >= first_quest(line) && id <= last_quest(line); }

SavedTables* quest_tables(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

namespace {

// The guide quest that asks for promote presses and the list position of the row they raise.
constexpr int kPromoteGuideQuest = 104;
// Position 4 is the row of quest 104 only while the list runs in id order from 100 (104 - 100 =
// 4). hud_done reads the same position, so the two must change together.
constexpr int kPromoteGuidePosition = 4;

}  // namespace

void Count_Wool_Collected(engine::World& w, int wool) {
  auto* guide = GuideQuestManager::instance(w);
  // Wool picked up while another quest is current is dropped here, not kept for when the wool
  // quest comes up.
  if (!guide || guide->GetCurrent_AilyQuest().index != ItemManager::kAilyWoolQuest) return;
  if (auto* t = quest_tables(w)) t->aily_quest.PutData_AilyQuest_Value(ItemManager::kAilyWoolQuest, wool);
}

void Count_Promote_Press(engine::World& w) {
  auto* guide = GuideQuestManager::instance(w);
  // The test reads the HUD button's own active flag and the manager's current quest, so presses
  // made before quest 104 is current add nothing to its count.
  if (guide && guide->UI_Guide && guide->UI_Guide->active_self() && guide->cur_Guide.index == kPromoteGuideQuest) {
    auto& boot = boot_layer(w);
    // The count is read, raised by one and written back through the boot layer, then saved on each
    // press, so 2 becomes 3 in the stored row as well.
    boot.set_Guide_Now_Value(kPromoteGuidePosition, boot.Guide_Now_Value(kPromoteGuidePosition) + 1);
    boot.Save_Json_GuideQuest();
  }
}

bool Guide_Shown(engine::World& w) {
  auto* guide = GuideQuestManager::instance(w);
  return guide && guide->isGuide;
}

namespace {

// Works in two passes so that an unknown id leaves the list untouched. The second pass overwrites
// every flag by comparing ids, not positions: for id 103 the rows 100 to 102 get 1, while 103 and
// later get 0, so a line can be moved back as well as forward.
template <class Row>
bool claim_before(std::vector<Row>& list, std::int32_t Row::*claimed, int id) {
  bool found = false;
  for (const Row& r : list) found = found || r.index == id;
  if (!found) return false;
  for (Row& r : list) r.*claimed = r.index < id ? 1 : 0;
  return true;
}

}  // namespace

// Saves only after the flags were really rewritten. Just the table changes here; a caller that
// wants the HUD to follow must have GuideQuestManager recheck the line, as the quest command does.
bool make_current(engine::World& w, QuestLineKind line, int id) {
  auto* t = quest_tables(w);
  if (!t) return false;
  switch (line) {
    case QuestLineKind::guide:
      if (!claim_before(t->guide_quest.List_GuideQuest, &Data_GuideQuest::Guide_Clear_Check, id)) return false;
      t->guide_quest.Save_Json_GuideQuest();
      return true;
    case QuestLineKind::luna:
      if (!claim_before(t->luna_quest.List_LunaQuest, &Data_LunaQuest::Luna_Clear_Check, id)) return false;
      t->luna_quest.Save_Json_LunaQuest();
      return true;
    case QuestLineKind::aily:
      if (!claim_before(t->aily_quest.List_AilyQuest, &Data_AilyQuest::Aily_Clear_Check, id)) return false;
      t->aily_quest.Save_Json_AilyQuest();
      return true;
  }
  return false;
}

int CacurationGuideQuest::Count_Staff_Training(engine::World& w, int targetLv) {
  auto* t = quest_tables(w);
  if (!t) return 0;
  int n = 0;
  // Each comparison adds 0 or 1. It is strict, so targetLv 0 counts rows with a training of 1 or
  // more, and both staff lists go into one sum.
  for (const auto& s : t->staff_massage.List_Massage_Staff) n += s.Staff_Massage_training > targetLv;
  for (const auto& s : t->staff_hair.List_Staff_Hair) n += s.Staff_Hair_training > targetLv;
  return n;
}

int CacurationGuideQuest::Count_Business_Training(engine::World& w, int targetLv) {
  auto* t = quest_tables(w);
  if (!t) return 0;
  int n = 0;
  for (const auto& s : t->staff_business.List_Business_Staff) n += s.Staff_Business_lv > targetLv;
  return n;
}

namespace {

// How a shown value completes its quest.
enum class Test { is_one, at_least_clear, at_least_one, not_zero };

// Two kinds of nothing must stay apart: an empty optional<Measure> means the line has no such
// quest, while a Measure with an empty value means the quest exists but could not be read, which
// passes turns into not done.
struct Measure {
  std::optional<int> value;  // nothing: a position the tables lack
  Test test = Test::is_one;
};

// A field of a list position, logged and nothing when the list lacks it.
template <class Row>
std::optional<int> at(engine::World& w, const std::vector<Row>& list, std::size_t pos, std::int32_t Row::*field,
                      const char* what) {
  if (pos < list.size()) return list[pos].*field;
  w.log().warning(std::string("GuideQuestManager: ") + what + " has no position " + std::to_string(pos) +
                  "; the quest counts as not done");
  return std::nullopt;
}

// 1 when a state is neither 0 nor 1 (built, hired), else 0.
std::optional<int> settled(std::optional<int> state) {
  // A missing state stays missing instead of turning into 0, so the quest remains unread. A state
  // of 2 gives 1.
  if (!state) return std::nullopt;
  return *state != 0 && *state != 1 ? 1 : 0;
}

// Apart from quest 104, which counts presses in its own row, the value is worked out afresh from
// the tables on each call, so there is no separate progress to keep in step.
std::optional<Measure> guide_measure(engine::World& w, SavedTables& t, const QuestRowView& row) {
  const auto skill = [&](std::size_t pos) {
    return Measure{at(w, t.skill_massage.List_Skill_Massage, pos, &Data_Skill_Massage::Skill_massage_get, "the skill list"),
                   Test::is_one};
  };
  const auto& m = t.massage_object;
  const auto& r = t.rest_object;
  // Reads the first row of a list and accepts only a stored 1. The field's type is left open
  // because massage and rest rows are different structs.
  const auto owned = [&](const auto& list, auto field, const char* what) { return Measure{at(w, list, 0, field, what), Test::is_one}; };
  switch (row.index) {
    case 100: return skill(1);
    case 101: return owned(m.List_Massage_Table_02, &Data_MassageObject::Massage_get, "List_Massage_Table_02");
    case 102:
    // Both quests show the same staff count; what sets them apart is the clear value in their
    // rows.
    case 109: return Measure{t.staff_massage.Count_Staff_Massage(), Test::at_least_clear};
    case 103: return skill(2);
    case 104: return Measure{row.now, Test::at_least_clear};
    case 105: return owned(m.List_Massage_Counter, &Data_MassageObject::Massage_get, "List_Massage_Counter");
    case 106: return owned(m.List_Massage_Window, &Data_MassageObject::Massage_get, "List_Massage_Window");
    case 107: return skill(3);
    case 108: return owned(r.List_Rest_Bookcase, &Data_RestObject::Restroom_get, "List_Rest_Bookcase");
    case 110: return Measure{CacurationGuideQuest::Count_Staff_Training(w, 0), Test::at_least_clear};
    case 111: return owned(m.List_Massage_Table_03, &Data_MassageObject::Massage_get, "List_Massage_Table_03");
    case 112: return owned(m.List_Massage_Frame, &Data_MassageObject::Massage_get, "List_Massage_Frame");
    case 113: return owned(r.List_Rest_Snackbar, &Data_RestObject::Restroom_get, "List_Rest_Snackbar");
    case 114: return owned(r.List_Rest_Cushion_02, &Data_RestObject::Restroom_get, "List_Rest_Cushion_02");
    // One is enough here, whatever clear value the row carries.
    case 115: return Measure{t.rest_cushion.Check_GuideRest(), Test::at_least_one};
  }
  return std::nullopt;
}

std::optional<Measure> luna_measure(engine::World& w, SavedTables& t, const QuestRowView& row) {
  const auto& m = t.massage_object;
  const auto& r = t.rest_object;
  // Luna's furniture quests look at position 1, the second row of a list, where the guide line
  // looks at position 0.
  const auto second = [&](const auto& list, auto field, const char* what) { return Measure{at(w, list, 1, field, what), Test::is_one}; };
  switch (row.index) {
    case 100: {
      auto got = at(w, t.staff_business.List_Business_Staff, 0, &Data_Staff_Business::Staff_Business_get, "List_Business_Staff");
      // Only a stored 2 passes, since 2 - 1 = 1 meets is_one; without the shift a stored 1 would
      // already complete the quest.
      if (got) *got -= 1;  // shows -1, 0, 1 for not met, met, hired
      return Measure{got, Test::is_one};
    }
    case 101: return second(m.List_Massage_Table_01, &Data_MassageObject::Massage_get, "List_Massage_Table_01");
    case 102: return second(r.List_Rest_Cushion_01, &Data_RestObject::Restroom_get, "List_Rest_Cushion_01");
    case 103: return Measure{CacurationGuideQuest::Count_Staff_Training(w, 0), Test::at_least_clear};
    case 104: return second(m.List_Massage_Rug, &Data_MassageObject::Massage_get, "List_Massage_Rug");
    case 105: return second(m.List_Massage_Counter, &Data_MassageObject::Massage_get, "List_Massage_Counter");
    // The comparison is strict, so a target of 1 counts business staff from level 2 up.
    case 106: return Measure{CacurationGuideQuest::Count_Business_Training(w, 1), Test::at_least_clear};
    case 107: return second(r.List_Rest_Rug, &Data_RestObject::Restroom_get, "List_Rest_Rug");
    case 108: return second(m.List_Massage_Prop, &Data_MassageObject::Massage_get, "List_Massage_Prop");
    case 109: return Measure{boot_layer(w).UserData_Hair_Open(), Test::is_one};
  }
  return std::nullopt;
}

std::optional<Measure> aily_measure(engine::World& w, SavedTables& t, const QuestRowView& row) {
  const auto& h = t.hair_object;
  const auto first = [&](const auto& list, const char* what) {
    return Measure{at(w, list, 0, &Data_HairObject::Hair_get, what), Test::is_one};
  };
  switch (row.index) {
    case 100: return first(h.List_Hair_Chair_01, "List_Hair_Chair_01");
    case 101:
    case 104:
    case 108:
    case 109:
    // These five compare the count stored in the row with its clear value and look at no other
    // table.
    case 112: return Measure{row.now, Test::at_least_clear};
    case 102: return first(h.List_Hair_Mirror_01, "List_Hair_Mirror_01");
    case 103: return Measure{t.staff_hair.Count_Staff_Hair(), Test::at_least_clear};
    // The state is reduced to 0 or 1 before the comparison: with a clear value of 1, states 0 and
    // 1 fail and state 2 passes.
    case 105: return Measure{settled(boot_layer(w).UserData().UserData_Hair_Salestand_Open), Test::at_least_clear};
    case 106: return first(h.List_Hair_SaleStand, "List_Hair_SaleStand");
    case 107: return Measure{at(w, t.hair_wig.List_Hair_Wig, 2, &Data_Wig::Hair_Wig_Get, "List_Hair_Wig"), Test::is_one};
    case 110:
      return Measure{settled(at(w, t.staff_business.List_Business_Staff, 4, &Data_Staff_Business::Staff_Business_get,
                                "List_Business_Staff")),
                     Test::not_zero};
    case 111: return first(h.List_Hair_Train, "List_Hair_Train");
  }
  return std::nullopt;
}

std::optional<Measure> measure(engine::World& w, QuestLineKind line, const QuestRowView& row) {
  // The range is checked before the tables, so a foreign id gives nothing whether or not the
  // tables exist.
  if (!in_range(line, row.index)) return std::nullopt;
  auto* t = quest_tables(w);
  // Without tables a valid quest still gets an answer: no value, which the window shows as 0 and
  // not done.
  if (!t) return Measure{};
  switch (line) {
    case QuestLineKind::guide: return guide_measure(w, *t, row);
    case QuestLineKind::luna: return luna_measure(w, *t, row);
    case QuestLineKind::aily: return aily_measure(w, *t, row);
  }
  return std::nullopt;
}

bool passes(const Measure& m, int clear) {
  // An unread value fails before its test is looked at, so even a clear value of 0 cannot complete
  // it.
  if (!m.value) return false;
  switch (m.test) {
    case Test::is_one: return *m.value == 1;
    case Test::at_least_clear: return *m.value >= clear;
    case Test::at_least_one: return *m.value >= 1;
    case Test::not_zero: return *m.value != 0;
  }
  return false;
}

}  // namespace

std::optional<QuestProgress> window_progress(engine::World& w, QuestLineKind line, const QuestRowView& row) {
  auto m = measure(w, line, row);
  if (!m) return std::nullopt;
  // The 0 is for display only. passes gets the original Measure, so it can still tell a missing
  // value from a real 0.
  return QuestProgress{m->value.value_or(0), passes(*m, row.clear)};
}

// Uses measure for the id check and for most quests. The three special cases below need the
// tables; without them the general test runs on an empty value and answers false.
std::optional<bool> hud_done(engine::World& w, QuestLineKind line, const QuestRowView& row) {
  auto m = measure(w, line, row);
  if (!m) return std::nullopt;
  auto* t = quest_tables(w);
  if (t && line == QuestLineKind::guide && row.index == 104) {
    // The promotion count kept in the row at position 4.
    m->value = at(w, t->guide_quest.List_GuideQuest, 4, &Data_GuideQuest::Guide_Now_Value, "List_GuideQuest");
  } else if (t && line == QuestLineKind::aily && row.index == 105) {
    // Asks for exactly 2 and ignores the row's clear value, whereas the window takes any state
    // other than 0 and 1 as 1 and compares that with the clear value.
    return boot_layer(w).UserData().UserData_Hair_Salestand_Open == 2;
  } else if (t && line == QuestLineKind::aily && row.index == 110) {
    auto got = at(w, t->staff_business.List_Business_Staff, 4, &Data_Staff_Business::Staff_Business_get, "List_Business_Staff");
    // A missing row answers false, not nothing: the quest exists but is not done.
    return got && *got == 2;
  }
  return passes(*m, row.clear);
}

}  // namespace pawspa
