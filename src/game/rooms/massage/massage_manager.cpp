/*
 * Turns the saved massage-room rows into what the scene shows, and keeps the room's reservation
 * retry and staff speech going. Picture lists are built on awake, before a variant can be shown;
 * start-up then marks the bought tables and puts up the equipped decorations. Each equip writes
 * the saved rows first and shows the result second, through one function that either asks a table
 * to renew its mat or swaps a decoration's picture. The speech roll runs on the fixed step and
 * stays idle until the game is initialised.
 */
#include "game/rooms/massage/massage_manager.h"

#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// Get_TempData returns a reference, so its "nothing found" answer has to be an object that
// outlives the call.
const std::vector<Data_MassageObject> kNoRows;

}  // namespace

void MassageManager::on_awake() { ResourcesLoad(); }

Json_MassageObject* MassageManager::objects() const {
  auto* t = saved_tables_of(world());
  return t ? &t->massage_object : nullptr;
}

// Null for a position out of range, an empty slot or an object without the table component.
// Positions start at 0 while the keys start at 1, so position 0 is "Table_01".
Data_MassageTable* MassageManager::table(int k) const {
  if (k < 0 || static_cast<std::size_t>(k) >= List_Massage.size() || !List_Massage[static_cast<std::size_t>(k)])
    return nullptr;
  return List_Massage[static_cast<std::size_t>(k)]->get_component<Data_MassageTable>();
}

void MassageManager::ResourcesLoad() {
  engine::World& w = world();
  const auto* assets = AssetsManager::instance(w);
  const AssetRef* objects_set = assets ? &assets->spriteAtlas_Objects_Massage : nullptr;
  // The saved lists set how many pictures are asked for, one per slot; without the tables the
  // decoration, mat and skill lists are not filled.
  auto* tables = JsonManager::instance(w) ? JsonManager::instance(w)->tables() : nullptr;
  if (tables) {
    const auto& m = tables->massage_object;
    // All six tables share this one mat list, and its length comes from the first table's slots.
    Sprite_Mat = numbered_pictures(w, objects_set, "Massage_object_mat_", m.List_Massage_Table_01.size());
    Sprite_Counter = numbered_pictures(w, objects_set, "Massage_object_counter_", m.List_Massage_Counter.size());
    Sprite_Window = numbered_pictures(w, objects_set, "Massage_object_window_", m.List_Massage_Window.size());
    Sprite_Frame = numbered_pictures(w, objects_set, "Massage_object_frame_", m.List_Massage_Frame.size());
    Sprite_Rug = numbered_pictures(w, objects_set, "Massage_object_rug_", m.List_Massage_Rug.size());
    Sprite_Pond = numbered_pictures(w, objects_set, "Massage_object_pond_", m.List_Massage_Pond.size());
    Sprite_Prop = numbered_pictures(w, objects_set, "Massage_Object_display_", m.List_Massage_Prop.size());
  }
  if (assets) Anim_Pond = assets->Anim_Objects_Massage_Pond;
  // Staff pictures have a fixed count, so they do not depend on the saved tables.
  Sprite_Popup_MassageStaff =
      numbered_pictures(w, assets ? &assets->spriteAtlas_Staff_Massage : nullptr, "massage_", kStaffPictures);
  if (assets) Anims_MassageStaff = assets->Anim_Staff_Massage;
  Sprite_Massage_Rest =
      numbered_pictures(w, assets ? &assets->spriteAtlas_Staff_Massage_Rest : nullptr, "M_", kStaffPictures, "_01");
  if (assets) Anims_Massage_Rest = assets->Anim_Staff_Massage_Rest;
  if (tables)
    Sprite_Massage_Skill = numbered_pictures(w, assets ? &assets->spriteAtlas_MassageSkill : nullptr, "Skill_icon_",
                                             tables->skill_massage.List_Skill_Massage.size());
}

void MassageManager::Initialize_MassageRoom() {
  if (!saved_tables_of(world())) return;
  for (int k = 0; k < kTables; ++k) {
    auto* t = table(k);
    if (!t) continue;
    t->object().set_active(true);
    // Set before Init_Table, so the table already knows whether it is bought when it sets itself
    // up. For k = 2 the key is "Table_03", and one owned variant is enough.
    t->isEnable = Check_Get_Table("Table_0" + std::to_string(k + 1)) == 1;
    t->Init_Table();
  }
  Initialize_Object();
}

void MassageManager::MassageTable_Buy(int id) {
  if (auto* t = table(id)) t->Buy_Table();
  else world().log().warning("MassageTable_Buy: no table at position " + std::to_string(id));
}

// The waiting list holds bare pointers to guests, so a new run of the room begins without any.
void MassageManager::start() {
  isSpeech = false;
  List_Massage_Waiting.clear();
}

void MassageManager::Check_Massage_Reservation() { start_routine(Reservation_Retry(), "Reservation_Retry"); }

