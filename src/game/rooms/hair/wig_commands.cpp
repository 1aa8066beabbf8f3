/*
 * Gives scripts a view of the wig table and a way to start a craft without the craft window. The
 * dump section reads the saved rows and CraftManager's limits, while the command checks its
 * arguments and the player's stock before calling Craft_Wig. Errors are returned as text, with an
 * empty string for success. Both are made available by register_wig_commands.
 */
#include "game/rooms/hair/wig_commands.h"

#include <string>

#include "engine/text/text_parse.h"
#include "game/core/resources_manager.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

ojson wigs_section(engine::World& w) {
  ojson d;
  auto* t = staff_ui::tables(w);
  // Without the saved tables the section is a JSON null, as nothing has been added to it yet.
  if (!t) return d;
  ojson rows = ojson::array();
  for (const auto& wig : t->hair_wig.List_Hair_Wig) {
    // The ordered JSON type keeps the keys in the order they are added here.
    ojson e;
    e["index"] = wig.index;
    e["Hair_Wig_Lv"] = wig.Hair_Wig_Lv;
    e["Hair_Wig_Value"] = wig.Hair_Wig_Value;
    e["Hair_Wig_Open"] = wig.Hair_Wig_Open;
    e["Hair_Wig_Get"] = wig.Hair_Wig_Get;
    e["Hair_Wig_Craft_Time"] = wig.Hair_Wig_Craft_Time;
    e["Hair_Wig_Expected_Value"] = wig.Hair_Wig_Expected_Value;
    e["Hair_Wig_Exp"] = wig.Hair_Wig_Exp;
    rows.push_back(std::move(e));
  }
  d["List_Hair_Wig"] = std::move(rows);
  d["crafting"] = t->hair_wig.Check_Wig_Crafting();
  // The two limit entries are left out where there is no CraftManager.
  if (auto* craft = CraftManager::instance(w)) {
    d["multiple_craft"] = craft->multiple_craft;
    d["limit"] = craft->craft_limit();
  }
  return d;
}

// "ID COUNT": both whole numbers, the wig one of the table's rows and the count at least 1.
std::string read_wig(SavedTables& t, const engine::ScriptLine& l, Data_Wig*& wig, int& count) {
  // Both arguments are read without a length check, which relies on the command being registered
  // for two arguments. The outputs may be used only when the returned text is empty.
  const auto id = engine::parse_int32(l.args[0]);
  const auto n = engine::parse_int32(l.args[1]);
  if (!id) return "'" + l.args[0] + "' is not a wig id";
  if (!n || *n < 1) return "'" + l.args[1] + "' is not a count of at least 1";
  wig = t.hair_wig.wig(*id);
  if (!wig) return "no wig " + l.args[0] + " in the wig table";
  count = *n;
  return {};
}

// Uses the formulas' time and apple price even while the craft tutorial is not done, and does not
// itself count achievements or quests or end the chapter as the craft window does.
std::string cmd_wig_craft(engine::World& w, const engine::ScriptLine& l) {
  auto* t = staff_ui::tables(w);
  auto* craft = CraftManager::instance(w);
  if (!t || !craft) return "no wig crafting here (it lives in the main scene)";
  Data_Wig* wig = nullptr;
  int count = 0;
  if (auto error = read_wig(*t, l, wig, count); !error.empty()) return error;
  // Time left on the row marks a running craft; a second batch of the same wig is turned down
  // before any cost is worked out.
  if (wig->Hair_Wig_Craft_Time > 0) return "wig " + l.args[0] + " is crafting already";
  const int id = wig->index, lv = wig->Hair_Wig_Lv;
  const int price = CalcurationCraftWig::CalcurationCraftWigPrice(id, lv, count);
  const int wool = CalcurationCraftWig::CalcurationCraftWigMaterial(id, lv, count);
  // The craft window never offers more than the player can pay for.
  if (const auto* res = ResourcesManager::instance(w); res && (res->Value_Apple < price || res->Value_Wool < wool))
    return "wig-craft: " + std::to_string(count) + " of wig " + l.args[0] + " cost " + std::to_string(price) +
           " apples and " + std::to_string(wool) + " wool, more than the player has";
  // A refusal by CraftManager is logged as a warning and the command still returns success, unlike
  // the errors above.
  if (!craft->Craft_Wig(*wig, CalcurationCraftWig::CalcurationCraftWigTime(id, lv, count), count, price, wool))
    w.log().warning("wig-craft: the craft of wig " + l.args[0] + " was refused (as many kinds craft as may at once)");
  return {};
}

}  // namespace

void register_wig_commands(engine::World& world) {
  world.dump_sections().add("wigs", wigs_section);
  world.script_commands().add("wig-craft", "wig-craft ID COUNT (starts a craft at the formulas' time, apples and wool)", 2, 2,
                              cmd_wig_craft);
}

}  // namespace pawspa
