// The massage room's design components: the manager with its room objects, the tables, the
// canvas widgets that stay over them, the skill board with its two windows, the counter with its
// reward flyer and reward popup.
#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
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

// Each call to add ties a component type to the string name given with it; most also pass a
// function that hands the component's fields to the reader. The macros list the members
// themselves, so the spelling here must match the class, as in Bed_Postion.
void register_massage_room_components(engine::ComponentFactory& factory) {
  factory.add<MassageManager>("MassageManager", [](MassageManager& m, engine::FieldReader& r) {
    // Object_Counter to Object_Prop are the six decorations whose pictures the massage_room dump
    // section reports.
    ENGINE_FIELDS(r, m, List_Massage, Object_Counter, Object_Window, Object_Frame, Object_Rug, Object_Pond,
                  Object_Prop);
  });
  factory.add<Data_MassageTable>("Data_MassageTable", [](Data_MassageTable& t, engine::FieldReader& r) {
    ENGINE_FIELDS(r, t, id, Bed_Postion);
    ENGINE_OPTIONAL_FIELDS(r, t, Hotdog_Postion, Polibear_Postion);
    // Timer and timer are two fields that differ only in case. Timer is the object that is shown
    // for the length of a service, and fixed_update counts only while it is active; timer is the
    // image whose fill amount shows the progress.
    ENGINE_FIELDS(r, t, Cloud_Effect, Behaviour_Massage, Behaviour_Skill, Mat, Hand_Massage, Foot_Massage, Skill_Object,
                  HardWorking_Effect, Timer, timer, Speech_Box, Speech_Text, m_Light, Reservation_Icon, Placeholder,
                  Collider);
  });
  // This component takes no fields here; it looks up its panel and icon through the pool and item
  // managers when it runs.
  factory.add<Data_CounterReward_Apple>("Data_CounterReward_Apple");
  factory.add<Data_Counter>("Data_Counter", [](Data_Counter& c, engine::FieldReader& r) {
    ENGINE_OPTIONAL_FIELDS(r, c, Counter_Apple, Counter_Apple_Value);
  });
  factory.add<UI_Popup_CounterReward>("UI_Popup_CounterReward", [](UI_Popup_CounterReward& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, Btn_Reward, Btn_ADReward, Text_Value);
    ENGINE_OPTIONAL_FIELDS(r, c, Btn_Close);
  });
  // These two calls add further components to the same factory, so a caller of this function gets
  // them as well.
  register_world_overlay(factory);
  register_facility_components(factory);
  factory.add<UI_Popup_Massage_Skill_Open>(
      "UI_Popup_Massage_Skill_Open",
      [](UI_Popup_Massage_Skill_Open& b, engine::FieldReader& r) { ENGINE_FIELDS(r, b, skill_notice, skill_upgrade); });
  factory.add<UI_Popup_Massage_Skill>("UI_Popup_Massage_Skill", [](UI_Popup_Massage_Skill& w, engine::FieldReader& r) {
    ENGINE_FIELDS(r, w, Scroll_Skill, panel_skill, Skill_Template, GuideArrow, Btn_Close);
  });
  factory.add<UI_Massage_Skill>("UI_Massage_Skill", [](UI_Massage_Skill& row, engine::FieldReader& r) {
    ENGINE_FIELDS(r, row, skill_icon, skill_name, Skill_Lock, Skill_Notice, Skill_Upgradeable, button);
  });
  factory.add<UI_Popup_Massage_Skill_Info>(
      "UI_Popup_Massage_Skill_Info", [](UI_Popup_Massage_Skill_Info& w, engine::FieldReader& r) {
        // The two text groups do not run parallel: the second learning text is
        // Learning_Field_02_Text, the second learned one is Learned_Field_02_Value_Text, and only
        // the learned group has a fourth.
        ENGINE_FIELDS(r, w, Skill_Icon, Skill_Name, Skill_Content, Field_Learning_Info, Learning_Field_01_Text,
                      Learning_Field_02_Text, Learning_Field_03_Text, Field_Learning_Value, Field_Learned_Info,
                      Learned_Field_01_Text, Learned_Field_02_Value_Text, Learned_Field_03_Text, Learned_Field_04_Text,
                      Field_Price_Info_Exp, Upgrade_Btn, NonUpgrade_Btn, AD_Object, Btn_Learn, Btn_AD, Btn_Close);
      });
}

}  // namespace pawspa
