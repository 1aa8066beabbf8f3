// The massage room's design components: the manager with its room objects, the tables, the
// counter and its reward popup.
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "game/rooms/massage_rest/data_counter.h"
#include "game/rooms/massage_rest/data_massage_table.h"
#include "game/rooms/massage_rest/massage_manager.h"
#include "game/rooms/massage_rest/ui_popup_counter_reward.h"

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
    r.ref("Mat", t.Mat);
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
}

}  // namespace pawspa
