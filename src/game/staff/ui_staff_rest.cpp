/*
 * Drives the send-to-rest window from opening to seating. Open shows the popup, stores the cushion
 * number and starts a chain of timed routines: the massage entries are cloned first, then the
 * massage tab opens, then the hair entries follow. Choosing a tab refreshes its entries, which
 * reread their table rows, hide themselves or report that they are active, and get a grid place. A
 * press stores the entry in the window's Select_Staff, and the click must find that same entry
 * there before the window seats the member on the stored cushion.
 */
#include "game/staff/ui_staff_rest.h"

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/tmp_icon.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

constexpr int kClick = 0;
// Where the shown entries (250 x 310) of a tab sit: three to a row, the first inside the
// send-to-rest step's hole (x -367.5 to 7.5 and y 48 to 468 from the window's centre).
constexpr int kColumns = 3;
// Columns stand at x -230, 30 and 290 and rows at y 300, -30 and so on, which leaves 10 between
// neighbours and 20 between rows. The first entry covers x -355 to -105 and y 145 to 455, inside
// the hole; a change of size or origin has to keep it there.
constexpr double kColumnStep = 260, kRowStep = 330, kFirstX = -230, kFirstY = 300;

template <class Info>
void refresh_tab(const std::vector<engine::GameObject*>& entries, engine::GameObject* null_text) {
  int shown = 0;
  for (auto* entry : entries) {
    auto* info = entry ? entry->get_component<Info>() : nullptr;
    if (!info) continue;
    // Refresh sets isActive from the row as it is now, so it has to run before the test.
    info->Refresh();
    entry->set_active(info->isActive);
    if (!info->isActive) continue;
    // Hidden entries do not advance shown, so they leave no gap. The fifth shown entry has shown =
    // 4: 4 % 3 = 1 gives x 30, and 4 / 3 = 1 gives y -30.
    entry->transform().local_position = {kFirstX + (shown % kColumns) * kColumnStep, kFirstY - (shown / kColumns) * kRowStep, 0};
    ++shown;
  }
  set_active(null_text, shown == 0);
}

// Row numbers of hired rows with work state `work`, in table order.
template <class K>
std::vector<int> rows_in_state(SavedTables& t, int work) {
  std::vector<int> out;
  const auto& rows = K::rows(t);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].*K::work == work && rows[i].*K::get == 1) out.push_back(static_cast<int>(i));
  return out;
}

template <class K>
struct SeatOf;
template <>
struct SeatOf<MassageStaffKind> {
  static void seat(UI_Staff_Rest& w, int row) { w.Rest_Staff_Massage(row); }
};
template <>
struct SeatOf<HairStaffKind> {
  static void seat(UI_Staff_Rest& w, int row) { w.Rest_Staff_Hair(row); }
};

}  // namespace

// --- Entries -----------------------------------------------------------------------------------

template <class K>
void StaffRestInfo<K>::awake() {
  staff_ui::on_press(&this->object(), [this] { Select_Staff(); });
  staff_ui::on_click(&this->object(), [this] { Staff_Rest(); });
}

template <class K>
void StaffRestInfo<K>::Refresh() {
  auto& w = this->world();
  auto* t = this->read_rows();
  const auto& r = *this->row_;
  // Members who are serving (work 1) or not hired (get 0) are hidden and lose their grid place;
  // resting ones (work 2) stay listed.
  if (r.*K::work == 1 || r.*K::get == 0) {
    isActive = false;
    this->object().set_active(false);
    return;
  }
  isActive = true;
  if (r.*K::get != 1) return;
  set_active(this->Staff_Info, true);
  set_active(Staff_Null, false);
  this->draw_portrait();
  const TiredBand b = this->draw_tiredness();
  // Outside band 2 the mark is not touched here. In band 2 it shows at a ratio of 1 or more unless
  // the member is already resting.
  if (b.band == 2) set_active(this->Staff_MaxTired, b.ratio >= 1.0f && r.*K::work != 2);
  set_active(this->Staff_Rest_Icon, r.*K::work == 2);
  if (this->Staff_Name && t) this->Staff_Name->set_text(staff_ui::text(w, K::book_name(*t, r.*K::type)));
  // While time is above 0 the same label belongs to fixed_update, which writes the countdown, so
  // the plain text goes in at 0 or below.
  if (TMP_Staff_Text && r.*K::time <= 0) TMP_Staff_Text->set_text(staff_ui::text(w, "Restroom_Rest"));
  // One alternation per entry: the last one stops before the next starts.
  stop_alternation(this->Staff_Name, TMP_Staff_Text);
  this->Fade_Time();
}

