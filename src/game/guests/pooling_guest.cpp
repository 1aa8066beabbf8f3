// Stand-in guest pool (see pooling_guest.h): arrivals show and record, leavings hide.
#include "game/guests/pooling_guest.h"

#include "engine/ui/render.h"
#include "game/core/game_manager.h"

namespace pawspa {

namespace {

GameManager* game_manager(engine::Component& c) { return GameManager::instance(c.world()); }

template <class T>
T* make_special(engine::World& w, engine::GameObject& pool, const char* sprite) {
  auto& obj = w.create_object(std::string("Guest_Special_") + sprite, &pool);
  obj.add_component<engine::SpriteRenderer>().set_sprite(std::string("Guest_Special_") + sprite);
  obj.get_component<engine::SpriteRenderer>()->sorting_order = 3;
  obj.set_active(false);
  return &obj.add_component<T>();
}

}  // namespace

void Guest_BehaviourTree::Invite_Guest() {
  object().set_active(true);
  trace_call(world(), "Guest_BehaviourTree.Invite_Guest");
}

void Guest_BehaviourTree::Invite_Guest_Tutorial() {
  object().set_active(true);
  trace_call(world(), "Guest_BehaviourTree.Invite_Guest_Tutorial");
}

void Guest_BehaviourTree::Exit_Guest() {
  GS = Guest_State::None;
  object().set_active(false);
}

void Guest_Special::Invite_Special_Guest() {
  object().set_active(true);
  on_invite();
  trace_call(world(), "Guest_Special_" + kind_ + ".Invite_Special_Guest");
}

void Guest_Special::Exit_Special_Guest() {
  trace_call(world(), "Guest_Special_" + kind_ + ".Exit_Special_Guest");
  // A guest that is not here has nothing to leave.
  if (!object().active_self()) return;
  on_exit();
  object().set_active(false);
}

void Counted_Special_Guest::on_invite() {
  if (auto* gm = game_manager(*this)) gm->SpecialGuest_Count += 1;
}

void Counted_Special_Guest::on_exit() {
  if (auto* gm = game_manager(*this)) gm->SpecialGuest_Count -= 1;
}

void Guest_Special_HumanBird::on_exit() {
  if (auto* gm = game_manager(*this)) gm->HumanbirdCoolTime = GameManager::kBoostCoolSeconds;
}

void Guest_Special_Cricket::on_exit() {
  if (auto* gm = game_manager(*this)) {
    gm->ChangeNightTime(1);
    gm->OffNightTime();
  }
}

Guest_BehaviourTree* Pooling_Guest::GetPooled_Guest() const {
  for (auto* g : List_Guest)
    if (!g->object().active_self()) return g;
  return nullptr;
}

std::vector<Guest_Special*> Pooling_Guest::specials() const {
  return {Special_HumanBird, Special_EmperorNyang, Special_Giraffe,  Special_Hotdog,
          Special_SpaceShip, Special_SpaceRabbit,  Special_Polibear, Special_Cricket};
}

Guest_Special* Pooling_Guest::special_named(const std::string& kind) const {
  for (auto* s : specials())
    if (s && s->kind() == kind) return s;
  return nullptr;
}

Pooling_Guest& build_guest_pool_stand_in(engine::World& w) {
  auto& obj = w.create_object("Pooling_Guest");
  auto& pool = obj.add_component<Pooling_Guest>();
  for (int i = 0; i < Pooling_Guest::kOrdinaryGuests; ++i) {
    auto& g = w.create_object("Guest_" + std::to_string(i), &obj);
    auto& sprite = g.add_component<engine::SpriteRenderer>();
    sprite.set_sprite("Guest_Cat");
    sprite.sorting_order = 3;
    g.set_active(false);
    pool.List_Guest.push_back(&g.add_component<Guest_BehaviourTree>());
  }
  pool.Special_HumanBird = make_special<Guest_Special_HumanBird>(w, obj, "HumanBird");
  pool.Special_EmperorNyang = make_special<Guest_Special_EmperorNyang>(w, obj, "EmperorNyang");
  pool.Special_Giraffe = make_special<Guest_Special_Giraffe>(w, obj, "Giraffe");
  pool.Special_Hotdog = make_special<Guest_Special_Hotdog>(w, obj, "Hotdog");
  pool.Special_SpaceShip = make_special<Guest_Special_Spaceship>(w, obj, "SpaceShip");
  pool.Special_SpaceRabbit = make_special<Guest_Special_SpaceRabbit>(w, obj, "SpaceRabbit");
  pool.Special_Polibear = make_special<Guest_Special_Polibear>(w, obj, "Polibear");
  pool.Special_Cricket = make_special<Guest_Special_Cricket>(w, obj, "Cricket");
  return pool;
}

}  // namespace pawspa
