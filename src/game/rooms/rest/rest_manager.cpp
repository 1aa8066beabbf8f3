/*
 * Runs the rest room over the saved tables, with the cushion components doing the work on a single
 * cushion. ResoucresLoad sizes the picture lists from the tables, Initialize_RestRoom then sets up
 * cushions and furniture, and fixed_update counts rests down once the game is initialized. The
 * offline catch-ups change the same saved rows that the countdown reads. Equipping stores the
 * choice first and then shows it through show_variant. Lookups by key or position give an empty
 * list or null for unknown input, and callers test for that.
 */
#include "game/rooms/rest/rest_manager.h"

#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/boot/assets_manager.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/staff/staff_gauge.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// Get_RestroomObjectData returns a reference, so its empty answer needs an object that outlives
// the call.
const std::vector<Data_RestObject> kNoRows;

// Tiredness recovered while away: 0.2 % of the maximum per minute (the 0.2 held in single
// precision), never below half the maximum; resting staff recover on their cushion instead.
template <class Row>
void recover(std::vector<Row>& rows, double share, std::int32_t Row::*work, double Row::*tired, std::int32_t Row::*hp) {
  for (Row& r : rows) {
    if (r.*work == 2) continue;
    // Integer division: a maximum of 101 gives a half of 50.
    const std::int32_t half = r.*hp / 2;
    // Without this test a row already below half would be lifted up to half by the limit two lines
    // down.
    if (r.*tired <= half) continue;
    // With a maximum of 200, tiredness 150 and a share of 0.02, 4 is taken off and 146 remains; a
    // result under 100 would be set to 100.
    r.*tired = r.*tired - share * r.*hp;
    if (r.*tired < half) r.*tired = half;
  }
}

}  // namespace

void RestManager::on_awake() { ResoucresLoad(); }

Json_Rest_Object* RestManager::objects() const {
  auto* t = saved_tables_of(world());
  return t ? &t->rest_object : nullptr;
}

// Null for a position out of range, for an empty slot and for an object without the component, so
// callers need just one test.
Data_Rest_Cushion* RestManager::cushion(int k) const {
  if (k < 0 || static_cast<std::size_t>(k) >= List_Cushions.size() || !List_Cushions[static_cast<std::size_t>(k)])
    return nullptr;
  return List_Cushions[static_cast<std::size_t>(k)]->get_component<Data_Rest_Cushion>();
}

void RestManager::ResoucresLoad() {
  engine::World& w = world();
  const auto* assets = AssetsManager::instance(w);
  const AssetRef* atlas = assets ? &assets->spriteAtlas_Objects_Restroom : nullptr;
  auto* jm = JsonManager::instance(w);
  auto* tables = jm ? jm->tables() : nullptr;
  // The list lengths come from the tables; without them the picture lists stay as they were.
  if (!tables) return;
  const auto& o = tables->rest_object;
  Sprite_Cushion = numbered_pictures(w, atlas, "Restroom_object_cushion_", o.List_Rest_Cushion_01.size());
  Sprite_Bookcase = numbered_pictures(w, atlas, "Restroom_object_bookcase_", o.List_Rest_Bookcase.size());
  Sprite_Snackbar = numbered_pictures(w, atlas, "Restroom_object_snackbar_", o.List_Rest_Snackbar.size());
  Sprite_Restroom_Rug = numbered_pictures(w, atlas, "Restroom_object_rug_", o.List_Rest_Rug.size());
  Sprite_Restroom_FaceRug = numbered_pictures(w, atlas, "Restroom_Object_facerug_", o.List_Rest_FaceRug.size());
}

// --- Start-up --------------------------------------------------------------------------------------

void RestManager::Initialize_RestRoom() {
  if (!saved_tables_of(world())) return;
  for (int k = 0; k < static_cast<int>(List_Cushions.size()); ++k) {
    auto* c = cushion(k);
    if (!c) continue;
    c->object().set_active(true);
    // isEnable is set before Initialize_Cushion, so the cushion starts with its ownership known.
    // Position 0 asks for "Cushion_01".
    c->isEnable = Check_Get_Cushion("Cushion_0" + std::to_string(k + 1)) == 1;
    c->Initialize_Cushion();
  }
  Initialize_Object();
  // Waiting times start at zero, so the first speech roll comes after a full kSpeechRoll of
  // running rest.
  speechTime = {};
  speech_rate = 7;
}

