/*
 * Runs two timed events from the fixed update: one counts two timers up and asks GameManager for
 * guests, the other counts one timer down. Starting an event sets its flag and times; fixed_update
 * moves the timers and calls the matching completion method when the time is used up. The
 * completion methods send the special guests away and ask for their book entries. The singletons
 * looked up here are tested for null before use, so an absent one only drops its own step.
 */
#include "game/guests/special_guest_manager.h"

#include "engine/ui/popup.h"
#include "game/collection/new_guest_popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/hud/ui_manager.h"
#include "game/guests/guest_special_humanbird.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/ui_special_story.h"
#include "game/core/game_events.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

constexpr int kMusicMain = 0;
constexpr int kMusicAd = 1;
constexpr int kMusicNight = 2;
// Report positions.
constexpr int kPromoteAdReport = 51;
constexpr int kPromoteReport = 52;
constexpr int kPolibearReport = 56;
// An index into List_Report, not an amount: the list must hold at least eight entries for it to be
// read.
constexpr int kPolibearNeeds = 7;
constexpr int kPromoteAdCountCap = 99;

void music(engine::World& w, int track) {
  if (auto* s = SoundManager::instance(w)) s->Change_BGM(track);
}

}  // namespace

void Roll_Report_OneIn20(engine::World& world, int position) {
  if (world.random().range(0, 20) == 0) Get_Report(world, position);
}

void SpecialGuestManager::Show_SpecialStory(int id) {
  if (!SpecialStory_Canvas) {
    world().log().warning("SpecialGuestManager: no story canvas; story " + std::to_string(id) + " is not shown");
    return;
  }
  SpecialStory_Canvas->set_active(true);
  if (auto* story = SpecialStory_Canvas->get_component<UI_Special_Story>()) story->Show_Story(id);
}

void SpecialGuestManager::Special_Promote() {
  engine::World& w = world();
  music(w, kMusicAd);
  if (boot_layer(w).Report_Check_num(kPromoteAdReport) != kPromoteAdCountCap) GetRand_Report_SpecialPromote();
  // Both timers restart, so a call during a running event gives a full 60 s again, and the first
  // guest is asked for 2 s from now.
  promoteTime = 0;
  inviteTime = 0;
  isSpecial_Promote = true;
  if (auto* bird = Guest_Special_HumanBird::instance(w)) {
    if (bird->Point) bird->Point->set_active(false);
    bird->AnimChange(true);
  }
  if (Humanbird_Partner) {
    Humanbird_Partner->set_active(true);
    if (auto* partner = Humanbird_Partner->get_component<UI_SpecialGuest_Humanbird_Partner>()) partner->Active_Partner();
  }
}

// Leaves isSpecial_Promote as it is; fixed_update clears the flag before calling.
void SpecialGuestManager::Special_Promote_Complete() {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  music(w, gm && gm->isNight ? kMusicNight : kMusicMain);
  if (auto* s = SoundManager::instance(w); s && s->BGM) s->BGM->set_pitch(1);
  GetDictionary_SpecialGuest(5);
  GetDictionary_SpecialGuest(6);
  if (Humanbird_Partner && Humanbird_Partner->active_self()) {
    if (auto* partner = Humanbird_Partner->get_component<UI_SpecialGuest_Humanbird_Partner>()) partner->Exit_Path();
  }
  if (auto* bird = Guest_Special_HumanBird::instance(w)) bird->Exit_Special_Guest();
}

void SpecialGuestManager::Special_Polibear() {
  isSpecial_Polibear = true;
  // Set, not added: a call with 100 s left gives 300 s, not 400.
  polibearTime = kPolibearSeconds;
  auto* pool = Pooling_Guest::instance(world());
  if (pool && pool->Special_Guest_Polibear) pool->Special_Guest_Polibear->Active_Polibear();
  auto* tables = saved_tables_of(world());
  // The size test must stand first, as it guards the index. Missing tables count as not received,
  // so no roll is made.
  const bool received = tables && tables->report.List_Report.size() > kPolibearNeeds &&
                        tables->report.List_Report[kPolibearNeeds].Report_Get == 1;
  if (received) GetRand_Report_EaterPolibear();
}

void SpecialGuestManager::Special_Polibear_Complete() {
  isSpecial_Polibear = false;
  GetDictionary_SpecialGuest(12);
  auto* pool = Pooling_Guest::instance(world());
  if (pool && pool->Special_Guest_Polibear) pool->Special_Guest_Polibear->Exit_Special_Guest();
}

void SpecialGuestManager::GetDictionary_SpecialGuest(int num) {
  // The book's new-guest popup: sound, the kind collected and saved, its detail popup, the red dot.
  pawspa::GetDictionary_SpecialGuest(world(), num);
}

void SpecialGuestManager::GetRand_Report_SpecialPromote() {
  Roll_Report_OneIn20(world(), kPromoteReport);
}

void SpecialGuestManager::GetRand_Report_EaterPolibear() {
  Roll_Report_OneIn20(world(), kPolibearReport);
}

void SpecialGuestManager::fixed_update(double dt) {
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->isGameInitialize) return;
  if (isSpecial_Promote) {
    promoteTime += dt;
    inviteTime += dt;
    // The timer goes back to 0, so time beyond 2 s is dropped and one step asks for one guest at
    // most. With steps of 0.3 s the seventh reaches 2.1 and the next count starts from 0.
    if (inviteTime >= kInviteSeconds) {
      gm->Check_Spawn_Guest(0);
      inviteTime = 0;
    }
    // Tested after the invitation, so the step that ends the event can still ask for a last guest.
    if (promoteTime >= kPromoteSeconds) {
      isSpecial_Promote = false;
      Special_Promote_Complete();
    }
  }
  // Independent of the promotion: both events can run, and end, in the same step.
  if (isSpecial_Polibear) {
    polibearTime -= dt;
    if (polibearTime <= 0) Special_Polibear_Complete();
  }
}

}  // namespace pawspa
