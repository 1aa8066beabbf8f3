/*
 * Ties component names used in designs to C++ types, with a reader for those that have fields to
 * fill. The name strings must match the designs, so renaming a class does not by itself permit
 * changing its string.
 */
#include "game/core/floor_components.h"

#include "engine/ui/design.h"
#include "game/core/data_trash.h"
#include "game/core/item_manager.h"
#include "game/core/pickup.h"

namespace pawspa {

void register_floor_components(engine::ComponentFactory& f) {
  f.add<ItemManager>("ItemManager", [](ItemManager& c, engine::FieldReader& r) {
    r.ref("cam", c.cam, false);
    r.ref("UI_Apple_Icon", c.UI_Apple_Icon, false);
    r.ref("UI_Honor_Icon", c.UI_Honor_Icon, false);
    r.ref("UI_Wool_Icon", c.UI_Wool_Icon, false);
    r.ref("UI_Churu_Icon", c.UI_Churu_Icon, false);
    r.read_optional("Trash_Sprites", c.Trash_Sprites);
    r.read_optional("TrashPos_Restroom", c.TrashPos_Restroom);
  });
  // The three apple kinds each read their own sprite field; the pick-ups registered without a
  // reader take nothing from the design.
  f.add<Data_Apple>("Data_Apple", [](Data_Apple& c, engine::FieldReader& r) { r.read("apple_sprite", c.apple_sprite); });
  f.add<Data_Churu>("Data_Churu");
  f.add<Data_Wool>("Data_Wool");
  f.add<Data_Honor>("Data_Honor");
  f.add<Data_Apple_ByEmperor>("Data_Apple_ByEmperor", [](Data_Apple_ByEmperor& c, engine::FieldReader& r) {
    r.read("apple_sprite", c.apple_sprite);
  });
  f.add<Data_Apple_OfflineSaleWig>("Data_Apple_OfflineSaleWig", [](Data_Apple_OfflineSaleWig& c, engine::FieldReader& r) {
    r.read("apple_sprite", c.apple_sprite);
  });
  f.add<Data_Honor_ByEmperor>("Data_Honor_ByEmperor");
  // Has no reader either, so a pile's trash_type is not set from the design and keeps its default
  // of 0 until code assigns it.
  f.add<Data_Trash>("Data_Trash");
}

}  // namespace pawspa
