/*
 * Carries out the developer menu: it switches pages and panels, grants currencies, and edits saved
 * tables and running managers. Buttons reach it by name: awake pairs each Cheat_Button with an
 * entry of the shared handler table, and press runs that entry on this popup. Handlers that edit
 * saved rows change them in memory first and then call the table's own save or completion check.
 * Managers and tables are looked up on every press and may be absent, in which case the step that
 * needs them is skipped.
 */
#include "game/developer/ui_popup_cheat.h"

#include <cstdlib>

#include "engine/text/datetime_format.h"
#include "engine/text/text_parse.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/developer/test_panels.h"
#include "game/core/item_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/screen_control.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/waterpark/waterpark_manager.h"
#include "game/waterpark/waterpark_room.h"

namespace pawspa {

// Yields the fixed moment 1 January 1900, 05:56:50, in the same general format that
// Cheat_Get_Report uses for its dates, as the login time is stored as text.
std::string back_to_the_past_login_time() {
  return engine::format_general(engine::DateTime::from_civil_or_min({1900, 1, 1, 5, 56, 50}));
}

// --- Navigation -----------------------------------------------------------------------------------

void UI_Popup_Cheat::Select_Cheat_Page(int id) {
  // Ids count from 0 to 3, and any other id returns before the menu or its panels are touched.
  if (id < 0 || id > 3) return;
  if (Cheat_Menu) Cheat_Menu->set_active(true);
  // Every page is set, not just the chosen one, so the previous page is switched off in the same
  // pass: id 2 leaves only the third page active.
  for (int k = 0; k < 4; ++k)
    if (auto* p = Cheat_Menu_Pages[static_cast<std::size_t>(k)]) p->set_active(k == id);
  // The three editor panels take the place of the menu, so picking a page must close whichever one
  // is open.
  for (auto* panel : {Cheat_Menu_Money, Cheat_Menu_Special, Cheat_Menu_BusinessLv})
    if (panel) panel->set_active(false);
}

// Swaps the menu for one editor panel. Panels are matched by pointer, so passing null hides all
// three. The pages' own active flags are left alone, which lets Cheat_Menu_Page bring back the
// page that was open before.
void UI_Popup_Cheat::show_panel(engine::GameObject* shown) {
  if (Cheat_Menu) Cheat_Menu->set_active(false);
  for (auto* panel : {Cheat_Menu_Money, Cheat_Menu_Special, Cheat_Menu_BusinessLv})
    if (panel) panel->set_active(panel == shown);
}

void UI_Popup_Cheat::Cheat_Money() { show_panel(Cheat_Menu_Money); }
void UI_Popup_Cheat::Cheat_SpecialGuest() { show_panel(Cheat_Menu_Special); }
void UI_Popup_Cheat::Cheat_BusinessStaffLvEditor() { show_panel(Cheat_Menu_BusinessLv); }

// Returns from an editor panel. It selects no page itself, so the menu comes back with the page
// flags as Select_Cheat_Page last left them.
void UI_Popup_Cheat::Cheat_Menu_Page() {
  if (Cheat_Menu) Cheat_Menu->set_active(true);
  for (auto* panel : {Cheat_Menu_Money, Cheat_Menu_Special, Cheat_Menu_BusinessLv})
    if (panel) panel->set_active(false);
}

// Derives the page from the objects' active flags instead of a stored number, so it also follows
// changes made elsewhere. The result is -1 when the menu is missing or hidden, or when no page is
// active; if several are active, the lowest index wins.
int UI_Popup_Cheat::page() const {
  if (!Cheat_Menu || !Cheat_Menu->active_self()) return -1;
  for (int k = 0; k < 4; ++k)
    if (auto* p = Cheat_Menu_Pages[static_cast<std::size_t>(k)]; p && p->active_self()) return k;
  return -1;
}

// --- Currencies -----------------------------------------------------------------------------------

std::optional<int> UI_Popup_Cheat::read_field(engine::InputField* field) {
  // A missing field and text that is not a 32-bit integer both give nullopt, but only a successful
  // parse clears the field. Typing "12x" therefore leaves the text in place to be corrected, while
  // "120" returns 120 and empties it.
  if (!field) return std::nullopt;
  auto n = engine::parse_int32(field->text());
  if (n) field->set_text("", false);
  return n;
}

void UI_Popup_Cheat::Get_Cheat_Apple() {
  engine::World& w = world();
  const std::string keyword = w.settings().get_string(kKeywordKey, "");
  // The keyword is compared before the text is parsed as an amount, and the match must be exact. A
  // keyword that is not configured turns this branch off, so that a blank field cannot match it.
  if (cheat_apple && !keyword.empty() && cheat_apple->text() == keyword) {
    if (auto* screen = ScreenControl::instance(w)) screen->Cheat_Pool = true;
    if (Room_Waterpark) Room_Waterpark->set_active(true);
    cheat_apple->set_text("", false);
    // Returning here keeps the keyword from also being read as an amount of apples.
    return;
  }
  // The amount is taken out of the field before the manager is looked up, so the field is cleared
  // even when there is no manager to credit. The honor, churu and wool handlers work in the same
  // order.
  if (auto n = read_field(cheat_apple))
    if (auto* r = ResourcesManager::instance(w)) r->Update_Apple("+", *n, 1);
}

void UI_Popup_Cheat::Get_Cheat_Honor() {
  if (auto n = read_field(cheat_honor))
    if (auto* r = ResourcesManager::instance(world())) r->Update_Honor("+", *n, 1);
}

void UI_Popup_Cheat::Get_Cheat_Churu() {
  if (auto n = read_field(cheat_churu))
    if (auto* r = ResourcesManager::instance(world())) r->Update_Churu("+", *n, 1);
}

void UI_Popup_Cheat::Get_Cheat_Wool() {
  if (auto n = read_field(cheat_wool))
    if (auto* r = ResourcesManager::instance(world())) r->Update_Wool("+", *n);
}

// Sets a business staff level to the typed number rather than adding to it. The argument counts
// from 1 and both arrays from 0: k = 3 reads cheat_business[2] and writes row 2, so typing 7 makes
// that row's level 7.
void UI_Popup_Cheat::Get_Cheat_Business_Lv(int k) {
  if (k < 1 || k > 5) return;
  auto n = read_field(cheat_business[static_cast<std::size_t>(k - 1)]);
  // The tables are fetched only after a number was read, so one null test below covers both a bad
  // entry and missing tables.
  auto* t = n ? saved_tables_of(world()) : nullptr;
  if (!t) return;
  auto& rows = t->staff_business.List_Business_Staff;
  // The popup has five fields whatever the table holds, so a row that does not exist must be ruled
  // out before indexing.
  if (static_cast<std::size_t>(k - 1) >= rows.size()) return;
  rows[static_cast<std::size_t>(k - 1)].Staff_Business_lv = *n;
  t->staff_business.Save_Json_Staff_Business();
}

// --- Quests, books, reports -----------------------------------------------------------------------

void UI_Popup_Cheat::Daily_Complete() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  // Raises each counter to its own maximum, so a quest at 2 of 5 becomes 5 of 5. Check_Complete
  // has to run after the loop, since it would otherwise see the old counts.
  for (auto& row : t->daily_quest.List_Daily_Quest) row.Daily_Quest_Count = row.Daily_Quest_Max_Count;
  t->daily_quest.Check_Complete();
}

