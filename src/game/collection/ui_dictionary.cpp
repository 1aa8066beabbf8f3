/*
 * Builds and runs the collection book. On awake the window wires its buttons and starts a routine
 * that clones one entry per table row, first guests and then the three staff kinds, with a short
 * wait before each. An entry gets its position and a pointer to its live row, then Refresh_Data
 * draws it and may mark the row seen and save. A tap passes that row on to a detail popup. The
 * staff code is written once as templates, with the kind classes supplying the table, state,
 * notice and name.
 */
#include "game/collection/ui_dictionary.h"

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/collection/ui_dictionary_info.h"
#include "game/core/resources_manager.h"
#include "game/hud/ui_manager.h"
#include "game/core/guest_rows.h"
#include "game/services/sdk_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr const char* kLocked = "???";
constexpr int kHideNativePic = 8888;
// The entries' grid: four columns, each entry in a cell of this size, the first at the top.
constexpr int kColumns = 4;
constexpr double kCellWidth = 220, kCellHeight = 250;
constexpr double kEntryScale = 0.9;

// Rounds up to whole rows so that a partly filled row gets its full height: 5 places give (5 + 3)
// / 4 = 2 rows, so 500; 4 places give 1 row, so 250.
void set_panel_height(engine::GameObject* panel, std::size_t places) {
  auto* rt = panel ? panel->get_component<engine::RectTransform>() : nullptr;
  if (rt) rt->size.y = kCellHeight * static_cast<double>((places + kColumns - 1) / kColumns);
}

}  // namespace

const std::vector<std::string>& BusinessBookKind::sprites(const UI_Dictionary& d) { return d.Sprite_Business; }
const std::vector<std::string>& MassageBookKind::sprites(const UI_Dictionary& d) { return d.Sprite_Massage; }
const std::vector<std::string>& HairBookKind::sprites(const UI_Dictionary& d) { return d.Sprite_Hair; }

void show_book_picture(engine::Image* icon, const std::vector<std::string>& sprites, int k) {
  // The sign is tested before the cast to an unsigned type, where a negative k would become a huge
  // number.
  if (!icon || k < 0 || static_cast<std::size_t>(k) >= sprites.size()) return;
  icon->set_sprite(sprites[static_cast<std::size_t>(k)]);
}

// The tint multiplies nothing away from the shape: opaque black leaves a silhouette, so the same
// picture serves both states.
void tint_book_picture(engine::Image* icon, bool collected) {
  if (icon) icon->set_color(collected ? engine::Color::white() : engine::Color{0, 0, 0, 1});
}

// --- The window ----------------------------------------------------------------------------------

void UI_Dictionary::on_awake() {
  auto& w = world();
  staff_ui::on_click(Btn_Prev, [this] { Dictionary_Prev(); });
  staff_ui::on_click(Btn_Next, [this] { Dictionary_Next(); });
  staff_ui::on_click(Btn_Close, [this] { Dictionary_Hide(); });
  // The templates are only models for cloning. They are switched off here, and make_entry switches
  // each clone on.
  staff_ui::set_active(Guest_Template, false);
  staff_ui::set_active(Business_Template, false);
  staff_ui::set_active(Massage_Template, false);
  staff_ui::set_active(Hair_Template, false);
  staff_ui::set_text(Dictionary_Title, staff_ui::text(w, "Book_Field_00"));
  // The build runs as a routine, spread over time, so the buttons wired above can be used while
  // entries are still being added.
  start_routine(Create_Dictionary(), "Create_Dictionary");
  if (auto* sdk = SdkManager::instance(w)) sdk->ShowAd(SdkManager::VideoType::HideNativePic, {}, "", kHideNativePic);
}

void UI_Dictionary::Dictionary_Prev() {
  staff_ui::sound(world(), kClick);
  // With two pages, 0 and 1, going back from 0 wraps round to 1; Dictionary_Next wraps the other
  // way.
  Dictionary_Num = Dictionary_Num == 0 ? 1 : Dictionary_Num - 1;
  Dictionary_Change();
}

void UI_Dictionary::Dictionary_Next() {
  staff_ui::sound(world(), kClick);
  Dictionary_Num = Dictionary_Num == 1 ? 0 : Dictionary_Num + 1;
  Dictionary_Change();
}

void UI_Dictionary::Dictionary_Change() {
  // Any other page number leaves the title and both pages as they are.
  if (Dictionary_Num != 0 && Dictionary_Num != 1) return;
  const bool staff = Dictionary_Num == 1;
  staff_ui::set_text(Dictionary_Title, staff_ui::text(world(), staff ? "Book_Field_01" : "Book_Field_00"));
  staff_ui::set_active(Dictionary_Guest, !staff);
  staff_ui::set_active(Dictionary_Staff, staff);
}

