// The rest room's design components: the manager with its room objects, the cushions and their
// speech bubbles, the computer and the speech window.
#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/data_rest_cushion_speech.h"
#include "game/rooms/rest/data_rest_pc.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/rest/ui_popup_rest_speechbox.h"

namespace pawspa {

void register_rest_room_components(engine::ComponentFactory& factory) {
  factory.add<RestManager>("RestManager", [](RestManager& m, engine::FieldReader& r) {
    r.refs("List_Cushions", m.List_Cushions);
    r.ref("Object_Bookcase", m.Object_Bookcase);
    r.ref("Object_Snackbar", m.Object_Snackbar);
    r.ref("Object_Restroom_Rug", m.Object_Restroom_Rug);
    r.ref("Object_Restroom_FaceRug", m.Object_Restroom_FaceRug);
  });
  factory.add<Data_Rest_Cushion>("Data_Rest_Cushion", [](Data_Rest_Cushion& c, engine::FieldReader& r) {
    r.read("id", c.id);
    r.read("index", c.index);
    r.ref("GuideArrow", c.GuideArrow);
    r.ref("Cushion", c.Cushion);
    r.ref("staff", c.staff);
    r.ref("TimeStamp", c.TimeStamp);
    r.ref("TimeText", c.TimeText);
    r.ref("Speech", c.Speech);
    r.ref("Placeholder", c.Placeholder);
  });
  factory.add<Data_Rest_Cushion_Speech>("Data_Rest_Cushion_Speech",
                                        [](Data_Rest_Cushion_Speech& s, engine::FieldReader& r) {
                                          r.ref("data_cushion", s.data_cushion);
                                        });
  factory.add<Data_Rest_PC>("Data_Rest_PC");
  factory.add<UI_Popup_Rest_SpeechBox>("UI_Popup_Rest_SpeechBox", [](UI_Popup_Rest_SpeechBox& c, engine::FieldReader& r) {
    r.ref("Icon", c.Icon);
    r.ref("Name", c.Name);
    r.ref("Content", c.Content);
    r.ref("Btn_Close", c.Btn_Close);
  });
}

}  // namespace pawspa
