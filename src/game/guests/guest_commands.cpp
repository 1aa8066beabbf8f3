#include "game/guests/guest_commands.h"

#include <algorithm>

#include "engine/text/text_parse.h"
#include "engine/ui/render.h"
#include "game/collection/new_guest_popup.h"
#include "game/core/boot_layer.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/save/json_manager.h"
#include "game/save/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Where the spawner puts a guest: x drawn between these, at this height.
constexpr double kSpawnXMin = -1.85;
constexpr double kSpawnXMax = -1.55;
constexpr double kSpawnY = 4;

std::string cmd_unlock(engine::World& w, const engine::ScriptLine&) {
  boot_layer(w).Check_Open_Guest();
  return {};
}

std::string cmd_collect(engine::World& w, const engine::ScriptLine& l) {
  const auto id = engine::parse_int32(l.args[0]);
  if (!id) return "'" + l.args[0] + "' is not a guest kind index";
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return "the saved tables are not loaded";
  // An open kind not yet collected goes the new-guest way (with its detail popup); any other is
  // simply marked collected.
  auto& rows = jm->tables()->guest.List_Guest_Normal;
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const Data_Guest& r) { return r.index == *id; });
  if (row != rows.end() && row->Guest_Type == 1 && GetDictionary_SpecialGuest(w, row->Guest_Sprite_Num)) return {};
  if (row != rows.end() && row->Guest_Type != 1 && GetDictionary_Guest(w, *id)) return {};
  jm->tables()->guest.Get_Guest(*id);
  return {};
}

std::string cmd_line(engine::World& w, const engine::ScriptLine& l) {
  const auto n = engine::parse_int32(l.args[0]);
  if (!n || *n < 1 || *n > Pooling_Guest::kOrdinaryGuests) return "'" + l.args[0] + "' is not a count of 1 to 50";
  auto* pool = Pooling_Guest::instance(w);
  auto* line = WaitingManager::instance(w);
  if (!pool || !line) return "no guests here (they live in the main scene)";
  for (int i = 0; i < *n; ++i) {
    auto* guest = pool->GetPooled_Guest();
    if (!guest) return "every guest is in play; " + std::to_string(i) + " joined the line";
    guest->object().set_position({w.random().real(kSpawnXMin, kSpawnXMax), kSpawnY, 0});
    guest->object().set_active(true);
    guest->GS = Guest_State::Waiting;
    line->Enter_Waiting(guest->object());
  }
  return {};
}

std::string cmd_next(engine::World& w, const engine::ScriptLine&) {
  auto* line = WaitingManager::instance(w);
  if (!line) return "no waiting line here (it lives in the main scene)";
  line->Next_Guest();
  return {};
}

ojson guests_section(engine::World& w) {
  ojson d;
  ojson opened = ojson::array(), collected = ojson::array();
  for (const auto& row : boot_layer(w).List_Guest_Normal()) {
    if (row.Guest_Open == 1) opened.push_back(row.index);
    if (row.Guest_Get == 1) collected.push_back(row.index);
  }
  d["opened"] = std::move(opened);
  d["collected"] = std::move(collected);
  auto* pool = Pooling_Guest::instance(w);
  ojson list = ojson::array();
  if (pool) {
    for (std::size_t i = 0; i < pool->List_Guest.size(); ++i) {
      const auto* g = pool->List_Guest[i];
      const auto at = g->object().position();
      ojson e;
      e["position"] = i;
      e["on"] = g->object().active_self();
      e["GS"] = static_cast<int>(g->GS);
      e["kind"] = g->data_Guest.held() ? ojson(g->data_Guest.index()) : ojson(nullptr);
      e["at"] = {at.x, at.y};
      e["auto_Delay"] = g->auto_Delay;
      list.push_back(std::move(e));
    }
  }
  d["pool"] = std::move(list);
  d["specials_on"] = ojson::array();
  if (pool)
    for (auto* s : pool->specials())
      if (s->object().active_self()) d["specials_on"].push_back(s->kind());
  auto* line = WaitingManager::instance(w);
  ojson entries = ojson::array();
  if (line) {
    for (auto* o : line->List_Waiting) {
      ojson e;
      e["name"] = o->name();
      e["y"] = o->position().y;
      const auto* record = o->get_component<Guest_BehaviourTree>();
      e["order"] = record && record->guest_sprite ? ojson(record->guest_sprite->sorting_order) : ojson(nullptr);
      entries.push_back(std::move(e));
    }
  }
  d["line"] = std::move(entries);
  d["waitingTime"] = line ? line->waitingTime : 0.0;
  d["next_order"] = line ? line->index : -1;
  return d;
}

}  // namespace

void register_guest_commands(engine::World& world) {
  world.dump_sections().add("guests", guests_section);
  auto& c = world.script_commands();
  c.add("guest-unlock", "guest-unlock (opens every guest kind whose conditions are met)", 0, 0, cmd_unlock);
  c.add("guest-collect", "guest-collect ID (collects guest kind ID in the book)", 1, 1, cmd_collect);
  c.add("guest-line", "guest-line N (sends N free guests into the waiting line)", 1, 1, cmd_line);
  c.add("line-next", "line-next (a seat freed: the head of the waiting line looks for one)", 0, 0, cmd_next);
}

}  // namespace pawspa