void UI_Dictionary::Dictionary_Hide() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(2);
  // Closing the book clears the red dot that a newly collected guest raised.
  if (auto* ui = UIManager::instance(w)) ui->Dictionary_Notice = false;
  engine::popups(w).hide(kPopup);
}

// Returns nullptr when the template or the panel is missing; the build loops then skip that entry
// and go on.
engine::GameObject* UI_Dictionary::make_entry(engine::GameObject* templ, engine::GameObject* panel, std::size_t place) {
  if (!templ || !panel) return nullptr;
  engine::GameObject& entry = engine::designs(world()).clone(*templ, panel);
  entry.transform().local_scale = {kEntryScale, kEntryScale, 0};
  const auto col = static_cast<double>(place % kColumns), row = static_cast<double>(place / kColumns);
  // Columns are centred on the panel and rows run downwards, each entry in the middle of its cell.
  // Place 5 is column 1, row 1: x = (1 - 1.5) * 220 = -110 and y = -1.5 * 250 = -375.
  entry.transform().local_position = {(col - (kColumns - 1) / 2.0) * kCellWidth, -(row + 0.5) * kCellHeight, 0};
  entry.set_active(true);
  // Takes a count, not a position, hence the + 1. The panel therefore grows with the entries as
  // they arrive.
  set_panel_height(panel, place + 1);
  return &entry;
}

engine::Routine UI_Dictionary::Create_Dictionary() {
  List_Dictionary_Guest.clear();
  for (std::size_t k = 0;; ++k) {
    auto* t = staff_ui::tables(world());
    if (!t || k >= t->guest.List_Guest_Normal.size()) break;
    co_await engine::wait_seconds(kEntryWait);
    // The tables are fetched and the bound checked again, because either may have changed during
    // the wait.
    t = staff_ui::tables(world());
    if (!t || k >= t->guest.List_Guest_Normal.size()) break;
    auto* e = make_entry(Guest_Template, Panel_Guest, k);
    if (!e) continue;
    List_Dictionary_Guest.push_back(e);
    if (auto* data = e->get_component<UI_DictionaryData_Guest>()) {
      data->guest_num = static_cast<int>(k);
      // Points into the table's vector, so the entry relies on the list not being reallocated or
      // reordered while the book is open.
      data->data_guest = &t->guest.List_Guest_Normal[k];
      data->Refresh_Data();
    }
  }
  // One running place for the three staff kinds: with 6 business rows, the first massage entry
  // gets place 6. It is passed by reference and stays alive because this routine is suspended
  // while it awaits each kind.
  std::size_t place = 0;
  co_await create_staff<BusinessBookKind>(Business_Template, List_Dictionary_Staff_Business, place);
  co_await create_staff<MassageBookKind>(Massage_Template, List_Dictionary_Staff_Massage, place);
  co_await create_staff<HairBookKind>(Hair_Template, List_Dictionary_Staff_Hair, place);
  // Only the page number: a player who flipped during the build keeps the page shown.
  Dictionary_Num = 0;
  // Set last, after every page has been built.
  isCreate = true;
}

template <class K>
engine::Routine UI_Dictionary::create_staff(engine::GameObject* templ, std::vector<engine::GameObject*>& list,
                                            std::size_t& place) {
  list.clear();
  for (std::size_t k = 0;; ++k) {
    auto* t = staff_ui::tables(world());
    if (!t || k >= K::rows(*t).size()) break;
    co_await engine::wait_seconds(kEntryWait);
    t = staff_ui::tables(world());
    if (!t || k >= K::rows(*t).size()) break;
    // The place advances even when no entry could be made, so the cell stays empty and later
    // entries keep their positions.
    auto* e = make_entry(templ, Panel_Staff, place++);
    if (!e) continue;
    list.push_back(e);
    if (auto* data = e->get_component<typename BookEntryOf<K>::type>()) {
      // The position within this kind's own table, unlike the grid place; it selects both the
      // picture and the row to mark as seen.
      data->staff_num = static_cast<int>(k);
      data->data_staff = &K::rows(*t)[k];
      data->Refresh_Data();
    }
  }
}

// --- Guest entries -------------------------------------------------------------------------------

void UI_DictionaryData_Guest::awake() {
  staff_ui::on_click(&object(), [this] { Open_Guest_Info(); });
}

