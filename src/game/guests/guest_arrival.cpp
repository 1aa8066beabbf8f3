// An ordinary guest's way in: its kind, its look, the walk through the door, the coin flip
// between massage and hair, the seat claim (else the other room, else the waiting line), the walk
// to the seat and the seating routine, with the tutorial's variants and the arrival's report
// rolls.
#include <algorithm>

#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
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

// A guest can be tapped 0.65 s after reaching the seat: 0.15 s before it takes the seated pose,
// then 0.5 s to settle.
constexpr double kSeatSeconds = 0.15;
constexpr double kSettleSeconds = 0.5;
constexpr int kPrepareSound = 33;  // Prepare_Guest
constexpr int kHairRoom = 2;
// Report positions.
constexpr int kReportDictionary20 = 11;
constexpr int kReportMassageSkill20 = 18;
constexpr int kReportMonkeyTrio = 21;
constexpr int kReportTrashCancle = 37;
// The tutorial chapters opened when a guest lies down.
constexpr int kTutorialEmployee = 120;
constexpr int kTutorialLearnSkill = 130;
constexpr int kTutorialWorking = 140;

// Local offsets of the angry mark, the promotion marker and the light, one set for each body size.
struct Marks {
  engine::Vec3 angry, marker, light;
};
constexpr Marks kTall{{0, 1.0, 0}, {0, 0.1, 0}, {0.5, 0.075, 0}};
constexpr Marks kSmall{{0, 0.865, 0}, {0, 0, 0}, {0.5, -0.04, 0}};

// Accepts null, so callers can pass optional scene objects without testing them first.
void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void place_local(engine::GameObject* o, const engine::Vec3& at) {
  if (o) o->transform().local_position = at;
}

// A position beyond the table counts as not got, so a short table makes the answer false.
bool all_got(const std::vector<Data_Guest>& rows, std::initializer_list<std::size_t> positions) {
  return std::all_of(positions.begin(), positions.end(),
                     [&](std::size_t p) { return p < rows.size() && rows[p].Guest_Get == 1; });
}

}  // namespace

// Without a body sprite or a game manager the sorting stays as it was.
void Guest_BehaviourTree::sort_body(const char* layer, int order) {
  if (!guest_sprite) return;
  if (auto* gm = GameManager::instance(world())) gm->Sprite_Sort_Group(guest_sprite->object(), layer, order);
}

// Every leg of the way in goes through here: it starts the walk and returns, and the member
// function given as then carries on at the path's end.
void Guest_BehaviourTree::walk_on(const char* list, const std::vector<Data_Path*>& paths, int entry,
                                  void (Guest_BehaviourTree::*then)(), double speed) {
  walk = std::string(list) + "[" + std::to_string(entry) + "]";
  // Only departures carry a serial. The invitations reset it to 0, so the walks of an arrival are
  // not added to the log entry of the object's last departure.
  if (departure_serial != 0) {
    if (auto* d = VisitLog::of(world()).departure(departure_serial)) d->walks.push_back(walk);
  }
  set_pose("Walk", true);
  walk_path(object(), PathManager::entry(paths, entry), speed, [this, then] {
    // The name and the pose are cleared before the next step runs, because that step may start
    // another walk and set both again.
    walk.clear();
    set_pose("Walk", false);
    (this->*then)();
  });
}

// Wins one time in twenty, on a 0 out of 0 to 19.
bool Guest_BehaviourTree::roll_report() const { return world().random().range(0, kReportChances) == 0; }

// --- Arrival ---------------------------------------------------------------------------------

