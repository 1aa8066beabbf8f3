/*
 * Keeps the salon in the scene in step with the saved tables: opening state, sale stand, equipped
 * looks and the train's trip. Initialize_HairRoom rebuilds the room from the record, and purchases
 * change record and display together. fixed_update runs the stand and train countdowns and rolls
 * for staff speech. Looks pass through put_look at start-up and on equipping alike, which needs
 * the picture lists from ResourcesLoad. Chairs are found by position, where position 0 stands for
 * the table key HairChair_01.
 */
#include "game/rooms/hair/hair_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/rooms/hair/ui_buy_hairshop.h"
#include "game/core/game_events.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/sdk_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr const char* kAppleShort = "Popup_Apple_Message_00";
constexpr engine::Vec3 kArrowStart{0, -90, 0};
constexpr double kArrowLow = -120;
constexpr double kArrowSeconds = 0.7;
constexpr int kArrowLoops = 15;

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

SavedTables* tables_of(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

// A missing renderer or a position outside the list leaves the current picture in place.
void show_picture(engine::GameObject* o, const std::vector<RoomPicture>& pictures, int position) {
  auto* r = o ? o->get_component<engine::SpriteRenderer>() : nullptr;
  if (!r || position < 0 || static_cast<std::size_t>(position) >= pictures.size()) return;
  r->sprite_set = pictures[static_cast<std::size_t>(position)].sprite_set;
  r->set_sprite(pictures[static_cast<std::size_t>(position)].sprite);
}

}  // namespace

// --- Pictures and set-up ---------------------------------------------------------------------

void HairManager::ResourcesLoad() {
  engine::World& w = world();
  const auto* assets = AssetsManager::instance(w);
  const AssetRef* objects = assets ? &assets->spriteAtlas_Objects_Hair : nullptr;
  if (auto* t = tables_of(w)) {
    // Each list asks for as many pictures as its table has rows, because put_look and Train_Reset
    // use the row position as the picture index.
    const auto& h = t->hair_object;
    Sprite_SaleStand = numbered_pictures(w, objects, "Hair_object_Salestand_", h.List_Hair_SaleStand.size());
    Sprite_Hair_Chair = numbered_pictures(w, objects, "Hair_object_chair_", h.List_Hair_Chair_01.size());
    Sprite_Hair_Mirror = numbered_pictures(w, objects, "Hair_object_Mirror_", h.List_Hair_Mirror_01.size());
    Sprite_Hair_Prop = numbered_pictures(w, objects, "Hair_object_prop_", h.List_Hair_Prop.size());
    Sprite_Hair_Lamp = numbered_pictures(w, objects, "Hair_object_Lamp_", h.List_Hair_Lamp.size());
    Sprite_Hair_Train = numbered_pictures(w, objects, "Hair_object_Train_", h.List_Hair_Train.size(), "_01");
  }
  // The names are appended below, so without clearing, a second load would double the list.
  Wig_Sprites.clear();
  for (const RoomPicture& p : numbered_pictures(w, objects, "Hair_Wig_", kWigKinds)) Wig_Sprites.push_back(p.sprite);
  if (assets) {
    Anim_Hair_Train = assets->Anim_Objects_Hair_Train;
    Anims_HairStaff = assets->Anim_Staff_Hair;
    Anims_Hair_Rest = assets->Anim_Staff_Hair_Rest;
  }
  Sprite_Hair_Rest =
      numbered_pictures(w, assets ? &assets->spriteAtlas_Staff_Hair_Rest : nullptr, "H_", kStaffLooks, "_01");
}

void HairManager::start() {
  isSpeech = false;
  SpeechTime = 0;
  List_Hair_Waiting.clear();
  // Chairs already listed are kept in their order. Found ones are sorted by id, since chair(k)
  // must give the chair whose key ends in k + 1.
  if (List_Hair_Chair.empty()) {
    List_Hair_Chair = world().find_components<Data_Hair_Chair>(true);
    std::sort(List_Hair_Chair.begin(), List_Hair_Chair.end(),
              [](const Data_Hair_Chair* a, const Data_Hair_Chair* b) { return a->id < b->id; });
  }
}

Data_Hair_SaleStand* HairManager::stand() const {
  return Object_SaleStand ? Object_SaleStand->get_component<Data_Hair_SaleStand>() : nullptr;
}