// Draws the entry from its row. The picture is set first, whether collected or not, since a locked
// entry shows the same picture in black.
void UI_DictionaryData_Guest::Refresh_Data() {
  auto& w = world();
  auto* book = UI_Dictionary::instance(w);
  if (!data_guest) return;
  Data_Guest& row = *data_guest;
  if (book && row.Guest_Type == 0) show_book_picture(dictionary_icon, book->Sprite_Guest, row.Guest_Sprite_Num);
  if (book && row.Guest_Type == 1) show_book_picture(dictionary_icon, book->Sprite_Special_Guest, row.Guest_Sprite_Num);
  if (row.Guest_Get == 0) {
    tint_book_picture(dictionary_icon, false);
    staff_ui::set_text(dictionary_name, kLocked);
    return;
  }
  // A Guest_Get other than 0 or 1 leaves the name, tint and badge untouched.
  if (row.Guest_Get != 1) return;
  // Guest_Notice is 0 only until the first showing. It is set and saved here, so the badge appears
  // in this opening of the book and not in the next.
  if (row.Guest_Notice == 0) {
    row.Guest_Notice = 1;
    if (auto* t = staff_ui::tables(w)) {
      auto& list = t->guest.List_Guest_Normal;
      // Also marks the row by its position in the current table, so the mark is in the list being
      // saved even if data_guest does not point into it.
      if (guest_num >= 0 && static_cast<std::size_t>(guest_num) < list.size()) list[static_cast<std::size_t>(guest_num)].Guest_Notice = 1;
      t->guest.Save_Json_Guest();
    }
    staff_ui::set_active(Dictionary_Notice, true);
  }
  tint_book_picture(dictionary_icon, true);
  staff_ui::set_text(dictionary_name, staff_ui::text(w, row.Guest_Name));
}

void UI_DictionaryData_Guest::Open_Guest_Info() {
  auto& w = world();
  staff_ui::sound(w, UI_Dictionary::kClick);
  // An entry without a row gets type -1, which opens no popup but still plays the click and clears
  // the badge.
  const int type = data_guest ? data_guest->Guest_Type : -1;
  if (type == 0 || type == 1) {
    engine::Popup* shown = engine::popups(w).show(type == 0 ? UI_DictionaryInfo_Guest::kPopup : UI_DictionaryInfo_Special::kPopup);
    // Leaving early keeps the badge on, as the details were not shown.
    if (!shown) return;
    if (type == 0) {
      auto* info = shown->window<UI_DictionaryInfo_Guest>();
      if (!info) return;
      // The row has to be handed over before Show_Info, which fills the popup.
      info->guest_data = data_guest;
      info->Show_Info();
    } else {
      auto* info = shown->window<UI_DictionaryInfo_Special>();
      if (!info) return;
      info->guest_data = data_guest;
      info->Show_Info();
    }
  }
  staff_ui::set_active(Dictionary_Notice, false);
}

// --- Staff entries -------------------------------------------------------------------------------

template <class K>
void UI_DictionaryData_Staff<K>::awake() {
  staff_ui::on_click(&this->object(), [this] { Open_Staff_Info(); });
}

template <class K>
void UI_DictionaryData_Staff<K>::Refresh_Data() {
  auto& w = this->world();
  // Done before the row check, since the picture depends only on staff_num.
  if (auto* book = UI_Dictionary::instance(w)) show_book_picture(dictionary_icon, K::sprites(*book), staff_num);
  if (!data_staff) return;
  auto& row = *data_staff;
  const BookState state = K::state(row);
  if (state == BookState::Locked) {
    tint_book_picture(dictionary_icon, false);
    staff_ui::set_text(dictionary_name, kLocked);
    return;
  }
  // A state that is neither Locked nor Collected keeps the picture just set and changes nothing
  // else.
  if (state != BookState::Collected) return;
  // K::notice is a pointer to member, so each kind can name a different field of its own row type.
  // The steps match those of the guest entry: mark, save through the kind, then show the badge.
  if (row.*K::notice == 0) {
    row.*K::notice = 1;
    if (auto* t = staff_ui::tables(w)) {
      auto& list = K::rows(*t);
      if (staff_num >= 0 && static_cast<std::size_t>(staff_num) < list.size()) list[static_cast<std::size_t>(staff_num)].*K::notice = 1;
      K::save(*t);
    }
    staff_ui::set_active(dictionary_notice, true);
  }
  tint_book_picture(dictionary_icon, true);
  staff_ui::set_text(dictionary_name, staff_ui::text(w, row.*K::name));
}

template <class K>
void UI_DictionaryData_Staff<K>::Open_Staff_Info() {
  auto& w = this->world();
  staff_ui::sound(w, UI_Dictionary::kClick);
  engine::Popup* shown = engine::popups(w).show(K::kInfoPopup);
  // BookInfoOf maps the kind to its popup class, so the window type always belongs to the popup
  // name shown above.
  auto* info = shown ? shown->window<typename BookInfoOf<K>::type>() : nullptr;
  if (!info) return;
  info->staff_data = data_staff;
  info->staff_num = staff_num;
  info->Show_Info();
  staff_ui::set_active(dictionary_notice, false);
}

// The template's member functions are defined in this source file, so the three kinds are
// instantiated here for other sources that use the entry classes. A new kind needs its own line.
template class UI_DictionaryData_Staff<BusinessBookKind>;
template class UI_DictionaryData_Staff<MassageBookKind>;
template class UI_DictionaryData_Staff<HairBookKind>;

}  // namespace pawspa
