#pragma once
// The collection book's five detail popups: the guest popup ("UI-Popup_Dictionary_Info_Guest")
// with the seven lines of what a kind requires (unmet names in red), the special-guest popup
// ("UI-Popup_Dictionary_Info_Special") with its story replay, and the three staff popups, whose
// pictures come from the open book. The opener sets the row and calls Show_Info(); the guest code
// opens the two guest popups as its new-guest popup the same way (new_guest_popup.h).
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/collection/book_kinds.h"

namespace pawspa {

struct Data_Guest;

// The fields both guest popups share, in their order.
class GuestInfoBase : public engine::Component {
 public:
  static constexpr const char* kShareText = "새로운 손님이에요";

  Data_Guest* guest_data = nullptr;
  engine::Image* Guest_Image = nullptr;
  std::vector<std::string> Sprite_Guest;
  std::vector<std::string> Sprite_Special_Guest;
  engine::Label* Guest_Name = nullptr;
  engine::Label* Guest_Content = nullptr;
  engine::Label* TextField_01 = nullptr;
  engine::Label* TextField_02 = nullptr;
  engine::Label* TextField_03 = nullptr;
  engine::Label* TextField_04 = nullptr;
  engine::Label* TextField_05 = nullptr;
  engine::Label* TextField_06 = nullptr;
  engine::Label* TextField_07 = nullptr;
  engine::GameObject* Btn_Share = nullptr;  // design wiring
  engine::GameObject* Btn_Close = nullptr;

  void Share();
  // The text in the red-colour format of the text table.
  std::string ColorText(const std::string& text);
  // The seven lines in order.
  std::vector<engine::Label*> lines() const {
    return {TextField_01, TextField_02, TextField_03, TextField_04, TextField_05, TextField_06, TextField_07};
  }

 protected:
  // Picture and heading; returns the row's collected state.
  BookState show_heading();
  // The honor line: shown with its label and number (red below the requirement) when the row
  // requires honor, hidden otherwise.
  void show_honor_line();
  void wire(const char* popup);
  std::string text(const std::string& key);
};

class UI_DictionaryInfo_Guest final : public GuestInfoBase {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Guest";
  static constexpr int kNativePic = 770;
  static constexpr int kHideNativePic = 771;

  void Show_Info();
  std::string GetObjectName(int id);
  std::string GetMassageSkillName(int id);
  std::string GetWigName(int id);
  std::string GetReportName(int id);

 protected:
  void awake() override;
  void on_destroy() override;
};

class UI_DictionaryInfo_Special final : public GuestInfoBase {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Special";

  engine::GameObject* Guest_Story = nullptr;

  void Show_Info();
  void Show_Guest_Story();

 protected:
  void awake() override;
};

// A staff detail popup of one kind.
template <class K>
class UI_DictionaryInfo_Staff : public engine::Component {
 public:
  static constexpr const char* kShareText = "새로운 직원이에요";
  static constexpr const char* kPopup = K::kInfoPopup;

  typename K::Row* staff_data = nullptr;
  int staff_num = 0;
  engine::Image* Staff_Image = nullptr;
  engine::Label* Staff_Name = nullptr;
  engine::Label* Staff_Content = nullptr;
  engine::GameObject* Btn_Share = nullptr;  // design wiring
  engine::GameObject* Btn_Close = nullptr;

  void Show_Info();
  void Share();

 protected:
  void awake() override;
};

class UI_DictionaryInfo_Staff_Business final : public UI_DictionaryInfo_Staff<BusinessBookKind> {};
class UI_DictionaryInfo_Staff_Massage final : public UI_DictionaryInfo_Staff<MassageBookKind> {};
class UI_DictionaryInfo_Staff_Hair final : public UI_DictionaryInfo_Staff<HairBookKind> {};
template <class K> struct BookInfoOf;
template <> struct BookInfoOf<BusinessBookKind> { using type = UI_DictionaryInfo_Staff_Business; };
template <> struct BookInfoOf<MassageBookKind> { using type = UI_DictionaryInfo_Staff_Massage; };
template <> struct BookInfoOf<HairBookKind> { using type = UI_DictionaryInfo_Staff_Hair; };

}  // namespace pawspa
