// The massage room's design components: the manager with its room objects, the tables, the
// canvas widgets that stay over them, the counter and its reward popup.
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/world_overlay.h"
#include "game/rooms/massage_rest/data_counter.h"
#include "game/rooms/massage_rest/data_massage_table.h"
#include "game/rooms/massage_rest/massage_manager.h"
#include "game/rooms/massage_rest/ui_popup_counter_reward.h"

namespace pawspa {

// Teaches the component factory to build the massage room's parts from design data. Each add call
// pairs a component name with a lambda that copies named fields from the FieldReader into the new
// component, and no game logic runs in them. The quoted strings are the lookup keys, so renaming a
// C++ member is harmless while changing a string cuts the tie to the design data. The components
// of the world overlay are registered last, through their own function.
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
    // These two positions use read_optional, unlike id and Bed_Postion. The spelling "Postion" is
    // part of the key and must stay.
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
    // Timer and timer are separate keys and separate members that differ only in case, so neither
    // may be renamed or merged by a case-blind edit.
    r.ref("Timer", t.Timer);
    r.ref("timer", t.timer);
    r.ref("Speech_Box", t.Speech_Box);
    r.ref("Speech_Text", t.Speech_Text);
    r.ref("m_Light", t.m_Light);
    r.ref("Reservation_Icon", t.Reservation_Icon);
    r.ref("Placeholder", t.Placeholder);
    r.ref("Collider", t.Collider);
  });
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
}

}  // namespace pawspa
