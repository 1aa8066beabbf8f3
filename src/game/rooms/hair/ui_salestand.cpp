/*
 * Runs the sales stand window: slots and wig entries are drawn from the saved tables, and a press
 * on an entry either stocks the selected slot or opens the wig's details. Selecting a slot sets
 * select_id and isSelect on the window, which decide what the next wig press means. Stocking goes
 * from Open_Wig_Detail through Entry_StandItem to Entry_Item, which changes and saves both tables
 * before the slot closes the window. Entries hold positions and look their rows up at each use, so
 * the window must number them before they are drawn. Tutorial chapters gate several of these
 * steps.
 */
#include "game/rooms/hair/ui_salestand.h"

#include <algorithm>
#include <string>

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

// Halves red, green and blue but keeps alpha at 1, so an unlearned wig looks dark without turning
// transparent.
constexpr engine::Color kGreyPicture{UI_Salestand_Item_Sale::kGrey, UI_Salestand_Item_Sale::kGrey,
                                     UI_Salestand_Item_Sale::kGrey, 1};

bool chapter_done(engine::World& w, int id) { return Json_Tutorial::done(w, id); }

// The picture of a wig id among the window's pictures ("" outside them).
std::string wig_picture(const std::vector<std::string>& pictures, int index) {
  // Wig ids start at 100: id 103 takes picture 3, while 99 or an empty slot's -1 gives a negative
  // position and so no picture.
  const int k = index - UI_Salestand::kFirstWig;
  return k >= 0 && static_cast<std::size_t>(k) < pictures.size() ? pictures[static_cast<std::size_t>(k)] : std::string();
}

bool aily_quest_is(engine::World& w, int quest) {
  auto* guide = GuideQuestManager::instance(w);
  return guide && guide->isAily && guide->GetCurrent_AilyQuest().index == quest;
}

}  // namespace

// --- A slot entry ---------------------------------------------------------------------------

void UI_Salestand_Item_Stand::awake() {
  if (button) button->on_click.add([this] { Select_Stand(); });
}

// The row is looked up at each call rather than kept, so no entry holds a pointer into a vector
// that might reallocate. Null means no tables or a position outside them.
Data_Salestand* UI_Salestand_Item_Stand::slot() const {
  auto* t = staff_ui::tables(world());
  if (!t || stand_id < 0 || static_cast<std::size_t>(stand_id) >= t->salestand_item.List_Salestand_Item.size()) return nullptr;
  return &t->salestand_item.List_Salestand_Item[static_cast<std::size_t>(stand_id)];
}

void UI_Salestand_Item_Stand::Init_Stand() {
  const Data_Salestand* s = slot();
  auto* window = UI_Salestand::instance(world());
  // A missing row counts as empty, which is also what makes the later uses of s behind this flag
  // valid.
  const bool empty = !s || s->Salestand_Item_Index == -1;
  staff_ui::set_active(Empty, empty);
  staff_ui::set_active(Count, !empty);
  if (Stand_Icon) {
    Stand_Icon->set_sprite(empty || !window ? std::string() : wig_picture(window->Sprite_Wig, s->Salestand_Item_Index));
    Stand_Icon->object().set_active(!empty);
  }
  if (!empty) staff_ui::set_text(Count_Value, std::to_string(s->Salestand_Item_Value));
}

// The selection is made first; the tutorial moves on to its next step only while the sale chapter
// is still open.
void UI_Salestand_Item_Stand::Select_Stand() {
  engine::World& w = world();
  if (auto* window = UI_Salestand::instance(w)) window->Select_Salestand(stand_id);
  if (!chapter_done(w, UI_Salestand::kSaleChapter))
    if (auto* tutorial = TutorialManager::instance(w)) tutorial->Tutorial_Sale_Wig_Step2();
}

