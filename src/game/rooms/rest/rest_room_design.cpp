// The rest room's design components: the manager with its room objects, the cushions and their
// speech bubbles, the computer and the speech window.
#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/data_rest_cushion_speech.h"
#include "game/rooms/rest/data_rest_pc.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/rest/ui_popup_rest_speechbox.h"

namespace pawspa {

// Ties type names used in a design to their classes. Each reader lists just the fields a design
// supplies; the rest keep their defaults until the game sets them.
void register_rest_room_components(engine::ComponentFactory& factory) {
  factory.add<RestManager>("RestManager", [](RestManager& m, engine::FieldReader& r) {
    // List order matters: the position in List_Cushions is the k used for names and speechTime.
    ENGINE_FIELDS(r, m, List_Cushions, Object_Bookcase, Object_Snackbar, Object_Restroom_Rug, Object_Restroom_FaceRug);
  });
  factory.add<Data_Rest_Cushion>("Data_Rest_Cushion", [](Data_Rest_Cushion& c, engine::FieldReader& r) {
    ENGINE_FIELDS(r, c, id, index, GuideArrow, Cushion, staff, TimeStamp, TimeText, Speech, Placeholder);
  });
  // Only the cushion link is read; the staff type and rows are filled in while the game runs.
  factory.add<Data_Rest_Cushion_Speech>(
      "Data_Rest_Cushion_Speech",
      [](Data_Rest_Cushion_Speech& s, engine::FieldReader& r) { ENGINE_FIELDS(r, s, data_cushion); });
  // Needs no reader, since its two fields are counters kept at run time.
  factory.add<Data_Rest_PC>("Data_Rest_PC");
  factory.add<UI_Popup_Rest_SpeechBox>(
      "UI_Popup_Rest_SpeechBox",
      [](UI_Popup_Rest_SpeechBox& c, engine::FieldReader& r) { ENGINE_FIELDS(r, c, Icon, Name, Content, Btn_Close); });
}

}  // namespace pawspa
