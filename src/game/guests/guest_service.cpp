// An ordinary guest's service start: the taps, the tapped and automatic starts, the staff choice
// and work change, the reservation lines with their retries, the 10 s back-off of the automatic
// start, the first entry of a kind in the collection book and the starts' report rolls.
#include <algorithm>

#include "engine/text/text_format.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/collection/new_guest_popup.h"
#include "game/core/boot_layer.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/hud/ui_manager.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/core/game_events.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_kinds.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr int kServiceSound = 1;     // Service_Start
// Shown when no hired staff member can be waited for, and when a reserved guest's turn comes with
// nobody free.
constexpr const char* kNoStaffText = "Popup_Guest_Message_06";
constexpr const char* kUnlearnedText = "Popup_Guest_Message_02";
// Report positions and the rows they read.
constexpr int kReportPenguin = 31;
constexpr int kReportMoutainCrazy = 33;
constexpr int kReportHairStaff01 = 28;
constexpr int kReportIndianChief = 48;
constexpr int kReportTrueOfAily = 32;
// This is a position in the guest kinds list, while the kind constant after it is compared with a
// row's `index`. Reordering the list would break the position but not the kind.
constexpr std::size_t kPenguinRow = 34;
constexpr int kPenguinKind = 1035;
constexpr std::size_t kMoutainCrazyRow = 35;
constexpr int kMoutainCrazyKind = 1036;
// Also a list position, in the business staff list.
constexpr std::size_t kWigBusinessRow = 4;
constexpr int kAilyHairLook = 4;
constexpr int kChiefLook = 15;
constexpr int kChiefPartnerLook = 16;

// The free staff members of a kind, by list position.
template <class Kind>
std::vector<int> free_staff(SavedTables& t) {
  std::vector<int> out;
  const auto& rows = Kind::rows(t);
  for (std::size_t p = 0; p < rows.size(); ++p) {
    const auto& r = rows[p];
    // Free means hired, not at work and with tiredness strictly below the limit: 9.5 of 10 is
    // free, 10 of 10 is not. What is kept is the position in the list, not the row's index.
    if (r.*Kind::get == 1 && r.*Kind::work == 0 && r.*Kind::tired < static_cast<double>(r.*Kind::hp))
      out.push_back(static_cast<int>(p));
  }
  return out;
}

// Tells whether waiting makes sense: -1 when nobody is hired or there are no tables, 0 when all
// the hired are worn out or in work state 2, otherwise 1. Someone in work state 1 still counts as
// worth waiting for, unlike in free_staff. With three hired, one tired, one in state 2 and one in
// state 1, two are away and the answer is 1.
template <class Kind>
int availability(SavedTables* t) {
  if (!t) return -1;
  int hired = 0, away = 0;
  for (const auto& r : Kind::rows(*t)) {
    if (r.*Kind::get != 1) continue;
    ++hired;
    const double tired = r.*Kind::tired, hp = static_cast<double>(r.*Kind::hp);
    if (tired >= hp || r.*Kind::work == 2) ++away;
  }
  if (hired == 0) return -1;
  return away < hired ? 1 : 0;
}

// Sets the work state of the first row with that index and adds tiredness; saves in any case.
template <class Kind>
typename Kind::Row* change_work(engine::World& w, SavedTables& t, int index, int work, double tired) {
  typename Kind::Row* changed = nullptr;
  for (auto& r : Kind::rows(t)) {
    // A negative index stands for nobody in charge: no row changes and the result is null, but the
    // save below still happens.
    if (index < 0 || r.index != index) continue;
    r.*Kind::work = work;
    r.*Kind::tired += tired;
    changed = &r;
    // Called after both fields are set, so the notice is worked out from the new tiredness.
    if (auto* ui = UIManager::instance(w)) ui->UI_Notice_Staff_Tired();
    break;
  }
  Kind::save_rows(t);
  return changed;
}