void UI_Salestand_Item_Stand::Entry_Stand() {
  engine::World& w = world();
  // Redraws from the row, so Entry_Item must have changed the slot before calling this.
  Init_Stand();
  // The sale chapter can complete only after the craft chapter, so stocking a slot earlier does
  // not skip ahead in the tutorial.
  if (!chapter_done(w, UI_Salestand::kSaleChapter) && chapter_done(w, UI_Salestand::kCraftChapter)) {
    Json_Tutorial::Complete_Tutorial_Sale_Wig(w);
    if (auto* tutorial = TutorialManager::instance(w)) {
      staff_ui::set_active(tutorial->Tutorial_Alpha, false);
      staff_ui::set_active(tutorial->Tutorial_Guide, false);
    }
  }
  engine::popups(w).hide(UI_Salestand::kPopup);
}

// --- A wig entry ----------------------------------------------------------------------------

void UI_Salestand_Item_Sale::awake() {
  if (button) button->on_click.add([this] { Open_Wig_Detail(); });
}

Data_Wig* UI_Salestand_Item_Sale::data_wig() const {
  auto* t = staff_ui::tables(world());
  if (!t || item_num < 0 || static_cast<std::size_t>(item_num) >= t->hair_wig.List_Hair_Wig.size()) return nullptr;
  return &t->hair_wig.List_Hair_Wig[static_cast<std::size_t>(item_num)];
}

// Safe to repeat on a live entry: Refresh_Wig calls it to bring stock counts, locks and tint up to
// date. An entry whose position has no wig row is left as it is.
void UI_Salestand_Item_Sale::Init_Data() {
  Data_Wig* wig = data_wig();
  if (!wig) return;
  id = wig->index;
  if (auto* window = UI_Salestand::instance(world()); window && Item_icon &&
                                                      static_cast<std::size_t>(item_num) < window->Sprite_Wig.size())
    Item_icon->set_sprite(window->Sprite_Wig[static_cast<std::size_t>(item_num)]);
  // Runs before the flags below are read, because it may open the wig; the lock then disappears in
  // this same pass. A learned wig skips the check, so a later drop in honor does not disable its
  // button.
  if (wig->Hair_Wig_Get == 0) Check_Honor();
  const bool learned = wig->Hair_Wig_Open == 1 && wig->Hair_Wig_Get == 1;
  if (wig->Hair_Wig_Open == 1) staff_ui::set_active(Wig_Lock, false);
  staff_ui::set_active(Object_Count, learned);
  if (Item_icon) Item_icon->color = learned ? engine::Color::white() : kGreyPicture;
  if (learned) {
    staff_ui::set_text(Text_Count, std::to_string(wig->Hair_Wig_Value));
    // A positive craft time marks the wig as being crafted, and Open_Wig_Detail later reads this
    // icon's state.
    staff_ui::set_active(Crafting_Icon, wig->Hair_Wig_Craft_Time > 0);
  }
}

// Decides whether an unlearned wig can be pressed. With a need of 50, an honor of 49 keeps it
// locked and 50 opens it, provided the stand chapter is done. Wig 100 is exempt from the chapter
// condition, since the tutorial needs one wig to learn before that.
void UI_Salestand_Item_Sale::Check_Honor() {
  engine::World& w = world();
  Data_Wig* wig = data_wig();
  auto* res = ResourcesManager::instance(w);
  if (!wig || !res) return;
  const bool honor_short = res->Value_Honor < wig->Hair_Wig_Need_Honor;
  const bool waits_for_stand = wig->index != UI_Salestand::kFirstWig && !chapter_done(w, UI_Salestand::kStandChapter);
  if (honor_short || waits_for_stand) {
    if (button) button->interactable = false;
    staff_ui::set_active(Wig_Lock, true);
    return;
  }
  if (button) button->interactable = true;
  // Saves only on the change from 0 to 1, so redrawing the list does not write the table each
  // time.
  if (wig->Hair_Wig_Open == 0) {
    wig->Hair_Wig_Open = 1;
    if (auto* t = staff_ui::tables(w)) t->hair_wig.Save_Json_Hair_Wig();
  }
}