void Guest_BehaviourTree::Invite_Guest() {
  // A pooled object still holds the fields of its last visit, so the serial, the angry mark, the
  // happy pose and the previous room are reset before the guest is seen.
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  departure_serial = 0;
  show_angry(false);
  set_pose("Happy", false);
  // The kind has to be drawn first: size, look and the monkey roll below all read its row.
  Get_GeustData();
  prev_behaviour = 0;
  const Data_Guest* kind = data_Guest.get();
  // Without a row the size is -1, and the size name and mark offsets keep their present values, as
  // they do for a size other than 0 or 1.
  const int size = kind ? kind->Guest_Size : -1;
  if (size == 0 || size == 1) {
    const Marks& m = size == 1 ? kTall : kSmall;
    Guest_Size = size == 1 ? "Tall" : "Small";
    place_local(Angry, m.angry);
    place_local(promote_Luna, m.marker);
    place_local(m_Light, m.light);
  }
  show(m_Light, gm && gm->isNight);
  show(promote_Luna, promote_type != 0);
  set_look(kind ? kind->Guest_Sprite_Num : 0);
  // Taps stay off for the whole way in; the seating routines turn them on once the guest is
  // prepared.
  set_tap_area(false);
  sort_body("Room_Waiting", 0);
  auto* paths = PathManager::instance(w);
  // The room is chosen at the end of this walk, not now, so seats taken or freed meanwhile count.
  walk_on("List_Shop_Enter_Path", paths ? paths->List_Shop_Enter_Path : PathManager::PathList{}, 0,
          &Guest_BehaviourTree::Decide_Behaviour);
  // These rolls are made while the guest is still walking in, so they do not depend on its getting
  // a seat.
  GetRand_Report_Dictionary20();
  GetRand_Report_MassageSkill_20();
  if (kind && kind->index >= 1031 && kind->index <= 1033) GetRand_Report_Monkey_Trio();
}

// Like Invite_Guest, but with nothing left to chance: the first row of the table, small size, look
// 0, no report rolls, and the massage room at the end of the walk.
void Guest_BehaviourTree::Invite_Guest_Tutorial() {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  departure_serial = 0;
  show_angry(false);
  set_pose("Happy", false);
  prev_behaviour = 0;
  auto& rows = boot_layer(w).List_Guest_Normal();
  if (rows.empty()) {
    w.log().error(object().name() + ": the guest kinds table is empty; the tutorial guest has no kind");
    // With no row the guest still comes; Prepared_Massage copes with a missing kind.
    data_Guest.reset();
  } else {
    data_Guest = GuestRowRef(w, rows.front());
  }
  Guest_Size = "Small";
  place_local(Angry, kSmall.angry);
  place_local(m_Light, kSmall.light);
  show(m_Light, gm && gm->isNight);
  show(promote_Luna, promote_type != 0);
  set_look(0);
  set_tap_area(false);
  sort_body("Room_Waiting", 0);
  auto* paths = PathManager::instance(w);
  walk_on("List_Shop_Enter_Path", paths ? paths->List_Shop_Enter_Path : PathManager::PathList{}, 0,
          &Guest_BehaviourTree::Decide_Behaviour_Tutorial);
}

// With no animation sets at all, look and the animator are left alone.
void Guest_BehaviourTree::set_look(int sprite_num) {
  if (Guest_Anims.empty()) return;
  if (sprite_num < 0 || static_cast<std::size_t>(sprite_num) >= Guest_Anims.size()) {
    world().log().warning(object().name() + ": no animation set " + std::to_string(sprite_num) + " of " +
                          std::to_string(Guest_Anims.size()) + "; set 0 is used");
    sprite_num = 0;
  }
  // Stored after the correction, so look names the set really in use: with 12 sets, a request for
  // 12 stores 0.
  look = sprite_num;
  auto* animator = guest_anim ? guest_anim->get_component<engine::Animator>() : nullptr;
  if (animator) animator->set_controller(Guest_Anims[static_cast<std::size_t>(sprite_num)]);
}