// A list too short to hold the position counts as not collected, rather than being read past its
// end.
bool got(const std::vector<Data_Guest>& rows, std::size_t p) { return p < rows.size() && rows[p].Guest_Get == 1; }

}  // namespace

// --- Taps ------------------------------------------------------------------------------------

void Guest_BehaviourTree::set_tap_area(bool on) {
  if (auto* c = tap_collider()) c->set_enabled(on);
}

bool Guest_BehaviourTree::tap_area_on() const {
  // Uses the assigned tap area, or else the guest's own box collider; with neither, the area
  // counts as off.
  const auto* c = tap_area ? tap_area : object().get_component<engine::BoxCollider2D>();
  return c && c->enabled();
}

void Guest_BehaviourTree::on_pointer_down(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  // A press is ignored while this guest is already selected, a popup is up, or a story or tutorial
  // runs, so no selection starts that a release could turn into a service.
  if (!gm || gm->Select_Guest == &object() || any_popup_visible(world()) || gm->isStory || gm->isTutorial) return;
  gm->Select_Scale(object());
}

void Guest_BehaviourTree::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  const bool canvas = gm->Tutorial_Canvas && gm->Tutorial_Canvas->active_in_hierarchy();
  // The release must be over the guest that was pressed, with the skill tutorial done and neither
  // a popup nor the tutorial canvas showing.
  if (e.over && gm->Select_Guest == &object() && boot_layer(w).Tutorial_Get(TutorialList::Tutorial_LearnSkill) == 1 &&
      !any_popup_visible(w) && !canvas)
    ReceiveService();
  // Must come after ReceiveService, which refuses a guest that is not the selected one. It runs
  // whether or not a service started.
  gm->UnSelect_Scale(object());
}

void Guest_BehaviourTree::on_pointer_exit(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  // Only the selected guest reacts, so a pointer leaving another guest does not disturb the
  // selection.
  if (gm && gm->Select_Guest == &object()) gm->UnSelect_Scale(object());
}

// --- Starts ----------------------------------------------------------------------------------

void Guest_BehaviourTree::toast(const std::string& key, const std::string& arg) {
  engine::World& w = world();
  auto* texts = Json_TextData::instance(w);
  // Without the text table the key itself is shown. An empty argument skips the formatting, so a
  // text without a placeholder passes through as it is.
  std::string text = texts ? texts->GetTextData(key) : key;
  if (!arg.empty()) text = engine::format(text, {arg});
  if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(text);
}

// The result points into the live saved table and is meant for use at once. It is null without
// tables, without a target table or when the table's skill id is no valid position.
const Data_Skill_Massage* Guest_BehaviourTree::table_skill() const {
  auto* t = saved_tables_of(world());
  if (!t || !Target_Table) return nullptr;
  const auto& skills = t->skill_massage.List_Skill_Massage;
  const int p = Target_Table->Behaviour_Skill_Id;
  return p >= 0 && static_cast<std::size_t>(p) < skills.size() ? &skills[static_cast<std::size_t>(p)] : nullptr;
}

// The table's skill is learned; otherwise the guest says which one it wanted.
bool Guest_BehaviourTree::skill_learned() {
  const Data_Skill_Massage* skill = table_skill();
  if (skill && skill->Skill_massage_get == 1) return true;
  auto* texts = Json_TextData::instance(world());
  const std::string name = skill ? skill->Skill_Massage_name : std::string();
  // The wanted skill's name goes through the text table when there is one; otherwise its raw key,
  // or nothing, fills the message.
  toast(kUnlearnedText, texts && !name.empty() ? texts->GetTextData(name) : name);
  return false;
}