void UI_Popup_Cheat::Achievement_Complete() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  for (auto& row : t->achievement_quest.List_Achievement_Quest) row.Achievement_Quest_Count = row.Achievement_Quest_Max_Count;
  t->achievement_quest.Check_Complete();
}

// Marks everything as collected across four tables. Each table has its own save, so a new loop
// added here needs the matching call after it. The collected value differs by table: business
// staff take 2, while massage staff, hair staff and guests take 1, and guests also need Guest_Open
// set.
void UI_Popup_Cheat::Get_All_Dictionary() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  for (auto& row : t->staff_business.List_Business_Staff) row.Staff_Business_get = 2;
  t->staff_business.Save_Json_Staff_Business();
  for (auto& row : t->dictionary_staff_massage.List_Dictionary_Staff_Massage) row.Dictionary_Staff_Massage_Get = 1;
  t->dictionary_staff_massage.Save_Json_Dictionary_Staff_Massage();
  for (auto& row : t->dictionary_staff_hair.List_Dictionary_Staff_Hair) row.Dictionary_Staff_Hair_Get = 1;
  t->dictionary_staff_hair.Save_Json_Dictionary_Staff_Hair();
  for (auto& row : t->guest.List_Guest_Normal) {
    row.Guest_Get = 1;
    row.Guest_Open = 1;
  }
  t->guest.Save_Json_Guest();
}

void UI_Popup_Cheat::Cheat_Get_Report() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  if (!t) return;
  // The clock is read once before the loop so that all reports carry the same time.
  const std::string now = engine::format_general(w.device_clock().local_now());
  for (auto& row : t->report.List_Report) {
    row.Report_Get = 1;
    row.Report_Day = now;
  }
  t->report.Save_Json_Report();
}