// Gives null for a position outside the list; callers test for it.
Data_Hair_Chair* HairManager::chair(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= List_Hair_Chair.size()) return nullptr;
  return List_Hair_Chair[static_cast<std::size_t>(position)];
}

// Looks the type up in kKeys and takes the member list at the same index of kLists, so the two
// arrays must stay in the same order. The result points into the loaded tables, not at a copy, and
// is null for an unknown type.
std::vector<Data_HairObject>* HairManager::Get_ObjectData(std::string_view type) const {
  auto* t = tables_of(world());
  if (!t) return nullptr;
  for (std::size_t i = 0; i < Json_Hair_Object::kKeys.size(); ++i)
    if (Json_Hair_Object::kKeys[i] == type) return &(t->hair_object.*Json_Hair_Object::kLists[i]);
  return nullptr;
}

// Answers 1 when at least one row of the type is owned and 0 otherwise, also when the type is
// unknown.
int HairManager::Check_Get_Data(std::string_view type) const {
  const auto* rows = Get_ObjectData(type);
  if (!rows) return 0;
  return std::any_of(rows->begin(), rows->end(), [](const Data_HairObject& r) { return r.Hair_get == 1; }) ? 1 : 0;
}

// The closed salon with its sign's label (a canvas widget over it).
void HairManager::show_closed(bool on) {
  show(Hairshop_Buy, on);
  auto* sign = Hairshop_Buy ? Hairshop_Buy->get_component_in_children<UI_Buy_Hairshop>(true) : nullptr;
  if (sign && sign->buy_text) sign->buy_text->object().set_active(on);
}

// The stand's building site with its countdown label (a canvas widget over it).
void HairManager::show_site(bool on) {
  show(Salestand_Cooltime, on);
  if (Text_Salestand_Cooltime) Text_Salestand_Cooltime->object().set_active(on);
}

// The open salon's stand field by its state (0 sign, 1 building site, 2 the stand).
void HairManager::show_open_salon(int stand_state) {
  show_closed(false);
  show(Hairshop_Open, true);
  // A state other than 0, 1 and 2 opens the salon but leaves the stand field as it was.
  if (stand_state == 0) {
    show(Salestand_Buy, true);
    show_site(false);
  } else if (stand_state == 1) {
    show(Salestand_Buy, false);
    show_site(true);
  } else if (stand_state == 2) {
    show(Salestand_Buy, false);
    show_site(false);
    if (Object_SaleStand) {
      Object_SaleStand->set_active(true);
      Object_SaleStand->set_name("Hair_SaleStand");
    }
    if (auto* s = stand()) {
      // Ownership is set before the stand is initialised, in the same order as for the chairs.
      s->isEnable = Check_Get_Data("Hair_SaleStand") == 1;
      s->Init_SaleStand();
    }
  }
}

void HairManager::Initialize_HairRoom() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  if (!t) return;
  const Data_User& user = t->user_data.UserData;
  if (user.UserData_Hair_Open == 0) {
    show_closed(true);
    show(Hairshop_Open, false);
  } else if (user.UserData_Hair_Open == 1) {
    show_open_salon(user.UserData_Hair_Salestand_Open);
  }
  for (int k = 0; k < kChairs; ++k) {
    auto* c = chair(k);
    if (!c) continue;
    // The object name is also the key into the tables: k = 0 gives HairChair_01, which
    // Check_Get_Data looks up.
    const std::string name = "HairChair_0" + std::to_string(k + 1);
    c->object().set_active(true);
    c->object().set_name(name);
    c->isEnable = Check_Get_Data(name) == 1;
    c->Init_Hair_Chair();
  }
  // Equipping comes before the train's state is chosen, so the train already has its row's
  // picture, controller and train_id when it stands or drives.
  Initialize_Object();
  // Time left means the train is away, and fixed_update will bring it back. No time but a saved
  // kind means an unclaimed reward, so the train drives in again with that kind. With neither, it
  // stands at rest.
  if (user.UserData_TrainAdventure_Time > 0) {
    show(Object_Hair_Train, false);
    if (auto* c = Object_Hair_Train ? Object_Hair_Train->get_component<engine::BoxCollider2D>() : nullptr) c->set_enabled(false);
  } else if (user.UserData_TrainAdventure_Reward != 0) {
    if (_Train) _Train->Train_Return();
  } else {
    show(Object_Hair_Train, true);
    if (_Train) _Train->Train_Standby();
  }
}

