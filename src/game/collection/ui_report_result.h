#pragma once
// UI_Report_Result: the window of "UI-Popup_Report_Result", which comes up as a report completes.
// It shows the report's picture and its text (report 1000's text names the spa); its confirm
// button saves the report table and hides the popup. The report book's animation of the picture
// is not here yet: the picture simply stands in place.
#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_Report;

class UI_Report_Result final : public engine::Component {
 public:
  Data_Report* data_report = nullptr;  // the live row shown; read when the arrival starts
  engine::Image* Report_Icon = nullptr;
  engine::Label* Report_Content = nullptr;
  engine::Button* Report_Get = nullptr;

  // Shows data_report: its picture and its text in the current language.
  void Open_Report_Result();
  void Confirm_Report_Result();
  void Close_Report();

  // The index of the report shown (0 before the first).
  int shown_index() const { return shown_index_; }

 protected:
  void awake() override;

 private:
  int shown_index_ = 0;
};

// Makes "UI_Report_Result" known to designs: {"Report_Icon", "Report_Content", "Report_Get"}, and
// the report book's stand-in "UI_Report".
void register_report_components(engine::ComponentFactory& factory);

}  // namespace pawspa