void Guest_BehaviourTree::ReceiveService() {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (any_popup_visible(w) || !gm || gm->Select_Guest != &object()) return;
  switch (GS) {
    case Guest_State::Massage_Prepared: {
      auto* room = MassageManager::instance(w);
      // Anyone already in line goes first: a newcomer joins the end even if a staff member happens
      // to be free.
      if (room && !room->List_Massage_Waiting.empty()) {
        w.log().info("Reservation - Waiting Count Over");
        Reservation_Massage();
        return;
      }
      // The choice only remembers a staff member. The work state changes in start_massage, so
      // calling the table off for an unlearned skill leaves nobody marked as busy.
      Get_Staff_Data();
      if (nowStaffAble) {
        if (skill_learned()) start_massage(false);
        else if (Target_Table) Target_Table->Cancle_Massage();
        return;
      }
      // Only 1 makes the guest wait. On 0 or -1 it stays prepared with a message, and can be
      // tapped again.
      if (Check_Massage_Staff_Tired() == 1) {
        w.log().info("Reservation - Not enough Staff");
        Reservation_Massage();
      } else {
        toast(kNoStaffText);
      }
      return;
    }
    case Guest_State::Massage:
      if (Target_Table) Target_Table->Work_Reaction();
      return;
    // The result is dropped on purpose of the path: a tapped start has no back-off, only the
    // automatic one does.
    case Guest_State::Hair_Prepared: start_hair(false); return;
    case Guest_State::Hair:
      if (Target_Chair) Target_Chair->Work_Reaction();
      return;
    default: return;
  }
}

// A hair start, tapped or automatic: a perm or shampoo at once, a cut with a free staff member or
// a reservation. True when the guest was left waiting for want of staff (the back-off's cue).
bool Guest_BehaviourTree::start_hair(bool automatic) {
  engine::World& w = world();
  // Without a chair the service is -1, which passes neither test below, so nothing starts and no
  // back-off is asked for.
  const int service = Target_Chair ? Target_Chair->Behaviour_Skill_Id : -1;
  if (service == 1 || service == 2) {
    start_perm_shampoo(automatic);
    return false;
  }
  if (service != 0) return false;
  auto* salon = HairManager::instance(w);
  // Joining an existing line returns false, unlike the reservation further down, so it starts no
  // back-off.
  if (salon && !salon->List_Hair_Waiting.empty()) {
    w.log().info("Reservation - Waiting Count Over");
    Reservation_Hair();
    return false;
  }
  Get_Staff_Data_Hair();
  if (nowStaffAble) {
    start_cut(false);
    return false;
  }
  if (Check_Hair_Staff_Tired() == 1) {
    w.log().info("Reservation - Not enough Staff");
    Reservation_Hair();
  } else {
    toast(kNoStaffText);
  }
  // Reached both after a reservation and after the message that there is no staff.
  return true;
}

// The same decisions as the tapped start, but without the selection and popup checks, since no
// pointer is involved.
void Guest_BehaviourTree::ReceiveService_Auto() {
  engine::World& w = world();
  switch (GS) {
    case Guest_State::Massage_Prepared: {
      auto* room = MassageManager::instance(w);
      if (room && !room->List_Massage_Waiting.empty()) {
        w.log().info("Reservation - Waiting Count Over");
        Reservation_Massage();
        return;
      }
      Get_Staff_Data();
      if (nowStaffAble) {
        if (skill_learned()) {
          start_massage(false);
          return;
        }
        if (Target_Table) Target_Table->Cancle_Massage();
      } else if (Check_Massage_Staff_Tired() == 1) {
        w.log().info("Reservation - Not enough Staff");
        Reservation_Massage();
      } else {
        toast(kNoStaffText);
      }
      // Reached when the skill is unlearned, when the guest was reserved for want of staff and
      // when nobody can be waited for. A successful start and joining an existing line return
      // before it.
      start_auto_delay();
      return;
    }
    case Guest_State::Hair_Prepared:
      if (start_hair(true)) start_auto_delay();
      return;
    default: return;
  }
}

