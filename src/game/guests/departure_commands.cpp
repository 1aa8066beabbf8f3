// The driver's view of what served guests leave behind: the command "slot K WIG COUNT" and the
// dump sections "drops", "departures" and "salestand_slots".
#include "game/guests/departure_commands.h"

#include "engine/text/text_parse.h"
#include "game/guests/visit_log.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Returns an empty string on success and the message to show otherwise. All three arguments are
// checked before the slot is touched, so a rejected command changes nothing.
std::string cmd_slot(engine::World& w, const engine::ScriptLine& l) {
  const auto k = engine::parse_int32(l.args[0]);
  const auto wig = engine::parse_int32(l.args[1]);
  const auto count = engine::parse_int32(l.args[2]);
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return "the saved tables are not loaded";
  auto& slots = jm->tables()->salestand_item.List_Salestand_Item;
  // K counts from 0: with 4 slots, 0 to 3 pass and 4 is refused.
  if (!k || *k < 0 || static_cast<std::size_t>(*k) >= slots.size())
    return "'" + l.args[0] + "' is not a stand slot (0 to " + std::to_string(slots.size()) + " - 1)";
  if (!wig || !count || *count < 0) return "slot takes a wig id (-1 for none) and a count of 0 or more";
  // Either sign of emptiness clears both fields, so an id never stays without wigs: "slot 2 7 0"
  // stores -1 and 0, just as "slot 2 -1 5" does.
  const bool empty = *wig == -1 || *count == 0;
  slots[static_cast<std::size_t>(*k)].Salestand_Item_Index = empty ? -1 : *wig;
  slots[static_cast<std::size_t>(*k)].Salestand_Item_Value = empty ? 0 : *count;
  // The table is saved even when no salon is present; the stand, if there is one, is checked only
  // after the new values are in place.
  jm->tables()->salestand_item.Save_Json_Salestand_Item();
  auto* salon = HairManager::instance(w);
  if (auto* stand = salon ? salon->stand() : nullptr) stand->Check_WigStand();
  return {};
}

// Entries keep the order of the visit log, and only x and y of the landing point are written.
ojson drops_section(engine::World& w) {
  ojson out = ojson::array();
  for (const auto& d : VisitLog::of(w).drops()) {
    ojson e;
    e["kind"] = d.kind;
    e["value"] = d.value;
    e["look"] = d.look;
    e["seat"] = d.seat;
    e["landing"] = {d.landing.x, d.landing.y};
    e["credited"] = d.credited;
    out.push_back(std::move(e));
  }
  return out;
}

ojson departures_section(engine::World& w) {
  ojson out = ojson::array();
  for (const auto& d : VisitLog::of(w).departures()) {
    ojson e;
    e["guest"] = d.guest;
    e["how"] = d.how;
    e["walks"] = d.walks;
    e["reports"] = d.reports;
    e["wig"] = d.wig;
    e["gone"] = d.gone;
    out.push_back(std::move(e));
  }
  return out;
}

// Before the saved tables are loaded this gives an empty array, where the slot command reports an
// error.
ojson slots_section(engine::World& w) {
  ojson out = ojson::array();
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return out;
  for (const auto& s : jm->tables()->salestand_item.List_Salestand_Item)
    out.push_back({{"index", s.index}, {"Salestand_Item_Index", s.Salestand_Item_Index}, {"Salestand_Item_Value", s.Salestand_Item_Value}});
  return out;
}

}  // namespace

void register_departure_commands(engine::World& world) {
  world.dump_sections().add("drops", drops_section);
  world.dump_sections().add("departures", departures_section);
  world.dump_sections().add("salestand_slots", slots_section);
  // cmd_slot reads three arguments by position, so the two 3s and the usage text have to change
  // together with it.
  world.script_commands().add("slot", "slot K WIG COUNT (fills stand slot K with COUNT wigs of id WIG; WIG -1 empties it)", 3,
                              3, cmd_slot);
}

}  // namespace pawspa
