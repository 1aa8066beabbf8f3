#pragma once
// UI_Report_Result: the window of "UI-Popup_Report_Result", which comes up as a report completes.
// The report's picture flies in from the lower left with a spin, lands with sparkles and the two
// buttons grow in; confirming fades the window, flies the picture out to the lower right, saves
// the report table and hides the popup (report position 29 then starts the facility-upgrade
// tutorial chapter while it is not done). Sharing shares a screenshot.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_Report;

class UI_Report_Result final : public engine::Component {
 public:
  static constexpr int kUpgradeReportPosition = 29;
  static constexpr int kUpgradeChapter = 260;
  static constexpr const char* kShareText = "새로운 에피소드예요";

  Data_Report* data_report = nullptr;  // the live row shown; read when the arrival starts
  engine::Image* Report_Icon = nullptr;
  engine::Image* Report_Image_Background = nullptr;
  std::vector<std::string> Report_Grade;
  engine::Label* Report_Content = nullptr;
  engine::Image* Report_Background = nullptr;
  engine::Image* Report_Content_Background = nullptr;
  engine::Label* Report_Content_Text = nullptr;
  engine::GameObject* Report_Btns = nullptr;
  engine::Image* Report_Get = nullptr;
  engine::Label* Report_Get_Text = nullptr;
  engine::Image* Report_Share = nullptr;
  engine::Label* Report_Share_Text = nullptr;
  engine::ParticleEmitter* Report_Effect = nullptr;

  void Open_Report_Result();
  void Confirm_Report_Result();
  void Share_Report_Result();
  void Close_Report();

  // The index of the report shown (0 before the first).
  int shown_index() const { return shown_index_; }
  bool confirming() const { return confirming_; }

 protected:
  void awake() override;

 private:
  void land();
  int shown_index_ = 0;
  bool confirming_ = false;
};

// Makes the result popup, the report book, its cards and the zoom popup known to designs.
void register_report_components(engine::ComponentFactory& factory);

}  // namespace pawspa