void UI_Popup_Cheat::Cheat_Reset_GuideQuest() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  // Only the clear flag is reset; the other fields of each row keep their values.
  for (auto& row : t->guide_quest.List_GuideQuest) row.Guide_Clear_Check = 0;
  t->guide_quest.Save_Json_GuideQuest();
}

// --- Rooms and guests -----------------------------------------------------------------------------

void UI_Popup_Cheat::Waterpark_Spawn() {
  if (auto* m = WaterparkManager::instance(world())) m->Spawn_TestGuest();
}

void UI_Popup_Cheat::Waterpark_Release() {
  if (auto* m = WaterparkManager::instance(world())) m->Off_TestGuest();
}

void UI_Popup_Cheat::Remove_Wating_Guest() {
  auto* line = WaitingManager::instance(world());
  if (!line || line->List_Waiting.empty()) return;
  // The loop runs over a copy, so it stays valid even if a guest's exit changes the waiting list.
  const auto leaving = line->List_Waiting;
  for (auto* guest : leaving)
    if (auto* g = guest ? guest->get_component<Guest_BehaviourTree>() : nullptr) g->Exit_Guest();
  // Clears whatever is left in the line, including null entries and guests without a behaviour
  // tree, which the loop passes over.
  line->List_Waiting = {};
}

void UI_Popup_Cheat::Cheat_Daytime() {
  // ChangeNightTime takes 1 for day here and 0 for night below, the reverse of what its name may
  // suggest.
  if (auto* gm = GameManager::instance(world())) gm->ChangeNightTime(1);
}

void UI_Popup_Cheat::Cheat_Nighttime() {
  if (auto* gm = GameManager::instance(world())) gm->ChangeNightTime(0);
}

void UI_Popup_Cheat::Cheat_CreateTrash() {
  if (auto* items = ItemManager::instance(world())) items->Create_Trash_CurrentTime();
}

void UI_Popup_Cheat::Cheat_GetAll_Massage_Object() {
  auto* room = MassageManager::instance(world());
  // Cheat_GetAll takes the room by reference, so the room must exist first; without it the tables
  // are not even fetched. The rest room handler follows the same pattern.
  auto* t = room ? saved_tables_of(world()) : nullptr;
  if (t) t->massage_object.Cheat_GetAll(*room);
}

void UI_Popup_Cheat::Cheat_GetAll_Hair_Object() {
  auto* room = HairManager::instance(world());
  if (!room) return;
  // The hair room is opened before its objects are granted, and this happens even when the saved
  // tables are missing.
  room->Cheat_HairOpen();
  if (auto* t = saved_tables_of(world())) t->hair_object.Cheat_GetAll(*room);
}

void UI_Popup_Cheat::Cheat_GetAll_Restroom_Object() {
  auto* room = RestManager::instance(world());
  auto* t = room ? saved_tables_of(world()) : nullptr;
  if (t) t->rest_object.Cheat_GetAll(*room);
}

void UI_Popup_Cheat::Cheat_GetAll_MassageSkill() {
  if (auto* t = saved_tables_of(world())) t->skill_massage.GetAll_Skill();
}

// --- Staff ----------------------------------------------------------------------------------------

void UI_Popup_Cheat::Cheat_AllStaff_ClearTired() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  for (auto& row : t->staff_massage.List_Massage_Staff) row.Staff_Massage_tired = 0;
  t->staff_massage.Save_Json_Staff_Massage();
  for (auto& row : t->staff_hair.List_Staff_Hair) row.Staff_Hair_tired = 0;
  t->staff_hair.Save_Json_Staff_Hair();
}

void UI_Popup_Cheat::Cheat_AllStaff_MaxTired() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  // Tiredness is set equal to the staff member's own hp, so the value differs per row: hp 80 gives
  // tired 80. The hp itself does not change.
  for (auto& row : t->staff_massage.List_Massage_Staff) row.Staff_Massage_tired = row.Staff_Massage_hp;
  t->staff_massage.Save_Json_Staff_Massage();
  for (auto& row : t->staff_hair.List_Staff_Hair) row.Staff_Hair_tired = row.Staff_Hair_hp;
  t->staff_hair.Save_Json_Staff_Hair();
}

// --- The program, time and restarts ---------------------------------------------------------------

void UI_Popup_Cheat::App_Crash() { std::_Exit(EXIT_FAILURE); }

void UI_Popup_Cheat::Cheat_AD_OnOff() {
  auto* ads = ADManager::instance(world());
  if (!ads) return;
  // The flag is flipped first so that the label shows the new state. Without an ad manager neither
  // changes.
  ads->Cheat_Ad = !ads->Cheat_Ad;
  if (Cheat_Ad_Text) Cheat_Ad_Text->set_text(ads->Cheat_Ad ? "Show AD : True" : "Show AD : False");
}