void HairManager::Initialize_Object() {
  // Chairs and the stand are absent here because Initialize_HairRoom runs their own init methods.
  for (std::string_view type : {"Hair_Mirror_01", "Hair_Mirror_02", "Hair_Mirror_03", "Hair_Mirror_04", "Hair_Prop", "Hair_Lamp"}) {
    const auto* rows = Get_ObjectData(type);
    if (!rows) continue;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      // The first row marked as set wins; later ones are not looked at.
      if ((*rows)[i].Hair_set != 1) continue;
      Hair_Initialize_Equip(type, static_cast<int>(i));
      break;
    }
  }
  const auto* trains = Get_ObjectData("Hair_Train");
  if (!trains) return;
  for (std::size_t i = 0; i < trains->size(); ++i) {
    // Owning a train is enough to show the rail, even if none is equipped. With owned rows 0 and 2
    // and row 2 set, row 0 shows the rail and row 2 is then equipped.
    if ((*trains)[i].Hair_get == 1) show(Object_Hair_Rail, true);
    if ((*trains)[i].Hair_set != 1) continue;
    Hair_Initialize_Equip("Hair_Train", static_cast<int>(i));
    if (_Train) _Train->train_id = static_cast<int>(i);
    break;
  }
}

// --- Looks -----------------------------------------------------------------------------------

void HairManager::put_look(std::string_view type, int position) {
  engine::World& w = world();
  // The table changes before the display, as Equip_HairChair and Equip_SaleStand are called
  // without the new position.
  if (auto* t = tables_of(w)) t->hair_object.Json_Equip(type, position);
  engine::GameObject* changed = nullptr;
  for (int k = 0; k < kChairs; ++k) {
    if (type != "HairChair_0" + std::to_string(k + 1)) continue;
    if (auto* c = chair(k)) {
      c->Equip_HairChair();
      changed = &c->object();
    }
  }
  for (int k = 0; k < kChairs; ++k) {
    // Mirrors are matched by number like the chairs: Hair_Mirror_03 is position 2 in the list. A
    // mirror missing from the list is skipped.
    if (type != "Hair_Mirror_0" + std::to_string(k + 1) || static_cast<std::size_t>(k) >= List_Hair_Mirror.size()) continue;
    changed = List_Hair_Mirror[static_cast<std::size_t>(k)];
    show_picture(changed, Sprite_Hair_Mirror, position);
  }
  if (type == "Hair_SaleStand") {
    if (auto* s = stand()) s->Equip_SaleStand();
    changed = Object_SaleStand;
  } else if (type == "Hair_Prop") {
    changed = Object_Hair_Prop;
    show_picture(changed, Sprite_Hair_Prop, position);
  } else if (type == "Hair_Lamp") {
    changed = Object_Hair_Lamp;
    show_picture(changed, Sprite_Hair_Lamp, position);
  } else if (type == "Hair_Train") {
    changed = Object_Hair_Train;
    show_picture(changed, Sprite_Hair_Train, position);
    auto* animator = changed ? changed->get_component<engine::Animator>() : nullptr;
    // A position without a loaded controller changes the picture but keeps the old animation.
    if (animator && position >= 0 && static_cast<std::size_t>(position) < Anim_Hair_Train.size() &&
        Anim_Hair_Train[static_cast<std::size_t>(position)].loaded())
      animator->set_controller(Anim_Hair_Train[static_cast<std::size_t>(position)].path);
  }
  auto* gm = GameManager::instance(w);
  // `changed` stays null when no object matched the type, and then no cloud appears.
  if (changed && gm) gm->Effect_Cloud(*changed);
}

// The start-up way to a look: it does the same work as Hair_Object_Equip but without the sound,
// the rail and the move of the view.
void HairManager::Hair_Initialize_Equip(std::string_view type, int position) { put_look(type, position); }

void HairManager::Hair_Object_Equip(std::string_view type, int position) {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kEquipSound);
  if (type == "Hair_Train") show(Object_Hair_Rail, true);
  put_look(type, position);
  auto* gm = GameManager::instance(w);
  // The view swipes to the salon only once the game has finished initialising.
  if (gm && gm->isGameInitialize) {
    if (auto* screen = ScreenControl::instance(w)) screen->SwipeToHair();
  }
}

