// An ordinary guest's way out. A served guest pays 0.3 s after its seat's timer ends, frees its
// staff member (a massage's and a cut's), gives the massage skill a point, lets the reserved
// guests try again, and 0.3 s later walks out or, one time in three, loiters by the wig stand
// and, one time in two, buys a wig. A cancelled guest shows its angry mark and walks out without
// paying. Every way ends at the door, where the guest goes back to the pool.
#include <algorithm>

#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/item_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/path_manager.h"
#include "game/guests/visit_log.h"
#include "game/guests/waiting_manager.h"
#include "game/core/game_events.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// The first wait of both served routines and of cancelled, so changing it shifts payment and
// cancellation alike.
constexpr double kPaySeconds = 0.3;
constexpr double kLeaveSeconds = 0.3;
constexpr double kAngrySeconds = 1.0;
constexpr double kShopExitAngrySeconds = 2.0;
constexpr int kStandDraws = 3;  // 0 of 0..2 visits the stand
constexpr int kLoiterMin = 3;
// The upper bound is left out of the draw, so a visit gets a count of 3, 4 or 5.
constexpr int kLoiterMaxExclusive = 6;
constexpr double kLoiterSpeed = 0.7;
constexpr double kLoiterPause = 1.5;
constexpr double kLastLoiterPause = 0.5;
constexpr int kBuyDraws = 2;  // 0 of 0..1 buys
constexpr int kCut = 0;
// Report positions and what they read.
constexpr int kReportGuestAngry = 8;
constexpr int kReportHairService = 10;
constexpr int kReportCompleteService = 12;
constexpr int kReportCancleService = 13;
constexpr int kReportCutService = 16;
constexpr int kReportCoconut = 26;
constexpr int kReportBuyWig = 46;
constexpr int kCompleteServiceKind = 1021;
// GetRand_Report_CompleteService needs both this and the kind above: the row at this position must
// be collected, and the leaving guest must be of that kind.
constexpr std::size_t kCompleteServiceRow = 21;
constexpr std::size_t kCoconutStandRow = 3;

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Without an item manager the room counts as free of litter, so the reports of a cancelled visit
// still go out.
bool littered(engine::World& w) {
  auto* items = ItemManager::instance(w);
  return items && items->Check_Trash();
}

// The list is named by a pointer to member, so one function serves every path list. The empty list
// is static because a reference to it is returned and must outlive the call.
const PathManager::PathList& paths_of(engine::World& w, PathManager::PathList PathManager::*list) {
  static const PathManager::PathList none;
  auto* paths = PathManager::instance(w);
  return paths ? paths->*list : none;
}

// The out paths of each massage table, by seat number.
constexpr std::pair<const char*, PathManager::PathList PathManager::*> kTableOutPaths[] = {
    {"List_TableOutPath_01", &PathManager::List_TableOutPath_01}, {"List_TableOutPath_02", &PathManager::List_TableOutPath_02},
    {"List_TableOutPath_03", &PathManager::List_TableOutPath_03}, {"List_TableOutPath_04", &PathManager::List_TableOutPath_04},
    {"List_TableOutPath_05", &PathManager::List_TableOutPath_05}, {"List_TableOutPath_06", &PathManager::List_TableOutPath_06}};

}  // namespace

// --- Helpers ---------------------------------------------------------------------------------

void Guest_BehaviourTree::copy_seat(bool massage) {
  // Cleared first so that nothing from an earlier visit remains. The routines read this copy after
  // their waits, when the seat itself may already have changed.
  served = Served_Seat{};
  served.num = Table_Num;
  if (massage && Target_Table) {
    served.id = Target_Table->id;
    served.service = Target_Table->Behaviour_Skill_Id;
    served.at = Target_Table->object().position();
  } else if (!massage && Target_Chair) {
    served.id = Target_Chair->id;
    served.service = Target_Chair->Behaviour_Skill_Id;
    served.at = Target_Chair->object().position();
  } else {
    // With no seat to copy, the place falls back to where the guest stands, and the id and service
    // keep their default values.
    served.at = object().position();
  }
}

