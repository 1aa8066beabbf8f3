#pragma once
// Scenes by name and build index. A scene is a builder that creates its root objects. Loading a
// scene destroys every root object not kept across scene loads, then builds the new scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// An asynchronous scene load. Progress rises to 0.9 while loading; the switch happens at the
// end of the frame in which it reached 0.9 (when activation is allowed), after which progress is 1
// and is_done is true.
struct SceneLoad {
  std::string scene;
  double progress = 0;
  bool is_done = false;
  bool allow_scene_activation = true;
  int frames_to_load = 3;
  int frames_loaded = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  explicit SceneManager(World& world) : world_(world) {}

  void add_scene(std::string name, int build_index, Builder build);
  bool has_scene(const std::string& name) const { return find(name) != nullptr; }
  std::optional<std::string> name_of_index(int build_index) const;

  // Loads at the end of the current frame. Returns false (and logs) for an unknown scene.
  bool load(const std::string& name);
  bool load(int build_index);
  std::shared_ptr<SceneLoad> load_async(const std::string& name);
  std::shared_ptr<SceneLoad> load_async(int build_index);
  // Builds a scene now, replacing the current one (for start-up and tests).
  bool load_now(const std::string& name);

  const std::string& active_scene() const { return active_; }
  int active_build_index() const;
  int loads_done() const { return loads_done_; }

  // Called by the world at the end of every frame.
  void end_of_frame();

 private:
  struct Entry {
    std::string name;
    int build_index;
    Builder build;
  };
  const Entry* find(const std::string& name) const;
  void switch_to(const Entry& e);

  World& world_;
  std::vector<Entry> scenes_;
  std::string active_;
  std::optional<std::string> pending_;
  std::vector<std::shared_ptr<SceneLoad>> async_;
  int loads_done_ = 0;
  bool building_ = false;
};

}  // namespace engine