void UI_Salestand_Item_Sale::Open_Wig_Detail() {
  engine::World& w = world();
  staff_ui::sound(w, UI_Salestand::kTapSound);
  auto* window = UI_Salestand::instance(w);
  Data_Wig* wig = data_wig();
  if (!window || !wig) return;
  // A selected slot turns the press into stocking. A wig that is unlearned or out of stock cancels
  // the selection instead, and the detail window does not open in either case.
  if (window->isSelect) {
    if (wig->Hair_Wig_Get == 1 && wig->Hair_Wig_Value > 0) window->Entry_StandItem(*wig);
    else window->Entry_Cancle();
    return;
  }
  if (wig->Hair_Wig_Open != 1) {
    if (auto* gm = GameManager::instance(w)) gm->Send_System_Message_Honor(wig->Hair_Wig_Need_Honor);
    return;
  }
  // Until the stand chapter is done, a wig still being crafted does not open its details.
  if (Crafting_Icon && Crafting_Icon->active_self() && !chapter_done(w, UI_Salestand::kStandChapter)) return;
  Open_Detail();
  if (!chapter_done(w, UI_Salestand::kCraftChapter)) {
    auto* tutorial = TutorialManager::instance(w);
    auto* t = staff_ui::tables(w);
    // The first wig row tells which tutorial step comes next: step 4 once that wig is learned,
    // step 3 before.
    const bool first_learned = t && !t->hair_wig.List_Hair_Wig.empty() && t->hair_wig.List_Hair_Wig[0].Hair_Wig_Get == 1;
    if (tutorial && first_learned) tutorial->Tutorial_Craft_Wig_Step4();
    else if (tutorial) tutorial->Tutorial_Craft_Wig_Step3();
  }
}

void UI_Salestand_Item_Sale::Open_Detail() {
  engine::World& w = world();
  auto& popups = engine::popups(w);
  // Asks whether the popup exists before showing it, and a missing window component ends in the
  // same warning as a missing popup.
  engine::Popup* p = popups.exists(UI_Salestand::kDetailPopup) ? popups.show(UI_Salestand::kDetailPopup) : nullptr;
  auto* detail = p ? p->window<UI_Salestand_Wig_Detail>() : nullptr;
  Data_Wig* wig = data_wig();
  if (!detail || !wig) {
    w.log().warning("the wig detail window cannot be opened");
    return;
  }
  detail->Open_Wig_Detail(*wig, item_num);
  if (aily_quest_is(w, UI_Salestand::kCraftQuest)) detail->AilyQuest_CraftWig();
  if (auto* window = UI_Salestand::instance(w)) staff_ui::set_active(window->GuideArrow, false);
}

// --- The window -----------------------------------------------------------------------------

UI_Salestand* UI_Salestand::open_window(engine::World& w) {
  // A window being closed can still be the registered instance, so its object's destroyed mark is
  // checked as well.
  auto* s = instance(w);
  return s && !s->object().destroyed() ? s : nullptr;
}

void UI_Salestand::on_awake() {
  // The template only serves as a source for clones; hidden here, it does not appear as an extra
  // entry.
  staff_ui::set_active(Sale_Template, false);
  staff_ui::set_active(GuideArrow, false);
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kTapSound);
    engine::popups(world()).hide(kPopup);
  });
}

void UI_Salestand::start() {
  select_id = -1;
  Initialize_SaleStand();
}