engine::Routine MassageManager::Reservation_Retry() {
  co_await engine::wait_seconds(kReservationRetrySeconds);
  // The list is read after the wait, because it may have emptied or got a new head in the
  // meantime. Two calls close together therefore try whoever is at the head when each one wakes.
  if (List_Massage_Waiting.empty()) co_return;
  engine::GameObject* head = List_Massage_Waiting.front();
  // The routine itself does not take the head off the list.
  if (auto* guest = head ? head->get_component<Guest_BehaviourTree>() : nullptr) guest->ReservationService();
  else world().log().warning("Check_Massage_Reservation: the head of the reservation list is no guest");
}

void MassageManager::fixed_update(double dt) {
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->isGameInitialize) return;
  SpeechTime += static_cast<float>(dt);
  if (SpeechTime < kSpeechRollSeconds) return;
  // The draw gives 0 to 99 and five of these values pass, so the chance is 5 in 100 per roll. It
  // is drawn before isSpeech is looked at, so a roll uses up a random number even while someone is
  // speaking.
  if (world().random().range(0, kSpeechRollChances) <= kSpeechRollWins && !isSpeech) Speech();
  // Reset whether or not anyone spoke, so the next roll is again a full 10 seconds away.
  SpeechTime = 0;
}

void MassageManager::Speech() {
  std::vector<Data_MassageTable*> serving;
  for (int k = 0; k < kTables; ++k)
    if (auto* t = table(k); t && t->InCharge_Staff) serving.push_back(t);
  // Leaves before the draw, which needs at least one table to choose from.
  if (serving.empty()) return;
  serving[static_cast<std::size_t>(world().random().range(0, static_cast<int>(serving.size())))]->Speech();
}

const std::vector<Data_MassageObject>& MassageManager::Get_TempData(std::string_view Object_Name) const {
  const auto* m = objects();
  if (!m) return kNoRows;
  // kKeys and kLists run in parallel: the place of the name in the first picks the member list in
  // the second, so both must keep the same order.
  for (std::size_t i = 0; i < Json_MassageObject::kKeys.size(); ++i)
    if (Json_MassageObject::kKeys[i] == Object_Name) return m->*Json_MassageObject::kLists[i];
  return kNoRows;
}

int MassageManager::Check_Get_Table(std::string_view Object_Name) const {
  for (const auto& row : Get_TempData(Object_Name))
    if (row.Massage_get == 1) return 1;
  return 0;
}

void MassageManager::Initialize_Object() {
  for (std::string_view key : kDecorations) {
    const auto& rows = Get_TempData(key);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The first equipped slot wins: with set flags 0, 1, 1 variant 1 is shown. A category with
      // none equipped keeps the look it has in the scene.
      if (rows[i].Massage_set != 1) continue;
      Initialize_Equip(key, static_cast<int>(i));
      break;
    }
  }
}

// The start-up form of an equip, without the sound and the camera swipe.
void MassageManager::Initialize_Equip(std::string_view object_type, int object_num) {
  if (auto* m = objects()) m->Json_Equip(object_type, object_num);
  show_variant(object_type, object_num);
}

void MassageManager::Massage_Object_Equip(std::string_view object_type, int object_num) {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kEquipSound);
  // Must come before show_variant: Equip_Mat is given no variant number, so the choice has to be
  // in the saved rows by then.
  if (auto* m = objects()) m->Json_Equip(object_type, object_num);
  show_variant(object_type, object_num);
  auto* gm = GameManager::instance(w);
  if (gm && gm->isGameInitialize) {
    if (auto* screen = ScreenControl::instance(w)) screen->SwipeToMassage();
  }
}

void MassageManager::show_variant(std::string_view object_type, int object_num) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  for (int k = 0; k < kTables; ++k) {
    // The first six entries of kKeys are the table keys. A match ends the function even if the
    // table is missing, so a table key never reaches the decorations.
    if (object_type != Json_MassageObject::kKeys[static_cast<std::size_t>(k)]) continue;
    auto* t = table(k);
    if (!t) return;
    t->Equip_Mat();
    if (gm) gm->Effect_Cloud(t->object());
    return;
  }
  const RoomDecoration decorations[] = {{"Massage_Counter", Object_Counter, &Sprite_Counter},
                                        {"Massage_Window", Object_Window, &Sprite_Window},
                                        {"Massage_Frame", Object_Frame, &Sprite_Frame},
                                        {"Massage_Rug", Object_Rug, &Sprite_Rug},
                                        {"Massage_Pond", Object_Pond, &Sprite_Pond},
                                        {"Massage_Prop", Object_Prop, &Sprite_Prop}};
  engine::GameObject* shown = show_decoration(w, decorations, object_type, object_num);
  // No decoration was shown, so there is no object to put the cloud on.
  if (!shown) return;
  // The cast turns a negative number into a huge one, so this single test covers both ends: with 3
  // controllers, 0 to 2 pass while 3 and -1 do not.
  if (object_type == "Massage_Pond" && static_cast<std::size_t>(object_num) < Anim_Pond.size()) {
    const AssetRef& controller = Anim_Pond[static_cast<std::size_t>(object_num)];
    pond_controller_ = controller.path;
    auto* animator = shown->get_component<engine::Animator>();
    if (animator && controller.loaded()) animator->set_controller(controller.path);
  }
  if (gm) gm->Effect_Cloud(*shown);
}

}  // namespace pawspa