template <class K>
void StaffRestInfo<K>::Select_Staff() {
  if (auto* window = UI_Staff_Rest::instance(this->world())) window->Select_Staff = &this->object();
}

template <class K>
void StaffRestInfo<K>::Staff_Rest() {
  auto& w = this->world();
  auto* window = UI_Staff_Rest::instance(w);
  const auto* r = this->row_;
  if (!r || r->*K::get != 1 || !window || window->Select_Staff != &this->object()) return;
  const int work = r->*K::work;
  if (work == 1) return staff_ui::toast(w, "Popup_Rest_Message_01");
  if (work == 2) return staff_ui::toast(w, "Popup_Rest_Message_00");
  if (work != 0) return;
  // The window gets the slot index from Data_Inven, not this entry's row number, and -1 when there
  // is no Data_Inven. A tiredness of 0 is refused with a message.
  if (r->*K::tired > 0) SeatOf<K>::seat(*window, this->Data_Inven ? this->Data_Inven->*K::slot_index : -1);
  else if (r->*K::tired == 0) staff_ui::toast(w, "Popup_Rest_Message_03");
}

template <class K>
void StaffRestInfo<K>::fixed_update(double) {
  const auto* r = this->live_row(staff_ui::tables(this->world()));
  if (r && TMP_Staff_Text && r->*K::time > 0)
    TMP_Staff_Text->set_text(TMPIcon::GETICON_TIME() + rest_countdown_text(r->*K::time));
}

// The template bodies live in this .cpp and the header declares these two instances extern, so
// another staff kind needs a line here and one there to link.
template class StaffRestInfo<MassageStaffKind>;
template class StaffRestInfo<HairStaffKind>;

// --- The window --------------------------------------------------------------------------------

UI_Staff_Rest* UI_Staff_Rest::Open(engine::World& world, int cushion) {
  engine::Popup* shown = engine::popups(world).show(kPopup);
  auto* window = shown ? shown->window<UI_Staff_Rest>() : nullptr;
  if (!window) return nullptr;
  window->cushion_num = cushion;
  window->Initialize_Popup();
  return window;
}

void UI_Staff_Rest::on_awake() {
  staff_ui::on_click(Btn_Massage ? &Btn_Massage->object() : nullptr, [this] { Select_Menu(0); });
  staff_ui::on_click(Btn_Hair ? &Btn_Hair->object() : nullptr, [this] { Select_Menu(1); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kClick);
    engine::popups(world()).hide(kPopup);
  });
  set_active(Massage_Template, false);
  set_active(Hair_Template, false);
}

void UI_Staff_Rest::Initialize_Popup() { start_routine(build_massage(), "Initialize_Popup"); }

engine::GameObject* UI_Staff_Rest::make_entry(engine::GameObject* templ, engine::GameObject* panel, int row) {
  if (!templ || !panel) return nullptr;
  engine::GameObject& entry = engine::designs(world()).clone(*templ, panel);
  entry.transform().local_scale = {1, 1, 1};
  // Hidden until Refresh decides, so a clone does not show at the template's place.
  entry.set_active(false);
  if (auto* m = entry.get_component<UI_Staff_Rest_Massage_Info>()) m->current_num = row;
  if (auto* h = entry.get_component<UI_Staff_Rest_Hair_Info>()) h->current_num = row;
  return &entry;
}