int RestManager::Check_Get_Cushion(std::string_view Object_Name) const {
  for (const auto& row : Get_RestroomObjectData(Object_Name))
    if (row.Restroom_get == 1) return 1;
  return 0;
}

const std::vector<Data_RestObject>& RestManager::Get_RestroomObjectData(std::string_view Object_Name) const {
  const auto* o = objects();
  if (!o) return kNoRows;
  // kKeys and kLists run in parallel: the position of a name in one is the position of its list in
  // the other.
  for (std::size_t i = 0; i < Json_Rest_Object::kKeys.size(); ++i)
    if (Json_Rest_Object::kKeys[i] == Object_Name) return o->*Json_Rest_Object::kLists[i];
  return kNoRows;
}

// --- The cushion step --------------------------------------------------------------------------

void RestManager::fixed_update(double dt) {
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->isGameInitialize) return;
  for (int k = 0; k < kCushions; ++k) cushion_step(k, static_cast<float>(dt));
}

void RestManager::cushion_step(int k, float dt) {
  auto* c = cushion(k);
  Data_Cushion* r = c ? c->row() : nullptr;
  // Idle cushions leave here, as do rows whose time is already used up; Check_Rest_OfflineTime
  // deals with the latter.
  if (!r || !(r->Cushion_time > 0)) return;
  if (c->TimeStamp) c->TimeStamp->set_active(true);
  r->Cushion_time -= dt;
  if (c->TimeText) c->TimeText->set_text(rest_countdown_text(r->Cushion_time));
  // The mirror is updated after the subtraction and before Rest_Complete, so it sees the new time
  // while the rest is still in place.
  c->TimeSync();
  if (r->Cushion_time <= 0) c->Rest_Complete();
  // The bubble's roll belongs to a running rest: none over a cushion whose rest just ended.
  if (c->isEmpty || (c->Speech && c->Speech->active_self())) return;
  float& waited = speechTime[static_cast<std::size_t>(k)];
  waited += dt;
  if (waited < kSpeechRoll) return;
  // The draw has 100 possible values; with a rate of 7 the values 0 to 6 hit, a 7 % chance per
  // roll.
  if (world().random().range_inclusive(0, 99) < speech_rate) c->OnSpeech();
  // Cleared on a hit and on a miss, so rolls stay at least kSpeechRoll of counted time apart.
  waited = 0;
}

// --- Catch-ups -----------------------------------------------------------------------------------

void RestManager::Check_StaffTired_OfflineTime() {
  auto* t = saved_tables_of(world());
  auto* tm = TimeManager::instance(world());
  if (!t || !tm) return;
  // offline_time is in seconds. Ten minutes away give 600 / 60 * 0.2 / 100, about 0.02 of the
  // maximum.
  const double share = tm->offline_time / 60.0 * static_cast<double>(0.2f) / 100.0;
  recover(t->staff_massage.List_Massage_Staff, share, &Data_Staff_Massage::Staff_Massage_work,
          &Data_Staff_Massage::Staff_Massage_tired, &Data_Staff_Massage::Staff_Massage_hp);
  t->staff_massage.Save_Json_Staff_Massage();
  recover(t->staff_hair.List_Staff_Hair, share, &Data_Staff_Hair::Staff_Hair_work, &Data_Staff_Hair::Staff_Hair_tired,
          &Data_Staff_Hair::Staff_Hair_hp);
  t->staff_hair.Save_Json_Staff_Hair();
}

