// The facility shop's design components: the window, the three rooms' tiles, detail panels and
// their variant slots.
#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
#include "game/rooms/facility/facility_design.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/facility/ui_facility_tiles.h"

namespace pawspa {

namespace {

// Shared by the three rooms' tiles, so each tile type must keep these member names.
template <class Tile>
void bind_tile(Tile& t, engine::FieldReader& r) {
  // The id is the one field not bound as optional. The others may be absent from a design, so code
  // using the widget pointers has to check for null, as the dump does for icon and ui_Special.
  ENGINE_FIELDS(r, t, id);
  ENGINE_OPTIONAL_FIELDS(r, t, icon, Empty, ui_Special, sizeScale);
}

// Holds just the fields that all three panels have. A Panel type lacking one of these members
// fails to compile when it is registered below, so a field that belongs to a single room is bound
// in that room's own registration.
template <class Panel>
void bind_panel(Panel& p, engine::FieldReader& r) {
  ENGINE_OPTIONAL_FIELDS(r, p, Detail_Item_Name, Detail_Item_Content, Detail_Item_Special, Detail_Icon, Text_Price,
                         Field_01_Label, Field_02_Label, Field_NeedHonor, Field_03_Label, Detail_Item_List, Button_Buy,
                         Button_Equip, Button_Equiped, AD_Object, GuideArrow, Btn_Close);
}

// Only the two widgets come from the design; a slot's id and num are not read here.
template <class Item>
void bind_item(Item& s, engine::FieldReader& r) {
  ENGINE_OPTIONAL_FIELDS(r, s, icon, Selected);
}

}  // namespace

// Pairs each component's registered name with the function that fills its fields. A new tile,
// panel or slot type needs its own entry here, even when it reuses a shared binder.
void register_facility_components(engine::ComponentFactory& f) {
  // Bound in place because no other type shares this field set. The Icon_ members include the
  // string arrays that a FacilityCategory reaches through its IconArray member pointer.
  f.add<UI_Facility>("UI_Facility", [](UI_Facility& c, engine::FieldReader& r) {
    ENGINE_OPTIONAL_FIELDS(r, c, GuideArrow, Menu_Field, Menu_Massage_Field, Menu_Massage, Btn_Massage, Sprite_Massage,
                           Icon_Massage_Table, Icon_Massage_Counter, Icon_Massage_Window, Icon_Massage_Frame,
                           Icon_Massage_Rug, Icon_Massage_Pond, Icon_Massage_Prop, Menu_Hair_Field, Menu_Hair,
                           Open_Hair, Require_Hair, Btn_Hair, Sprite_Hair, Icon_Hair_Salestand, Icon_Hair_Chair,
                           Icon_Hair_Mirror, Icon_Hair_Prop, Icon_Hair_Lamp, Icon_Hair_Train, Menu_Restroom_Field,
                           Menu_Restroom, Btn_Restroom, Sprite_Restroom, Icon_Restroom_Cushion, Icon_Restroom_Bookcase,
                           Icon_Restroom_Snackbar, Icon_Restroom_Rug, Icon_Restroom_FaceRug, Btn_Go_Hair, Btn_Close);
  });
  f.add<UI_Facility_Massage>("UI_Facility_Massage", bind_tile<UI_Facility_Massage>);
  f.add<UI_Facility_Hair>("UI_Facility_Hair", bind_tile<UI_Facility_Hair>);
  f.add<UI_Facility_Restroom>("UI_Facility_Restroom", bind_tile<UI_Facility_Restroom>);
  f.add<UI_Facility_Menu_Detail_Massage>("UI_Facility_Menu_Detail_Massage",
                                         bind_panel<UI_Facility_Menu_Detail_Massage>);
  f.add<UI_Facility_Menu_Detail_Hair>("UI_Facility_Menu_Detail_Hair", bind_panel<UI_Facility_Menu_Detail_Hair>);
  // The rest-room panel has one field more than the others, so it runs the shared binder and then
  // reads Field_01_Icons. Moving that field into bind_panel would demand the member of the massage
  // and hair panels too.
  f.add<UI_Facility_Menu_Detail_Restroom>(
      "UI_Facility_Menu_Detail_Restroom", [](UI_Facility_Menu_Detail_Restroom& p, engine::FieldReader& r) {
        bind_panel(p, r);
        ENGINE_OPTIONAL_FIELDS(r, p, Field_01_Icons);
      });
  f.add<UI_Facility_Menu_Detail_Massage_Item>("UI_Facility_Menu_Detail_Massage_Item",
                                              bind_item<UI_Facility_Menu_Detail_Massage_Item>);
  f.add<UI_Facility_Menu_Detail_Hair_Item>("UI_Facility_Menu_Detail_Hair_Item",
                                           bind_item<UI_Facility_Menu_Detail_Hair_Item>);
  f.add<UI_Facility_Menu_Detail_Restroom_Item>("UI_Facility_Menu_Detail_Restroom_Item",
                                               bind_item<UI_Facility_Menu_Detail_Restroom_Item>);
}

}  // namespace pawspa
