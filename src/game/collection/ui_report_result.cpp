#include "game/collection/ui_report_result.h"

#include "game/collection/ui_report.h"

#include "engine/text/text_format.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/collection/collection_rows.h"
#include "game/collection/report_manager.h"
#include "game/core/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/save/json_manager.h"
#include "game/save/saved_tables.h"
#include "game/text/json_text_data.h"

namespace pawspa {

void UI_Report_Result::awake() {
  if (Report_Get) Report_Get->on_click.add([this] { Confirm_Report_Result(); });
}

void UI_Report_Result::Open_Report_Result() {
  engine::World& w = world();
  if (!data_report) return;
  const Data_Report& row = *data_report;
  shown_index_ = row.index;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(static_cast<int>(SoundLIst_SFX::Get_Report));
  if (Report_Icon) {
    auto* rm = ReportManager::instance(w);
    const ReportPicture* picture = rm ? rm->Picture(row.index) : nullptr;
    Report_Icon->sprite_set = picture ? picture->sprite_set : std::string();
    Report_Icon->set_sprite(picture ? picture->sprite : std::string());
  }
  if (Report_Content) {
    auto* texts = Json_TextData::instance(w);
    std::string text = texts ? texts->GetTextData(row.Report_Content) : row.Report_Content;
    if (row.index == ReportManager::kFirstIndex) {
      auto* jm = JsonManager::instance(w);
      text = engine::format(text, {jm && jm->tables() ? jm->tables()->user_data.UserData.UserData_StoreName : std::string()});
    }
    Report_Content->set_text(text);
  }
}

void UI_Report_Result::Confirm_Report_Result() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(static_cast<int>(SoundLIst_SFX::End_Report));
  if (auto* tables = saved_tables_of(w, "Json_Report.Save_Json_Report")) tables->report.Save_Json_Report();
  Close_Report();
}

void UI_Report_Result::Close_Report() { engine::popups(world()).hide(ReportManager::kResultPopup); }

void register_report_components(engine::ComponentFactory& factory) {
  factory.add<UI_Report_Result>("UI_Report_Result", [](UI_Report_Result& c, engine::FieldReader& r) {
    r.ref("Report_Icon", c.Report_Icon);
    r.ref("Report_Content", c.Report_Content);
    r.ref("Report_Get", c.Report_Get);
  });
  factory.add<UI_Report>("UI_Report");
}

}  // namespace pawspa