void Guest_BehaviourTree::begin_departure(const char* how) {
  // The serial is the guest's key to its record in the visit log; reports, the wig bought and the
  // final exit are all filed under it.
  departure_serial = VisitLog::of(world()).begin_departure(object().name(), how);
}

void Guest_BehaviourTree::count_report(int position) {
  Get_Report(world(), position);
  // The report has already been counted when the log is looked up, so a guest without an open
  // record loses only the log entry.
  if (auto* d = VisitLog::of(world()).departure(departure_serial)) d->reports.push_back(position);
}

void Guest_BehaviourTree::set_pose(const char* pose, bool on) {
  // Changes just the named flag. A caller that moves a guest from one pose to another has to clear
  // the old one itself, as Exit_Massage does with "Massage" before "Happy". Without an animator
  // nothing happens.
  if (auto* a = guest_anim ? guest_anim->get_component<engine::Animator>() : nullptr) a->set_bool(pose, on);
}

void Guest_BehaviourTree::show_angry(bool on) {
  show(Angry, on);
  set_pose("Angry", on);
}

// --- Entry points ------------------------------------------------------------------------------

void Guest_BehaviourTree::Complete_Massage() {
  // The seat is copied and the log record opened before the routine starts, because the routine
  // uses served and files its reports under the new serial.
  copy_seat(true);
  GS = Guest_State::None;
  begin_departure("massage");
  start_routine(Exit_Massage(), "Exit_Massage");
}

void Guest_BehaviourTree::Complete_Hair() {
  copy_seat(false);
  GS = Guest_State::None;
  begin_departure("hair");
  start_routine(Completed_Hair(), "Completed_Hair");
}

void Guest_BehaviourTree::Cancled() {
  // The reservation is tested before GS is reset, since the reset wipes out the very state the
  // test reads.
  if (GS == Guest_State::Massage_Reservation) Remove_Massage_Waiting();
  GS = Guest_State::None;
  begin_departure("cancel");
  start_routine(Cancle_Massage(), "Cancle_Massage");
}

void Guest_BehaviourTree::Cancled_Hair() {
  // A reserved guest leaves the cut line too, so the hair check never offers it a service.
  if (GS == Guest_State::Hair_Reservation) Remove_Hair_Waiting();
  GS = Guest_State::None;
  begin_departure("cancel_hair");
  start_routine(Cancle_Hair(), "Cancle_Hair");
}

void Guest_BehaviourTree::Exit_Guest() {
  // The record is marked before the serial is set to 0, because the serial is what finds it.
  // Switching the object off comes last and ends the visit.
  if (auto* d = VisitLog::of(world()).departure(departure_serial)) d->gone = true;
  departure_serial = 0;
  GS = Guest_State::None;
  object().set_active(false);
}

// --- The routines ------------------------------------------------------------------------------

engine::Routine Guest_BehaviourTree::Exit_Massage() {
  engine::World& w = world();
  co_await engine::wait_seconds(kPaySeconds);
  set_pose("Massage", false);
  set_pose("Happy", true);
  show(promote_Luna, promote_type != 0);
  // From here on the guest takes no taps, so it cannot be served again on its way out.
  set_tap_area(false);
  Drop_Massage_Apple();
  Drop_Massage_Churu();
  second_apple(true);
  if (auto* t = saved_tables_of(w)) {
    auto& skills = t->skill_massage.List_Skill_Massage;
    // The service number is used as a position in the skill list, so a negative one or one past
    // the end is skipped. A list of 6 accepts 0 to 5.
    if (served.service >= 0 && static_cast<std::size_t>(served.service) < skills.size()) {
      skills[static_cast<std::size_t>(served.service)].Skill_massage_exp += 1;
      // Saved at once, and only when a point was really added.
      t->skill_massage.Save_Json_Skill_Massage();
    }
  }
  // The staff member is released before the reservations are checked, so that a reserved guest can
  // be given the one who has just finished.
  Change_Staff_Work(0, staff_tired);
  if (auto* room = MassageManager::instance(w)) room->Check_Massage_Reservation();
  co_await engine::wait_seconds(kLeaveSeconds);
  GetRand_Report_CompleteService();
  sort_body("Room_Waiting", 1);
  // The tutorial moves on only while its working step is still unset (0); later guests skip this.
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Working) == 0) {
    if (auto* tutorial = TutorialManager::instance(w)) tutorial->Tutorial_Working_Step2();
  }
  // One draw of 0, 1 or 2, with 0 leading to the stand. Both branches start a walk whose callbacks
  // carry the guest on after this routine has ended.
  if (w.random().range(0, kStandDraws) == 0) Enter_Salestand();
  else Massage_OutPath();
}