// Picks the kind: the one forced by Custom_Guest if it names a row, else a random open ordinary
// one, else the first row.
void Guest_BehaviourTree::Get_GeustData() {
  engine::World& w = world();
  auto& rows = boot_layer(w).List_Guest_Normal();
  auto* gm = GameManager::instance(w);
  const int custom = gm ? gm->Custom_Guest : -1;
  int position = -1;
  // Custom_Guest counts from 1 and positions from 0, so 5 selects rows[4].
  if (custom >= 1 && static_cast<std::size_t>(custom) <= rows.size()) {
    position = custom - 1;
  } else {
    // -1 means no forced kind and passes silently. Other misfits, such as 0, are warned of once;
    // the flag sits on the game manager, so it is shared by all guests.
    if (custom != -1 && gm && !gm->custom_guest_warned) {
      gm->custom_guest_warned = true;
      w.log().warning("Custom Guest " + std::to_string(custom) + " names no guest row (1 to " +
                      std::to_string(rows.size()) + "); every guest draws its kind");
    }
    std::vector<int> candidates;
    for (std::size_t p = 0; p < rows.size(); ++p)
      if (rows[p].Guest_Open == 1 && rows[p].Guest_Type == 0) candidates.push_back(static_cast<int>(p));
    if (candidates.empty()) {
      w.log().error(object().name() + ": no open ordinary guest kind; the first row comes");
      if (!rows.empty()) position = 0;
    } else {
      // The upper bound is exclusive, so the draw always falls on a candidate. With candidates 0,
      // 3 and 7, a draw of 1 gives position 3.
      position = candidates[static_cast<std::size_t>(w.random().range(0, static_cast<int>(candidates.size())))];
    }
  }
  if (position < 0) {
    data_Guest.reset();
    return;
  }
  // guest_num is the row's position in the table, not its index field.
  guest_num = position;
  data_Guest = GuestRowRef(w, rows[static_cast<std::size_t>(position)]);
}

// --- The coin flip and the seat claims ---------------------------------------------------------

void Guest_BehaviourTree::Decide_Behaviour() {
  // Both flags must be down before a room is entered, since Enter_Massage and Enter_Hair stop at a
  // raised one when they find no seat.
  isHair = false;
  isMassage = false;
  // The range gives 0 or 1: 1 tries hair first, 0 massage.
  if (world().random().range(0, 2) == 1) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
  } else {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
  }
}

void Guest_BehaviourTree::Decide_Behaviour_Tutorial() {
  isHair = false;
  isMassage = false;
  GS = Guest_State::Massage_Waiting;
  Enter_Massage();
}

// Claims the first table that is bought and free. If there is none, the guest goes to the salon
// when a chair is free, else into the waiting line.
void Guest_BehaviourTree::Enter_Massage() {
  engine::World& w = world();
  if (auto* room = MassageManager::instance(w)) {
    for (std::size_t p = 0; p < room->List_Massage.size(); ++p) {
      auto* table = room->List_Massage[p] ? room->List_Massage[p]->get_component<Data_MassageTable>() : nullptr;
      if (!table || !table->isEnable || !table->isEmpty) continue;
      isMassage = true;
      prev_behaviour = 1;
      // Table_Num is the table's position in the list and later picks the path to it, so
      // List_Massage and List_TablePath must keep the same order: table 2 is reached by
      // List_TablePath[2].
      Target_Table = table;
      Table_Num = static_cast<int>(p);
      // The table is taken before the walk starts, so that another guest deciding meanwhile passes
      // it by.
      table->isEmpty = false;
      table->Guest = &object();
      auto* paths = PathManager::instance(w);
      walk_on("List_Table_Enter_Path", paths ? paths->List_Table_Enter_Path : PathManager::PathList{}, 0,
              &Guest_BehaviourTree::Move_Massage);
      return;
    }
  }
  if (isMassage) return;
  // Enter_Massage and Enter_Hair call each other, but only after a check with the same test as the
  // claiming loop. The second call therefore finds a seat and the two do not bounce back and
  // forth.
  if (Check_Empty_Hair()) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
  } else if (auto* line = WaitingManager::instance(w)) {
    GS = Guest_State::Waiting;
    line->Enter_Waiting(object());
  }
}

// The mirror of Enter_Massage for chairs, with massage as the second choice.
void Guest_BehaviourTree::Enter_Hair() {
  engine::World& w = world();
  if (auto* salon = HairManager::instance(w)) {
    for (std::size_t p = 0; p < salon->List_Hair_Chair.size(); ++p) {
      Data_Hair_Chair* chair = salon->List_Hair_Chair[p];
      if (!chair || !chair->isEnable || !chair->isEmpty) continue;
      isHair = true;
      prev_behaviour = 2;
      Target_Chair = chair;
      Table_Num = static_cast<int>(p);
      chair->isEmpty = false;
      chair->Guest = &object();
      // The chair takes a copy of the size name, so Guest_Size has to be set before the claim;
      // Invite_Guest does so before the first walk.
      chair->Guest_Size = Guest_Size;
      auto* paths = PathManager::instance(w);
      walk_on("List_Hair_Enter_Path", paths ? paths->List_Hair_Enter_Path : PathManager::PathList{}, 0,
              &Guest_BehaviourTree::Move_Hair);
      return;
    }
  }
  if (isHair) return;
  if (Check_Empty_Massage()) {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
  } else if (auto* line = WaitingManager::instance(w)) {
    GS = Guest_State::Waiting;
    line->Enter_Waiting(object());
  }
}