// --- Purchases -------------------------------------------------------------------------------

void HairManager::Buy_Chair(int position) {
  if (auto* c = chair(position)) c->Buy_Chair();
  else world().log().warning("Buy_Chair: no chair at position " + std::to_string(position));
}

void HairManager::Buy_Salestand() {
  if (auto* s = stand()) s->Buy_SaleStand();
}

void HairManager::Buy_Hairshop() {
  engine::World& w = world();
  auto* money = ResourcesManager::instance(w);
  auto* gm = GameManager::instance(w);
  auto* t = tables_of(w);
  if (!money || !t) return;
  // Both the apples and the honor must suffice. When both are short, the honor message is shown,
  // because the apple message requires enough honor.
  if (money->Value_Apple >= kSalonApples && money->Value_Honor >= kSalonHonor) {
    money->Update_Apple_DontSave("-", kSalonApples, 0);
    t->user_data.UserData.UserData_Hair_Open = 1;
    t->user_data.Save_Json_UserData();
    Count_Achievement(w, kSalonBought, 1);
    Get_Report(w, kSalonReport);
    show(Hairshop_Open, true);
    show_closed(false);
    // The new salon starts with the stand field for sale, as show_open_salon shows it for state 0.
    show(Salestand_Buy, true);
    show_site(false);
    if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(kSalonEvent);
  } else if (money->Value_Honor >= kSalonHonor) {
    staff_ui::toast(w, kAppleShort);
    show(GuideArrow, false);
  } else {
    if (gm) gm->Send_System_Message_Honor(kSalonHonor);
    show(GuideArrow, false);
  }
}

// Takes no payment itself. State and build time are saved in one write, and showing the site at
// the end is what starts the countdown, since fixed_update counts while Salestand_Cooltime is
// active.
void HairManager::Buy_Salestand_Field() {
  auto* t = tables_of(world());
  if (!t) return;
  t->user_data.UserData.UserData_Hair_Salestand_Open = 1;
  t->user_data.UserData.UserData_Hair_Salestand_Cooltime = kBuildSeconds;
  t->user_data.Save_Json_UserData();
  show(Hairshop_Open, true);
  show_closed(false);
  show(Salestand_Buy, false);
  show_site(true);
}

void HairManager::Salestand_Cooltime_Text(double dt) {
  auto* t = tables_of(world());
  if (!t) return;
  // A reference into the loaded record, so the countdown goes on there directly. It is not saved
  // on each step, only with the next save of the user data.
  double& left = t->user_data.UserData.UserData_Hair_Salestand_Cooltime;
  left -= dt;
  // Infinity and NaN cannot be converted to an integer, and a negative rest would give a negative
  // label, so both become 0. For 5430.7 seconds, whole is 5430: 5430 / 3600 is 1 and 1830 / 60 is
  // 30, giving "1h 30m".
  const long long whole = std::isfinite(left) ? static_cast<long long>(std::max(left, 0.0)) : 0;
  if (Text_Salestand_Cooltime)
    Text_Salestand_Cooltime->set_text(std::to_string(whole / 3600) + "h " + std::to_string(whole % 3600 / 60) + "m");
  // Exactly 0 still waits one more step, so a build time of 0 completes on the next step.
  if (left < 0) Cooltime_Complete_Salestand();
}

void HairManager::Cooltime_Complete_Salestand() {
  auto* t = tables_of(world());
  if (!t) return;
  t->user_data.UserData.UserData_Hair_Salestand_Open = 2;
  // Hides the building site, which also ends the countdown in fixed_update.
  show_open_salon(2);
  t->user_data.Save_Json_UserData();
}

void HairManager::Cheat_HairOpen() {
  auto* t = tables_of(world());
  if (!t) return;
  t->user_data.UserData.UserData_Hair_Open = 1;
  t->user_data.Save_Json_UserData();
  show(Hairshop_Open, true);
  show_closed(false);
  // Shown as for a fresh salon first; the completion below then sets state 2 and swaps the sign
  // for the stand.
  show(Salestand_Buy, true);
  show_site(false);
  Cooltime_Complete_Salestand();
}

