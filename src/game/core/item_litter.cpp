// The item manager's litter: the piles made at intervals and at start-up, the count in the
// player's record, the littered test, and the cleaning of a pile.
#include <algorithm>

#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/data_trash.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/core/litter_spots.h"
#include "game/core/object_pools.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"

namespace pawspa {

namespace {

// Where a pile may lie: rooms numbered 0 massage room, 1 hair salon, 2 rest room (not the
// camera's numbering); the areas are in litter_spots.h.
constexpr int kLitterChapter = 210;

// Returns a reference into the player's record, so callers change the record directly and must
// save it afterwards.
int& trash_count(engine::World& w) { return boot_layer(w).UserData().UserData_Trash_Count; }

bool chapter_done(engine::World& w, TutorialList list) { return boot_layer(w).Tutorial_Get(list) != 0; }

}  // namespace

void ItemManager::Create_Trash_CurrentTime() {
  auto& w = world();
  // The limit applies to the recorded count, not to the piles on show, which can be fewer after
  // start-up.
  if (trash_count(w) >= kMaxTrash) return;
  Create_Trash();
  ++trash_count(w);
  boot_layer(w).Save_Json_UserData();
  // Until the litter chapter is done, Create_Trash puts the pile in the massage room, so the view
  // is moved there before the chapter opens.
  if (!chapter_done(w, TutorialList::Tutorial_Trash)) {
    engine::popups(w).hide_all();
    if (auto* screen = ScreenControl::instance(w)) screen->SwipeToMassage();
    core_hooks(w).tutorial->Show_Tutorial(w, kLitterChapter);
  }
}

void ItemManager::Create_Trash() {
  auto& w = world();
  auto& random = w.random();
  int room = chapter_done(w, TutorialList::Tutorial_Trash) ? random.range_inclusive(0, 2) : 0;
  // An empty rest room list has no spot to index, so the massage room takes its place.
  if (room == 2 && TrashPos_Restroom.empty()) room = 0;
  engine::Vec3 spot{};
  if (room == 0) spot = {random.real(kMassageLitter.x0, kMassageLitter.x1), random.real(kMassageLitter.y0, kMassageLitter.y1), 0};
  else if (room == 1) spot = {random.real(kHairLitter.x0, kHairLitter.x1), random.real(kHairLitter.y0, kHairLitter.y1), 0};
  else {
    const auto& p = TrashPos_Restroom[static_cast<std::size_t>(random.range(0, static_cast<int>(TrashPos_Restroom.size())))];
    spot = {p.x, p.y, 0};
  }
  // The type is also the sprite's index, and Clean_Trash later compares it to find the pile that
  // brings a report.
  const int t = random.range(0, static_cast<int>(Trash_Sprites.size()));
  auto* pool = Pooling_Item::instance(w);
  engine::GameObject* pile = pool ? pool->GetPooled_Item_Trash() : nullptr;
  auto* trash = pile ? pile->get_component<Data_Trash>() : nullptr;
  if (!trash) return;
  if (auto* sprite = pile->get_component<engine::SpriteRenderer>(); sprite && !Trash_Sprites.empty())
    sprite->set_sprite(Trash_Sprites[static_cast<std::size_t>(t)]);
  // Type and place are set before the pile is activated, so it never appears with those of its
  // previous use.
  trash->trash_type = t;
  pile->set_position(spot);
  pile->set_active(true);
}

// The time away is added to the count first, then piles are made for it. The shown piles are
// counted again on each turn, and those beyond the start-up limit stay in the record only.
void ItemManager::Initialize_Trash() {
  OfflineTime_Trash();
  for (int i = 0; i < trash_count(world()); ++i)
    if (Check_Trash_Count() < kMaxStartupPiles) Create_Trash();
}

void ItemManager::OfflineTime_Trash() {
  auto& w = world();
  auto* tm = TimeManager::instance(w);
  // A clock that went backwards counts as no time away.
  const double away = tm ? std::max(0.0, tm->offline_time) : 0.0;
  // The cap keeps the conversion to an integer in range for a huge time away.
  const long long s = static_cast<long long>(std::min(away, 1e15));
  int& count = trash_count(w);
  // Only whole periods count, and the remainder is dropped. From the full time on, the maximum is
  // added without dividing, which keeps the sum small; the lines below then bring it into 0 to
  // kMaxTrash.
  count += s < kOfflineTrashFullSeconds ? static_cast<int>(s / kOfflineTrashSeconds) : kMaxTrash;
  if (count >= kMaxTrash) count = kMaxTrash;
  if (count < 0) count = 0;
  // Before the whole tutorial is complete the count is reset, which drops earlier piles as well as
  // those of the time away.
  if (!chapter_done(w, TutorialList::Tutorial_Complete)) count = 0;
  boot_layer(w).Save_Json_UserData();
}

// Counts the active piles in the pool, which is separate from the recorded count; without a pool
// it is 0.
int ItemManager::Check_Trash_Count() const {
  auto* pool = Pooling_Item::instance(world());
  if (!pool) return 0;
  return static_cast<int>(std::count_if(pool->List_Item_Trash.begin(), pool->List_Item_Trash.end(),
                                        [](const engine::GameObject* o) { return o->active_in_hierarchy(); }));
}

// Uses the recorded count, and a count equal to the threshold is not yet littered.
bool ItemManager::Check_Trash() const { return boot_layer(world()).UserData().UserData_Trash_Count > kLitteredAbove; }

// ---- One pile ----

void Data_Trash::on_pointer_click(const engine::PointerEvent&) {
  // While a popup is visible the click does nothing and the pile stays.
  if (!engine::popups(world()).any_visible()) Clean_Trash();
}

void Data_Trash::Clean_Trash() {
  auto& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(ItemManager::kCleanSound);
  if (trash_type == ItemManager::kDetectiveTrioType) GetReport_DetectiveTrio();
  if (auto* gm = GameManager::instance(w)) gm->Effect_Cloud(object());
  int& count = trash_count(w);
  // Held at 0, so a pile cleaned when the record already says none cannot make the count negative.
  count = std::max(0, count - 1);
  boot_layer(w).Save_Json_UserData();
  Count_Achievement(w, ItemManager::kLitterCleaned, 1);
  Count_DailyQuest(w, ItemManager::kLitterCleaned, 1);
  // The pile is hidden rather than destroyed, so it stays in the pool's list and drops out of
  // Check_Trash_Count.
  object().set_active(false);
}

void Data_Trash::GetReport_DetectiveTrio() { Get_Report(world(), ItemManager::kReportDetectiveTrio); }

}  // namespace pawspa
