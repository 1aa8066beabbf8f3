#include "game/guests/waiting_manager.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/guest_special_giraffe.h"

namespace pawspa {

namespace {

// The column at the door: x drawn between these; a newcomer's y from the line's length, a guest
// moving up from its place in the line.
constexpr double kColumnXMin = -1.75;
constexpr double kColumnXMax = -1.65;
constexpr double kJoinBaseY = 1.15;
constexpr double kMoveUpBaseY = 1.6;
constexpr double kSpacing = 0.35;
constexpr double kSpeed = 1;  // units per second
constexpr const char* kLayer = "Room_Waiting";

}  // namespace

void WaitingManager::Enter_Waiting(engine::GameObject& guest) {
  List_Waiting.push_back(&guest);
  auto* record = guest.get_component<Guest_BehaviourTree>();
  if (!record) return;  // the giraffe stays where it stands, with its own sorting
  if (record->guest_sprite) {
    auto& body = record->guest_sprite->object();
    if (auto* gm = GameManager::instance(world())) gm->Sprite_Sort_Group(body, kLayer, index);
    else {
      record->guest_sprite->sorting_layer = kLayer;
      record->guest_sprite->sorting_order = index;
    }
  }
  const engine::Vec3 place{world().random().real(kColumnXMin, kColumnXMax),
                           kJoinBaseY + kSpacing * static_cast<double>(List_Waiting.size()), guest.position().z};
  engine::move(guest, place, kSpeed).set_speed_based().set_ease(engine::Ease::linear);
  index -= 1;
}

void WaitingManager::Next_Guest() {
  if (List_Waiting.empty()) {
    world().log().info("WaitingManager.Next_Guest: nobody is waiting");
    return;
  }
  engine::GameObject* head = List_Waiting.front();
  if (auto* record = head->get_component<Guest_BehaviourTree>()) record->Decide_Behaviour();
  else if (auto* giraffe = head->get_component<Guest_Special_Giraffe>()) giraffe->Move_Special_Guest();
  List_Waiting.erase(List_Waiting.begin());
  respace(true);
}

void WaitingManager::respace(bool stop_first) {
  for (std::size_t i = 0; i < List_Waiting.size(); ++i) {
    engine::GameObject& guest = *List_Waiting[i];
    if (stop_first) engine::kill_tweens(guest);
    engine::move_y(guest, kMoveUpBaseY + kSpacing * static_cast<double>(i), kSpeed)
        .set_speed_based()
        .set_ease(engine::Ease::linear);
  }
}

void WaitingManager::fixed_update(double dt) {
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->isGameInitialize || List_Waiting.empty()) return;
  waitingTime += dt;
  if (waitingTime < kOfferSeconds) return;
  // The giraffe carries no guest record and is not asked.
  auto* record = List_Waiting.front()->get_component<Guest_BehaviourTree>();
  if (record && record->Check_Empty_Place()) {
    List_Waiting.erase(List_Waiting.begin());
    respace(false);
  }
  waitingTime = 0;
}

}  // namespace pawspa
