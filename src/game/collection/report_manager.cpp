/*
 * Counts progress towards reports and completes them. Get_Report raises the count of one row in
 * the saved report table and, once the maximum is reached, stamps and saves the row before it
 * turns to the popup, the achievement and the open book. The popup in use is remembered in
 * GameManager, so that a further completion can reuse it. The picture list is filled on awake and
 * looked up by report id.
 */
#include "game/collection/report_manager.h"

#include <cstdio>
#include <limits>

#include "engine/text/datetime_format.h"
#include "engine/ui/popup.h"
#include "game/collection/ui_report.h"
#include "game/collection/ui_report_result.h"
#include "game/boot/assets_manager.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/game_events.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

void ReportManager::on_awake() {
  auto* assets = AssetsManager::instance(world());
  // The atlas path set on AssetsManager wins; the built-in path serves when there is no manager or
  // its path is empty.
  const std::string atlas = assets && !assets->spriteAtlas_Report.path.empty() ? assets->spriteAtlas_Report.path : kReportAtlas;
  Report_Cutscene.clear();
  for (int i = 0; i < kReports; ++i) {
    char name[32];
    // The number is padded to two digits, and the order of the list must follow it because Picture
    // looks entries up by position.
    std::snprintf(name, sizeof name, "Cut_Scene_%02d", i);
    Report_Cutscene.push_back({atlas, name});
  }
}

// Example: id 1003 gives k = 3 and "Cut_Scene_03"; 999 gives -1 and 1057 gives 57, both outside
// the list. Before on_awake has filled the list, every id gives nullptr.
const ReportPicture* ReportManager::Picture(int index) const {
  const int k = index - kFirstIndex;
  return k >= 0 && k < static_cast<int>(Report_Cutscene.size()) ? &Report_Cutscene[static_cast<std::size_t>(k)] : nullptr;
}

UI_Report_Result* ReportManager::current_result() const {
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->Cur_Popup_Report) return nullptr;
  // A hidden popup is gone (hiding destroys it): only a popup still on screen is taken.
  for (engine::Popup* p : engine::popups(world()).visible())
    if (p == gm->Cur_Popup_Report) return p->window<UI_Report_Result>();
  // Forgets the stale pointer, so although this method is const it can change shared state in
  // GameManager.
  gm->Cur_Popup_Report = nullptr;
  return nullptr;
}

void ReportManager::Get_Report(int position) {
  engine::World& w = world();
  auto* tables = saved_tables_of(w);
  if (!tables) return;
  Json_Report& table = tables->report;
  auto& rows = table.List_Report;
  if (position < 0 || position >= static_cast<int>(rows.size())) {
    w.log().warning("Get_Report: no report at position " + std::to_string(position) + " (the list holds " +
                    std::to_string(rows.size()) + ")");
    return;
  }
  Data_Report& row = rows[static_cast<std::size_t>(position)];
  if (row.Report_Get != 0) return;

  // Stops at the largest 32-bit value, since going past it would overflow a signed integer.
  if (row.Report_Check_num < std::numeric_limits<std::int32_t>::max()) row.Report_Check_num += 1;
  table.Save_Json_Report();
  // With a maximum of 3, the first two events are saved and end here; the third goes on to
  // complete the report.
  if (row.Report_Check_num < row.Report_Max_Num) return;

  // Brings the count back to the maximum if the saved count had already passed it.
  row.Report_Check_num = row.Report_Max_Num;
  row.Report_Get = 1;
  row.Report_Day = engine::format_general(w.device_clock().local_now());
  // Saved before any popup work, so the completion is kept even if the result cannot be shown.
  table.Save_Json_Report();

  UI_Report_Result* result = current_result();
  if (result) {
    result->data_report = &row;
    result->Open_Report_Result();
  } else {
    engine::Popup* popup = engine::popups(w).show(kResultPopup);
    result = popup ? popup->window<UI_Report_Result>() : nullptr;
    if (!result) {
      // A popup that opened without the expected window is closed again rather than left on
      // screen.
      if (popup) popup->hide();
      w.log().warning(std::string("Get_Report: report ") + std::to_string(row.index) + " is complete but " +
                      kResultPopup + " cannot be shown");
      return;
    }
    result->data_report = &row;
    result->Open_Report_Result();
    // Remembered only once the window is known to exist; current_result looks for it at the next
    // completion.
    if (auto* gm = GameManager::instance(w)) gm->Cur_Popup_Report = popup;
  }
  Count_Achievement(w, kAchievementReport, 1);
  if (auto* book = UI_Report::instance(w)) book->Open_Report();
}

}  // namespace pawspa
