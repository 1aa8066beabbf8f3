#pragma once
// ReportManager: counts the events of the 57 reports. Callers name a report by its position in
// the report list (sorted by `index`). A complete report counts nothing more; every counted event
// is saved at once; the event that reaches the maximum completes the report (stamped with the
// device's local time in the "en-US" form), shows the result popup (reusing the one on screen),
// counts achievement 17 and rebuilds the open report book. A position outside the list is
// ignored with a log line.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

class UI_Report_Result;

// A picture of the report atlas.
struct ReportPicture {
  std::string sprite_set;
  std::string sprite;
};

class ReportManager final : public engine::Singleton<ReportManager> {
 public:
  static constexpr int kReports = 57;
  static constexpr int kFirstIndex = 1000;
  static constexpr const char* kReportAtlas = "SpriteAtlas/Popup/Sprite Atlas - Popup_CutScene";
  static constexpr const char* kResultPopup = "UI-Popup_Report_Result";
  // The achievement event of a completed report.
  static constexpr int kAchievementReport = 17;

  // "Cut_Scene_00" to "Cut_Scene_56"; a report's picture is entry `index` - 1000.
  std::vector<ReportPicture> Report_Cutscene;

  void Get_Report(int position);
  // The picture of a report id, or nullptr for an id outside the atlas.
  const ReportPicture* Picture(int index) const;

 protected:
  void on_awake() override;

 private:
  // The result popup still on screen (GameManager.Cur_Popup_Report), or nullptr.
  UI_Report_Result* current_result() const;
};

}  // namespace pawspa
