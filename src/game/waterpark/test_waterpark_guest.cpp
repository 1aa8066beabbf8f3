/*
 * Moves a guest around the water park by chaining tweens: Move_From picks a path at a point, walk
 * follows it, and arrive goes on from its end. Some paths lead to a jump, slide or dive, after
 * which Change_Swim starts a drift that repeats until fixed_update has counted the swim time and
 * calls Pool_Exit. The guests share the manager's pool_count. A guest holds a place in it from
 * choosing a way in (pool_bound) through swimming (cur_pos is WaterPool), and Pool_Exit or
 * Off_Guest gives it back.
 */
#include "game/waterpark/test_waterpark_guest.h"

#include <array>

#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/guests/data_path.h"
#include "game/guests/path_manager.h"
#include "game/waterpark/waterpark_drift.h"

namespace pawspa {

namespace {

using P = Waterpark_Position;

constexpr int kPoolSound = 27;
constexpr const char* kSwim = "Swim";
constexpr const char* kPoolLayer = "Room_Main";
constexpr int kOnTheWayInOrder = 4;  // above the pool's rim on the slide or the dive
constexpr int kSwimmingOrder = 2;

// One cell of the move table: walk to a point, take a way into the pool, or draw again.
struct Step {
  enum Kind { to, pool_left, pool_slide, pool_dive, redraw } kind;
  P point = P::Base;
};
constexpr Step go(P p) { return {Step::to, p}; }
constexpr Step kLeft{Step::pool_left};
constexpr Step kSlide{Step::pool_slide};
constexpr Step kDive{Step::pool_dive};
constexpr Step kRedraw{Step::redraw};

// How a point's routine picks its index: the pool first while it has room (chairs and deco
// points), the pool path drawn again while the pool is full (Base, Bottom_Tree), or a plain draw.
enum class Rule { pool_first, full_pool_redraws, plain };

// One point's path list and what its indices mean. Rows with fewer than eight steps are filled up
// with walks to Base, so an index must be checked against handled before steps is read.
struct MoveRow {
  const char* list;
  Rule rule;
  int handled;  // indices the routine knows; a larger one leaves the guest standing
  std::array<Step, 8> steps;
};

// The move table, by point (Base to Bottom_Tree). Index 6 of the chairs and deco points is drawn
// only while the pool is full, and then drawn again.
const std::array<MoveRow, 7> kMoves{{
    {"List_Waterpark_Base_Path", Rule::full_pool_redraws, 7,
     {go(P::Chair_01), go(P::Chair_02), go(P::Deco_01), go(P::Bottom_Tree), go(P::Bottom), go(P::Deco_02), kLeft}},
    {"List_Waterpark_Chair_01_Path", Rule::pool_first, 8,
     {go(P::Chair_02), go(P::Deco_01), go(P::Deco_02), go(P::Base), go(P::Bottom_Tree), go(P::Bottom), kRedraw, kSlide}},
    {"List_Waterpark_Chair_02_Path", Rule::pool_first, 8,
     {go(P::Chair_01), go(P::Deco_01), go(P::Deco_02), go(P::Base), go(P::Bottom_Tree), go(P::Bottom), kRedraw, kSlide}},
    {"List_Waterpark_Deco_01_Path", Rule::pool_first, 8,
     {go(P::Chair_02), go(P::Chair_01), go(P::Base), go(P::Deco_02), go(P::Bottom), go(P::Bottom_Tree), kRedraw, kDive}},
    {"List_Waterpark_Deco_02_Path", Rule::pool_first, 8,
     {go(P::Deco_01), go(P::Chair_02), go(P::Chair_01), go(P::Bottom), go(P::Bottom_Tree), go(P::Base), kRedraw, kDive}},
    {"List_Waterpark_Bottom_Path", Rule::plain, 6,
     {go(P::Deco_02), go(P::Deco_01), go(P::Chair_02), go(P::Chair_01), go(P::Bottom_Tree), go(P::Base)}},
    {"List_Waterpark_Bottom_Tree_Path", Rule::full_pool_redraws, 7,
     {go(P::Bottom), go(P::Deco_02), go(P::Deco_01), go(P::Chair_02), go(P::Chair_01), go(P::Base), kLeft}},
}};

constexpr const char* kExitList = "List_Waterpark_Pool_Exit_Path";
// Exit path i makes the guest arrive at entry i: a draw of 2 ends at Bottom_Tree, and the next
// path is chosen from there.
constexpr std::array<P, 6> kExits{P::Base, P::Chair_01, P::Bottom_Tree, P::Deco_01, P::Deco_02, P::Bottom};

// Null when there is no PathManager or no list of that name; callers treat this like a list
// without paths.
PathManager::PathList* list_of(engine::World& w, std::string_view name) {
  auto* paths = PathManager::instance(w);
  if (!paths) return nullptr;
  for (auto& [n, list] : paths->waterpark_lists())
    if (n == name) return list;
  return nullptr;
}

}  // namespace

WaterparkManager* Test_Waterpark_Guest::manager() const { return WaterparkManager::instance(world()); }

int Test_Waterpark_Guest::pool_count() const {
  auto* m = manager();
  return m ? m->pool_count : 0;
}

void Test_Waterpark_Guest::set_swim(bool on) {
  if (cur_anim) cur_anim->set_bool(kSwim, on);
}

void Test_Waterpark_Guest::splash() {
  if (!SprayWater) return;
  SprayWater->set_active(true);
  // Without a controller there is no default state to play, and the spray is merely shown.
  if (auto* a = SprayWater->get_component<engine::Animator>(); a && a->controller())
    a->play(a->controller()->default_state);
}

void Test_Waterpark_Guest::Spawn_Guest() {
  // A tween left from an earlier run could otherwise move the guest or start a second chain beside
  // the new one.
  engine::kill_tweens(object());
  if (!anim.empty() && cur_anim) cur_anim->set_controller(anim[world().random().range(0, static_cast<int>(anim.size()))]);
  // Sets cur_pos to Base without touching the pool count, so a guest that still holds a place must
  // go through Off_Guest before it is spawned again.
  BaseMove();
}

void Test_Waterpark_Guest::Off_Guest() {
  // A guest still on its way in holds a place just as a swimmer does. This must be tested before
  // the two fields are reset below, or the place would stay taken.
  if (cur_pos == P::WaterPool || pool_bound) {
    if (auto* m = manager()) m->pool_count -= 1;
  }
  pool_bound = false;
  cur_pos = P::Base;
  SwimTime = 0;
  engine::kill_tweens(object());
  object().transform().local_position = kReleasePlace;
  object().transform().local_rotation_z = 0;  // a dive cut short leaves no guest upside down
}

void Test_Waterpark_Guest::BaseMove() { Move_From(P::Base); }
void Test_Waterpark_Guest::Chair_01_Move() { Move_From(P::Chair_01); }
void Test_Waterpark_Guest::Chair_02_Move() { Move_From(P::Chair_02); }
void Test_Waterpark_Guest::Deco_01_Move() { Move_From(P::Deco_01); }
void Test_Waterpark_Guest::Deco_02_Move() { Move_From(P::Deco_02); }
void Test_Waterpark_Guest::Bottom_Move() { Move_From(P::Bottom); }
void Test_Waterpark_Guest::Bottom_Tree_Move() { Move_From(P::Bottom_Tree); }

// Chooses the next path from a point. With room in the pool, the chairs and deco points send the
// guest straight to their pool way; otherwise an index is drawn and, where the rule says so, drawn
// again. The guest stands still if there is no path or the index is not handled.
void Test_Waterpark_Guest::Move_From(Waterpark_Position at) {
  const auto row_index = static_cast<std::size_t>(at);
  // Points without a row, such as the pool itself, have no moves here.
  if (row_index >= kMoves.size()) return;
  const MoveRow& row = kMoves[row_index];
  auto* list = list_of(world(), row.list);
  const int count = list ? static_cast<int>(list->size()) : 0;
  set_swim(false);
  // Other points were already recorded by walk when the guest set out for them.
  if (at == P::Base) cur_pos = P::Base;
  if (count == 0) {
    world().log().warning(object().name() + ": no path in " + row.list + "; the guest stands");
    return;
  }
  const bool full = pool_count() >= WaterparkManager::kPoolPlaces;
  int index = 0;
  if (row.rule == Rule::pool_first && !full) {
    // Index 7 is the slide or the dive in the rows with this rule, so with a place free nothing is
    // drawn at all.
    index = 7;
  } else {
    for (;;) {
      index = world().random().range(0, count);
      // The range test comes first, since the list may be longer than the eight steps.
      const bool pool_path = index < row.handled && row.steps[static_cast<std::size_t>(index)].kind != Step::to &&
                             row.steps[static_cast<std::size_t>(index)].kind != Step::redraw;
      // With a full pool, a chair or deco point keeps drawing until it gets something other than 6
      // or 7, and Base refuses its index 6. Bottom has no pool way, so its first draw stands.
      const bool again = row.rule == Rule::pool_first ? (index == 6 || index == 7) : (full && pool_path);
      if (!again) break;
      set_swim(false);
    }
  }
  if (index >= row.handled) return;  // a path the routine does not know: the guest stands
  const Step& step = row.steps[static_cast<std::size_t>(index)];
  if (step.kind == Step::redraw) return;
  if (step.kind == Step::to) {
    walk(row.list, index, step.point, Way::none);
    return;
  }
  // The place is taken when the way is chosen, not at the splash, so other guests see it as taken
  // while this one is still walking.
  if (auto* m = manager()) m->pool_count += 1;
  pool_bound = true;
  // The jump from the left keeps the present sorting until Change_Swim sets the swimming order.
  if (step.kind != Step::pool_left) {
    if (auto* gm = GameManager::instance(world()); gm && cur_sprite)
      gm->Sprite_Sort_Group(cur_sprite->object(), kPoolLayer, kOnTheWayInOrder);
  }
  walk(row.list, index, at, step.kind == Step::pool_left ? Way::left : step.kind == Step::pool_slide ? Way::slide : Way::dive);
}

void Test_Waterpark_Guest::walk(const char* list_name, int index, Waterpark_Position to, Way way) {
  // Set before the path is looked up. A guest leaving the pool must stop counting as a swimmer
  // even if its path is missing, or its place would be given back a second time. On a way in,
  // cur_pos stays at the starting point.
  if (way == Way::none || way == Way::exit) cur_pos = to;
  auto* list = list_of(world(), list_name);
  const Data_Path* path = list ? PathManager::entry(*list, index) : nullptr;
  if (!path || path->points.empty()) {
    world().log().warning(object().name() + ": no path " + list_name + " " + std::to_string(index) + "; the guest stands");
    return;
  }
  const double delay = world().random().real(0.3, 1.0);
  // Speed based, so kWalkSpeed is a speed and a longer path takes longer.
  engine::move_path(object(), path->points, kWalkSpeed, {engine::PathType::catmull_rom, 10})
      .set_speed_based()
      .set_ease(engine::Ease::linear)
      .set_delay(delay)
      .on_complete([this, to, way] { arrive(to, way); });
}

// Runs when the path has been walked. The pool ways go on with their own tween and ignore the
// point; an exit splashes first and then continues like an ordinary arrival.
void Test_Waterpark_Guest::arrive(Waterpark_Position at, Way way) {
  switch (way) {
    case Way::left: Left_Waterpool(); break;
    case Way::slide: Slide_Waterpool(); break;
    case Way::dive: Diving_Waterpool(); break;
    case Way::exit:
      splash();
      Move_From(at);
      break;
    case Way::none: Move_From(at); break;
  }
}

void Test_Waterpark_Guest::Left_Waterpool() {
  auto& r = world().random();
  const double d = r.real(1.3, 2.0);
  const double delay = r.real(0.3, 0.7);
  // The landing point is taken from where the path really ended, not from a fixed place in the
  // pool.
  const engine::Vec3 here = object().position();
  engine::jump(object(), {here.x - d, here.y, here.z}, 1.0, 1, 0.5).set_delay(delay).on_complete([this] {
    Change_Swim();
  });
}

void Test_Waterpark_Guest::Slide_Waterpool() {
  auto& r = world().random();
  const double drop = r.real(1.3, 1.8);
  const double delay = r.real(0.3, 0.7);
  // The easing starts slowly and speeds up towards the water.
  engine::move_y(object(), object().position().y - drop, 1.3)
      .set_ease(engine::Ease::in_expo)
      .set_delay(delay)
      .on_complete([this] { Change_Swim(); });
}

void Test_Waterpark_Guest::Diving_Waterpool() {
  auto& r = world().random();
  const double d = r.real(1.3, 2.0);
  const double delay = r.real(0.3, 0.7);
  const double h = r.real(1.5, 2.0);
  const double t = r.real(1.2, 1.5);
  const engine::Vec3 here = object().position();
  // The turn is made first, so it has ended when the jump's end sets the rotation back to zero.
  engine::rotate_z(object(), -1260, t, engine::RotateMode::full_way).set_ease(engine::Ease::linear).set_delay(delay);
  engine::jump(object(), {here.x + d, here.y, here.z}, h, 1, t)
      .set_ease(engine::Ease::linear)
      .set_delay(delay)
      .on_complete([this] { Change_Swim(); });
}

// The common end of the three ways in. The held place passes from pool_bound to cur_pos without a
// change of the count, and from here on fixed_update counts the swim time.
void Test_Waterpark_Guest::Change_Swim() {
  if (auto* gm = GameManager::instance(world()); gm && cur_sprite)
    gm->Sprite_Sort_Group(cur_sprite->object(), kPoolLayer, kSwimmingOrder);
  object().transform().local_rotation_z = 0;
  pool_bound = false;
  cur_pos = P::WaterPool;
  set_swim(true);
  splash();
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kPoolSound);
  Waterpool_Move();
}

