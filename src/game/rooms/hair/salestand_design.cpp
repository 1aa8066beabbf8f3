// The design components of the sales stand window, its slot and wig entries, the wig detail and
// craft windows, the stand's two small popups and the building site's tap.
#include "game/rooms/hair/salestand_design.h"

#include "engine/ui/design.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/hair/ui_salestand_popups.h"
#include "game/rooms/hair/ui_salestand_wig_craft.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"

namespace pawspa {

void register_salestand_components(engine::ComponentFactory& f) {
  f.add<UI_Salestand>("UI_Salestand", [](UI_Salestand& c, engine::FieldReader& r) {
    r.refs("List_Stand_Item", c.List_Stand_Item);
    r.ref("Sale_Template", c.Sale_Template);
    r.ref("Sale_Panel", c.Sale_Panel);
    r.read("Sprite_Wig", c.Sprite_Wig);
    r.ref("GuideArrow", c.GuideArrow, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  f.add<UI_Salestand_Item_Stand>("UI_Salestand_Item_Stand", [](UI_Salestand_Item_Stand& c, engine::FieldReader& r) {
    r.ref("Stand_Icon", c.Stand_Icon);
    r.ref("Select", c.Select);
    r.ref("Empty", c.Empty);
    r.ref("Count", c.Count);
    r.ref("Count_Value", c.Count_Value);
    r.ref("button", c.button);
  });
  f.add<UI_Salestand_Item_Sale>("UI_Salestand_Item_Sale", [](UI_Salestand_Item_Sale& c, engine::FieldReader& r) {
    r.ref("Item_icon", c.Item_icon);
    r.ref("Object_Count", c.Object_Count);
    r.ref("Text_Count", c.Text_Count);
    r.ref("Wig_Lock", c.Wig_Lock);
    r.ref("Crafting_Icon", c.Crafting_Icon);
    r.ref("button", c.button);
  });
  f.add<UI_Salestand_Wig_Detail>("UI_Salestand_Wig_Detail", [](UI_Salestand_Wig_Detail& c, engine::FieldReader& r) {
    r.ref("Wig_Icon", c.Wig_Icon);
    r.ref("Wig_Name", c.Wig_Name);
    r.ref("Wig_Content", c.Wig_Content);
    r.ref("Field_Learning", c.Field_Learning);
    r.ref("Text_Field_01", c.Text_Field_01);
    r.ref("Text_Field_02", c.Text_Field_02);
    r.ref("Text_Field_03", c.Text_Field_03);
    r.ref("Text_Field_04", c.Text_Field_04);
    r.ref("Leanring_Price", c.Leanring_Price);
    r.ref("Btn_Learn", c.Btn_Learn);
    r.ref("Field_Learnend", c.Field_Learnend);
    r.ref("Learnend_Item_Count", c.Learnend_Item_Count);
    r.ref("Learned_Field_01_Value_Text", c.Learned_Field_01_Value_Text);
    r.ref("Learned_Field_02_Value_Text", c.Learned_Field_02_Value_Text);
    r.ref("Learned_Field_03_Value_Text", c.Learned_Field_03_Value_Text);
    r.ref("Learned_Field_04_Value_Text", c.Learned_Field_04_Value_Text);
    r.ref("Craft_Btn", c.Craft_Btn);
    r.ref("Crafting_Btn", c.Crafting_Btn);
    r.ref("Decrease_Btn", c.Decrease_Btn);
    r.ref("Crafting_Time", c.Crafting_Time);
    r.ref("Upgrade_Exp", c.Upgrade_Exp);
    r.ref("Upgrade_Btn_Image", c.Upgrade_Btn_Image);
    r.read("Upgrade_Btn_Sprite", c.Upgrade_Btn_Sprite);
    r.ref("GuideArrow", c.GuideArrow, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  f.add<UI_Salestand_Wig_Craft>("UI_Salestand_Wig_Craft", [](UI_Salestand_Wig_Craft& c, engine::FieldReader& r) {
    r.ref("Craft_Slider", c.Craft_Slider);
    r.ref("Slider_Fill", c.Slider_Fill, false);
    r.ref("Craft_Count", c.Craft_Count);
    r.ref("Craft_Time", c.Craft_Time);
    r.ref("Craft_Material", c.Craft_Material);
    r.ref("Craft_Price", c.Craft_Price);
    r.ref("Btn_Min", c.Btn_Min);
    r.ref("Btn_Max", c.Btn_Max);
    r.ref("Btn_Craft", c.Btn_Craft);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  f.add<UI_Salestand_Popup_Ad>("UI_Salestand_Popup_Ad", [](UI_Salestand_Popup_Ad& c, engine::FieldReader& r) {
    r.ref("Btn_Cancle", c.Btn_Cancle);
    r.ref("Btn_AD", c.Btn_AD);
    r.ref("Caption", c.Caption);
  });
  f.add<UI_Salestand_Popup_Buy>("UI_Salestand_Popup_Buy", [](UI_Salestand_Popup_Buy& c, engine::FieldReader& r) {
    r.ref("Btn_Buy", c.Btn_Buy);
    r.ref("Btn_Cancle", c.Btn_Cancle);
  });
  f.add<UI_Salestand_OpenTime>("UI_Salestand_OpenTime");
}

}  // namespace pawspa
