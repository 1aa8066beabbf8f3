#include "game/boot/scene_setup.h"

#include "game/core/main_scene_core.h"

namespace pawspa {

namespace {

// Moves on to the next scene once its first frame has run.
class SceneHop final : public engine::Component {
 public:
  explicit SceneHop(std::string next) : next_(std::move(next)) {}

 protected:
  void start() override { load_ = world().scenes().load_async(next_); }

 private:
  std::string next_;
  std::shared_ptr<engine::SceneLoad> load_;
};

}  // namespace

void register_scenes(engine::World& world) {
  world.scenes().add_scene("Title", 0, [](engine::World& w) {
    w.create_object("TitleScene").add_component<SceneHop>("Loading");
  });
  world.scenes().add_scene("Loading", 1, [](engine::World& w) {
    w.create_object("LoadingScene").add_component<SceneHop>("Main");
  });
  world.scenes().add_scene("Main", 2, [](engine::World& w) { build_main_scene_core(w); });
}

}  // namespace pawspa
