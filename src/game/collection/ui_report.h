#pragma once
// The report book ("UI-Popup_Report"): every complete report as a card, newest first, one card
// every 0.02 s and an empty card after the last. A card shows the grade frame, the picture, the
// text, the completion date in the player's language and, for an unclaimed honor reward, the
// button that pays it. Tapping a card opens the zoom popup ("UI-Popup_Report_Zoom").
#include <optional>
#include <string>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_Report;

class UI_Report final : public engine::Singleton<UI_Report> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Report";
  static constexpr double kCardWait = 0.02;
  static constexpr int kTouch = 0;

  engine::GameObject* card_template = nullptr;
  engine::GameObject* panel_report = nullptr;
  std::vector<engine::GameObject*> List_Report;
  engine::GameObject* empty_template = nullptr;
  engine::Label* Report_Count = nullptr;
  std::vector<Data_Report*> List_Get_Report;  // live rows of the report table
  engine::GameObject* Btn_Close = nullptr;

  void Open_Report();
  void Close_Report();

 protected:
  void on_awake() override;

 private:
  engine::Routine build_cards();
};

// The completion stamp of a report read as a date (nullopt when unreadable).
std::optional<engine::DateTime> report_stamp(const std::string& day);
// The report's text in the current language; report 1000's names the spa.
std::string report_text(engine::World& w, const Data_Report& row);
// A report's picture on `icon` (nothing for an id outside the atlas).
void show_report_picture(engine::World& w, engine::Image* icon, int index);
// Sprite `k` of a grade array on `image` (nothing outside the array).
void show_grade(engine::Image* image, const std::vector<std::string>& sprites, int k);

class UI_Report_Item final : public engine::Component {
 public:
  Data_Report* data_report = nullptr;
  std::vector<std::string> Report_grade;
  engine::Image* Report_Icon = nullptr;
  engine::Label* Report_Text = nullptr;
  engine::Label* Report_Date = nullptr;
  engine::GameObject* Report_Honor = nullptr;
  engine::Label* Report_Honor_Value = nullptr;

  void Create_Report();
  // The date in the order of the current language; another language shows nothing.
  std::string Localizing_Date(const std::string& yy, const std::string& mm, const std::string& dd) const;
  void Open_Item();
  void GetReport_Honor();
  void Get_Honor();

 protected:
  void awake() override;

 private:
  bool pressed_ = false;
};

// Localizing_Date for a language code.
std::string localized_date(int language, const std::string& yy, const std::string& mm, const std::string& dd);

class UI_Report_Zoom final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Report_Zoom";
  Data_Report* data_report = nullptr;
  engine::Image* Report_Background = nullptr;
  engine::Image* Report_Icon = nullptr;
  std::vector<std::string> Report_Grade;
  engine::GameObject* Btn_Close = nullptr;

  void Report_Zoom();

 protected:
  void awake() override;
};

void register_report_book_components(engine::ComponentFactory& factory);

}  // namespace pawspa
