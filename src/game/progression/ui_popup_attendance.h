#pragma once
// The seven-day attendance board ("UI-Popup_Attendance"). In claim mode (`Check_Attendance`, at
// the start of play while today's reward is untaken) a full board is cleared first, today's day
// is marked and the board cannot be closed by taps; in view mode (`Read_Attendance`, from the
// menu) nothing is marked and any tap closes it. The claim button pays today's reward by flyers
// (apples on days 1, 3, 5; 50 churu on days 2, 4, 6; both on day 7), marks and saves the day and
// the player's record before they land, then may start the litter or the Luna chapter; the first
// flyer to land closes the board.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_Attend;

class UI_Item_Attendance final : public engine::Component {
 public:
  Data_Attend* attendData = nullptr;
  int attendNum = 0;
  engine::Label* attendDate = nullptr;
  bool curAttend = false;
  engine::Image* Attend_BG = nullptr;
  std::vector<std::string> Sprite_Attend_BG;  // not received, received, today
  engine::GameObject* AttendCheck = nullptr;
  engine::GameObject* Apple_Icon = nullptr;
  engine::GameObject* Churu_Icon = nullptr;

  void Check_Attend();
};

class UI_Popup_Attendance final : public engine::Singleton<UI_Popup_Attendance> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Attendance";
  static constexpr int kChuru = 50;
  static constexpr int kDays = 7;
  static constexpr int kTrashChapter = 210;
  static constexpr int kLunaChapter = 250;

  std::vector<engine::GameObject*> List_Attend;
  int curAttendNum = -1;
  engine::GameObject* Btn_Get = nullptr;

  void Read_Attendance();
  void Check_Attendance();
  void ShowData_Attendance(int isRead);
  void Get_Attendance();

  std::vector<UI_Item_Attendance*> items() const;

 protected:
  void on_awake() override;
  void on_destroy() override;

 private:
  void set_closers(bool on);
  // Flies the day's apples or churu from its icon (from the day item when the icon is missing).
  void fly_reward(const engine::GameObject* icon, const UI_Item_Attendance& day, bool apples, int value);
  void follow_up();
};

void register_attendance_components(engine::ComponentFactory& factory);

}  // namespace pawspa
