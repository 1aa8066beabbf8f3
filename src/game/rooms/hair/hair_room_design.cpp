// The hair salon's design components: the manager with its room objects, the chairs with their
// service objects, the perm hood, the purchase sign, the stand, and the train with its reward popup; and the
// sign's taps and label.
#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/hair_room_design.h"
#include "game/rooms/hair/salestand_design.h"
#include "game/rooms/hair/ui_popup_train_adventure.h"
#include "game/rooms/hair/ui_buy_hairshop.h"
#include "game/rooms/shared/room_taps.h"
#include "game/text/json_text_data.h"

namespace pawspa {

void UI_Buy_Hairshop::start() {
  auto* texts = Json_TextData::instance(world());
  if (buy_text) buy_text->set_text(texts ? texts->GetTextData(kSignText) : kSignText);
}

void UI_Buy_Hairshop::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void UI_Buy_Hairshop::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(HairManager::kSignSound);
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  if (e.over && gm->Select_Guest == &object() && !any_popup_visible(w)) {
    if (auto* salon = HairManager::instance(w)) salon->Buy_Hairshop();
  }
  gm->UnSelect_Scale(object());
}

void UI_Buy_Hairshop::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

void register_hair_room_components(engine::ComponentFactory& f) {
  f.add<HairManager>("HairManager", [](HairManager& m, engine::FieldReader& r) {
    r.ref("Hairshop_Buy", m.Hairshop_Buy);
    r.ref("Hairshop_Open", m.Hairshop_Open);
    r.ref("Salestand_Buy", m.Salestand_Buy);
    r.ref("Salestand_Cooltime", m.Salestand_Cooltime);
    r.ref("Text_Salestand_Cooltime", m.Text_Salestand_Cooltime);
    r.ref("Object_SaleStand", m.Object_SaleStand);
    r.refs("List_Hair_Chair", m.List_Hair_Chair);
    r.refs("List_Hair_Mirror", m.List_Hair_Mirror);
    r.ref("Object_Hair_Prop", m.Object_Hair_Prop);
    r.ref("Object_Hair_Lamp", m.Object_Hair_Lamp);
    r.ref("Object_Hair_Rail", m.Object_Hair_Rail);
    r.ref("Object_Hair_Train", m.Object_Hair_Train);
    r.ref("_Train", m._Train);
    r.ref("GuideArrow", m.GuideArrow);
  });
  f.add<Data_Hair_Chair>("Data_Hair_Chair", [](Data_Hair_Chair& c, engine::FieldReader& r) {
    r.read("id", c.id);
    r.read_optional("SitDown_Postion", c.SitDown_Postion);
    r.ref("Behaviour_Hair", c.Behaviour_Hair, false);
    r.ref("Behaviour_Skill", c.Behaviour_Skill, false);
    r.read_optional("Behaviour_Skill_Icon", c.Behaviour_Skill_Icon);
    r.ref("Cut_Gown", c.Cut_Gown, false);
    r.ref("Cut_Table", c.Cut_Table, false);
    r.ref("Cloud_Effect", c.Cloud_Effect, false);
    r.ref("HardWorking_Effect", c.HardWorking_Effect, false);
    r.ref("Perm_Gown", c.Perm_Gown, false);
    r.ref("Perm_Object", c.Perm_Object, false);
    r.ref("Perm_Machine", c.Perm_Machine, false);
    r.ref("Perm_Smoke", c.Perm_Smoke, false);
    r.ref("Shampoo_Gown", c.Shampoo_Gown, false);
    r.ref("Shampoo_Object", c.Shampoo_Object, false);
    r.ref("Shampoo_Anim", c.Shampoo_Anim, false);
    r.ref("Shampoo_Effect", c.Shampoo_Effect, false);
    r.ref("Timer", c.Timer, false);
    r.ref("timer", c.timer, false);
    r.ref("Cut_Staff", c.Cut_Staff, false);
    r.ref("Speech_Box", c.Speech_Box, false);
    r.ref("Speech_Text", c.Speech_Text, false);
    r.ref("m_Light", c.m_Light, false);
    r.ref("Reservation_Icon", c.Reservation_Icon, false);
    r.ref("Chair_Picture", c.Chair_Picture, false);
  });
  f.add<Object_Perm_Machine>("Object_Perm_Machine");
  f.add<UI_Buy_Hairshop>("UI_Buy_Hairshop", [](UI_Buy_Hairshop& s, engine::FieldReader& r) { r.ref("buy_text", s.buy_text); });
  f.add<Data_Hair_SaleStand>("Data_Hair_SaleStand");
  f.add<UI_Buy_Salestand>("UI_Buy_Salestand");
  register_salestand_components(f);
  register_train_components(f);
}

}  // namespace pawspa