// Must use the same conditions as the loop in Enter_Massage; if it were looser, the two Enter
// methods could call each other without end.
bool Guest_BehaviourTree::Check_Empty_Massage() const {
  auto* room = MassageManager::instance(world());
  if (!room) return false;
  for (auto* o : room->List_Massage) {
    auto* table = o ? o->get_component<Data_MassageTable>() : nullptr;
    if (table && table->isEnable && table->isEmpty) return true;
  }
  return false;
}

bool Guest_BehaviourTree::Check_Empty_Hair() const {
  auto* salon = HairManager::instance(world());
  if (!salon) return false;
  return std::any_of(salon->List_Hair_Chair.begin(), salon->List_Hair_Chair.end(),
                     [](const Data_Hair_Chair* c) { return c && c->isEnable && c->isEmpty; });
}

// Massage is asked first here, with no coin flip. True means that the seat is already claimed and
// the walk to it has begun, so the caller must not place the guest again.
bool Guest_BehaviourTree::Check_Empty_Place() {
  if (Check_Empty_Massage()) {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
    return true;
  }
  if (Check_Empty_Hair()) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
    return true;
  }
  return false;
}

// --- To the seat -----------------------------------------------------------------------------

void Guest_BehaviourTree::Move_Massage() {
  // Second leg: the body moves to the main room's layer as the guest leaves the shared entry path
  // for the one of its own table.
  sort_body("Room_Main", 2);
  auto* paths = PathManager::instance(world());
  walk_on("List_TablePath", paths ? paths->List_TablePath : PathManager::PathList{}, Table_Num,
          &Guest_BehaviourTree::Waiting_Massage);
}

void Guest_BehaviourTree::Move_Hair() {
  sort_body("Room_Main", 3);
  auto* paths = PathManager::instance(world());
  walk_on("List_Hair_Cut_Path", paths ? paths->List_Hair_Cut_Path : PathManager::PathList{}, Table_Num,
          &Guest_BehaviourTree::Waiting_Hair);
}

void Guest_BehaviourTree::Waiting_Massage() {
  GS = Guest_State::Massage_Waiting;
  start_routine(Prepared_Massage(), "Prepared_Massage");
}

void Guest_BehaviourTree::Waiting_Hair() {
  GS = Guest_State::Hair_Waiting;
  start_routine(Prepared_Hair(), "Prepared_Hair");
}

// Seats the guest in timed steps. It looks Target_Table up again after each wait, so a table
// cleared meanwhile skips the steps that need it.
engine::Routine Guest_BehaviourTree::Prepared_Massage() {
  engine::World& w = world();
  if (auto* items = ItemManager::instance(w); items && items->Check_Trash()) GetRand_Report_TrashCancle();
  show(m_Light, false);
  co_await engine::wait_seconds(kSeatSeconds);
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kPrepareSound);
  if (Target_Table) object().set_position(Target_Table->Bed_Postion);
  if (auto* a = guest_anim ? guest_anim->get_component<engine::Animator>() : nullptr) a->set_bool("Massage", true);
  if (promote_type != 0) show(promote_Luna, false);
  if (Target_Table) show(Target_Table->Cloud_Effect, true);
  co_await engine::wait_seconds(kSettleSeconds);
  // The state changes before taps are allowed, so a tap never meets a guest still marked as
  // waiting.
  GS = Guest_State::Massage_Prepared;
  set_tap_area(true);
  if (!Target_Table) co_return;
  auto& boot = boot_layer(w);
  auto* tutorial = TutorialManager::instance(w);
  // Once this flag is 1, the guest's own kind decides the table's service; a missing row falls
  // back to the tutorial's choice.
  if (boot.Tutorial_Get(TutorialList::Tutorial_Working) == 1) {
    if (const Data_Guest* kind = data_Guest.get()) Target_Table->Select_Behaviour(*kind);
    else Target_Table->Select_Behaviour_Tutorial();
    co_return;
  }
  Target_Table->Select_Behaviour_Tutorial();
  // Opens the first chapter whose flag is not 1, in the order employee, skill, working. With the
  // employee flag at 1 and the skill flag at 0, that is 130.
  const int chapter = boot.Tutorial_Get(TutorialList::Tutorial_EmployeeStaff) != 1 ? kTutorialEmployee
                      : boot.Tutorial_Get(TutorialList::Tutorial_LearnSkill) != 1  ? kTutorialLearnSkill
                                                                                   : kTutorialWorking;
  if (tutorial) tutorial->Show_Tutorial(chapter);
}