void HairManager::Show_GuideArrow_HairOpen() {
  if (!GuideArrow) return;
  GuideArrow->set_active(true);
  // A tween from an earlier call would keep moving the arrow away from the start position set
  // next.
  engine::TweenManager::of(world()).kill(GuideArrow);
  GuideArrow->transform().local_position = kArrowStart;
  engine::move_local_y(*GuideArrow, kArrowLow, kArrowSeconds)
      .set_ease(engine::Ease::linear)
      .set_loops(kArrowLoops, engine::LoopType::yoyo);
}

void HairManager::Return_TrainAdventure() {
  if (_Train) _Train->Train_Return();
}

// --- Service ---------------------------------------------------------------------------------

void HairManager::Check_Hair_Reservation() { start_routine(Reservation_Check()); }

engine::Routine HairManager::Reservation_Check() {
  co_await engine::wait_seconds(kReservationSeconds);
  // The line is read after the wait, so guests who left in the meantime are no longer considered.
  // The head is not removed from the line here.
  if (List_Hair_Waiting.empty()) co_return;
  engine::GameObject* head = List_Hair_Waiting.front();
  if (auto* guest = head ? head->get_component<Guest_BehaviourTree>() : nullptr) guest->ReservationService();
  else world().log().warning("Check_Hair_Reservation: the head of the reservation line is no guest");
}

// Picks evenly among the chairs with a staff member at work. The upper end of range is excluded,
// so size() itself is not drawn, and the empty list has to return first.
void HairManager::Speech() {
  std::vector<Data_Hair_Chair*> working;
  for (auto* c : List_Hair_Chair)
    if (c && c->InCharge_Staff) working.push_back(c);
  if (working.empty()) return;
  working[static_cast<std::size_t>(world().random().range(0, static_cast<int>(working.size())))]->Speech();
}

void HairManager::fixed_update(double dt) {
  engine::World& w = world();
  // The stand's countdown does not wait for the game to be initialised; the speech roll and the
  // train below do.
  if (Salestand_Cooltime && Salestand_Cooltime->active_self()) Salestand_Cooltime_Text(dt);
  auto* gm = GameManager::instance(w);
  if (!gm || !gm->isGameInitialize) return;
  SpeechTime += static_cast<float>(dt);
  if (SpeechTime >= kSpeechRollSeconds) {
    // Draws from 0 up to kSpeechRollWins win, one more than the constant says: with 2 wins out of
    // 10 chances, the values 0, 1 and 2 give 3 in 10. The timer restarts whether or not the roll
    // wins.
    if (w.random().range(0, kSpeechRollChances) <= kSpeechRollWins && !isSpeech) Speech();
    SpeechTime = 0;
  }
  auto* t = tables_of(w);
  if (!t) return;
  double& trip = t->user_data.UserData.UserData_TrainAdventure_Time;
  if (trip > 0) {
    // isAction follows the countdown, not the drive. It is cleared on the step after the time runs
    // out, while the train is still driving in, and from then the closed tap area keeps taps off.
    if (_Train) _Train->isAction = true;
    trip -= dt;
    if (trip <= 0) {
      if (_Train) _Train->Train_Return();
      trip = 0;
    }
  } else if (_Train) {
    _Train->isAction = false;
  }
}

void HairManager::Check_OfflineTime() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  if (!t) return;
  auto* clock = TimeManager::instance(w);
  // Without a clock the time away counts as 0 and both countdowns stay as they were.
  const double away = clock ? clock->offline_time : 0;
  Data_User& user = t->user_data.UserData;
  for (double* left : {&user.UserData_Hair_Salestand_Cooltime, &user.UserData_TrainAdventure_Time}) {
    // A countdown at 0 is not running; without this test it would be set to kCaughtUpSeconds and
    // complete something that was not started.
    if (*left <= 0) continue;
    *left -= away;
    // An overrun is not left negative, because fixed_update treats a trip time of 0 or less as no
    // trip and would not call Train_Return. With 3600 seconds left, 600 away leaves 3000, while
    // 7200 away gives -3600 and so kCaughtUpSeconds, which the normal countdown then finishes.
    if (*left < 0) *left = kCaughtUpSeconds;
  }
  t->user_data.Save_Json_UserData();
}

}  // namespace pawspa