// Draws the slots, then builds the wig list. List_Stand_Item follows the order of the saved slot
// rows, since the position of each entry becomes its stand_id.
void UI_Salestand::Initialize_SaleStand() {
  for (std::size_t k = 0; k < List_Stand_Item.size(); ++k) {
    // A null entry is skipped without shifting the others, so position 2 still means slot row 2.
    if (!List_Stand_Item[k]) continue;
    List_Stand_Item[k]->stand_id = static_cast<int>(k);
    List_Stand_Item[k]->Init_Stand();
  }
  List_Sale_Item.clear();
  if (!Sale_Template || !Sale_Panel) return;
  // The number of entries comes from the pictures, not from the wig table. A picture with no
  // matching row still gets an entry, but Init_Data draws nothing on it.
  for (std::size_t k = 0; k < Sprite_Wig.size(); ++k) {
    engine::GameObject& o = engine::designs(world()).clone(*Sale_Template, Sale_Panel);
    o.set_name((k < 10 ? "Wig_0" : "Wig_") + std::to_string(k));
    o.transform().local_scale = {1, 1, 1};
    const double column = static_cast<double>(k % static_cast<std::size_t>(kColumns));
    const double line = static_cast<double>(k / static_cast<std::size_t>(kColumns));
    o.transform().local_position = {kFirstX + column * kStepX, kFirstY - line * kStepY, 0};
    auto* entry = o.get_component<UI_Salestand_Item_Sale>();
    if (entry) {
      // Set before Init_Data, which finds both the wig row and the picture through this position.
      entry->item_num = static_cast<int>(k);
      entry->Init_Data();
    }
    o.set_active(true);
    if (entry) List_Sale_Item.push_back(entry);
  }
}

void UI_Salestand::Refresh_Wig() {
  for (auto* entry : List_Sale_Item)
    if (entry) entry->Init_Data();
}

// Works as a toggle: a first press selects, the same slot again deselects, and another slot moves
// the selection. Calling it with the current select_id is how the stocking code drops a selection.
// During the tutorial an existing selection can be neither dropped nor moved, so such a call
// leaves it in place.
void UI_Salestand::Select_Salestand(int id) {
  engine::World& w = world();
  staff_ui::sound(w, kTapSound);
  auto* gm = GameManager::instance(w);
  const bool tutorial = gm && gm->isTutorial;
  if (!isSelect) {
    isSelect = true;
    select_id = id;
  } else if (select_id == id) {
    if (!tutorial) {
      isSelect = false;
      Select_Stand_Item = nullptr;
      select_id = -1;
    }
  } else if (!tutorial) {
    select_id = id;
  }
  // Forgets the wig chosen for the previous selection; Entry_StandItem sets it again before it
  // stocks.
  data_wig = 0;
  Check_SelectStand();
}

// Rebuilds the highlights and Select_Stand_Item from select_id alone. After a deselect the id is
// -1, which matches no numbered slot, so the pointer stays null.
void UI_Salestand::Check_SelectStand() {
  Select_Stand_Item = nullptr;
  for (auto* entry : List_Stand_Item) {
    if (!entry) continue;
    staff_ui::set_active(entry->Select, false);
    if (entry->stand_id != select_id) continue;
    staff_ui::set_active(entry->Select, true);
    Select_Stand_Item = entry;
  }
}

Data_Salestand* UI_Salestand::selected_slot() const {
  auto* t = staff_ui::tables(world());
  if (!t || select_id < 0 || static_cast<std::size_t>(select_id) >= t->salestand_item.List_Salestand_Item.size()) return nullptr;
  return &t->salestand_item.List_Salestand_Item[static_cast<std::size_t>(select_id)];
}

// Three cases: an empty slot takes the wig unless another slot already holds it, a slot with the
// same wig is topped up, and a slot with a different wig only loses its selection.
void UI_Salestand::Entry_StandItem(const Data_Wig& data) {
  auto* t = staff_ui::tables(world());
  Data_Salestand* slot = selected_slot();
  if (!t || !slot) return;
  // Set before Entry_Item, which finds the wig row by this id.
  data_wig = data.index;
  if (slot->Salestand_Item_Index == -1) {
    const auto& slots = t->salestand_item.List_Salestand_Item;
    // A wig kind stands on one slot only.
    if (std::any_of(slots.begin(), slots.end(), [&](const Data_Salestand& s) { return s.Salestand_Item_Index == data.index; }))
      return;
    Entry_Item();
    return;
  }
  if (slot->Salestand_Item_Index != data.index) {
    Select_Salestand(select_id);
    return;
  }
  Entry_Item();
}