void UI_Popup_Cheat::Cheat_ReturnTrain() {
  engine::World& w = world();
  if (auto* t = saved_tables_of(w)) {
    t->user_data.UserData.UserData_TrainAdventure_Time = 1;
    t->user_data.Save_Json_UserData();
  }
  // The popup closes even when there were no tables to edit.
  engine::popups(w).hide(kPopup);
}

void UI_Popup_Cheat::Cheat_BacktothePast() {
  engine::World& w = world();
  if (auto* t = saved_tables_of(w)) {
    t->user_data.UserData.UserData_Login_Time = back_to_the_past_login_time();
    // The save must come before the restart, so that the changed login time is already stored when
    // the game starts again.
    t->user_data.Save_Json_UserData();
  }
  if (auto* gm = GameManager::instance(w)) gm->GameRestart();
}

void UI_Popup_Cheat::Toggle_FrameCheck() {
  // The popup keeps its own flag and does not read the object's state. The flag flips even when
  // there is nothing to show, so it can differ from the object if other code switches that.
  isFramecheck = !isFramecheck;
  auto* gm = GameManager::instance(world());
  if (gm && gm->FrameCheck) gm->FrameCheck->set_active(isFramecheck);
}

void UI_Popup_Cheat::Force_Restart() {
  if (auto* gm = GameManager::instance(world())) gm->GameRestart();
}

void UI_Popup_Cheat::Open_Test_Panels() { engine::popups(world()).show(kDeveloperPanelsPopup); }

// --- Buttons --------------------------------------------------------------------------------------

const UI_Popup_Cheat::HandlerTable& UI_Popup_Cheat::handlers() {
  using C = UI_Popup_Cheat;
  // Built once, on the first call, and shared by all instances. The entries therefore capture only
  // a method pointer or an index and receive the popup as an argument; capturing a particular
  // popup would leave the table pointing at it after its destruction. The keys must match the
  // handler names written in the design, odd spellings included.
  static const HandlerTable table = [] {
    HandlerTable t;
    auto add = [&t](const char* name, void (C::*f)()) { t.emplace(name, [f](C& c) { (c.*f)(); }); };
    // Page names count from 0, as Select_Cheat_Page does, while the business names below count
    // from 1: k = 2 there gives "Get_Cheat_Business_02_Lv".
    for (int k = 0; k < 4; ++k) t.emplace("Select_Cheat_Page_" + std::to_string(k), [k](C& c) { c.Select_Cheat_Page(k); });
    for (int k = 1; k <= 5; ++k)
      t.emplace("Get_Cheat_Business_0" + std::to_string(k) + "_Lv", [k](C& c) { c.Get_Cheat_Business_Lv(k); });
    add("Cheat_Menu_Page", &C::Cheat_Menu_Page);
    add("Cheat_Money", &C::Cheat_Money);
    add("Cheat_SpecialGuest", &C::Cheat_SpecialGuest);
    add("Cheat_BusinessStaffLvEditor", &C::Cheat_BusinessStaffLvEditor);
    add("Get_Cheat_Apple", &C::Get_Cheat_Apple);
    add("Get_Cheat_Honor", &C::Get_Cheat_Honor);
    add("Get_Cheat_Churu", &C::Get_Cheat_Churu);
    add("Get_Cheat_Wool", &C::Get_Cheat_Wool);
    add("Spawn_Cheat_Humanbird", &C::Spawn_Cheat_Humanbird);
    add("Spawn_Cheat_EmeperorNyang", &C::Spawn_Cheat_EmeperorNyang);
    add("Spawn_Cheat_Hotdog", &C::Spawn_Cheat_Hotdog);
    add("Spawn_Cheat_Giraffe", &C::Spawn_Cheat_Giraffe);
    add("Spawn_Cheat_Spacerabbit", &C::Spawn_Cheat_Spacerabbit);
    add("Spawn_Cheat_Polibear", &C::Spawn_Cheat_Polibear);
    add("Daily_Complete", &C::Daily_Complete);
    add("Achievement_Complete", &C::Achievement_Complete);
    add("Waterpark_Spawn", &C::Waterpark_Spawn);
    add("Waterpark_Release", &C::Waterpark_Release);
    add("Get_All_Dictionary", &C::Get_All_Dictionary);
    add("Cheat_Get_Report", &C::Cheat_Get_Report);
    add("Remove_Wating_Guest", &C::Remove_Wating_Guest);
    add("Cheat_Daytime", &C::Cheat_Daytime);
    add("Cheat_Nighttime", &C::Cheat_Nighttime);
    add("Cheat_CreateTrash", &C::Cheat_CreateTrash);
    add("Cheat_GetAll_Massage_Object", &C::Cheat_GetAll_Massage_Object);
    add("Cheat_GetAll_Hair_Object", &C::Cheat_GetAll_Hair_Object);
    add("Cheat_GetAll_Restroom_Object", &C::Cheat_GetAll_Restroom_Object);
    add("Cheat_GetAll_MassageSkill", &C::Cheat_GetAll_MassageSkill);
    add("App_Crash", &C::App_Crash);
    add("Cheat_AD_OnOff", &C::Cheat_AD_OnOff);
    add("Cheat_AllStaff_ClearTired", &C::Cheat_AllStaff_ClearTired);
    add("Cheat_AllStaff_MaxTired", &C::Cheat_AllStaff_MaxTired);
    add("Cheat_ReturnTrain", &C::Cheat_ReturnTrain);
    add("Cheat_BacktothePast", &C::Cheat_BacktothePast);
    add("Cheat_Reset_GuideQuest", &C::Cheat_Reset_GuideQuest);
    add("Cheat_Data_Reset", &C::Cheat_Data_Reset);
    add("Toggle_FrameCheck", &C::Toggle_FrameCheck);
    add("Force_Restart", &C::Force_Restart);
    add("Open_Test_Panels", &C::Open_Test_Panels);
    return t;
  }();
  return table;
}