// Drifts to a random point with x from -1.2 to 1.2 and y from -4.6 to 0.8, then calls itself
// again. The chain has no end of its own; Pool_Exit and Off_Guest kill the tweens.
void Test_Waterpark_Guest::Waterpool_Move() {
  auto& r = world().random();
  const double x = r.real(-1.2, 1.2);
  const double y = r.real(-4.6, 0.8);
  const double speed = r.real(0.3, 0.7);
  const double delay = r.real(0.7, 1.5);
  drift_to(object(), {x, y, 0}, speed, delay, [this] { Waterpool_Move(); });
}

void Test_Waterpark_Guest::fixed_update(double dt) {
  if (cur_pos != P::WaterPool) return;
  SwimTime += static_cast<float>(dt);
  if (SwimTime > kSwimSeconds) {
    // Pool_Exit moves cur_pos off WaterPool on each of its branches, so it runs once per swim, and
    // the reset lets the next swim start from zero.
    Pool_Exit();
    SwimTime = 0;
  }
}

void Test_Waterpark_Guest::Pool_Exit() {
  // The place is free as soon as the guest starts to leave, before it has walked the exit path.
  if (auto* m = manager()) m->pool_count -= 1;
  // Ends the drift, which would otherwise pull the guest back while it follows the exit path.
  engine::kill_tweens(object());
  auto* list = list_of(world(), kExitList);
  const int count = list ? static_cast<int>(list->size()) : 0;
  if (count == 0) {
    world().log().warning(object().name() + ": no path in " + kExitList + "; the guest stays in the water");
    cur_pos = P::Base;
    return;
  }
  const int index = world().random().range(0, count);
  if (index >= static_cast<int>(kExits.size())) {
    cur_pos = P::Base;  // stands at the rim; its place was already given back
    return;
  }
  // The swim animation stays on along this path; Move_From switches it off at the end.
  walk(kExitList, index, kExits[static_cast<std::size_t>(index)], Way::exit);
}

void register_waterpark_guest_components(engine::ComponentFactory& f) {
  // The references may be left out of a design, which is why the code tests sprite, animator and
  // spray before using them.
  f.add<Test_Waterpark_Guest>("Test_Waterpark_Guest", [](Test_Waterpark_Guest& c, engine::FieldReader& r) {
    r.ref("cur_sprite", c.cur_sprite, false);
    r.ref("cur_anim", c.cur_anim, false);
    r.read_optional("anim", c.anim);
    r.ref("SprayWater", c.SprayWater, false);
  });
}

}  // namespace pawspa
