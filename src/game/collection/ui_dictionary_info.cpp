/*
 * Fills the collection book's detail popups from a row that the opener sets before calling
 * Show_Info(). Both guest popups get picture, name and content from the shared show_heading(),
 * then fill their lines one by one, where a met requirement stays plain and an unmet one goes
 * through ColorText(). The staff popups share one template, whose kind supplies the sprites, the
 * state and the text fields. Rows hold text keys rather than finished text, so names and labels
 * are looked up in the text table while the popup is being filled.
 */
#include "game/collection/ui_dictionary_info.h"

#include <algorithm>

#include "engine/text/text_format.h"
#include "engine/ui/popup.h"
#include "game/collection/ui_dictionary.h"
#include "game/core/share_manager.h"
#include "game/core/guest_rows.h"
#include "game/guests/special_guest_manager.h"
#include "game/services/sdk_manager.h"
#include "game/staff/staff_window_helpers.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

// Shown as both name and content of an entry that is not collected yet.
constexpr const char* kLocked = "???";
// A line key equal to this word means that the line has no text; the special-guest popup hides
// such lines.
constexpr const char* kNull = "null";

// The named field of the first row with that `index`, else the empty text.
template <class Row>
std::string first_field(const std::vector<Row>& rows, int id, std::string Row::*field) {
  const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.index == id; });
  return it == rows.end() ? std::string() : (*it).*field;
}

// Hiding a line leaves its old text in the label. Showing it always overwrites the text, so a call
// that shows a line must pass the text again or the default blanks it.
void show_line(engine::Label* line, bool shown, std::string text = {}) {
  if (!line) return;
  line->object().set_active(shown);
  if (shown) line->set_text(std::move(text));
}

void share(engine::World& w, const char* text) {
  if (auto* s = ShareManager::instance(w)) s->Share_ScreenCapture(text);
}

// The story list a special guest's picture number replays, or nullptr.
const std::vector<Data_Special_Story>* story_list(const Json_Special_Story& s, int sprite_num) {
  // Pictures 5 and 6 share one list. A number without a case gives nullptr, and Show_Guest_Story()
  // then only closes the popup, so a new guest with a story needs a case here. The result points
  // into `s` and is usable only as long as that table lives.
  switch (sprite_num) {
    case 1: return &s.List_Special_Emperornyang_Story;
    case 2: return &s.List_Special_Giraffe_Story;
    case 5:
    case 6: return &s.List_Special_Humanbird_Story;
    case 9: return &s.List_Special_Hotdog_Story;
    case 10: return &s.List_Special_SpaceRabbit_Story;
    case 12: return &s.List_Special_Polibear_Story;
    case 15: return &s.List_Special_Cricket_Story;
    default: return nullptr;
  }
}

}  // namespace

// --- Both guest popups ---------------------------------------------------------------------------

void GuestInfoBase::wire(const char* popup) {
  // The close handler keeps the bare `popup` pointer, so the text passed in must outlive the
  // handler. Both callers pass their static kPopup.
  staff_ui::on_click(Btn_Share, [this] { Share(); });
  staff_ui::on_click(Btn_Close, [this, popup] {
    staff_ui::sound(world(), UI_Dictionary::kClick);
    engine::popups(world()).hide(popup);
  });
}

std::string GuestInfoBase::text(const std::string& key) { return staff_ui::text(world(), key); }

void GuestInfoBase::Share() { share(world(), kShareText); }

std::string GuestInfoBase::ColorText(const std::string& text) {
  // Without the text table the format falls back to "{0}", which returns the text uncoloured.
  auto* texts = Json_TextData::instance(world());
  return engine::format(texts ? texts->Text_Color_Red : std::string("{0}"), {text});
}

BookState GuestInfoBase::show_heading() {
  // Other tells the caller that name, content and tint were left alone. It also covers a missing
  // row, so callers must test guest_data themselves before they read it.
  if (!guest_data) return BookState::Other;
  const Data_Guest& row = *guest_data;
  // The guest type picks the sprite list and Guest_Sprite_Num the picture in it. A type other than
  // 0 or 1 keeps the picture that is already there.
  if (row.Guest_Type == 0) show_book_picture(Guest_Image, Sprite_Guest, row.Guest_Sprite_Num);
  if (row.Guest_Type == 1) show_book_picture(Guest_Image, Sprite_Special_Guest, row.Guest_Sprite_Num);
  if (row.Guest_Get == 1) {
    tint_book_picture(Guest_Image, true);
    staff_ui::set_text(Guest_Name, text(row.Guest_Name));
    staff_ui::set_text(Guest_Content, text(row.Guest_Content));
    return BookState::Collected;
  }
  if (row.Guest_Get == 0) {
    tint_book_picture(Guest_Image, false);
    staff_ui::set_text(Guest_Name, kLocked);
    staff_ui::set_text(Guest_Content, kLocked);
    return BookState::Locked;
  }
  return BookState::Other;
}

