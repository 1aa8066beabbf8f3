// The developer menu's data reset: 22 tables start afresh from their shipped rows and are saved,
// every stored preference goes, and the title scene loads. The guide, Luna and Aily lines and the
// attendance board stay on disk until the next start, which is a new game that rebuilds them
// too: the reset asks for one on disk, so a quit before the title scene still gets it.
#include "game/tables/saved_tables_of.h"
#include "game/developer/ui_popup_cheat.h"
#include "game/save/new_game_request.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

void UI_Popup_Cheat::Cheat_Data_Reset() {
  engine::World& w = world();
  w.clock().set_time_scale(0);
  if (auto* t = saved_tables_of(w)) {
    t->user_data.Parsing_Json_UserData();
    t->tutorial.Parsing_Json_Tutorial();
    t->report.Parsing_Json_Report();
    t->massage_object.Parsing_Json_MassageObject();
    t->hair_object.Parsing_Json_HairObject();
    t->rest_object.Parsing_Json_RestroomObject();
    t->hair_wig.Parsing_Json_Hair_Wig();
    t->salestand_item.Parsing_Json_Salestand_Item();
    t->staff_business.Parsing_Json_Staff_Business();
    t->staff_massage.Parsing_Json_Staff_Massage();
    t->staff_hair.Parsing_Json_Staff_Hair();
    t->skill_massage.Parsing_Json_Skill_Massage();
    t->rest_cushion.Parsing_Json_Rest_Cushion();
    t->staff_massage_inven.Parsing_Json_Massage_Inven();
    t->staff_hair_inven.Parsing_Json_Hair_Inven();
    t->guest.Parsing_Json_Guest();
    t->dictionary_staff_hair.Parsing_Json_Dictionary_Staff_Hair();
    t->dictionary_staff_massage.Parsing_Json_Dictionary_Staff_Massage();
    t->achievement_quest.Parsing_Json_Achievement_Quest();
    t->daily_quest.Parsing_Json_Daily_Quest();
    t->special_story.Parsing_Json_Special_Story();
    t->store.Parsing_Json_Store();
    if (t->env.writer) t->env.writer->flush();
  }
  w.prefs().delete_all();
  request_new_game(w);
  w.clock().set_time_scale(1);
  w.scenes().load(0);
}

}  // namespace pawspa