engine::Routine Guest_BehaviourTree::Completed_Hair() {
  engine::World& w = world();
  co_await engine::wait_seconds(kPaySeconds);
  set_pose("Happy", true);
  set_tap_area(false);
  Drop_Hair_Apple();
  Drop_Hair_Churu();
  second_apple(false);
  Drop_Hair_Wool();
  // Only a cut gives back a hair staff member and calls the reserved guests. Other hair services
  // pay and leave without touching either.
  if (served.service == kCut) {
    Change_Staff_Work_Hair(0, staff_tired);
    if (auto* salon = HairManager::instance(w)) salon->Check_Hair_Reservation();
  }
  co_await engine::wait_seconds(kLeaveSeconds);
  count_report(kReportHairService);
  GetRand_Report_CompleteService();
  GetRand_Report_CutService();
  // The guest stays in its chair pose through the second wait, unlike a massage guest, who gets up
  // as soon as it pays.
  set_pose("Hair", false);
  show(promote_Luna, promote_type != 0);
  sort_body("Room_Main", 3);
  if (w.random().range(0, kStandDraws) == 0) Enter_Salestand();
  else hair_out_walk();
}

// Not a coroutine itself: it hands back the routine that cancelled creates, so the two
// cancellations keep their own names and share one body.
engine::Routine Guest_BehaviourTree::Cancle_Massage() { return cancelled(true); }

engine::Routine Guest_BehaviourTree::Cancle_Hair() { return cancelled(false); }

// Both cancellations: 0.3 s, the angry mark, 1 s, the reports unless litter lies, the walk out.
engine::Routine Guest_BehaviourTree::cancelled(bool massage) {
  co_await engine::wait_seconds(kPaySeconds);
  set_pose(massage ? "Massage" : "Hair", false);
  show(promote_Luna, promote_type != 0);
  set_tap_area(false);
  show_angry(true);
  co_await engine::wait_seconds(kAngrySeconds);
  // Looked at after the angry second has passed, so litter cleared within that time no longer
  // holds the reports back.
  if (!littered(world())) {
    GetReport_GuestAngry();
    GetRand_Report_CancleService();
  }
  // The angry mark is still on at this point. It stays for the first part of the walk, until
  // Massage_Door_Exit or Hair_Door_Exit takes it off.
  if (massage) {
    sort_body("Room_Waiting", 1);
    Massage_OutPath();
  } else {
    hair_out_walk();
  }
}