void Guest_BehaviourTree::start_massage(bool reserved) {
  engine::World& w = world();
  GetDictionary_Guest();
  GetRand_Report_Penguin();
  GetRand_Report_MoutainCrazy();
  GS = Guest_State::Massage;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kServiceSound);
  // Relies on Get_Staff_Data having just filled the choice; the pointer is followed here, so
  // nothing that replaces the staff rows may come between the two.
  if (Target_Table && InCharge_Staff_Massage) Target_Table->Working_Massage(*InCharge_Staff_Massage, InCharge_Staff_Num);
  // The reservation switched the tap area off; it has to come back on for taps to reach the
  // table's work reaction. A direct start never switched it off.
  if (reserved) set_tap_area(true);
  // Marks the chosen staff member as working, with no tiredness added, so free_staff passes over
  // it for the next guest.
  Change_Staff_Work(1, 0);
  if (reserved) Remove_Massage_Waiting();
}

void Guest_BehaviourTree::start_cut(bool reserved) {
  engine::World& w = world();
  GetDictionary_Guest();
  GetRand_Report_Penguin();
  GS = Guest_State::Hair;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kServiceSound);
  if (Target_Chair && InCharge_Staff_Hair) Target_Chair->Working_Hair_Cut(*InCharge_Staff_Hair);
  // This also makes the hair staff's report rolls, which need the work state 1 given here.
  Change_Staff_Work_Hair(1, 0);
  set_tap_area(reserved);
  if (reserved) Remove_Hair_Waiting();
}

void Guest_BehaviourTree::start_perm_shampoo(bool automatic) {
  GetDictionary_Guest();
  GetRand_Report_Penguin();
  GS = Guest_State::Hair;
  if (automatic) {
    if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kServiceSound);
  }
  // No staff member is passed or marked as working, unlike for a cut, so this start goes ahead
  // even when everyone is busy.
  if (Target_Chair) Target_Chair->Working_Hair_PermShampoo();
  set_tap_area(false);
}

// --- Staff -----------------------------------------------------------------------------------

// Clears the last choice, then draws one of the free staff members uniformly: its row, or none.
template <class Kind>
typename Kind::Row* Guest_BehaviourTree::choose_staff() {
  // Cleared before anything can return, so a failed choice leaves no trace of the last one.
  InCharge_Staff_Num = -1;
  nowStaffAble = false;
  incharge_index_ = -1;
  auto* t = saved_tables_of(world());
  if (!t) return nullptr;
  const auto candidates = free_staff<Kind>(*t);
  if (candidates.empty()) return nullptr;
  // The upper bound is not drawn, so the result always lies inside the list. With free positions
  // 1, 4 and 6 the draw is 0 to 2, and a 2 picks position 6.
  const int p = candidates[static_cast<std::size_t>(world().random().range(0, static_cast<int>(candidates.size())))];
  auto& row = Kind::rows(*t)[static_cast<std::size_t>(p)];
  // Both numbers are kept because they differ: the position goes to the massage table with the
  // row, while the index is what later lookups search by.
  InCharge_Staff_Num = p;
  incharge_index_ = row.index;
  nowStaffAble = true;
  return &row;
}

void Guest_BehaviourTree::Get_Staff_Data() {
  InCharge_Staff_Massage = choose_staff<MassageStaffKind>();
}

void Guest_BehaviourTree::Get_Staff_Data_Hair() {
  InCharge_Staff_Hair = choose_staff<HairStaffKind>();
}

int Guest_BehaviourTree::Check_Massage_Staff_Tired() const {
  return availability<MassageStaffKind>(saved_tables_of(world()));
}

int Guest_BehaviourTree::Check_Hair_Staff_Tired() const {
  return availability<HairStaffKind>(saved_tables_of(world()));
}

void Guest_BehaviourTree::Change_Staff_Work(int work, double tired) {
  auto* t = saved_tables_of(world());
  // With nobody in charge, -1 is passed: the rows stay as they are and are only saved.
  if (t) change_work<MassageStaffKind>(world(), *t, InCharge_Staff_Massage ? incharge_index_ : -1, work, tired);
}

