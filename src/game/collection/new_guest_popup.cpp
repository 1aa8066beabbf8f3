/*
 * Enters a guest kind in the collection book and announces it. Both public functions only supply a
 * match rule and a popup type to collect(), which checks the row, marks it through the guest
 * table, opens the popup and raises the book's red dot. The outcome tells the ordinary path
 * whether to count the achievement as well.
 */
#include "game/collection/new_guest_popup.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/popup.h"
#include "game/collection/ui_dictionary_info.h"
#include "game/core/sound_manager.h"
#include "game/hud/ui_manager.h"
#include "game/core/guest_rows.h"
#include "game/core/game_events.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr int kGuestInBook = 3;  // achievement event: a guest entered in the book

// Keeps "collected but no popup" apart from "shown": both make the callers return true, but only
// `shown` counts the achievement.
enum class Entered { no, without_popup, shown };

template <class Info, class Match>
Entered collect(engine::World& w, Match match) {
  auto* t = staff_ui::tables(w);
  if (!t) return Entered::no;
  auto& rows = t->guest.List_Guest_Normal;
  // The last row that matches: special kinds share a look number with their story rows.
  const auto rit = std::find_if(rows.rbegin(), rows.rend(), match);
  // A kind already collected stops here, so repeated calls play no second sound and open no second
  // popup.
  if (rit == rows.rend() || rit->Guest_Open != 1 || rit->Guest_Get != 0) return Entered::no;
  // A reverse iterator's base() lies one past the element it refers to, hence the step back: a
  // match on the last row has base() == end(), and prev() gives that last row.
  const auto it = std::prev(rit.base());
  staff_ui::sound(w, static_cast<int>(SoundLIst_SFX::Get_Dictionary));
  t->guest.Get_Guest(it->index);  // marks the row in place
  engine::Popup* shown = engine::popups(w).show(Info::kPopup);
  if (!shown) {
    w.log().warning(std::string("new guest ") + std::to_string(it->index) + ": no " + Info::kPopup + " to show it in");
    return Entered::without_popup;
  }
  if (auto* info = shown->window<Info>()) {
    // The popup keeps a pointer into the table's list, not a copy, and needs it set before
    // Show_Info.
    info->guest_data = &*it;
    info->Show_Info();
  }
  if (auto* ui = UIManager::instance(w)) ui->Dictionary_Notice = true;
  return Entered::shown;
}

}  // namespace

bool GetDictionary_Guest(engine::World& w, int index) {
  const Entered done = collect<UI_DictionaryInfo_Guest>(w, [index](const Data_Guest& r) { return r.index == index; });
  if (done == Entered::shown) Count_Achievement(w, kGuestInBook, 1);
  return done != Entered::no;
}

bool GetDictionary_SpecialGuest(engine::World& w, int n) {
  return collect<UI_DictionaryInfo_Special>(w, [n](const Data_Guest& r) { return r.Guest_Type == 1 && r.Guest_Sprite_Num == n; }) !=
         Entered::no;
}

}  // namespace pawspa