// Runs a handler by name. True means the name was found and its handler called, not that anything
// changed, since handlers return quietly when a manager or table is absent.
bool UI_Popup_Cheat::press(std::string_view handler) {
  const auto& table = handlers();
  auto it = table.find(handler);
  if (it == table.end()) return false;
  it->second(*this);
  return true;
}

// Connects the design's buttons to the handler table. An object with a Cheat_Button but no engine
// button is skipped without a message.
void UI_Popup_Cheat::awake() {
  engine::World& w = world();
  Room_Waterpark = waterpark_room(w);
  for (auto* b : object().get_components_in_children<Cheat_Button>(true)) {
    auto* button = b->object().get_component<engine::Button>();
    if (!button) continue;
    // Names are checked while wiring, so a misspelled one shows up in the log with its object path
    // when the popup wakes, not as a button that does nothing when pressed.
    if (!handlers().contains(b->handler)) {
      w.log().warning("developer menu button " + b->object().path() + " names no handler '" + b->handler + "'");
      continue;
    }
    // The lambda gets its own copy of the name, so the click needs nothing from the Cheat_Button
    // component, and changing its handler later has no effect on this button.
    const std::string name = b->handler;
    button->on_click.add([this, name] { press(name); });
  }
}

void register_cheat_components(engine::ComponentFactory& f) {
  f.add<UI_Popup_Cheat>("UI_Popup_Cheat", [](UI_Popup_Cheat& c, engine::FieldReader& r) {
    r.ref("Cheat_Menu", c.Cheat_Menu, false);
    r.ref("Cheat_Menu_Money", c.Cheat_Menu_Money, false);
    r.ref("Cheat_Menu_Special", c.Cheat_Menu_Special, false);
    r.ref("Cheat_Menu_BusinessLv", c.Cheat_Menu_BusinessLv, false);
    // Design names count from 1 and the array from 0: "Cheat_Menu_01" fills entry 0, the page
    // shown by Select_Cheat_Page(0).
    for (std::size_t k = 0; k < 4; ++k) r.ref("Cheat_Menu_0" + std::to_string(k + 1), c.Cheat_Menu_Pages[k], false);
    r.ref("cheat_apple", c.cheat_apple, false);
    r.ref("cheat_honor", c.cheat_honor, false);
    r.ref("cheat_churu", c.cheat_churu, false);
    r.ref("cheat_wool", c.cheat_wool, false);
    // Here the design's number equals the handler's argument: "cheat_business_03" fills entry 2,
    // which Get_Cheat_Business_Lv(3) reads.
    for (std::size_t k = 0; k < 5; ++k) r.ref("cheat_business_0" + std::to_string(k + 1), c.cheat_business[k], false);
    r.ref("Cheat_Ad_Text", c.Cheat_Ad_Text, false);
  });
  // This component only carries the handler name; the popup's awake does the wiring, so a
  // Cheat_Button outside the popup's children is not connected by it.
  f.add<Cheat_Button>("Cheat_Button", [](Cheat_Button& c, engine::FieldReader& r) { r.read("handler", c.handler); });
}

}  // namespace pawspa