void Guest_BehaviourTree::Change_Staff_Work_Hair(int work, double tired) {
  auto* t = saved_tables_of(world());
  if (!t) return;
  // Null when nobody is in charge or the index is gone, which skips the two rolls tied to a
  // certain staff look.
  const Data_Staff_Hair* row = change_work<HairStaffKind>(world(), *t, InCharge_Staff_Hair ? incharge_index_ : -1, work, tired);
  if (work == 1 && row && row->Staff_Hair_type == 0) GetRand_Report_HairStaff_01();
  if (work == 1 && row && row->Staff_Hair_type == kAilyHairLook) GetRand_Report_TrueOfAily();
  // Checked on each change of work, not only at a start, because its condition looks at the whole
  // staff list.
  GetRand_Report_IndianChief();
}

// --- Reservations ------------------------------------------------------------------------------

void Guest_BehaviourTree::Reservation_Massage() {
  GS = Guest_State::Massage_Reservation;
  // The list holds the guest's object pointer, so a guest must be taken out again by that same
  // pointer before its object goes away.
  if (auto* room = MassageManager::instance(world())) room->List_Massage_Waiting.push_back(&object());
  if (Target_Table) Target_Table->Reservation_Massage();
  set_tap_area(false);
  // Clearing the pointer is enough to mean nobody is in charge: serving_row and the work changes
  // ignore the saved index without it.
  InCharge_Staff_Massage = nullptr;
  InCharge_Staff_Num = -1;
}

void Guest_BehaviourTree::Reservation_Hair() {
  GS = Guest_State::Hair_Reservation;
  // Joins the back of the salon's line; as for a massage, the guest gives up any staff choice and
  // is chosen for again when its turn comes.
  if (auto* salon = HairManager::instance(world())) salon->List_Hair_Waiting.push_back(&object());
  if (Target_Chair) Target_Chair->Reservation_Hair();
  set_tap_area(false);
  InCharge_Staff_Hair = nullptr;
  InCharge_Staff_Num = -1;
}

void Guest_BehaviourTree::Remove_Massage_Waiting() {
  // Removes each entry equal to this guest, so one queued twice is gone completely, and one not in
  // the line changes nothing.
  if (auto* room = MassageManager::instance(world())) std::erase(room->List_Massage_Waiting, &object());
}

void Guest_BehaviourTree::Remove_Hair_Waiting() {
  if (auto* salon = HairManager::instance(world())) std::erase(salon->List_Hair_Waiting, &object());
}

// The turn of a reserved guest. In any other state the call does nothing, so a late call can't
// restart a service.
void Guest_BehaviourTree::ReservationService() {
  engine::World& w = world();
  if (GS == Guest_State::Massage_Reservation) {
    // Chooses afresh, since the reservation cleared the earlier choice and staff may have become
    // free or tired meanwhile.
    Get_Staff_Data();
    if (!nowStaffAble) {
      w.log().info("Cancle Reservation - Not enough Staff");
      toast(kNoStaffText);
      Reset_Massage();
    } else if (skill_learned()) {
      start_massage(true);
    } else {
      // The guest leaves the line before the room checks it again, so the check runs on a line
      // without this guest. The table is called off last.
      Remove_Massage_Waiting();
      if (auto* room = MassageManager::instance(w)) room->Check_Massage_Reservation();
      if (Target_Table) Target_Table->Cancle_Massage();
    }
  } else if (GS == Guest_State::Hair_Reservation) {
    Get_Staff_Data_Hair();
    // A cut has no skill to learn, so a free staff member is all this branch needs.
    if (nowStaffAble) {
      start_cut(true);
    } else {
      w.log().info("Cancle Reservation - Not enough Staff");
      toast(kNoStaffText);
      Reset_Hair();
    }
  }
}