// Adds up the owned stand looks: abilities of 10 and 15 allow 25 wigs on each slot. Without tables
// the result is 0, which lets nothing be stocked.
int UI_Salestand::Check_MaxEntry() const {
  auto* t = staff_ui::tables(world());
  if (!t) return 0;
  int capacity = 0;
  for (const auto& look : t->hair_object.List_Hair_SaleStand)
    if (look.Hair_get == 1) capacity += look.Hair_add_ability;
  return capacity;
}

void UI_Salestand::Entry_Item() {
  engine::World& w = world();
  auto* t = staff_ui::tables(w);
  Data_Salestand* slot = selected_slot();
  Data_Wig* wig = t ? t->hair_wig.wig(data_wig) : nullptr;
  if (!slot || !wig) return;
  const int capacity = Check_MaxEntry();
  // A full slot drops the selection and changes no row, so neither table needs saving.
  if (slot->Salestand_Item_Value >= capacity) {
    Select_Salestand(select_id);
    return;
  }
  // The slot takes the wig's id only now that wigs move onto it, so no slot ever shows an id
  // with no wigs on it.
  slot->Salestand_Item_Index = wig->index;
  // Moves the whole batch first and returns the excess after. With a capacity of 12, 10 wigs on
  // the slot and 8 in stock, 5 move to make 15 and 3, then 3 go back, leaving 12 and 6. The total
  // stays 18.
  const int moved = std::min(wig->Hair_Wig_Value, kMoveAtOnce);
  slot->Salestand_Item_Value += moved;
  wig->Hair_Wig_Value -= moved;
  if (slot->Salestand_Item_Value > capacity) {
    wig->Hair_Wig_Value += slot->Salestand_Item_Value - capacity;
    slot->Salestand_Item_Value = capacity;
  }
  // Both tables are saved, since the move takes from one and adds to the other; saving just one
  // would lose or duplicate wigs at the next load.
  t->salestand_item.Save_Json_Salestand_Item();
  t->hair_wig.Save_Json_Hair_Wig();
  if (Select_Stand_Item) Select_Stand_Item->Entry_Stand();
  else engine::popups(w).hide(kPopup);
  // The stand in the salon is checked after the rows have changed, so it sees the new stock.
  if (auto* salon = HairManager::instance(w))
    if (auto* stand = salon->stand()) stand->Check_WigStand();
  Refresh_Wig();
  // Until the stand chapter is done, a successful stocking leads on to it, and the window is
  // hidden so that it does not cover the tutorial.
  if (!chapter_done(w, kStandChapter)) {
    if (auto* tutorial = TutorialManager::instance(w)) tutorial->Show_Tutorial(kStandChapter);
    engine::popups(w).hide(kPopup);
  }
}

void UI_Salestand::Entry_Cancle() {
  // The selection is dropped before the message, so outside the tutorial the next press on a wig
  // opens its details again.
  Select_Salestand(select_id);
  staff_ui::toast(world(), kNoStockText);
}

void UI_Salestand::AilyQuest_LearnWig_03() { staff_ui::bob_arrow(GuideArrow, 65, 185, 165); }

// Compares the id that Init_Data copied from the wig row, so an entry is found only once it has
// been drawn from a row.
UI_Salestand_Item_Sale* UI_Salestand::entry_of(int wig_id) const {
  for (auto* entry : List_Sale_Item)
    if (entry && entry->id == wig_id) return entry;
  return nullptr;
}

}  // namespace pawspa
