#pragma once
// The world: everything one running game owns. There are no process globals; each test makes a
// fresh world.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/core/type_key.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/storage/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/storage/settings.h"

namespace engine {

struct WorldOptions {
  std::filesystem::path data_dir;  // shipped data; empty: none
  std::filesystem::path user_dir;  // private data folder; empty: no files are written
  std::uint64_t seed = 1;
  // The device clock; when null the world uses the system clock.
  std::unique_ptr<DeviceClock> device_clock;
  bool verbose = false;
  bool log_to_file = true;
};

// Frame phases that later engine layers hook into.
// `background` runs outside frames: when the app goes to the background and when it quits,
// after every component's handler, so a hook sees all they did (the saves they queued).
enum class FramePhase { input, tweens, end_of_frame, background };
inline constexpr std::size_t kFramePhaseCount = 4;

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Registry& registry() { return registry_; }
  const Registry& registry() const { return registry_; }
  SceneManager& scenes() { return scenes_; }
  Preferences& prefs() { return prefs_; }
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  Resources& resources() { return resources_; }
  UserFolder& user_folder() { return user_folder_; }
  bool has_user_folder() const { return !user_folder_.root().empty(); }
  Log& log() { return log_; }
  Random& random() { return random_; }
  MainQueue& main_queue() { return main_queue_; }
  DeviceClock& device_clock() { return *device_clock_; }
  void set_device_clock(std::unique_ptr<DeviceClock> c) { device_clock_ = std::move(c); }
  RoutineScheduler& routines() { return routines_; }
  ScriptCommands& script_commands() { return commands_; }
  DumpSections& dump_sections() { return dump_sections_; }

  template <class T>
  T* get() const {
    return registry_.get<T>();
  }

  // Services: one shared object per interface type (platform ports and the like).
  template <class T>
  void provide(std::shared_ptr<T> service) {
    const TypeSlot slot = type_slot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = std::static_pointer_cast<void>(service);
  }
  template <class T>
  T* service() const {
    const TypeSlot slot = type_slot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
  }

  // Objects. A new root object belongs to the active scene.
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // The first root (or descendant, with a path "Root/Child") of that name, active or not.
  GameObject* find_object(std::string_view path) const;
  // Every component of type T in the world, in tree order.
  template <class T>
  std::vector<T*> find_components(bool include_inactive = false) const;
  std::size_t object_count() const;
  // How many times a watched component (Component::watch_activity) has become active and enabled
  // or stopped being so: attached, enabled, disabled, its object (or a parent) switched on or
  // off, destroyed. A cached search over such components holds while this stays the same.
  std::uint64_t watched_changes() const { return watched_changes_; }
  // The main camera's cache (engine/ui/render.cpp): what it found and the count it found it at.
  struct CachedSearch {
    std::uint64_t at = ~std::uint64_t{0};
    Component* found = nullptr;
  };
  CachedSearch& main_camera_cache() const { return main_camera_cache_; }

  // Awake calls are held back while a batch is open (a design being built), then run in order.
  void begin_awake_batch() { ++batch_depth_; }
  void end_awake_batch();

  // Runs one frame of the given real length (see object.h for the order of calls).
  void frame(double unscaled_seconds);
  // Runs frames of `frame_seconds` until `seconds` of real time have passed.
  void run_for(double seconds, double frame_seconds = 1.0 / 60.0);
  // Runs frames until the predicate holds or the frame budget ends; returns whether it held.
  bool run_until(const std::function<bool()>& done, int max_frames = 100000, double frame_seconds = 1.0 / 60.0);
  std::int64_t frame_count() const { return clock_.frame_count(); }

  // Fast-forward (the headless driver's default): the frames of run_for() and run_until() but
  // their last leave out the late_update() of presentation-only components
  // (Component::presentation_only()); present() runs them, and a run ends with it. The rules
  // run as in every frame; a single frame() always runs everything.
  void set_fast_forward(bool on) { fast_forward_ = on; }
  bool fast_forward() const { return fast_forward_; }
  // Brings the presentation-only components up to date when frames have left them behind.
  void present();

  // The app goes to the background (true) or comes back (false).
  void set_paused(bool paused);
  bool paused() const { return paused_; }
  void set_focus(bool focused);
  // The app quits: every component hears it, then preferences are written.
  void quit();
  bool quit_requested() const { return quit_requested_; }
  void request_quit() { quit_requested_ = true; }

  int add_phase_hook(FramePhase phase, std::function<void(double)> hook);
  void remove_phase_hook(int id);

  // Routines that belong to no component.
  RoutineId run_routine(Routine r, std::string name = {}) { return routines_.start(std::move(r), nullptr, std::move(name)); }
  WaitSeconds wait_seconds(double s) const { return engine::wait_seconds(s); }

  // Destroys every root object not kept across scene loads (used by scene switches).
  void destroy_scene_objects();

 private:
  friend class GameObject;
  friend class Component;
  void register_component(Component* c);
  void ensure_started(Component* c);
  void run_awake(Component* c);
  void component_activated(Component* c);
  void component_deactivated(Component* c);
  void destroy_marked();
  void destroy_now(GameObject& obj);
  void run_hooks(FramePhase phase, double dt);
  void compact_lists();
  template <class F>
  void for_each_live_component(ComponentList& list, F&& f);

  WorldOptions options_;
  Log log_;
  Settings settings_;
  Resources resources_;
  UserFolder user_folder_;
  Preferences prefs_;
  Random random_;
  Clock clock_;
  std::unique_ptr<DeviceClock> device_clock_;
  MainQueue main_queue_;
  Registry registry_;
  RoutineScheduler routines_;
  SceneManager scenes_;
  ScriptCommands commands_;
  DumpSections dump_sections_;
  std::vector<std::shared_ptr<void>> services_;  // by type_slot(); null where none is given

  std::vector<std::unique_ptr<GameObject>> roots_;
  // Creation order; removals leave null slots, compacted at the end of a frame.
  ComponentList all_{ComponentListKind::all};
  ComponentList start_{ComponentListKind::start};
  ComponentList fixed_{ComponentListKind::fixed};
  ComponentList update_{ComponentListKind::update};
  ComponentList late_{ComponentListKind::late};
  std::vector<Component*> pending_awake_;
  int batch_depth_ = 0;
  std::uint64_t watched_changes_ = 0;
  std::uint64_t live_changes_ = 0;  // times a component's live_ flag changed
  mutable CachedSearch main_camera_cache_;
  bool has_marked_ = false;
  bool fast_forward_ = false;
  bool skip_presentation_ = false;  // this frame leaves the presentation-only components out
  bool presentation_behind_ = false;
  bool paused_ = false;
  bool quit_requested_ = false;
  struct Hook {
    int id;
    std::function<void(double)> fn;
    bool removed = false;
  };
  // One list per phase; each hook stays where it was made, so one may add or remove hooks while
  // it runs.
  std::array<std::vector<std::unique_ptr<Hook>>, kFramePhaseCount> hooks_;
  int hooks_running_ = 0;
  bool hooks_removed_ = false;
  int next_hook_id_ = 1;
};

template <class T>
std::vector<T*> World::find_components(bool include_inactive) const {
  std::vector<T*> out;
  for (const auto& r : roots_) {
    if (r->destroyed()) continue;
    auto sub = r->get_components_in_children<T>(include_inactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T, InstancePolicy P>
T* Singleton<T, P>::instance(const World& w) {
  return w.get<T>();
}

template <class T, InstancePolicy P>
Registry& Singleton<T, P>::world_registry() const {
  return world().registry();
}

}  // namespace engine
