/*
 * Takes a special guest through its visit as a chain of walks, where the end of each walk starts
 * the next stage. Invite_Special_Guest leads by way of Arrival_End to the ready state, and
 * Exit_Special_Guest leads through Walk_Out and Door_Exit to Exit_Complete, which switches the
 * object off. The paths, sorting and tap gate come from the guest's table row, and derived classes
 * hook in through virtual methods. The flag in_room_ ties the stages together: it keeps the shared
 * SpecialGuest_Count in step and lets a leave happen once per visit.
 */
#include "game/guests/special_guest_pattern.h"

#include <algorithm>

#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/guests/path_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/guests/special_guest_manager.h"
#include "game/tables/saved_tables.h"
#include "game/guests/data_path.h"

namespace pawspa {

namespace {

constexpr int kVisitSound = 28;  // Special_Visit
constexpr int kTouchSound = 0;
constexpr double kWalkSpeed = 1;  // units per second
constexpr const char* kWaitingLayer = "Room_Waiting";
constexpr double kCloseDelay = 2;

}  // namespace

// The result points into the constant table, so it stays valid for the whole run. The match is
// exact, including case: "Spaceship" is found, "spaceship" is not.
const SpecialMember* special_member(std::string_view kind) {
  const auto it = std::find_if(kSpecialMembers.begin(), kSpecialMembers.end(),
                               [&](const SpecialMember& m) { return m.kind == kind; });
  return it == kSpecialMembers.end() ? nullptr : &*it;
}

Special_Guest_Pattern::Special_Guest_Pattern(std::string kind) : Guest_Special(kind), member_(special_member(kind)) {
  // An unknown kind takes the first row, HumanBird. This keeps member_ from being null, which the
  // other methods rely on when they use it without a test.
  if (!member_) member_ = &kSpecialMembers.front();
}

void Special_Guest_Pattern::read_fields(Special_Guest_Pattern& c, engine::FieldReader& r, const char* hint) {
  r.ref("sprite", c.sprite);
  r.ref("tap_area", c.tap_area);
  r.ref("animator", c.animator, false);
  // Without a hint name Point is left untouched, and the uses of Point here accept null.
  if (hint) r.ref(hint, c.Point);
}

bool Special_Guest_Pattern::tap_area_on() const { return tap_area && tap_area->enabled(); }

void Special_Guest_Pattern::set_tap_area(bool on) {
  if (tap_area) tap_area->set_enabled(on);
}

void Special_Guest_Pattern::sort(std::string_view layer, int order) {
  if (!sprite) return;
  if (auto* gm = GameManager::instance(world())) gm->Sprite_Sort_Group(sprite->object(), std::string(layer), order);
}

// The end step may run before this function returns, when the path is missing or empty. Callers
// must therefore set their own state before they start a walk.
void walk_special_path(engine::GameObject& walker, std::string_view list, int entry, std::function<void()> then) {
  auto* paths = PathManager::instance(walker.world());
  auto* path = paths ? paths->path(list, entry) : nullptr;
  if (!path || path->points.empty()) {
    walker.world().log().warning(walker.name() + ": no path " + std::string(list) + " " + std::to_string(entry) +
                                 "; the walk ends at once");
    then();
    return;
  }
  // Speed-based, so kWalkSpeed is a speed and not a duration: a path 6 units long takes about 6 s.
  engine::move_path(walker, path->points, kWalkSpeed, {engine::PathType::catmull_rom, 10})
      .set_speed_based()
      .set_ease(engine::Ease::linear)
      .on_complete(std::move(then));
}

void Special_Guest_Pattern::walk(std::string_view list, int entry, std::function<void()> then) {
  walk_special_path(object(), list, entry, std::move(then));
}

bool Special_Guest_Pattern::gate_open() const {
  switch (member_->gate) {
    case SpecialGate::none: return true;
    case SpecialGate::learn_skill:
      return boot_layer(world()).Tutorial_Get(TutorialList::Tutorial_LearnSkill) == 1;
    case SpecialGate::game_started: {
      auto* gm = GameManager::instance(world());
      return gm && gm->isGameInitialize;
    }
  }
  // Reached only by a gate value outside the listed ones, which then stays closed.
  return false;
}

void Special_Guest_Pattern::AnimChange(bool value) {
  if (animator) animator->set_bool("Active", value);
}

void Special_Guest_Pattern::Enter_Sound() {
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kVisitSound);
}

void Special_Guest_Pattern::Invite_Special_Guest() {
  // Tested before in_room_ is set, so inviting a guest already in the room does not count it
  // twice.
  if (member_->counted && !in_room_) {
    if (auto* gm = GameManager::instance(world())) gm->SpecialGuest_Count += 1;
  }
  // Must come before the walk: without a path Arrival_End runs at once, and a leave started from
  // there would be refused if the flag were still false.
  in_room_ = true;
  set_tap_area(member_->tap_at_arrival);
  if (Point) Point->set_active(false);
  sort(kWaitingLayer, 0);
  AnimChange(false);
  set_mirrored(false);
  walk(member_->arrival_list, member_->arrival_entry, [this] { Arrival_End(); });
}