// Takes a reserved guest back to the prepared state: the table makes its choice again, taps are
// let in, and the line is checked once the guest is out of it.
void Guest_BehaviourTree::Reset_Massage() {
  GS = Guest_State::Massage_Prepared;
  if (Target_Table) {
    // A guest that holds no kind, or whose kind is gone from the table, gets the tutorial's choice
    // instead.
    if (const Data_Guest* kind = data_Guest.get()) Target_Table->Select_Behaviour(*kind);
    else Target_Table->Select_Behaviour_Tutorial();
  }
  set_tap_area(true);
  Remove_Massage_Waiting();
  if (auto* room = MassageManager::instance(world())) room->Check_Massage_Reservation();
}

void Guest_BehaviourTree::Reset_Hair() {
  GS = Guest_State::Hair_Prepared;
  if (Target_Chair) Target_Chair->Select_Behaviour();
  set_tap_area(true);
  // As with the massage, removal comes before the salon's check, or the check would still find
  // this guest in the line.
  Remove_Hair_Waiting();
  if (auto* salon = HairManager::instance(world())) salon->Check_Hair_Reservation();
}

// --- The back-off ------------------------------------------------------------------------------

void Guest_BehaviourTree::start_auto_delay() { start_routine(Auto_Delay()); }

engine::Routine Guest_BehaviourTree::Auto_Delay() {
  // The flag stays up for the whole wait and is lowered only when the routine resumes.
  auto_Delay = true;
  co_await engine::wait_seconds(kAutoDelaySeconds);
  auto_Delay = false;
}

// --- The book and the starts' report rolls ------------------------------------------------------

void Guest_BehaviourTree::GetDictionary_Guest() {
  // The book's new-guest popup: sound, the kind collected and saved, its detail popup, the red dot
  // and the achievement.
  if (const Data_Guest* kind = data_Guest.get()) pawspa::GetDictionary_Guest(world(), kind->index);
}

void Guest_BehaviourTree::GetRand_Report_Penguin() {
  const Data_Guest* kind = data_Guest.get();
  // The guest must be of this kind and the row at the fixed position collected. Each start calls
  // GetDictionary_Guest first, so this test sees the book as that call left it.
  if (!kind || kind->index != kPenguinKind || !got(boot_layer(world()).List_Guest_Normal(), kPenguinRow)) return;
  // The roll comes last, so a guest that fails the tests above uses up no roll.
  if (roll_report()) Get_Report(world(), kReportPenguin);
}

void Guest_BehaviourTree::GetRand_Report_MoutainCrazy() {
  const Data_Guest* kind = data_Guest.get();
  if (!kind || kind->index != kMoutainCrazyKind || !got(boot_layer(world()).List_Guest_Normal(), kMoutainCrazyRow))
    return;
  if (roll_report()) Get_Report(world(), kReportMoutainCrazy);
}

void Guest_BehaviourTree::GetRand_Report_HairStaff_01() {
  // Has no conditions of its own: the caller has already made sure that a staff member with look 0
  // is starting work.
  if (roll_report()) Get_Report(world(), kReportHairStaff01);
}

void Guest_BehaviourTree::GetRand_Report_IndianChief() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  int count = 0;
  for (const auto& r : t->staff_hair.List_Staff_Hair)
    count += (r.Staff_Hair_type == kChiefLook) + (r.Staff_Hair_type == kChiefPartnerLook && r.Staff_Hair_work == 1);
  // There is no roll here: a count of exactly 2 gives the report at once, and any other count
  // gives nothing.
  if (count == 2) Get_Report(world(), kReportIndianChief);
}

void Guest_BehaviourTree::GetRand_Report_TrueOfAily() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  const auto& business = t->staff_business.List_Business_Staff;
  // The size test must stay first, as it guards the read of the fixed position; the roll is made
  // only once that business is owned.
  if (kWigBusinessRow < business.size() && business[kWigBusinessRow].Staff_Business_get == 1 && roll_report())
    Get_Report(world(), kReportTrueOfAily);
}

}  // namespace pawspa
