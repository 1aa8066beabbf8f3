#pragma once
// UI_Dictionary: the collection book ("UI-Popup_Dictionary"). Each opening builds it anew: one
// entry every 0.01 s, first every guest kind on the guest page, then the business staff, the
// massage staff book and the hair staff book on the staff page. An entry shows its kind in colour
// with its name once collected, a black silhouette with "???" before; the first time a collected
// entry is shown its row is marked seen, its table saved and the entry wears its new-entry badge.
// A tap opens the kind's detail popup (ui_dictionary_info.h).
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/collection/book_kinds.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_Guest;

class UI_Dictionary final : public engine::Singleton<UI_Dictionary> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary";
  static constexpr double kEntryWait = 0.01;
  static constexpr int kClick = 0;

  engine::Label* Dictionary_Title = nullptr;
  int Dictionary_Num = 0;
  bool isCreate = false;
  engine::GameObject* Dictionary_Guest = nullptr;
  engine::GameObject* Guest_Template = nullptr;
  engine::GameObject* Panel_Guest = nullptr;
  std::vector<engine::GameObject*> List_Dictionary_Guest;
  std::vector<std::string> Sprite_Guest;
  std::vector<std::string> Sprite_Special_Guest;
  engine::GameObject* Dictionary_Staff = nullptr;
  engine::GameObject* Panel_Staff = nullptr;
  engine::GameObject* Business_Template = nullptr;
  std::vector<engine::GameObject*> List_Dictionary_Staff_Business;
  std::vector<std::string> Sprite_Business;
  engine::GameObject* Massage_Template = nullptr;
  std::vector<engine::GameObject*> List_Dictionary_Staff_Massage;
  std::vector<std::string> Sprite_Massage;
  engine::GameObject* Hair_Template = nullptr;
  std::vector<engine::GameObject*> List_Dictionary_Staff_Hair;
  std::vector<std::string> Sprite_Hair;
  // The page buttons and the close button (design wiring).
  engine::GameObject* Btn_Prev = nullptr;
  engine::GameObject* Btn_Next = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Dictionary_Prev();
  void Dictionary_Next();
  void Dictionary_Change();
  void Dictionary_Hide();

 protected:
  void on_awake() override;

 private:
  engine::Routine Create_Dictionary();
  // A new entry from `templ` under `panel`, at grid place `place`, scaled and switched on.
  engine::GameObject* make_entry(engine::GameObject* templ, engine::GameObject* panel, std::size_t place);
  template <class K>
  engine::Routine create_staff(engine::GameObject* templ, std::vector<engine::GameObject*>& list, std::size_t& place);
};

// Picture `k` of a picture array on `icon`; outside the array the picture stays.
void show_book_picture(engine::Image* icon, const std::vector<std::string>& sprites, int k);
// A picture tinted white (collected) or black (locked).
void tint_book_picture(engine::Image* icon, bool collected);

// The entry of a guest kind.
class UI_DictionaryData_Guest final : public engine::Component {
 public:
  int guest_num = 0;
  Data_Guest* data_guest = nullptr;  // the live row of the guest table
  engine::Image* dictionary_icon = nullptr;
  engine::Label* dictionary_name = nullptr;
  engine::GameObject* Dictionary_Notice = nullptr;

  void Refresh_Data();
  void Open_Guest_Info();

 protected:
  void awake() override;
};

// The entry of a staff kind: business staff, massage staff book or hair staff book; the three
// entry classes below name its row as their kind does.
template <class K>
class UI_DictionaryData_Staff : public engine::Component {
 public:
  int staff_num = 0;
  typename K::Row* data_staff = nullptr;  // the live row of the kind's table
  engine::Image* dictionary_icon = nullptr;
  engine::Label* dictionary_name = nullptr;
  engine::GameObject* dictionary_notice = nullptr;

  void Refresh_Data();
  void Open_Staff_Info();

 protected:
  void awake() override;
};

class UI_DictionaryData_Staff_Business final : public UI_DictionaryData_Staff<BusinessBookKind> {
 public:
  Data_Staff_Business*& data_staff_business = data_staff;
};
class UI_DictionaryData_Staff_Massage final : public UI_DictionaryData_Staff<MassageBookKind> {
 public:
  Data_Dictionary_Staff_Massage*& data_staff_massage = data_staff;
};
class UI_DictionaryData_Staff_Hair final : public UI_DictionaryData_Staff<HairBookKind> {
 public:
  Data_Dictionary_Staff_Hair*& data_staff_hair = data_staff;
};
// The entry class of a kind.
template <class K> struct BookEntryOf;
template <> struct BookEntryOf<BusinessBookKind> { using type = UI_DictionaryData_Staff_Business; };
template <> struct BookEntryOf<MassageBookKind> { using type = UI_DictionaryData_Staff_Massage; };
template <> struct BookEntryOf<HairBookKind> { using type = UI_DictionaryData_Staff_Hair; };

// Makes the book, its entries and its five detail popups known to designs.
void register_collection_components(engine::ComponentFactory& factory);

}  // namespace pawspa
