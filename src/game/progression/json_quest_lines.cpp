// The progress operation of the three quest-line tables.
#include "game/progression/json_ailyquest.h"
#include "game/progression/json_guidequest.h"
#include "game/progression/json_lunaquest.h"

namespace pawspa {

namespace {

// The member pointer lets one loop serve three row types whose progress fields differ in name.
// Rows sharing the id all get the value, with no cap; an unknown id changes nothing.
template <class Row>
void add_to(std::vector<Row>& list, int id, std::int32_t Row::*now, int value) {
  for (Row& r : list)
    if (r.index == id) r.*now += value;
}

}  // namespace

void Json_GuideQuest::PutData_GuideQuest_Value(int id) {
  add_to(List_GuideQuest, id, &Data_GuideQuest::Guide_Now_Value, 1);
  Save_Json_GuideQuest();
}

void Json_LunaQuest::PutData_LunaQuest_Value(int id) {
  add_to(List_LunaQuest, id, &Data_LunaQuest::Luna_Now_Value, 1);
  Save_Json_LunaQuest();
}

// The caller chooses the step here; the other two lines add 1.
void Json_AilyQuest::PutData_AilyQuest_Value(int id, int value) {
  add_to(List_AilyQuest, id, &Data_AilyQuest::Aily_Now_Value, value);
  Save_Json_AilyQuest();
}

}  // namespace pawspa