engine::Routine Guest_BehaviourTree::Cancle_Shop_Exit() {
  engine::World& w = world();
  show_angry(true);
  co_await engine::wait_seconds(kShopExitAngrySeconds);
  // Here the mark goes before the walk begins, because this way leads straight to Exit_Guest and
  // passes no step that would remove it.
  show_angry(false);
  walk_on("List_Table_Exit_Path", paths_of(w, &PathManager::List_Table_Exit_Path), 0, &Guest_BehaviourTree::Exit_Guest);
  auto* line = WaitingManager::instance(w);
  // The walk is not awaited, so the head of the line is called while this guest is still on its
  // way to the door.
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

// --- Walks out ---------------------------------------------------------------------------------

void Guest_BehaviourTree::Massage_OutPath() {
  engine::World& w = world();
  // Clamped so that a bad seat number still finds a way out: 7 uses the paths of seat 5, and -1
  // those of seat 0. The line below logs the error and the guest walks on.
  const auto& [name, list] = kTableOutPaths[static_cast<std::size_t>(std::clamp(Table_Num, 0, 5))];
  if (Table_Num < 0 || Table_Num > 5) w.log().error(object().name() + ": no out paths for table " + std::to_string(Table_Num));
  const auto& paths = paths_of(w, list);
  // Each table has several ways out and one is drawn at random, whereas the hair walk picks its
  // path by seat number.
  const int k = w.random().range(0, static_cast<int>(paths.size()));
  walk_on(name, paths, k, &Guest_BehaviourTree::Massage_Door_Exit);
}

void Guest_BehaviourTree::Massage_Door_Exit() {
  sort_body("Room_Waiting", 0);
  show_angry(false);
  walk_on("List_Table_Exit_Path", paths_of(world(), &PathManager::List_Table_Exit_Path), 0, &Guest_BehaviourTree::Exit_Guest);
}

void Guest_BehaviourTree::hair_out_walk() {
  walk_on("List_Hair_Cut_OutPath", paths_of(world(), &PathManager::List_Hair_Cut_OutPath), Table_Num,
          &Guest_BehaviourTree::Exit_Hair);
}

void Guest_BehaviourTree::Exit_Hair() {
  GS = Guest_State::None;
  sort_body("Room_Waiting", 0);
  walk_on("List_Hair_Exit_Path", paths_of(world(), &PathManager::List_Hair_Exit_Path), 0, &Guest_BehaviourTree::Hair_Door_Exit);
}

void Guest_BehaviourTree::Hair_Door_Exit() {
  // Served and cancelled guests both pass here, so the mark is cleared without asking whether it
  // was on.
  show_angry(false);
  walk_on("List_Hair_DoorExit_Path", paths_of(world(), &PathManager::List_Hair_DoorExit_Path), 0,
          &Guest_BehaviourTree::Exit_Guest);
}

// --- The stand visit ---------------------------------------------------------------------------

void Guest_BehaviourTree::Enter_Salestand() {
  engine::World& w = world();
  max_move_salestand = w.random().range(kLoiterMin, kLoiterMaxExclusive);
  cur_move_salestand = 0;
  zigzag_move_salestand = 0;
  // A guest whose previous behaviour was 2 starts from the cutting chairs, any other from the
  // massage tables. In both lists the seat number chooses the path.
  if (prev_behaviour == 2)
    walk_on("List_HairCutToSalestand_Path", paths_of(w, &PathManager::List_HairCutToSalestand_Path), Table_Num,
            &Guest_BehaviourTree::Behaviour_Move_Salestand);
  else
    walk_on("List_TableToSalestand_Path", paths_of(w, &PathManager::List_TableToSalestand_Path), Table_Num,
            &Guest_BehaviourTree::Behaviour_Move_Salestand);
}

void Guest_BehaviourTree::Behaviour_Move_Salestand() {
  engine::World& w = world();
  const auto& zigzags = paths_of(w, &PathManager::List_Salestand_Zigzag_Path);
  zigzag_move_salestand = w.random().range(0, static_cast<int>(zigzags.size()));
  // The walk's end calls this method again until the count is reached. With a maximum of 3 the
  // guest makes three strolls after 1.5 s pauses, then a fourth after 0.5 s that ends at the
  // stand.
  if (cur_move_salestand < max_move_salestand) {
    ++cur_move_salestand;
    start_routine(loiter(kLoiterPause, false), "Loiter");
  } else {
    start_routine(loiter(kLastLoiterPause, true), "Loiter");
  }
}

engine::Routine Guest_BehaviourTree::loiter(double pause, bool last) {
  co_await engine::wait_seconds(pause);
  // Uses the path number that Behaviour_Move_Salestand drew before the pause. The callback decides
  // the next step: another round, or the decision to buy.
  walk_on("List_Salestand_Zigzag_Path", paths_of(world(), &PathManager::List_Salestand_Zigzag_Path), zigzag_move_salestand,
          last ? &Guest_BehaviourTree::Behaviour_Salestand : &Guest_BehaviourTree::Behaviour_Move_Salestand, kLoiterSpeed);
}

void Guest_BehaviourTree::Behaviour_Salestand() {
  engine::World& w = world();
  // The draw comes first, so the stand is checked, and its slots mended, only for a guest that
  // wants to buy.
  if (w.random().range(0, kBuyDraws) == 0 && Check_Salestand()) {
    auto* salon = HairManager::instance(w);
    auto* stand = salon && salon->Object_SaleStand ? salon->Object_SaleStand->get_component<Data_Hair_SaleStand>() : nullptr;
    if (stand) {
      stand->Buy_Wig();
      // Asked for after Buy_Wig and kept as a copy, so the log and the payment below use the same
      // wig whatever happens to the stand.
      const Data_Wig wig = stand->GetData_BuyWig();
      GetReport_BuyWig();
      GetRand_Report_Coconut_Salestand();
      if (auto* d = VisitLog::of(w).departure(departure_serial)) d->wig = wig.index;
      pay_wig(wig.index, wig.Hair_Wig_Lv);
    } else {
      w.log().error(object().name() + ": no sales stand to buy from");
    }
  }
  // Bought or not, and even with no stand found, the guest leaves from here.
  Exit_Salestand();
}

void Guest_BehaviourTree::Exit_Salestand() {
  sort_body("Room_Waiting", 0);
  walk_on("List_Salestand_Exit_Path", paths_of(world(), &PathManager::List_Salestand_Exit_Path), 0,
          &Guest_BehaviourTree::Exit_Guest);
}

// Tells whether some slot holds a wig, and empties slots that name a wig but have none left. With
// slots (-1), (wig 7, count 0) and (wig 4, count 2), the first is passed over, the second is reset
// to -1, and the third gives true.
bool Guest_BehaviourTree::Check_Salestand() {
  auto* t = saved_tables_of(world());
  if (!t) return false;
  bool mended = false, filled = false;
  for (auto& slot : t->salestand_item.List_Salestand_Item) {
    if (slot.Salestand_Item_Index == -1) continue;
    if (slot.Salestand_Item_Value > 0) {
      filled = true;
      // The search ends at the first filled slot, so the slots after it are neither read nor
      // mended in this call.
      break;
    }
    world().log().warning("stand slot " + std::to_string(slot.index) + " holds wig " +
                          std::to_string(slot.Salestand_Item_Index) + " but no wigs; read as empty");
    slot.Salestand_Item_Index = -1;
    slot.Salestand_Item_Value = 0;
    mended = true;
  }
  // One save covers all the mended slots, and an unchanged stand is not written.
  if (mended) t->salestand_item.Save_Json_Salestand_Item();
  return filled;
}

// --- Report rolls --------------------------------------------------------------------------------

void Guest_BehaviourTree::GetReport_GuestAngry() { count_report(kReportGuestAngry); }

void Guest_BehaviourTree::GetRand_Report_CancleService() {
  if (roll_report()) count_report(kReportCancleService);
}

void Guest_BehaviourTree::GetRand_Report_CompleteService() {
  auto& boot = boot_layer(world());
  const auto& rows = boot.List_Guest_Normal();
  const Data_Guest* kind = data_Guest.get();
  // The size is tested before the row is read, and the kind pointer before its index. Any
  // condition that fails ends the method before a roll is made.
  if (boot.Tutorial_Get(TutorialList::Tutorial_Complete) != 1 || kCompleteServiceRow >= rows.size() ||
      rows[kCompleteServiceRow].Guest_Get != 1 || !kind || kind->index != kCompleteServiceKind)
    return;
  if (roll_report()) count_report(kReportCompleteService);
}

void Guest_BehaviourTree::GetRand_Report_CutService() {
  if (roll_report()) count_report(kReportCutService);
}

void Guest_BehaviourTree::GetReport_BuyWig() { count_report(kReportBuyWig); }

void Guest_BehaviourTree::GetRand_Report_Coconut_Salestand() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  const auto& stands = t->hair_object.List_Hair_SaleStand;
  // The row must exist and be owned before the roll, so a player without that stand uses up no
  // roll here.
  if (kCoconutStandRow < stands.size() && stands[kCoconutStandRow].Hair_get == 1 && roll_report())
    count_report(kReportCoconut);
}

}  // namespace pawspa
