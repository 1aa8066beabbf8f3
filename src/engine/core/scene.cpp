/*
 * Swaps one scene for another by clearing the world and running a stored builder. Plain loads only
 * note a name and asynchronous ones only queue a SceneLoad; end_of_frame acts on both, while
 * load_now switches at once. Every route ends in switch_to, which ignores a switch asked for while
 * another is under way.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void SceneManager::add_scene(std::string name, int build_index, Builder build) {
  // A name added again replaces its old entry, so find has at most one match. Build indexes are
  // not checked, and name_of_index takes the first match.
  std::erase_if(scenes_, [&](const Entry& e) { return e.name == name; });
  scenes_.push_back({std::move(name), build_index, std::move(build)});
}

const SceneManager::Entry* SceneManager::find(const std::string& name) const {
  for (const auto& e : scenes_)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<std::string> SceneManager::name_of_index(int build_index) const {
  for (const auto& e : scenes_)
    if (e.build_index == build_index) return e.name;
  return std::nullopt;
}

int SceneManager::active_build_index() const {
  const Entry* e = find(active_);
  return e ? e->build_index : -1;
}

bool SceneManager::load(const std::string& name) {
  if (!find(name)) {
    world_.log().error("unknown scene: " + name);
    return false;
  }
  // A later request in the same frame overwrites this one.
  pending_ = name;
  return true;
}

bool SceneManager::load(int build_index) {
  auto name = name_of_index(build_index);
  if (!name) {
    world_.log().error("no scene with build index " + std::to_string(build_index));
    return false;
  }
  return load(*name);
}

std::shared_ptr<SceneLoad> SceneManager::load_async(const std::string& name) {
  if (!find(name)) {
    world_.log().error("unknown scene: " + name);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoad>();
  op->scene = name;
  async_.push_back(op);
  return op;
}

std::shared_ptr<SceneLoad> SceneManager::load_async(int build_index) {
  auto name = name_of_index(build_index);
  if (!name) {
    world_.log().error("no scene with build index " + std::to_string(build_index));
    return nullptr;
  }
  return load_async(*name);
}

bool SceneManager::load_now(const std::string& name) {
  const Entry* e = find(name);
  if (!e) {
    world_.log().error("unknown scene: " + name);
    return false;
  }
  switch_to(*e);
  return true;
}

void SceneManager::switch_to(const Entry& e) {
  if (building_) return;
  building_ = true;
  const Entry entry = e;  // the builder may add scenes
  world_.destroy_scene_objects();
  // Set before the build, since create_object stamps each new root with the active scene's name.
  active_ = entry.name;
  world_.log().info("scene loaded: " + entry.name);
  world_.begin_awake_batch();
  entry.build(world_);
  world_.end_awake_batch();
  ++loads_done_;
  building_ = false;
}

void SceneManager::end_of_frame() {
  // Asynchronous loads advance one step a frame; the first to finish switches the scene.
  std::shared_ptr<SceneLoad> ready;
  for (auto& op : async_) {
    if (op->is_done) continue;
    // With frames_to_load at 3, progress goes 0.3, 0.6, 0.9 over three calls; the fourth takes the
    // other branch and may switch.
    if (op->progress < 0.9) {
      ++op->frames_loaded;
      const int frames = std::max(1, op->frames_to_load);
      op->progress = std::min(0.9, 0.9 * op->frames_loaded / frames);
    } else if (op->allow_scene_activation && !ready) {
      ready = op;
    }
  }
  if (pending_) {
    const std::string name = *pending_;
    // Cleared before the switch, so a load() made by the builder survives until the next frame.
    pending_.reset();
    if (const Entry* e = find(name)) switch_to(*e);
    // A ready asynchronous load stays queued behind a plain one and is picked up on a later frame.
    return;
  }
  if (ready) {
    std::erase(async_, ready);
    if (const Entry* e = find(ready->scene)) switch_to(*e);
    ready->progress = 1.0;
    ready->is_done = true;
  }
}

}  // namespace engine
