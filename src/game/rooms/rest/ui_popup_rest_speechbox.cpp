/*
 * Picks and displays a resting staff member's words, then settles the honor drop on closing.
 * Show_Speech needs staff_type and the matching staff record set beforehand: it draws a line
 * number into line_, and the content getters read that number back. Names and lines come from the
 * staff books as text keys, found by the staff member's look, and are turned into text just before
 * display. The close button and the window's destruction both go through Hide_Popup, where
 * dropped_ lets the drop happen once.
 */
#include "game/rooms/rest/ui_popup_rest_speechbox.h"

#include "engine/ui/popup.h"
#include "game/core/game_events.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_kinds.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

// The pointer leads into the book itself, so it holds only while the vector is unchanged. Look 3
// in a book of three rows gives null, as does a negative look.
template <class T>
const T* book_row(const std::vector<T>& book, int look) {
  return look >= 0 && static_cast<std::size_t>(look) < book.size() ? &book[static_cast<std::size_t>(look)] : nullptr;
}

// Field `line` (0 to 2) of the three given.
const std::string& line_of(int line, const std::string& a, const std::string& b, const std::string& c) {
  return line == 0 ? a : (line == 1 ? b : c);
}

}  // namespace

void UI_Popup_Rest_SpeechBox::on_awake() {
  engine::World& w = world();
  // Portrait lists already filled are kept; only empty ones are fetched.
  if (massage_icon.empty()) massage_icon = MassageStaffKind::portraits(w);
  if (hair_icon.empty()) hair_icon = HairStaffKind::portraits(w);
  if (Btn_Close) Btn_Close->on_click.add([this] {
    // The drop runs before the popup layer hides the window. The on_destroy that follows then
    // finds dropped_ set and does nothing more.
    Hide_Popup();
    engine::popups(world()).hide(kPopup);
  });
}

// The back key hides the window through the popup layer, which destroys it: that is a closing
// too. When the whole scene goes, the cushion goes with it and nothing drops.
void UI_Popup_Rest_SpeechBox::on_destroy() {
  if (data_cushion && !data_cushion->object().destroyed()) Hide_Popup();
}

void UI_Popup_Rest_SpeechBox::Hide_Popup() {
  if (dropped_ || !data_cushion) return;
  // Set before the call, so a second closing during or after Drop_Honor returns early.
  dropped_ = true;
  data_cushion->Drop_Honor();
}

const Data_Dictionary_Staff_Massage* UI_Popup_Rest_SpeechBox::massage_book() const {
  auto* t = staff_ui::tables(world());
  return t && data_staff_massage
             ? book_row(t->dictionary_staff_massage.List_Dictionary_Staff_Massage, data_staff_massage->Staff_Massage_type)
             : nullptr;
}

const Data_Dictionary_Staff_Hair* UI_Popup_Rest_SpeechBox::hair_book() const {
  auto* t = staff_ui::tables(world());
  return t && data_staff_hair ? book_row(t->dictionary_staff_hair.List_Dictionary_Staff_Hair, data_staff_hair->Staff_Hair_type)
                              : nullptr;
}

std::string UI_Popup_Rest_SpeechBox::Get_Massage_Name() const {
  const auto* r = massage_book();
  return r ? r->Dictionary_Staff_Massage_Name : std::string();
}

std::string UI_Popup_Rest_SpeechBox::Get_Massage_Content() {
  const auto* r = massage_book();
  return r ? line_of(line_, r->Dictionary_Staff_Massage_Rest_00, r->Dictionary_Staff_Massage_Rest_01,
                     r->Dictionary_Staff_Massage_Rest_02)
           : std::string();
}

std::string UI_Popup_Rest_SpeechBox::Get_Hair_Name() const {
  const auto* r = hair_book();
  return r ? r->Dictionary_Staff_Hair_Name : std::string();
}

std::string UI_Popup_Rest_SpeechBox::Get_Hair_Content() {
  const auto* r = hair_book();
  return r ? line_of(line_, r->Dictionary_Staff_Hair_Rest_00, r->Dictionary_Staff_Hair_Rest_01, r->Dictionary_Staff_Hair_Rest_02)
           : std::string();
}

void UI_Popup_Rest_SpeechBox::Show_Speech() {
  engine::World& w = world();
  // Drawn before the content getters run, since they choose their text by line_.
  line_ = w.random().range(0, kLines);
  std::string name;
  std::string content;
  if (staff_type == 1 && data_staff_hair) {
    staff_ui::show_portrait(Icon, hair_icon, data_staff_hair->Staff_Hair_type);
    name = Get_Hair_Name();
    content = Get_Hair_Content();
  } else if (staff_type == 0 && data_staff_massage) {
    staff_ui::show_portrait(Icon, massage_icon, data_staff_massage->Staff_Massage_type);
    name = Get_Massage_Name();
    content = Get_Massage_Content();
  }
  // If no staff record matches staff_type, both strings are still empty here; the opening is
  // counted all the same.
  staff_ui::set_text(Name, staff_ui::text(w, name));
  staff_ui::set_text(Content, staff_ui::text(w, content));
  Count_Achievement(w, kAchievementSpeech, 1);
  Count_DailyQuest(w, kDailySpeech, 1);
}

}  // namespace pawspa
