// The facility shop's design components: the window, the three rooms' tiles, detail panels and
// their variant slots.
#include "engine/ui/design.h"
#include "game/rooms/facility/facility_design.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/facility/ui_facility_tiles.h"

namespace pawspa {

namespace {

template <class Tile>
void bind_tile(Tile& t, engine::FieldReader& r) {
  r.read("id", t.id);
  r.ref("icon", t.icon, false);
  r.ref("Empty", t.Empty, false);
  r.ref("ui_Special", t.ui_Special, false);
  r.read_optional("sizeScale", t.sizeScale);
}

template <class Panel>
void bind_panel(Panel& p, engine::FieldReader& r) {
  r.ref("Detail_Item_Name", p.Detail_Item_Name, false);
  r.ref("Detail_Item_Content", p.Detail_Item_Content, false);
  r.ref("Detail_Item_Special", p.Detail_Item_Special, false);
  r.ref("Detail_Icon", p.Detail_Icon, false);
  r.ref("Text_Price", p.Text_Price, false);
  r.ref("Field_01_Label", p.Field_01_Label, false);
  r.ref("Field_02_Label", p.Field_02_Label, false);
  r.ref("Field_NeedHonor", p.Field_NeedHonor, false);
  r.ref("Field_03_Label", p.Field_03_Label, false);
  r.refs("Detail_Item_List", p.Detail_Item_List, false);
  r.ref("Button_Buy", p.Button_Buy, false);
  r.ref("Button_Equip", p.Button_Equip, false);
  r.ref("Button_Equiped", p.Button_Equiped, false);
  r.ref("AD_Object", p.AD_Object, false);
  r.ref("GuideArrow", p.GuideArrow, false);
  r.ref("Btn_Close", p.Btn_Close, false);
}

template <class Item>
void bind_item(Item& s, engine::FieldReader& r) {
  r.ref("icon", s.icon, false);
  r.ref("Selected", s.Selected, false);
}

}  // namespace

void register_facility_components(engine::ComponentFactory& f) {
  f.add<UI_Facility>("UI_Facility", [](UI_Facility& c, engine::FieldReader& r) {
    r.ref("GuideArrow", c.GuideArrow, false);
    r.ref("Menu_Field", c.Menu_Field, false);
    r.refs("Menu_Massage_Field", c.Menu_Massage_Field, false);
    r.ref("Menu_Massage", c.Menu_Massage, false);
    r.ref("Btn_Massage", c.Btn_Massage, false);
    r.read_optional("Sprite_Massage", c.Sprite_Massage);
    r.read_optional("Icon_Massage_Table", c.Icon_Massage_Table);
    r.read_optional("Icon_Massage_Counter", c.Icon_Massage_Counter);
    r.read_optional("Icon_Massage_Window", c.Icon_Massage_Window);
    r.read_optional("Icon_Massage_Frame", c.Icon_Massage_Frame);
    r.read_optional("Icon_Massage_Rug", c.Icon_Massage_Rug);
    r.read_optional("Icon_Massage_Pond", c.Icon_Massage_Pond);
    r.read_optional("Icon_Massage_Prop", c.Icon_Massage_Prop);
    r.refs("Menu_Hair_Field", c.Menu_Hair_Field, false);
    r.ref("Menu_Hair", c.Menu_Hair, false);
    r.ref("Open_Hair", c.Open_Hair, false);
    r.ref("Require_Hair", c.Require_Hair, false);
    r.ref("Btn_Hair", c.Btn_Hair, false);
    r.read_optional("Sprite_Hair", c.Sprite_Hair);
    r.read_optional("Icon_Hair_Salestand", c.Icon_Hair_Salestand);
    r.read_optional("Icon_Hair_Chair", c.Icon_Hair_Chair);
    r.read_optional("Icon_Hair_Mirror", c.Icon_Hair_Mirror);
    r.read_optional("Icon_Hair_Prop", c.Icon_Hair_Prop);
    r.read_optional("Icon_Hair_Lamp", c.Icon_Hair_Lamp);
    r.read_optional("Icon_Hair_Train", c.Icon_Hair_Train);
    r.refs("Menu_Restroom_Field", c.Menu_Restroom_Field, false);
    r.ref("Menu_Restroom", c.Menu_Restroom, false);
    r.ref("Btn_Restroom", c.Btn_Restroom, false);
    r.read_optional("Sprite_Restroom", c.Sprite_Restroom);
    r.read_optional("Icon_Restroom_Cushion", c.Icon_Restroom_Cushion);
    r.read_optional("Icon_Restroom_Bookcase", c.Icon_Restroom_Bookcase);
    r.read_optional("Icon_Restroom_Snackbar", c.Icon_Restroom_Snackbar);
    r.read_optional("Icon_Restroom_Rug", c.Icon_Restroom_Rug);
    r.read_optional("Icon_Restroom_FaceRug", c.Icon_Restroom_FaceRug);
    r.ref("Btn_Go_Hair", c.Btn_Go_Hair, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  f.add<UI_Facility_Massage>("UI_Facility_Massage", bind_tile<UI_Facility_Massage>);
  f.add<UI_Facility_Hair>("UI_Facility_Hair", bind_tile<UI_Facility_Hair>);
  f.add<UI_Facility_Restroom>("UI_Facility_Restroom", bind_tile<UI_Facility_Restroom>);
  f.add<UI_Facility_Menu_Detail_Massage>("UI_Facility_Menu_Detail_Massage",
                                         bind_panel<UI_Facility_Menu_Detail_Massage>);
  f.add<UI_Facility_Menu_Detail_Hair>("UI_Facility_Menu_Detail_Hair", bind_panel<UI_Facility_Menu_Detail_Hair>);
  f.add<UI_Facility_Menu_Detail_Restroom>(
      "UI_Facility_Menu_Detail_Restroom", [](UI_Facility_Menu_Detail_Restroom& p, engine::FieldReader& r) {
        bind_panel(p, r);
        r.read_optional("Field_01_Icons", p.Field_01_Icons);
      });
  f.add<UI_Facility_Menu_Detail_Massage_Item>("UI_Facility_Menu_Detail_Massage_Item",
                                              bind_item<UI_Facility_Menu_Detail_Massage_Item>);
  f.add<UI_Facility_Menu_Detail_Hair_Item>("UI_Facility_Menu_Detail_Hair_Item",
                                           bind_item<UI_Facility_Menu_Detail_Hair_Item>);
  f.add<UI_Facility_Menu_Detail_Restroom_Item>("UI_Facility_Menu_Detail_Restroom_Item",
                                               bind_item<UI_Facility_Menu_Detail_Restroom_Item>);
}

}  // namespace pawspa
