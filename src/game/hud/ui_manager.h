#pragma once
// UIManager: the main scene's HUD. Its buttons open the facility shop, the staff window, the
// quest window and the main menu, promote the spa and take a screenshot to share; it keeps the
// red dots of the menu and quest buttons (recomputed every fixed step, also before start-up) and
// the tired-staff notice (recomputed only on demand), and it opens the windows other windows ask
// for: the hire window for an empty slot, the apples-missing popup and the input block.
//
// A button acts only once start-up is done, or while exactly its tutorial step waits for it (the
// promote-ad button always acts); a button that does not act makes no sound. Windows are opened
// by popup name; a popup without a design ends the opener quietly. Later windows (facility,
// quest, staff, hire, book...) are therefore reached by name only.
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "platform/screen_capture.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UIManager final : public engine::Singleton<UIManager> {
 public:
  static constexpr int kFacilityInterstitial = 867;
  static constexpr double kStaffToEmployeeSeconds = 0.15;
  static constexpr double kShareHoldSeconds = 2;
  static constexpr const char* kBlockPopup = "UI-Popup_Block";
  static constexpr const char* kShareFileName = "shared img.png";
  static constexpr const char* kShareSubjectKey = "Share_Subject";
  static constexpr const char* kShareLinkSetting = "share_link";
  // What the capture canvas shows when the first capture cannot be kept to show.
  static constexpr const char* kCaptureTexture = "Capture/Screen";

  // Scene objects, in the order the scene declares them.
  engine::GameObject* Btn_Facility = nullptr;
  engine::GameObject* Btn_Staff = nullptr;
  engine::GameObject* Notice_StaffTired = nullptr;
  engine::GameObject* Btn_Promote = nullptr;
  engine::GameObject* Btn_Menu = nullptr;
  bool Open_Menu = false;
  engine::GameObject* Menu_Point = nullptr;
  engine::GameObject* Quest_Point = nullptr;
  bool Dictionary_Notice = false;
  engine::GameObject* CaptureCanvas = nullptr;
  engine::RawImage* CaptureImage = nullptr;
  // The HUD's guide arrows over the facility and staff buttons; handed to the guide quests.
  engine::GameObject* GuideArrow_Facility = nullptr;
  engine::GameObject* GuideArrow_Staff = nullptr;

  // HUD buttons.
  void UI_Popup_Facility();
  void UI_Popup_Staff();
  void UI_Popup_Quest();
  void UI_Menu_Open();
  void UI_Popup_OfferWall();
  void UI_Promote();
  void UI_Promote_ad();
  void UI_Capture();

  // Openers other windows call.
  void UI_Notice_Staff_Tired();
  void UI_Popup_StaffToEmployee(int inven_num, const std::string& staff_type);
  void UI_NotEnoughApple(double notenough_value);
  void Active_Block();
  void UnActive_Block();
  void UI_Menu_Point(bool active);
  void UI_Quest_Point(bool active);
  void UI_Dictionary_Point(bool active);

  engine::Routine StaffToEmployee(int inven_num, std::string staff_type);
  engine::Routine TakeScreenshotAndSave();

  // The block popup's lookup: not yet made, or its result (kept for the run).
  std::optional<bool> block_found() const { return block_; }
  bool capturing() const { return is_routine_running("TakeScreenshotAndSave"); }
  // The first capture, shown on the capture canvas until the share opens.
  const std::optional<platform::ScreenPicture>& captured_picture() const { return first_capture_; }

 protected:
  void start() override;
  void fixed_update(double dt) override;

 private:
  bool initialised() const;
  void bind_buttons();
  std::optional<bool> block_;
  std::optional<platform::ScreenPicture> first_capture_;
};

void register_ui_manager(engine::ComponentFactory& factory);

}  // namespace pawspa
