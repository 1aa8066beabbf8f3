// The driver's view of the hair salon: the dump section "hair" (the salon's and the stand's
// states, the build countdown and its label, each chair's service state, the cut reservation
// line, the speech flag, the rail and the train, the stand object's slots and displays), and the
// command "hair-open".
#include "game/rooms/hair/hair_commands.h"

#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/floor_script.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_buy_hairshop.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

bool shown(const engine::GameObject* o) { return o && o->active_self(); }

// The stand object: its state, whether a look is owned, which slot displays show, the last sold
// wig (the slots themselves are the section "salestand_slots").
ojson stand_entry(engine::World& w, const Data_Hair_SaleStand* stand) {
  ojson e;
  auto* jm = JsonManager::instance(w);
  if (auto* t = jm ? jm->tables() : nullptr) {
    e["state"] = t->user_data.UserData.UserData_Hair_Salestand_Open;
  }
  if (!stand) return e;
  e["isEnable"] = stand->isEnable;
  ojson displays = ojson::array();
  ojson pictures = ojson::array();
  for (const auto* o : stand->Wig_Stand) {
    displays.push_back(shown(o));
    const auto* r = o ? o->get_component<engine::SpriteRenderer>() : nullptr;
    pictures.push_back(r && shown(o) ? r->sprite : "");
  }
  e["displays"] = std::move(displays);
  e["display_pictures"] = std::move(pictures);
  e["sold_wig"] = stand->sold_wig();
  return e;
}

ojson hair_section(engine::World& w) {
  ojson d;
  auto* salon = HairManager::instance(w);
  auto* jm = JsonManager::instance(w);
  if (auto* t = jm ? jm->tables() : nullptr) {
    const auto& u = t->user_data.UserData;
    d["UserData_Hair_Open"] = u.UserData_Hair_Open;
    d["UserData_Hair_Salestand_Open"] = u.UserData_Hair_Salestand_Open;
    d["UserData_Hair_Salestand_Cooltime"] = u.UserData_Hair_Salestand_Cooltime;
  }
  if (!salon) return d;
  d["closed_shown"] = shown(salon->Hairshop_Buy);
  auto* sign = salon->Hairshop_Buy ? salon->Hairshop_Buy->get_component_in_children<UI_Buy_Hairshop>(true) : nullptr;
  d["closed_screen_point"] = sign ? screen_of(w, sign->object()) : ojson(nullptr);
  d["open_shown"] = shown(salon->Hairshop_Open);
  d["field_sign"] = shown(salon->Salestand_Buy);
  d["building_site"] = shown(salon->Salestand_Cooltime);
  d["stand_shown"] = shown(salon->Object_SaleStand);
  d["build_label"] = salon->Text_Salestand_Cooltime ? salon->Text_Salestand_Cooltime->text() : std::string();
  d["rail"] = shown(salon->Object_Hair_Rail);
  d["train"] = shown(salon->Object_Hair_Train);
  d["guide_arrow"] = shown(salon->GuideArrow);
  d["isSpeech"] = salon->isSpeech;
  ojson chairs = ojson::array();
  for (const auto* c : salon->List_Hair_Chair) {
    if (!c) continue;
    ojson e;
    e["id"] = c->id;
    e["bought"] = c->isEnable;
    e["empty"] = c->isEmpty;
    e["working"] = c->isWorking;
    e["service"] = c->Behaviour_Skill_Id;
    e["MaxTime"] = c->MaxTime;
    e["curTime"] = c->curTime;
    e["speed"] = c->speed;
    e["staff"] = c->InCharge_Staff ? ojson(c->InCharge_Staff->index) : ojson(nullptr);
    e["reaction"] = c->isReaction;
    e["isReport"] = c->isReport;
    e["report_count"] = c->report_count;
    e["guest"] = c->Guest ? ojson(c->Guest->name()) : ojson(nullptr);
    e["bubble"] = shown(c->Speech_Box) && c->Speech_Text ? ojson(c->Speech_Text->text()) : ojson(nullptr);
    e["reservation_icon"] = shown(c->Reservation_Icon);
    chairs.push_back(std::move(e));
  }
  d["chairs"] = std::move(chairs);
  ojson line = ojson::array();
  for (auto* o : salon->List_Hair_Waiting) line.push_back(o ? ojson(o->name()) : ojson(nullptr));
  d["List_Hair_Waiting"] = std::move(line);
  d["sale_stand"] = stand_entry(w, salon->stand());
  return d;
}

// As the developer menu's opener does: the salon and the stand open at once, nothing paid.
std::string cmd_hair_open(engine::World& w, const engine::ScriptLine&) {
  auto* salon = HairManager::instance(w);
  if (!salon) return "no hair salon here (it lives in the main scene)";
  salon->Cheat_HairOpen();
  return {};
}

}  // namespace

void register_hair_commands(engine::World& world) {
  world.dump_sections().add("hair", hair_section);
  world.script_commands().add("hair-open", "hair-open (opens the salon and its stand at once, as the developer menu does)",
                              0, 0, cmd_hair_open);
}

}  // namespace pawspa
