// The hair salon's design components: the manager with its room objects, the chairs with their
// service objects, the perm hood, the purchase sign, the stand, and the train with its reward popup; and the
// sign's taps and label.
#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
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

// Without the text table the sign shows the text key itself, and a sign that has no label is left
// alone.
void UI_Buy_Hairshop::start() {
  auto* texts = Json_TextData::instance(world());
  if (buy_text) buy_text->set_text(texts ? texts->GetTextData(kSignText) : kSignText);
}

void UI_Buy_Hairshop::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

// The sound comes before the checks, so a release that buys nothing is still heard. Without a
// GameManager the handler ends there, since neither the selection test nor the scale reset can be
// done.
void UI_Buy_Hairshop::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(HairManager::kSignSound);
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // A purchase needs the release over the sign, the sign still held as the selected object, and no
  // popup in view. A finger that slides off, or a tap under an open window, therefore buys
  // nothing.
  if (e.over && gm->Select_Guest == &object() && !any_popup_visible(w)) {
    if (auto* salon = HairManager::instance(w)) salon->Buy_Hairshop();
  }
  // Runs for refused releases too, so the press is undone whether or not the salon was sold.
  gm->UnSelect_Scale(object());
}

void UI_Buy_Hairshop::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

void register_hair_room_components(engine::ComponentFactory& f) {
  // These are the scene references the design supplies. The picture and animation lists, the
  // waiting line and the speech state are not design fields, so naming them in the design has no
  // reader here.
  f.add<HairManager>("HairManager", [](HairManager& m, engine::FieldReader& r) {
    ENGINE_FIELDS(r, m, Hairshop_Buy, Hairshop_Open, Salestand_Buy, Salestand_Cooltime, Text_Salestand_Cooltime,
                  Object_SaleStand, List_Hair_Chair, List_Hair_Mirror, Object_Hair_Prop, Object_Hair_Lamp,
                  Object_Hair_Rail, Object_Hair_Train, _Train, GuideArrow);
  });
  // The id is read apart from the optional group, whose members a chair's design may leave out.
  f.add<Data_Hair_Chair>("Data_Hair_Chair", [](Data_Hair_Chair& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, id);
    ENGINE_OPTIONAL_FIELDS(r, c, SitDown_Postion, Behaviour_Hair, Behaviour_Skill, Behaviour_Skill_Icon, Cut_Gown,
                           Cut_Table, Cloud_Effect, HardWorking_Effect, Perm_Gown, Perm_Object, Perm_Machine,
                           Perm_Smoke, Shampoo_Gown, Shampoo_Object, Shampoo_Anim, Shampoo_Effect, Timer, timer,
                           Cut_Staff, Speech_Box, Speech_Text, m_Light, Reservation_Icon, Chair_Picture);
  });
  f.add<Object_Perm_Machine>("Object_Perm_Machine");
  f.add<UI_Buy_Hairshop>("UI_Buy_Hairshop", [](UI_Buy_Hairshop& s, engine::FieldReader& r) { r.ref("buy_text", s.buy_text); });
  f.add<Data_Hair_SaleStand>("Data_Hair_SaleStand");
  f.add<UI_Buy_Salestand>("UI_Buy_Salestand");
  // The stand windows and the train add their own components, so one call to this function covers
  // the whole room.
  register_salestand_components(f);
  register_train_components(f);
}

}  // namespace pawspa
