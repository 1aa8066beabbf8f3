/*
 * Puts staff directly into the tables, bypassing draw, charge and pick, and opens the staff
 * windows on them. A test hires its rows first and then opens a list or a detail window, which
 * shows what the tables hold. Every hire writes both the staff row and the slot of the same
 * number, so row and slot can be used interchangeably in these tests.
 */
#pragma once
// The spa on its shipped tables with staff hired into their slots, and the detail windows opened
// as the list entries open them.
#include "engine/ui/popup.h"
#include "game/progression/spa_fixture.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_info.h"

namespace pawspa::testing {

class StaffFixture : public SpaFixture {
 protected:
  // Hires massage row `row` into slot `row` with kind 2 at level 0 (maximum tiredness 10).
  Data_Staff_Massage& hire(int row, int work = 0, double tired = 0, double time = 0, int stat = 2, int lv = 0) {
    auto& r = tables().staff_massage.List_Massage_Staff.at(static_cast<std::size_t>(row));
    r.Staff_Massage_get = 1;
    r.Staff_Massage_type = row;
    r.Staff_Massage_stat = stat;
    r.Staff_Massage_lv = lv;
    r.Staff_Massage_work = work;
    r.Staff_Massage_tired = tired;
    r.Staff_Massage_time = time;
    // Must come after kind and level are set, since it fills the row's dependent values from them;
    // a test that changes either later has to call it again.
    Json_Staff_Massage::derive(r);
    // The slot stores the number of its staff row. Without this link the row would be hired but
    // sit in no slot.
    tables().staff_massage_inven.List_Massage_Inven.at(static_cast<std::size_t>(row)).Staff_Massage_inven_index = row;
    return r;
  }
  // Unlike the massage helper, this fixes kind 0 and level 1 and leaves the row's time as it was.
  Data_Staff_Hair& hire_hair(int row, int work = 0, double tired = 0) {
    auto& r = tables().staff_hair.List_Staff_Hair.at(static_cast<std::size_t>(row));
    r.Staff_Hair_get = 1;
    r.Staff_Hair_type = row;
    r.Staff_Hair_stat = 0;
    r.Staff_Hair_lv = 1;
    r.Staff_Hair_work = work;
    r.Staff_Hair_tired = tired;
    Json_Staff_Hair::derive(r);
    tables().staff_hair_inven.List_Hair_Inven.at(static_cast<std::size_t>(row)).Staff_Hair_inven_index = row;
    return r;
  }
  // Tab 1 holds the massage entries that entry() reads.
  UI_Staff& staff_window(int tab = 1) {
    auto* p = engine::popups(*world).show(UI_Staff::kPopup);
    EXPECT_NE(p, nullptr);
    auto& w = *p->window<UI_Staff>();
    w.Select_Menu(tab);
    run(0.05);
    return w;
  }
  UI_Staff_Massage_Info& entry(UI_Staff& w, int k) {
    return *w.List_Massage_Staff.at(static_cast<std::size_t>(k))->get_component<UI_Staff_Massage_Info>();
  }
  template <class D = UI_Staff_Massage_Detail>
  D& detail(int slot) {
    // The window type picks the opener at compile time; any type other than the massage detail
    // goes to the hair opener. The argument is a slot, not a staff row.
    if constexpr (std::is_same_v<D, UI_Staff_Massage_Detail>) UI_Staff_Massage_Info::Open_Detail(*world, slot);
    else UI_Staff_Hair_Info::Open_Detail(*world, slot);
    run(0.05);
    auto* d = D::instance(*world);
    EXPECT_NE(d, nullptr);
    return *d;
  }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  static bool on(engine::GameObject* o) { return o && o->active_self(); }
};

}  // namespace pawspa::testing