void Special_Guest_Pattern::Ready_Special_Guest() {
  Enter_Sound();
  sort(member_->ready_layer, member_->ready_order);
  // Only ever turns mirroring on; Invite_Special_Guest has already set the body back to unmirrored
  // for the walk in.
  if (member_->mirrored) set_mirrored(true);
  set_tap_area(true);
  if (Point) Point->set_active(true);
}

void Special_Guest_Pattern::Exit_Special_Guest() {
  on_leave();
  // A guest that is not in the room (or left already) neither lowers the count nor walks.
  if (!in_room_ || !object().active_self()) return;
  // Cleared before the walk out, so a second call stops at the test above and the count drops
  // once.
  in_room_ = false;
  if (member_->counted) {
    if (auto* gm = GameManager::instance(world())) gm->SpecialGuest_Count = std::max(0, gm->SpecialGuest_Count - 1);
  }
  if (Point) Point->set_active(false);
  set_tap_area(false);
  sort(kWaitingLayer, member_->departure_order);
  // Ends an arrival walk that may still be running on this object. It has to stand before
  // Walk_Out, or it would stop the new walk as well.
  engine::kill_tweens(object());
  Walk_Out();
  after_leave();
}

void Special_Guest_Pattern::Walk_Out() {
  walk(member_->departure_list, member_->departure_entry, [this] { Door_Exit(); });
}

void Special_Guest_Pattern::set_mirrored(bool on) {
  if (!sprite) return;
  auto& scale = sprite->object().transform().local_scale;
  // Only the sign changes, so the size is kept and repeated calls are harmless: 0.8 becomes -0.8
  // when mirrored, and 0.8 again after.
  scale.x = on ? -std::abs(scale.x) : std::abs(scale.x);
}

int Special_Guest_Pattern::first_story(const std::vector<Data_Special_Story>& list, int fallback) {
  return list.empty() ? fallback : list.front().index;
}

Json_Special_Story* Special_Guest_Pattern::stories() {
  auto* tables = saved_tables_of(world());
  return tables ? &tables->special_story : nullptr;
}

void UI_Special_Offer::Active_Cancle() {
  if (!Btn_Cancle) return;
  auto& o = Btn_Cancle->object();
  o.transform().local_scale = {0, 0, 1};
  // The duration is 0, so the button jumps from scale 0 to 1 after the delay instead of growing.
  engine::scale(o, 1, 0).set_delay(kCloseDelay);
}

void UI_Special_Offer::bind(UI_Special_Offer& offer, engine::FieldReader& r, std::function<void()> cancel,
                            std::function<void()> ads) {
  r.ref("Btn_Cancle", offer.Btn_Cancle);
  r.ref("Btn_Ads", offer.Btn_Ads);
  // Both buttons are used right after reading, so the design has to supply them.
  offer.Btn_Cancle->on_click.add(std::move(cancel));
  offer.Btn_Ads->on_click.add(std::move(ads));
}

void Special_Guest_Pattern::show_offer(const char* popup) {
  set_tap_area(false);
  auto& popups = engine::popups(world());
  // The popup is looked up first, and show is tried only when it exists; either one failing sends
  // the guest away.
  if (popups.exists(popup) && popups.show(popup)) return;
  world().log().warning(object().name() + ": the offer " + popup + " cannot be shown; it leaves");
  Exit_Special_Guest();
}

void Special_Guest_Pattern::show_story(int id) {
  if (auto* manager = SpecialGuestManager::instance(world())) manager->Show_SpecialStory(id);
}

void Special_Guest_Pattern::Door_Exit() {
  sort(kWaitingLayer, 0);
  // Second part of the leave, started when the walk out of the room ends; Exit_Complete follows
  // it.
  walk("List_Special_Door_Exit", 0, [this] { Exit_Complete(); });
}

void Special_Guest_Pattern::Exit_Complete() { object().set_active(false); }

void Special_Guest_Pattern::on_pointer_down(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  // A press only selects. It is ignored while a popup, story or tutorial is up, or when this guest
  // is already selected; the gate is not tested until release.
  if (!gm || gm->Select_Guest == &object() || any_popup_visible(world()) || gm->isStory || gm->isTutorial) return;
  gm->Select_Scale(object());
}

void Special_Guest_Pattern::on_pointer_up(const engine::PointerEvent& e) {
  auto* gm = GameManager::instance(world());
  if (!gm) return;
  // A tap counts only when the pointer is released over the guest that the press selected, with
  // the gate open and no popup showing.
  if (e.over && gm->Select_Guest == &object() && gate_open() && !any_popup_visible(world())) {
    if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kTouchSound);
    Tap_Action();
  }
  // Runs on every release, tap or not, and comes last because the test above needs Select_Guest
  // still set.
  gm->UnSelect_Scale(object());
}

void Special_Guest_Pattern::on_pointer_exit(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  // Dragging off the guest drops the selection, so a later release does not count as a tap.
  if (gm && gm->Select_Guest == &object()) gm->UnSelect_Scale(object());
}

}  // namespace pawspa