void GuestInfoBase::show_honor_line() {
  // Reads the row without a null test, so callers must have checked guest_data first, as both
  // Show_Info() methods do.
  const Data_Guest& row = *guest_data;
  if (row.Guest_Require_Honor == 0) {
    show_line(TextField_05, false);
    return;
  }
  auto* t = staff_ui::tables(world());
  // Only an answer of exactly 1 counts as met, and without the tables the requirement counts as
  // unmet. A requirement of 50 reads as the label, a space and 50, with the colour on the number
  // alone.
  const bool met = t && t->guest.Check_Require_Honor(row.Guest_Require_Honor) == 1;
  const std::string number = std::to_string(row.Guest_Require_Honor);
  show_line(TextField_05, true, text(row.Guest_Field_05) + " " + (met ? number : ColorText(number)));
}

// --- The guest popup -----------------------------------------------------------------------------

void UI_DictionaryInfo_Guest::awake() {
  wire(kPopup);
  // Paired with on_destroy(), which sends the matching hide request, so the picture requested here
  // is taken back when the popup goes away.
  if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::NativePic, {}, "", kNativePic);
}

void UI_DictionaryInfo_Guest::on_destroy() {
  if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::HideNativePic, {}, "", kHideNativePic);
}

std::string UI_DictionaryInfo_Guest::GetObjectName(int id) {
  auto* t = staff_ui::tables(world());
  if (!t) return {};
  // The id range decides which table is searched: 20015 is looked up among the hair objects only.
  // An id outside the three ranges, such as 0, or one without a row gives an empty string. The
  // result is still a text key, which Show_Info() translates.
  if (id >= 10000 && id <= 19999) return first_field(t->massage_object.List_Total_Massage_Object, id, &Data_MassageObject::Massage_name);
  if (id >= 20000 && id <= 29999) return first_field(t->hair_object.List_Total_Hair_Object, id, &Data_HairObject::Hair_name);
  if (id >= 30000 && id <= 39999) return first_field(t->rest_object.List_Total_Rest_Object, id, &Data_RestObject::Restroom_name);
  return {};
}

std::string UI_DictionaryInfo_Guest::GetMassageSkillName(int id) {
  auto* t = staff_ui::tables(world());
  return t ? first_field(t->skill_massage.List_Skill_Massage, id, &Data_Skill_Massage::Skill_Massage_name) : std::string();
}

std::string UI_DictionaryInfo_Guest::GetWigName(int id) {
  auto* t = staff_ui::tables(world());
  return t ? first_field(t->hair_wig.List_Hair_Wig, id, &Data_Wig::Hair_Wig_name) : std::string();
}

std::string UI_DictionaryInfo_Guest::GetReportName(int id) {
  auto* t = staff_ui::tables(world());
  if (!t) return {};
  const auto& rows = t->report.List_Report;
  // Unlike the three name lookups above, this one returns translated text, so the caller must not
  // pass it through text() again.
  const auto it = std::find_if(rows.begin(), rows.end(), [id](const Data_Report& r) { return r.index == id; });
  return it == rows.end() ? std::string() : text(it->Report_Name);
}

void UI_DictionaryInfo_Guest::Show_Info() {
  show_heading();
  if (!guest_data) return;
  const Data_Guest& row = *guest_data;
  auto* t = staff_ui::tables(world());
  using Name = std::string (UI_DictionaryInfo_Guest::*)(int);
  using Check = int (Json_Guest::*)(int) const;
  // A pair of requirements: the label, the first name, and ", " with the second when it is set.
  const auto pair_line = [&](engine::Label* line, const std::string& key, int first, int second, Name name, Check check) {
    // Zero means no requirement, and the line disappears only when both ids are zero.
    if (first == 0 && second == 0) {
      show_line(line, false);
      return;
    }
    // Each name is checked and coloured on its own, so one line can hold a plain name beside a red
    // one. `name` and `check` are member pointers, which lets three kinds of requirement share
    // this code.
    const auto shown = [&](int id) {
      const std::string n = text((this->*name)(id));
      return t && (t->guest.*check)(id) == 1 ? n : ColorText(n);
    };
    // With both ids set the line reads label, space, first name, comma, second name. With the
    // second at 0 it ends after the first name.
    std::string s = text(key) + " " + shown(first);
    if (second != 0) s += ", " + shown(second);
    show_line(line, true, s);
  };
  pair_line(TextField_01, row.Guest_Field_01, row.Guest_Require_Object_01, row.Guest_Require_Object_02,
            &UI_DictionaryInfo_Guest::GetObjectName, &Json_Guest::Check_Require_Object);
  pair_line(TextField_02, row.Guest_Field_02, row.Guest_Require_Massage_01, row.Guest_Require_Massage_02,
            &UI_DictionaryInfo_Guest::GetMassageSkillName, &Json_Guest::Check_Require_MassageSkill);
  pair_line(TextField_03, row.Guest_Field_03, row.Guest_Require_Wig_01, row.Guest_Require_Wig_02,
            &UI_DictionaryInfo_Guest::GetWigName, &Json_Guest::Check_Require_Wig);
  if (row.Guest_Require_Report != 0) {
    const std::string n = GetReportName(row.Guest_Require_Report);
    const bool met = t && t->guest.Check_Require_Report(row.Guest_Require_Report) == 1;
    show_line(TextField_04, true, text(row.Guest_Field_04) + " " + (met ? n : ColorText(n)));
  } else {
    show_line(TextField_04, false);
  }
  show_honor_line();
  // These two lines show only their label; the money and time values just decide whether the line
  // is visible.
  show_line(TextField_06, row.Guest_Add_Money != 0, text(row.Guest_Field_06));
  show_line(TextField_07, row.Guest_Time != 0, text(row.Guest_Field_07));
}