void RestManager::Check_Rest_OfflineTime() {
  auto* t = saved_tables_of(world());
  auto* tm = TimeManager::instance(world());
  if (!t || !tm) return;
  const double d = tm->offline_time;
  auto& rows = t->rest_cushion.List_Cushions;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!(rows[i].Cushion_time > 0)) continue;
    rows[i].Cushion_time -= d;
    // A rest that ran out while away keeps 0.1 so that cushion_step still picks it up and ends it
    // through Rest_Complete. With 120 left and 300 away, -180 becomes 0.1.
    if (rows[i].Cushion_time <= 0) rows[i].Cushion_time = 0.1;
    if (auto* c = cushion(static_cast<int>(i))) c->TimeSync();
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Catches occupied rows whose time had already run out before this call. cushion_step skips
    // rows without time, so it would not end them. Rows handled in the first loop are above zero
    // and are passed over here.
    if (rows[i].Cushion_time > 0 || rows[i].Cushion_using != 1 || rows[i].Cushion_staff == -1) continue;
    if (auto* c = cushion(static_cast<int>(i))) c->Rest_Complete();
  }
  t->rest_cushion.Save_Json_Rest_Cushion();
}

// --- Services of the shop and the staff windows --------------------------------------------------

void RestManager::Restroom_Cushion_Buy(int id) {
  if (auto* c = cushion(id)) c->Buy_Cushion();
  else world().log().warning("Restroom_Cushion_Buy: no cushion at position " + std::to_string(id));
}

// Goes by position, so the lowest free cushion wins; the result can be passed straight to
// cushion().
int RestManager::GetAble_Cushion() const {
  for (int k = 0; k < static_cast<int>(List_Cushions.size()); ++k) {
    const auto* c = cushion(k);
    if (c && c->isEnable && c->isEmpty) return k;
  }
  return -1;
}

void RestManager::GuideArrow_RestStaff() {
  for (int k = 0; k < static_cast<int>(List_Cushions.size()); ++k)
    if (auto* c = cushion(k)) c->Check_GuideArrow();
}

void RestManager::Unactive_GuideArrow() {
  for (int k = 0; k < static_cast<int>(List_Cushions.size()); ++k)
    if (auto* c = cushion(k); c && c->GuideArrow) c->GuideArrow->set_active(false);
}

// --- Furnishing ------------------------------------------------------------------------------------

void RestManager::Initialize_Object() {
  for (std::string_view key : kDecorations) {
    const auto& rows = Get_RestroomObjectData(key);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The first row marked as set wins and the search stops; a category with no such row is not
      // equipped at all.
      if (rows[i].Restroom_set != 1) continue;
      Initialize_Equip(key, static_cast<int>(i));
      break;
    }
  }
}

// The quiet way to equip, used at start-up: no sound and no camera move, unlike
// Restroom_Object_Equip.
void RestManager::Initialize_Equip(std::string_view object_type, int object_num) {
  if (auto* o = objects()) o->Json_Equip(object_type, object_num);
  show_variant(object_type, object_num);
}

void RestManager::Restroom_Object_Equip(std::string_view object_type, int object_num) {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kEquipSound);
  if (auto* o = objects()) o->Json_Equip(object_type, object_num);
  show_variant(object_type, object_num);
  auto* gm = GameManager::instance(w);
  // Before the game is initialized the camera stays where it is.
  if (gm && gm->isGameInitialize) {
    if (auto* screen = ScreenControl::instance(w)) screen->SwipeToRestroom();
  }
}

void RestManager::show_variant(std::string_view object_type, int object_num) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  for (int k = 0; k < kCushions; ++k) {
    if (object_type != "Cushion_0" + std::to_string(k + 1)) continue;
    auto* c = cushion(k);
    if (!c) return;
    // A cushion is not told object_num; both callers run Json_Equip before show_variant, so the
    // choice is stored by then.
    c->Equip_Cushion();
    if (gm) gm->Effect_Cloud(c->object());
    return;
  }
  // Reached only by names that are no cushion. An unknown name shows nothing and gets no cloud.
  const RoomDecoration decorations[] = {{"Restroom_Bookcase", Object_Bookcase, &Sprite_Bookcase},
                                        {"Restroom_Snackbar", Object_Snackbar, &Sprite_Snackbar},
                                        {"Restroom_Rug", Object_Restroom_Rug, &Sprite_Restroom_Rug},
                                        {"Restroom_FaceRug", Object_Restroom_FaceRug, &Sprite_Restroom_FaceRug}};
  if (engine::GameObject* shown = show_decoration(w, decorations, object_type, object_num); shown && gm)
    gm->Effect_Cloud(*shown);
}

}  // namespace pawspa
