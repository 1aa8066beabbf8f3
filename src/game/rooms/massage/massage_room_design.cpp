// The massage room's design components: the manager with its room objects, the tables, the
// canvas widgets that stay over them, the skill board with its two windows, the counter with its
// reward flyer and reward popup.
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/world_overlay.h"
#include "game/rooms/counter/data_counter.h"
#include "game/rooms/counter/data_counter_reward_apple.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/facility/facility_design.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/counter/ui_popup_counter_reward.h"
#include "game/rooms/skills/ui_popup_massage_skill.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"

namespace pawspa {

void register_massage_room_components(engine::ComponentFactory& factory) {
  factory.add<MassageManager>("MassageManager", [](MassageManager& m, engine::FieldReader& r) {
    r.refs("List_Massage", m.List_Massage);
    r.ref("Object_Counter", m.Object_Counter);
    r.ref("Object_Window", m.Object_Window);
    r.ref("Object_Frame", m.Object_Frame);
    r.ref("Object_Rug", m.Object_Rug);
    r.ref("Object_Pond", m.Object_Pond);
    r.ref("Object_Prop", m.Object_Prop);
  });
  factory.add<Data_MassageTable>("Data_MassageTable", [](Data_MassageTable& t, engine::FieldReader& r) {
    r.read("id", t.id);
    r.read("Bed_Postion", t.Bed_Postion);
    r.read_optional("Hotdog_Postion", t.Hotdog_Postion);
    r.read_optional("Polibear_Postion", t.Polibear_Postion);
    r.ref("Cloud_Effect", t.Cloud_Effect);
    r.ref("Behaviour_Massage", t.Behaviour_Massage);
    r.ref("Behaviour_Skill", t.Behaviour_Skill);
    r.ref("Mat", t.Mat);
    r.ref("Hand_Massage", t.Hand_Massage);
    r.ref("Foot_Massage", t.Foot_Massage);
    r.ref("Skill_Object", t.Skill_Object);
    r.ref("HardWorking_Effect", t.HardWorking_Effect);
    r.ref("Timer", t.Timer);
    r.ref("timer", t.timer);
    r.ref("Speech_Box", t.Speech_Box);
    r.ref("Speech_Text", t.Speech_Text);
    r.ref("m_Light", t.m_Light);
    r.ref("Reservation_Icon", t.Reservation_Icon);
    r.ref("Placeholder", t.Placeholder);
    r.ref("Collider", t.Collider);
  });
  factory.add<Data_CounterReward_Apple>("Data_CounterReward_Apple");
  factory.add<Data_Counter>("Data_Counter", [](Data_Counter& c, engine::FieldReader& r) {
    r.ref("Counter_Apple", c.Counter_Apple, false);
    r.ref("Counter_Apple_Value", c.Counter_Apple_Value, false);
  });
  factory.add<UI_Popup_CounterReward>("UI_Popup_CounterReward", [](UI_Popup_CounterReward& c, engine::FieldReader& r) {
    r.ref("Btn_Reward", c.Btn_Reward);
    r.ref("Btn_ADReward", c.Btn_ADReward);
    r.ref("Text_Value", c.Text_Value);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  register_world_overlay(factory);
  register_facility_components(factory);
  factory.add<UI_Popup_Massage_Skill_Open>("UI_Popup_Massage_Skill_Open",
                                           [](UI_Popup_Massage_Skill_Open& b, engine::FieldReader& r) {
                                             r.ref("skill_notice", b.skill_notice);
                                             r.ref("skill_upgrade", b.skill_upgrade);
                                           });
  factory.add<UI_Popup_Massage_Skill>("UI_Popup_Massage_Skill", [](UI_Popup_Massage_Skill& w, engine::FieldReader& r) {
    r.ref("Scroll_Skill", w.Scroll_Skill);
    r.ref("panel_skill", w.panel_skill);
    r.ref("Skill_Template", w.Skill_Template);
    r.ref("GuideArrow", w.GuideArrow);
    r.ref("Btn_Close", w.Btn_Close);
  });
  factory.add<UI_Massage_Skill>("UI_Massage_Skill", [](UI_Massage_Skill& row, engine::FieldReader& r) {
    r.ref("skill_icon", row.skill_icon);
    r.ref("skill_name", row.skill_name);
    r.ref("Skill_Lock", row.Skill_Lock);
    r.ref("Skill_Notice", row.Skill_Notice);
    r.ref("Skill_Upgradeable", row.Skill_Upgradeable);
    r.ref("button", row.button);
  });
  factory.add<UI_Popup_Massage_Skill_Info>(
      "UI_Popup_Massage_Skill_Info", [](UI_Popup_Massage_Skill_Info& w, engine::FieldReader& r) {
        r.ref("Skill_Icon", w.Skill_Icon);
        r.ref("Skill_Name", w.Skill_Name);
        r.ref("Skill_Content", w.Skill_Content);
        r.ref("Field_Learning_Info", w.Field_Learning_Info);
        r.ref("Learning_Field_01_Text", w.Learning_Field_01_Text);
        r.ref("Learning_Field_02_Text", w.Learning_Field_02_Text);
        r.ref("Learning_Field_03_Text", w.Learning_Field_03_Text);
        r.ref("Field_Learning_Value", w.Field_Learning_Value);
        r.ref("Field_Learned_Info", w.Field_Learned_Info);
        r.ref("Learned_Field_01_Text", w.Learned_Field_01_Text);
        r.ref("Learned_Field_02_Value_Text", w.Learned_Field_02_Value_Text);
        r.ref("Learned_Field_03_Text", w.Learned_Field_03_Text);
        r.ref("Learned_Field_04_Text", w.Learned_Field_04_Text);
        r.ref("Field_Price_Info_Exp", w.Field_Price_Info_Exp);
        r.ref("Upgrade_Btn", w.Upgrade_Btn);
        r.ref("NonUpgrade_Btn", w.NonUpgrade_Btn);
        r.ref("AD_Object", w.AD_Object);
        r.ref("Btn_Learn", w.Btn_Learn);
        r.ref("Btn_AD", w.Btn_AD);
        r.ref("Btn_Close", w.Btn_Close);
      });
}

}  // namespace pawspa