// --- The special-guest popup ---------------------------------------------------------------------

void UI_DictionaryInfo_Special::awake() {
  wire(kPopup);
  staff_ui::on_click(Guest_Story, [this] { Show_Guest_Story(); });
}

void UI_DictionaryInfo_Special::Show_Info() {
  const BookState state = show_heading();
  if (!guest_data) return;
  const Data_Guest& row = *guest_data;
  // The story button follows Guest_Story only for a collected guest and is hidden for a locked
  // one. In the Other state it stays as it was.
  if (state == BookState::Collected) staff_ui::set_active(Guest_Story, row.Guest_Story != 0);
  if (state == BookState::Locked) staff_ui::set_active(Guest_Story, false);
  show_line(TextField_01, true, text(row.Guest_Field_01));
  show_line(TextField_02, true, text(row.Guest_Field_02));
  // Compares the key itself, before any lookup, so the marker word is never sent to the text
  // table.
  const auto unless_null = [&](engine::Label* line, const std::string& key) {
    show_line(line, key != kNull, key != kNull ? text(key) : std::string());
  };
  unless_null(TextField_03, row.Guest_Field_03);
  unless_null(TextField_04, row.Guest_Field_04);
  show_honor_line();
  unless_null(TextField_06, row.Guest_Field_06);
  unless_null(TextField_07, row.Guest_Field_07);
}

void UI_DictionaryInfo_Special::Show_Guest_Story() {
  auto& w = world();
  staff_ui::sound(w, UI_Dictionary::kClick);
  auto* t = staff_ui::tables(w);
  // The list is chosen by picture number, not by the row's index. Missing tables or a missing row
  // end up like a guest without a story.
  const auto* list = t && guest_data ? story_list(t->special_story, guest_data->Guest_Sprite_Num) : nullptr;
  // A list without rows has no first step: the popup closes without a story.
  if (list && !list->empty()) {
    // The index of the list's first row tells the manager where the story begins.
    if (auto* special = SpecialGuestManager::instance(w)) special->Show_SpecialStory(list->front().index);
  }
  engine::popups(w).hide(kPopup);
}

// --- The staff popups ----------------------------------------------------------------------------

template <class K>
void UI_DictionaryInfo_Staff<K>::awake() {
  staff_ui::on_click(Btn_Share, [this] { Share(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(this->world(), UI_Dictionary::kClick);
    // The popup name comes from the kind, so each instantiation closes its own popup.
    engine::popups(this->world()).hide(K::kInfoPopup);
  });
}

template <class K>
void UI_DictionaryInfo_Staff<K>::Share() {
  share(this->world(), kShareText);
}

template <class K>
void UI_DictionaryInfo_Staff<K>::Show_Info() {
  auto& w = this->world();
  // With the book gone the picture stays as it is.
  if (auto* book = UI_Dictionary::instance(w)) show_book_picture(Staff_Image, K::sprites(*book), staff_num);
  // The picture above needs only staff_num, so it is set even when there is no row. The tint and
  // the texts do need the row.
  if (!staff_data) return;
  const BookState state = K::state(*staff_data);
  if (state == BookState::Collected) {
    tint_book_picture(Staff_Image, true);
    // K::name and K::content are member pointers, because each kind's row type keeps these keys in
    // fields of its own.
    staff_ui::set_text(Staff_Name, staff_ui::text(w, (*staff_data).*K::name));
    staff_ui::set_text(Staff_Content, staff_ui::text(w, (*staff_data).*K::content));
  } else if (state == BookState::Locked) {
    tint_book_picture(Staff_Image, false);
    staff_ui::set_text(Staff_Name, kLocked);
    staff_ui::set_text(Staff_Content, kLocked);
  }
}

// The template's methods are defined in this source file, so other sources can link only against
// the kinds instantiated here. A new staff kind needs its own line.
template class UI_DictionaryInfo_Staff<BusinessBookKind>;
template class UI_DictionaryInfo_Staff<MassageBookKind>;
template class UI_DictionaryInfo_Staff<HairBookKind>;

}  // namespace pawspa
