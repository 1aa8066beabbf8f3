// The design components of the sales stand window, its slot and wig entries, the wig detail and
// craft windows, the stand's two small popups and the building site's tap.
#include "game/rooms/hair/salestand_design.h"

#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/hair/ui_salestand_popups.h"
#include "game/rooms/hair/ui_salestand_wig_craft.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"

namespace pawspa {

// Ties each component name a design can use to its C++ type and to the reader that fills its
// fields. Fields under ENGINE_FIELDS are the ones a design is expected to give; those under
// ENGINE_OPTIONAL_FIELDS may be left out, so code using them has to cope with null.
void register_salestand_components(engine::ComponentFactory& f) {
  // List_Sale_Item is not read here because the window fills it itself, with clones of
  // Sale_Template placed under Sale_Panel.
  f.add<UI_Salestand>("UI_Salestand", [](UI_Salestand& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, List_Stand_Item, Sale_Template, Sale_Panel, Sprite_Wig);
    ENGINE_OPTIONAL_FIELDS(r, c, GuideArrow, Btn_Close);
  });
  // stand_id is left out on purpose: the window numbers its slots by their place in
  // List_Stand_Item.
  f.add<UI_Salestand_Item_Stand>("UI_Salestand_Item_Stand", [](UI_Salestand_Item_Stand& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, Stand_Icon, Select, Empty, Count, Count_Value, button);
  });
  // Read for the template entry; id and item_num are set at run time, once a clone has its place
  // in the list.
  f.add<UI_Salestand_Item_Sale>("UI_Salestand_Item_Sale", [](UI_Salestand_Item_Sale& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, Item_icon, Object_Count, Text_Count, Wig_Lock, Crafting_Icon, button);
  });
  f.add<UI_Salestand_Wig_Detail>("UI_Salestand_Wig_Detail", [](UI_Salestand_Wig_Detail& c, engine::FieldReader& r) {
    // The field names repeat the members' own spelling, odd ones included, so a rename has to be
    // made in the class and here together.
    ENGINE_FIELDS(r, c, Wig_Icon, Wig_Name, Wig_Content, Field_Learning, Text_Field_01, Text_Field_02, Text_Field_03,
                  Text_Field_04, Leanring_Price, Btn_Learn, Field_Learnend, Learnend_Item_Count,
                  Learned_Field_01_Value_Text, Learned_Field_02_Value_Text, Learned_Field_03_Value_Text,
                  Learned_Field_04_Value_Text, Craft_Btn, Crafting_Btn, Decrease_Btn, Crafting_Time, Upgrade_Exp,
                  Upgrade_Btn_Image, Upgrade_Btn_Sprite);
    ENGINE_OPTIONAL_FIELDS(r, c, GuideArrow, Btn_Close);
  });
  f.add<UI_Salestand_Wig_Craft>("UI_Salestand_Wig_Craft", [](UI_Salestand_Wig_Craft& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, Craft_Slider);
    ENGINE_OPTIONAL_FIELDS(r, c, Slider_Fill);
    ENGINE_FIELDS(r, c, Craft_Count, Craft_Time, Craft_Material, Craft_Price, Btn_Min, Btn_Max, Btn_Craft);
    ENGINE_OPTIONAL_FIELDS(r, c, Btn_Close);
  });
  f.add<UI_Salestand_Popup_Ad>("UI_Salestand_Popup_Ad", [](UI_Salestand_Popup_Ad& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, Btn_Cancle, Btn_AD, Caption);
  });
  f.add<UI_Salestand_Popup_Buy>("UI_Salestand_Popup_Buy", [](UI_Salestand_Popup_Buy& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, Btn_Buy, Btn_Cancle);
  });
  // Registered with no reader, so no field of it is filled from a design.
  f.add<UI_Salestand_OpenTime>("UI_Salestand_OpenTime");
}

}  // namespace pawspa
