#pragma once
// What each quest of the three lines measures: the value its window shows, the test that
// completes it there, and the test that lights the line's HUD button (the same answer for the
// shipped rows; guide 104 and Aily 105 and 110 read it in another form).
#include <optional>

#include "engine/core/world.h"
#include "game/progression/progression_rows.h"

namespace pawspa {

class SavedTables;

enum class QuestLineKind { guide, luna, aily };

// One row of any line, seen through its line's field names.
struct QuestRowView {
  int index = 0;
  int now = 0;
  int clear = 0;
  int kind = 0;
  int value = 0;
};
QuestRowView view_of(const Data_GuideQuest& r);
QuestRowView view_of(const Data_LunaQuest& r);
QuestRowView view_of(const Data_AilyQuest& r);

// The first and last quest id of a line.
int first_quest(QuestLineKind line);
int last_quest(QuestLineKind line);
bool in_range(QuestLineKind line, int id);

// The window's shown value and whether it completes the quest; nothing for an id out of the
// line's range, or when a table lacks a position it reads (logged; the quest is then not done).
struct QuestProgress {
  int value = 0;
  bool complete = false;
};
std::optional<QuestProgress> window_progress(engine::World& w, QuestLineKind line, const QuestRowView& row);
// The HUD button's test; nothing for an id out of the line's range.
std::optional<bool> hud_done(engine::World& w, QuestLineKind line, const QuestRowView& row);

// The staff formulas the quests read.
struct CacurationGuideQuest {
  // Massage and hair staff rows trained above targetLv, hired or not.
  static int Count_Staff_Training(engine::World& w, int targetLv);
  // Business staff rows above level targetLv, hired or not.
  static int Count_Business_Training(engine::World& w, int targetLv);
};

// Makes quest `id` the line's current quest: rows before it claimed, the rest not (the driver's
// and the tests' shortcut); false when the line has no such row or the world no tables.
bool make_current(engine::World& w, QuestLineKind line, int id);

// The world's saved tables (none once the table manager is gone).
SavedTables* quest_tables(engine::World& w);

// What the hub counts into the quest lines (registered with it): wool collected from the floor
// steps the Aily quest that asks for wool while it is current; a promote press steps the guide
// quest that asks for presses while its window shows. And whether a guide quest is shown.
void Count_Wool_Collected(engine::World& w, int wool);
void Count_Promote_Press(engine::World& w);
bool Guide_Shown(engine::World& w);

}  // namespace pawspa
