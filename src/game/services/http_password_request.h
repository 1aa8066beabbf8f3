#pragma once
// HttpPasswordRequest: the accept button of the code-entry popup "UI-Popup_Safe". The typed text
// is the developer pass phrase (the developer flavour only: edit mode on), "CCPA" or "GDPR" (their
// privacy panels), or a gift code, which is sent in lower case to the reward service with the
// install id and the game's name. The code sent is kept with its request, so the reply records
// the code that was claimed whatever the field holds by then.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "platform/http_client.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class HttpPasswordRequest final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Safe";
  static constexpr const char* kRewardsUrlKey = "RewardsURL";
  static constexpr const char* kGameNameKey = "gameName";

  std::string CCPAPopUp = "UI-Popup_Privacy_CCPA";
  std::string GDPRPopUp = "UI-Popup_Privacy_GDPR";
  engine::Button* _acceptButton = nullptr;
  engine::InputField* _inputField = nullptr;
  std::string gameName;    // from the setting "gameName" when the design leaves it empty
  std::string RewardsURL;  // the setting "RewardsURL"

  void OnButtonClick();
  // The finished claim of `code`: a usable reply goes to the popup's TestRequest, anything
  // else to its error path (also when the popup was closed meanwhile).
  static void OnSuccess(engine::World& world, const std::string& code, const platform::HttpResponse& request);

 protected:
  void awake() override;
};

// ASCII letters in lower or upper case; other bytes (UTF-8 included) unchanged.
std::string ascii_lower(std::string text);
std::string ascii_upper(std::string text);

// The design kinds of the code-entry popup: "HttpPasswordRequest" and "TestRequest".
void register_gift_code_components(engine::ComponentFactory& factory);

}  // namespace pawspa
