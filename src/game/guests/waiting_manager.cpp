/*
 * Keeps the guests' order in List_Waiting and turns a place in that order into a point on the
 * ground. Enter_Waiting appends a guest and walks it to the end, while Next_Guest and the timer in
 * fixed_update take the head out and let respace move the others up. place_at and distance_of
 * convert between distance along the line and position, using the scene's path when line_path
 * finds one and a straight column otherwise.
 */
#include "game/guests/waiting_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/guests/data_path.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/guest_special_giraffe.h"
#include "game/guests/path_manager.h"

namespace pawspa {

namespace {

// The line's head at the door; a newcomer joins 0.35 units behind the last (its x drawn a
// little to either side), a guest moving up goes to 0.1 + 0.35 x its place in the line. The
// distances run along the line's path, else up a column from the head.
constexpr double kHeadX = -1.7;
constexpr double kHeadY = 1.5;
constexpr double kColumnXMin = -1.75;
constexpr double kColumnXMax = -1.65;
constexpr double kMoveUpGap = 0.1;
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
  // Only the sideways offset is kept, at most 0.05 either way, so it can be added to a point on
  // the path as well.
  const double side = world().random().real(kColumnXMin, kColumnXMax) - kHeadX;
  // The guest is already in the list, hence the minus one: the third to join stands 0.35 x 2 = 0.7
  // behind the head.
  const engine::Vec2 at = place_at(kSpacing * static_cast<double>(List_Waiting.size() - 1));
  const engine::Vec3 place{at.x + side, at.y, guest.position().z};
  engine::move(guest, place, kSpeed).set_speed_based().set_ease(engine::Ease::linear);
  // Counts down so that each newcomer gets a lower sorting order than the guest before it.
  index -= 1;
}

void WaitingManager::Next_Guest() {
  if (List_Waiting.empty()) {
    world().log().info("WaitingManager.Next_Guest: nobody is waiting");
    return;
  }
  engine::GameObject* head = List_Waiting.front();
  // Called while the head is still in front, because it may join again at the end: A, B becomes A,
  // B, A, and erasing the first entry leaves B, A.
  if (auto* record = head->get_component<Guest_BehaviourTree>()) record->Decide_Behaviour();
  else if (auto* giraffe = head->get_component<Guest_Special_Giraffe>()) giraffe->Move_Special_Guest();
  List_Waiting.erase(List_Waiting.begin());
  respace(true);
}

const Data_Path* WaitingManager::line_path() {
  auto* paths = PathManager::instance(world());
  const Data_Path* p = paths ? PathManager::entry(paths->List_Waiting_Path, 0) : nullptr;
  // A path needs two points to have a direction; with fewer, the callers use the column.
  return p && p->points.size() >= 2 ? p : nullptr;
}

double WaitingManager::path_length() {
  const Data_Path* p = line_path();
  if (!p) return 0;
  double length = 0;
  for (std::size_t k = 1; k < p->points.size(); ++k)
    length += std::hypot(p->points[k].x - p->points[k - 1].x, p->points[k].y - p->points[k - 1].y);
  return length;
}

engine::Vec2 WaitingManager::place_at(double distance) {
  const Data_Path* p = line_path();
  if (!p) return {kHeadX, kHeadY + distance};
  const auto& pts = p->points;
  // Used up stretch by stretch. On a path (0,0), (0,2), (3,2), distance 3 spends 2 on the first
  // stretch and lands 1 along the second, at (1,2); distance 6 runs on to (4,2). Stretches of zero
  // length are passed over, which avoids a division by zero.
  double left = std::max(0.0, distance);
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const double dx = pts[k].x - pts[k - 1].x, dy = pts[k].y - pts[k - 1].y;
    const double seg = std::hypot(dx, dy);
    // Past the end, the line goes on along its last stretch.
    if ((left <= seg || k + 1 == pts.size()) && seg > 0)
      return {pts[k - 1].x + dx * left / seg, pts[k - 1].y + dy * left / seg};
    left -= seg;
  }
  return {pts.back().x, pts.back().y};
}

double WaitingManager::distance_of(engine::Vec2 at) {
  const Data_Path* p = line_path();
  if (!p) return at.y - kHeadY;
  const auto& pts = p->points;
  double best = -1, best_gap = 0, along = 0;
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const double dx = pts[k].x - pts[k - 1].x, dy = pts[k].y - pts[k - 1].y;
    const double seg = std::hypot(dx, dy);
    // Projects the point onto the stretch and clamps it to the ends. On the same path, (1,3) is
    // nearest to (1,2) on the second stretch, so the result is 2 + 1 = 3.
    const double t =
        seg > 0 ? std::clamp(((at.x - pts[k - 1].x) * dx + (at.y - pts[k - 1].y) * dy) / (seg * seg), 0.0, 1.0) : 0;
    const double gap = std::hypot(pts[k - 1].x + dx * t - at.x, pts[k - 1].y + dy * t - at.y);
    // The small margin lets the earlier stretch win a tie, such as at a shared corner.
    if (best < 0 || gap < best_gap - 1e-9) {
      best = along + seg * t;
      best_gap = gap;
    }
    along += seg;
  }
  return best;
}

void WaitingManager::respace(bool stop_first) {
  const bool along_path = line_path() != nullptr;
  for (std::size_t i = 0; i < List_Waiting.size(); ++i) {
    engine::GameObject& guest = *List_Waiting[i];
    // Ends a walk still under way, which would otherwise pull the guest towards its old place.
    if (stop_first) engine::kill_tweens(guest);
    // Guest i = 2 goes to 0.1 + 0.7 = 0.8. In the column only y is moved, so the sideways offset
    // from joining remains.
    const engine::Vec2 at = place_at(kMoveUpGap + kSpacing * static_cast<double>(i));
    if (along_path)
      engine::move(guest, {at.x, at.y, guest.position().z}, kSpeed).set_speed_based().set_ease(engine::Ease::linear);
    else
      engine::move_y(guest, at.y, kSpeed).set_speed_based().set_ease(engine::Ease::linear);
  }
}

void WaitingManager::fixed_update(double dt) {
  auto* gm = GameManager::instance(world());
  // Returns before adding time, so an empty line keeps what it has: with 20 s gathered, the next
  // arrival is asked after 10 s.
  if (!gm || !gm->isGameInitialize || List_Waiting.empty()) return;
  waitingTime += dt;
  if (waitingTime < kOfferSeconds) return;
  // The giraffe carries no guest record and is not asked.
  auto* record = List_Waiting.front()->get_component<Guest_BehaviourTree>();
  if (record && record->Check_Empty_Place()) {
    List_Waiting.erase(List_Waiting.begin());
    respace(false);
  }
  // Reset whether or not the head found a place, so a refusal waits a full interval again.
  waitingTime = 0;
}

}  // namespace pawspa