engine::Routine UI_Staff_Rest::build_massage() {
  List_Rest_Massage.clear();
  auto* t = staff_ui::tables(world());
  if (!t) co_return;
  // Row numbers are gathered before the first wait, so the routine keeps no pointer to a row while
  // it sleeps; a member who starts serving meanwhile is hidden by Refresh.
  const std::vector<int> idle = rows_in_state<MassageStaffKind>(*t, 0);
  const std::vector<int> resting = rows_in_state<MassageStaffKind>(*t, 2);
  for (int row : idle)
    if (auto* e = make_entry(Massage_Template, panel_Massage_RestStaff, row)) List_Rest_Massage.push_back(e);
  for (int row : resting) {
    co_await engine::wait_seconds(kEntryWait);
    if (auto* e = make_entry(Massage_Template, panel_Massage_RestStaff, row)) List_Rest_Massage.push_back(e);
  }
  co_await engine::wait_seconds(kTabWait);
  Select_Menu(0);
  co_await engine::wait_seconds(kHairWait);
  start_routine(build_hair(), "Build_Hair");
}

engine::Routine UI_Staff_Rest::build_hair() {
  List_Rest_Hair.clear();
  auto* t = staff_ui::tables(world());
  if (!t) co_return;
  const std::vector<int> idle = rows_in_state<HairStaffKind>(*t, 0);
  const std::vector<int> resting = rows_in_state<HairStaffKind>(*t, 2);
  // The two lists live in the routine's frame, so the pointers to them hold across the waits.
  for (const auto* group : {&idle, &resting}) {
    for (int row : *group) {
      co_await engine::wait_seconds(kEntryWait);
      if (auto* e = make_entry(Hair_Template, panel_Hair_RestStaff, row)) List_Rest_Hair.push_back(e);
    }
  }
}

void UI_Staff_Rest::Select_Menu(int id) {
  staff_ui::sound(world(), kClick);
  // A press made on the previous tab must not count for a click on this one.
  Select_Staff = nullptr;
  tab_ = id;
  // Both tabs go back to their unselected look (sprite 0) first; an id other than 0 or 1 leaves
  // them so.
  set_active(Menu_Massage, false);
  set_active(Menu_Hair, false);
  if (Btn_Massage && !Sprite_Massage.empty()) Btn_Massage->set_sprite(Sprite_Massage[0]);
  if (Btn_Hair && !Sprite_Hair.empty()) Btn_Hair->set_sprite(Sprite_Hair[0]);
  if (id == 1) {
    set_active(Menu_Hair, true);
    if (Btn_Hair && Sprite_Hair.size() > 1) Btn_Hair->set_sprite(Sprite_Hair[1]);
    Refresh_Staff_Hair();
  } else if (id == 0) {
    set_active(Menu_Massage, true);
    if (Btn_Massage && Sprite_Massage.size() > 1) Btn_Massage->set_sprite(Sprite_Massage[1]);
    Refresh_Staff_Massage();
  }
}

void UI_Staff_Rest::Refresh_Staff_Massage() { refresh_tab<UI_Staff_Rest_Massage_Info>(List_Rest_Massage, Massage_Rest_Null_Text); }
void UI_Staff_Rest::Refresh_Staff_Hair() { refresh_tab<UI_Staff_Rest_Hair_Info>(List_Rest_Hair, Hair_Rest_Null_Text); }

void UI_Staff_Rest::Rest_Staff_Massage(int staff_id) { seat(false, staff_id); }
void UI_Staff_Rest::Rest_Staff_Hair(int staff_id) { seat(true, staff_id); }

void UI_Staff_Rest::seat(bool hair, int staff_id) {
  auto& w = world();
  staff_ui::sound(w, kClick);
  if (Data_Rest_Cushion* c = cushion_object(w, cushion_num)) {
    if (hair) c->Rest_Staff_Hair(staff_id);
    else c->Rest_Staff_Massage(staff_id);
  } else {
    w.log().warning("UI_Staff_Rest: no cushion " + std::to_string(cushion_num));
  }
  engine::popups(w).hide(kPopup);
}

}  // namespace pawspa
