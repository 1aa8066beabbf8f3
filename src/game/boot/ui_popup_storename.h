#pragma once
// UI_Popup_Storename: the window of "UI-Popup_StoreName", where the player names the spa. Confirm
// checks the typed name: spaces are dropped; a character outside space, "^", digits, ASCII letters
// and Hangul syllables clears the name; a forbidden word refuses it; the byte length (taken before
// the character test) must stay below 19 bytes with a Hangul syllable, else below 13. Only a name
// of the allowed set reaches `UserData_StoreName`, and only through the decision button.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Popup_Storename final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_StoreName";
  static constexpr const char* kFilterResource = "00_JSON/Name_Filter";
  // Byte limits (UTF-8): a name at or above its limit is refused.
  static constexpr std::size_t kKoreanLimit = 19;
  static constexpr std::size_t kLatinLimit = 13;

  engine::InputField* name_field = nullptr;
  std::string store_name;
  std::size_t name_length = 0;
  bool isKorean = false;
  bool isDecision = false;
  engine::Image* Btn_Confirm = nullptr;
  std::array<std::string, 2> Sprite_Confirm{"UI/Button_Gray", "UI/Button_Yellow"};  // 0 not valid, 1 valid
  engine::GameObject* Btn_Decision = nullptr;
  std::vector<std::string> filtering;

  void Confirm_Name();
  void Decision_StoreName();

  // The text key of the last refusal's toast ("" after a valid confirm), for the driver and tests.
  const std::string& refusal() const { return refusal_; }

  // The forbidden words of a filter text (a JSON array of {"filter": word}); empty entries dropped.
  static std::vector<std::string> Read_Filter(const std::string& text);

 protected:
  void awake() override;
  void start() override;

 private:
  void refuse(const std::string& key);
  std::string refusal_;
};

void register_storename_components(engine::ComponentFactory& factory);

}  // namespace pawspa