// Same timing as Prepared_Massage, but the chair prepares the service and no tutorial chapter is
// opened.
engine::Routine Guest_BehaviourTree::Prepared_Hair() {
  engine::World& w = world();
  if (auto* items = ItemManager::instance(w); items && items->Check_Trash()) GetRand_Report_TrashCancle();
  show(m_Light, false);
  co_await engine::wait_seconds(kSeatSeconds);
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kPrepareSound);
  // Move_Hair walked the guest in at order 3; seated, it drops to 2.
  sort_body("Room_Main", 2);
  if (auto* a = guest_anim ? guest_anim->get_component<engine::Animator>() : nullptr) a->set_bool("Hair", true);
  if (promote_type != 0) show(promote_Luna, false);
  if (Target_Chair) {
    if (!Target_Chair->SitDown_Postion.empty()) object().set_position(Target_Chair->SitDown_Postion.front());
    // Drawn as 0 or 1, and set before Prepare_Hair_Cut so that the chair has this guest's type
    // when it prepares.
    Target_Chair->hairType = w.random().range(0, 2);
    Target_Chair->Prepare_Hair_Cut();
  }
  co_await engine::wait_seconds(kSettleSeconds);
  GS = Guest_State::Hair_Prepared;
  set_tap_area(true);
  auto* screen = ScreenControl::instance(w);
  // The notice is for a player looking at another room; with the hair room on screen it is not
  // raised.
  if (screen && screen->Room_Num != kHairRoom) show(screen->Notice_Hair, true);
}

// --- Report rolls on the way in ----------------------------------------------------------------

void Guest_BehaviourTree::GetRand_Report_Dictionary20() {
  // The roll comes last in the condition, so a visit that does not qualify uses up no random
  // number. The other rolls with a condition keep this order too.
  auto* t = saved_tables_of(world());
  if (t && t->guest.Check_DictionaryCount() > 20 && roll_report()) Get_Report(world(), kReportDictionary20);
}

void Guest_BehaviourTree::GetRand_Report_MassageSkill_20() {
  auto* t = saved_tables_of(world());
  if (t && t->skill_massage.Count_MassageSkill() >= 20 && roll_report()) Get_Report(world(), kReportMassageSkill20);
}

// Needs all three guest rows at positions 30 to 32 got and the wigs at positions 3, 4 and 15 got;
// one missing is enough to skip the roll.
void Guest_BehaviourTree::GetRand_Report_Monkey_Trio() {
  auto* t = saved_tables_of(world());
  if (!t || !all_got(t->guest.List_Guest_Normal, {30, 31, 32})) return;
  const auto& wigs = t->hair_wig.List_Hair_Wig;
  constexpr std::size_t kWigs[] = {3, 4, 15};
  const bool learned = std::all_of(std::begin(kWigs), std::end(kWigs),
                                   [&](std::size_t p) { return p < wigs.size() && wigs[p].Hair_Wig_Get == 1; });
  if (learned && roll_report()) Get_Report(world(), kReportMonkeyTrio);
}

// Has no condition of its own: both seating routines call it only when Check_Trash says yes.
void Guest_BehaviourTree::GetRand_Report_TrashCancle() {
  if (roll_report()) Get_Report(world(), kReportTrashCancle);
}

}  // namespace pawspa
