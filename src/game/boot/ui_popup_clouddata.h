#pragma once
// UI_Popup_CloudData: the window of "UI-Popup_CloudData", which shows the honor and the date of
// the copy kept in the backend and offers an upload when the copy has less honor than the device
// and is more than five minutes old by the device clock. It is one persistent popup: its first
// activation reads the copy once; reopening it shows the last read; a successful upload reads it
// again. The upload button is disabled the moment it is pressed and stays so until the next fill.
#include <string>

#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Popup_CloudData final : public engine::Singleton<UI_Popup_CloudData> {
 public:
  static constexpr const char* kPopup = "UI-Popup_CloudData";
  // The upload is offered only for a copy older than this, by the device clock.
  static constexpr double kUploadAfterSeconds = 300;
  // The inline honor icon (TMPIcon.GETICON_HONOR).
  static constexpr const char* kHonorIconTag = "<sprite name=\"Icon_Honor\">";

  engine::Button* Btn_Upload = nullptr;
  engine::Image* Btn_Upload_Image = nullptr;  // the button's picture
  std::string sprite_Upload[2] = {"UI/Button_Yellow", "UI/Button_Gray"};  // [0] allowed, [1] not
  engine::Label* T_Upload = nullptr;
  engine::Label* T_Cloud_Date = nullptr;
  engine::Label* TMP_Cloud_Honor = nullptr;
  double Value_Cloud_Honor = 0;

  void GetCloudData();
  void SetValue_CloudData(double honor, const std::string& date);
  void Upload_CloudData();
  void Complete_CloudDate();

  // The key of the upload label last set ("Popup_Upload_Button_0N"), for the driver and tests.
  const std::string& upload_key() const { return upload_key_; }
  int reads() const { return reads_; }

 protected:
  void on_awake() override;
  void start() override { GetCloudData(); }

 private:
  void set_upload(bool enabled, const char* key);
  std::string upload_key_;
  int reads_ = 0;
};

// Makes "UI_Popup_CloudData" known to designs.
void register_cloud_popup_components(engine::ComponentFactory& factory);

}  // namespace pawspa
