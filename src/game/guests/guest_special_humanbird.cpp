/*
 * Picks the story a tap on the promoter opens, starts its cool-down as it leaves, answers the
 * offer popup's two buttons and walks the partner out. The popup holds no pointer to the promoter
 * but finds it through the guest pool at the moment of a press. Declining is settled here, while
 * accepting just requests the advertisement. The partner's exit is a chain in which the end of one
 * walk starts the next step.
 */
#include "game/guests/guest_special_humanbird.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"

namespace pawspa {

namespace {

constexpr int kTouchSound = 0;
const engine::Vec3 kPartnerPlace{-2.5, 0.2, 0};

void sort_object(engine::GameObject& o, const char* layer, int order) {
  if (auto* gm = GameManager::instance(o.world())) gm->Sprite_Sort_Group(o, layer, order);
}

}  // namespace

Guest_Special_HumanBird* Guest_Special_HumanBird::instance(engine::World& world) {
  auto* pool = Pooling_Guest::instance(world);
  return pool ? pool->Special_Guest_HumanBird : nullptr;
}

void Guest_Special_HumanBird::Tap_Action() {
  auto* tables = saved_tables_of(world());
  auto* manager = SpecialGuestManager::instance(world());
  if (!tables || !manager) return;
  const auto& story = tables->special_story;
  // The first row stands for the whole story: a nonzero Story_Get there means seen. An empty list
  // counts as unseen, and empty() has to be tested before front().
  const bool seen = !story.List_Special_Humanbird_Story.empty() && story.List_Special_Humanbird_Story.front().Story_Get != 0;
  const auto& list = seen ? story.List_Special_Humanbird_Loop : story.List_Special_Humanbird_Story;
  // The fixed numbers step in for an empty list: 1000 when the story list has no rows, 1100 when
  // the story is seen but the loop list has none.
  manager->Show_SpecialStory(list.empty() ? (seen ? 1100 : 1000) : list.front().index);
}

void Guest_Special_HumanBird::Popup_Special_Promote() { show_offer(kOfferPopup); }

void Guest_Special_HumanBird::on_leave() {
  if (auto* gm = GameManager::instance(world())) gm->HumanbirdCoolTime = kCoolSeconds;
  AnimChange(false);
}

void UI_SpecialGuest_Humanbird::Special_Cancle() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kTouchSound);
  // With no promoter in the pool the popup is still hidden, so the button closes it either way.
  if (auto* bird = Guest_Special_HumanBird::instance(w)) bird->Exit_Special_Guest();
  engine::popups(w).hide(Guest_Special_HumanBird::kOfferPopup);
}

void UI_SpecialGuest_Humanbird::Special_Promote() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kTouchSound);
  if (auto* ads = ADManager::instance(w)) ads->ViewAD(ADType::Special_Humanbird, 0);
}

void UI_SpecialGuest_Humanbird_Partner::Active_Partner() {
  // The walk out moves this object, so its place, measured from the parent, is set anew for the
  // next appearance.
  object().transform().local_position = kPartnerPlace;
  if (Cloud_Effect) Cloud_Effect->set_active(true);
}

void UI_SpecialGuest_Humanbird_Partner::Exit_Path() {
  sort_object(object(), "Room_Waiting", 1);
  // The end of this walk calls Door_Exit, which lowers the sorting order from 1 to 0 for the last
  // stretch. The callback holds a raw this, so the component must outlive the walk.
  walk_special_path(object(), "List_Special_Path_Humanbird", 1, [this] { Door_Exit(); });
}

void UI_SpecialGuest_Humanbird_Partner::Door_Exit() {
  sort_object(object(), "Room_Waiting", 0);
  walk_special_path(object(), "List_Special_Door_Exit", 0, [this] { Exit_Complete(); });
}

void UI_SpecialGuest_Humanbird_Partner::Exit_Complete() { object().set_active(false); }

void register_humanbird_components(engine::ComponentFactory& f) {
  f.add<Guest_Special_HumanBird>("Guest_Special_HumanBird", [](Guest_Special_HumanBird& c, engine::FieldReader& r) {
    Special_Guest_Pattern::read_fields(c, r, "Point");
  });
  f.add<UI_SpecialGuest_Humanbird>("UI_SpecialGuest_Humanbird", [](UI_SpecialGuest_Humanbird& c, engine::FieldReader& r) {
    UI_Special_Offer::bind(c, r, [&c] { c.Special_Cancle(); }, [&c] { c.Special_Promote(); });
  });
  f.add<UI_SpecialGuest_Humanbird_Partner>("UI_SpecialGuest_Humanbird_Partner",
                                           [](UI_SpecialGuest_Humanbird_Partner& c, engine::FieldReader& r) {
                                             r.ref("Cloud_Effect", c.Cloud_Effect, false);
                                           });
}

}  // namespace pawspa
