/*
 * Owns the object tree and drives each frame through a fixed order of phases, from clock and
 * starts through updates, routines and late updates to destruction and scene switches. Components
 * register into one list per phase, and for_each_live_component walks those lists while callbacks
 * may add, enable or destroy others. Awake runs on registration or when the outermost batch ends,
 * and start runs at the latest just before the first update or fixed update. Marked objects get
 * their callbacks first and are freed afterwards.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <optional>

namespace engine {

World::World(WorldOptions options)
    : options_(std::move(options)),
      resources_(options_.data_dir, &log_),
      user_folder_(options_.user_dir),
      random_(options_.seed),
      device_clock_(options_.device_clock ? std::move(options_.device_clock)
                                          : std::unique_ptr<DeviceClock>(std::make_unique<SystemDeviceClock>())),
      routines_(clock_, log_),
      scenes_(*this) {
  log_.set_verbose(options_.verbose);
  settings_.set_log(&log_);
  // Without a user directory no log file or prefs file is opened here and no temporary files are
  // removed.
  if (!options_.user_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.user_dir, ec);
    if (options_.log_to_file && !log_.open_file(options_.user_dir / "pawspa.log"))
      log_.warning("cannot open the log file in " + options_.user_dir.string());
    if (const int removed = remove_leftover_temp_files(options_.user_dir))
      log_.info("removed " + std::to_string(removed) + " temporary files left by a stopped write");
    prefs_.open(options_.user_dir / "prefs.json", &log_);
  }
  if (!options_.data_dir.empty()) settings_.merge_file(options_.data_dir / "settings.json", &log_);
  if (!options_.user_dir.empty()) settings_.merge_file(options_.user_dir / "settings.json", &log_);
}

World::~World() {
  // Routines end first, while the components their bodies may refer to still exist.
  routines_.stop_everything();
  for (auto& r : roots_) r->mark_destroyed();
  has_marked_ = true;
  destroy_marked();
  // Saved after the destruction, so prefs changed in on_disable or on_destroy are included.
  prefs_.save();
}

GameObject& World::create_object(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *obj;
  if (parent) {
    ref.parent_ = parent;
    ref.active_in_hierarchy_ = parent->active_in_hierarchy_;
    ref.scene_ = parent->scene_;
    // A child made under a parent already marked is marked as well, and goes when destroy_now
    // walks the parent's children.
    if (parent->destroyed_) ref.destroyed_ = true;
    parent->children_.push_back(std::move(obj));
  } else {
    ref.scene_ = scenes_.active_scene();
    roots_.push_back(std::move(obj));
  }
  return ref;
}

GameObject* World::find_object(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Roots may share a name. For "a/b/c" each root named a is asked for "b/c" until one has it, so
  // a failed first match does not end the search.
  for (const auto& r : roots_) {
    if (r->destroyed() || r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (auto* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::size_t World::object_count() const {
  std::size_t n = 0;
  std::function<void(const GameObject&)> count = [&](const GameObject& o) {
    ++n;
    for (const auto& c : o.children()) count(*c);
  };
  for (const auto& r : roots_) count(*r);
  return n;
}

// A component joins start_ when it first goes live unstarted (Component::refresh_live), so the
// frame's start pass never walks the many that sit on inactive objects.
void World::register_component(Component* c) {
  all_.add(c);
  if (c->phases_ & kPhaseFixed) fixed_.add(c);
  if (c->phases_ & kPhaseUpdate) update_.add(c);
  if (c->phases_ & kPhaseLate) late_.add(c);
  // On an inactive object awake is put off until component_activated.
  if (!c->object().active_in_hierarchy()) return;
  if (batch_depth_ > 0) pending_awake_.push_back(c);
  else run_awake(c);
}

void World::end_awake_batch() {
  // Batches nest, and only the end of the outermost one runs the waiting awakes.
  if (batch_depth_ > 0) --batch_depth_;
  if (batch_depth_ > 0) return;
  // Awakes may add components; those run in the same pass.
  for (std::size_t i = 0; i < pending_awake_.size(); ++i) run_awake(pending_awake_[i]);
  pending_awake_.clear();
}

void World::run_awake(Component* c) {
  // A component can be queued twice, by being registered and then reactivated within one batch;
  // awoken_ keeps its awake to a single run.
  if (c->awoken_ || c->destroyed_ || c->object().destroyed()) return;
  c->awoken_ = true;
  c->refresh_live();
  c->awake();
  // awake may have destroyed, disabled or already enabled the component, so its state is read
  // again. enable_called_ pairs each on_enable with one on_disable.
  if (!c->object().destroyed() && c->enabled_ && c->object().active_in_hierarchy() && !c->enable_called_) {
    c->enable_called_ = true;
    c->on_enable();
  }
}

void World::component_activated(Component* c) {
  if (c->destroyed_) return;
  if (!c->awoken_) {
    if (batch_depth_ > 0) pending_awake_.push_back(c);
    else run_awake(c);
    return;
  }
  if (c->enabled_ && !c->enable_called_) {
    c->enable_called_ = true;
    c->on_enable();
  }
}

void World::component_deactivated(Component* c) {
  if (c->destroyed_) return;
  if (c->enable_called_) {
    c->enable_called_ = false;
    c->on_disable();
  }
  // These routines end for good: component_activated does not restart them, so on_enable has to if
  // they are wanted again.
  routines_.stop_all(c);
}

void World::ensure_started(Component* c) {
  if (c->started_) return;
  // Set before start() runs, so a nested call for the same component returns at once.
  c->started_ = true;
  start_.remove(c);
  c->start();
}

template <class F>
void World::for_each_live_component(ComponentList& list, F&& f) {
  // Up to the size at the start: a component added during the pass runs from the next one. The
  // pass walks the list's live slots while no component goes live or joins; once one does, the
  // rest of it walks every slot, so what it visits is what a walk over every slot would visit.
  const std::size_t n = list.size();
  const std::uint64_t live_at = live_changes_, changes_at = list.changes();
  const auto& slots = list.live_slots(live_at);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const std::size_t i = slots[k];
    Component* c = list[i];
    if (!c || !c->live_) continue;
    f(c);
    // Say slots 0, 2 and 4 of five are live and the callback at 2 brings 3 to life. The index list
    // taken at the start lacks 3, so the inner loop tests slots 3 and 4 directly and runs both.
    if (live_changes_ != live_at || list.changes() != changes_at) {
      for (std::size_t j = i + 1; j < n; ++j) {
        Component* d = list[j];
        if (!d || !d->live_) continue;
        f(d);
      }
      return;
    }
  }
}

void World::run_hooks(FramePhase phase, double dt) {
  // Hooks run in place; one added during the pass first runs in the next, one removed during
  // it is skipped and dropped once no pass is running.
  auto& list = hooks_[static_cast<std::size_t>(phase)];
  ++hooks_running_;
  const std::size_t n = list.size();
  // Each Hook is allocated on its own, so a hook that adds another may grow the vector without
  // moving the function now running.
  for (std::size_t i = 0; i < n; ++i)
    if (!list[i]->removed) list[i]->fn(dt);
  // Passes can nest, for instance when a hook calls quit(), so only the outermost one sweeps out
  // removed hooks.
  if (--hooks_running_ == 0 && hooks_removed_) {
    hooks_removed_ = false;
    for (auto& l : hooks_) std::erase_if(l, [](const std::unique_ptr<Hook>& h) { return h->removed; });
  }
}

int World::add_phase_hook(FramePhase phase, std::function<void(double)> hook) {
  // Ids come from one counter shared by all phases, which is why remove_phase_hook needs no phase.
  hooks_[static_cast<std::size_t>(phase)].push_back(std::make_unique<Hook>(Hook{next_hook_id_, std::move(hook)}));
  return next_hook_id_++;
}

void World::remove_phase_hook(int id) {
  for (auto& l : hooks_)
    for (auto& h : l)
      if (h->id == id) h->removed = true;
  // Erasing during a pass would shift the indexes it uses and could destroy the function that is
  // running.
  if (hooks_running_ > 0) {
    hooks_removed_ = true;
    return;
  }
  for (auto& l : hooks_) std::erase_if(l, [](const std::unique_ptr<Hook>& h) { return h->removed; });
}

// Must not run inside a for_each_live_component pass, which holds indexes into these lists.
void World::compact_lists() {
  for (ComponentList* l : {&all_, &start_, &fixed_, &update_, &late_}) l->compact();
}

void World::frame(double unscaled_seconds) {
  const int steps = clock_.begin_frame(unscaled_seconds);
  device_clock_->on_frame(unscaled_seconds);
  main_queue_.drain();
  for_each_live_component(start_, [&](Component* c) { ensure_started(c); });
  // Zero or several fixed steps may fall in one frame, all of them before the first update.
  for (int i = 0; i < steps; ++i) {
    clock_.advance_fixed();
    const double fdt = clock_.fixed_delta_time();
    for_each_live_component(fixed_, [&](Component* c) {
      ensure_started(c);
      c->fixed_update(fdt);
    });
  }
  const double dt = clock_.delta_time();
  run_hooks(FramePhase::input, dt);
  for_each_live_component(update_, [&](Component* c) {
    ensure_started(c);
    c->update(dt);
  });
  routines_.run_frame_phase();
  run_hooks(FramePhase::tweens, dt);
  if (!skip_presentation_) presentation_behind_ = false;  // this pass brings them up to date
  for_each_live_component(late_, [&](Component* c) {
    if (skip_presentation_ && c->presentation_only_) {
      presentation_behind_ = true;
      return;
    }
    c->late_update(dt);
  });
  routines_.run_end_of_frame_phase();
  run_hooks(FramePhase::end_of_frame, dt);
  // Destruction comes before the scene switch, and compaction after both, since both take
  // components out of the lists.
  destroy_marked();
  scenes_.end_of_frame();
  compact_lists();
  prefs_.save(clock_.unscaled_time());
  log_.flush();
}

// Catches up the presentation-only late updates that fast-forwarded frames left out, once and with
// the last frame's delta time. The other components had their late_update in the frame itself and
// are passed over.
void World::present() {
  if (!presentation_behind_) return;
  presentation_behind_ = false;
  const double dt = clock_.delta_time();
  for_each_live_component(late_, [&](Component* c) {
    if (c->presentation_only_) c->late_update(dt);
  });
}

void World::run_for(double seconds, double frame_seconds) {
  if (frame_seconds <= 0) frame_seconds = 1.0 / 60.0;
  // Rounds to the nearest whole frame: at 1/60 s, 0.04 s is 2.4 frames and runs 2, while 0.005 s
  // is 0.3 and runs none.
  const auto frames = static_cast<long long>(seconds / frame_seconds + 0.5);
  for (long long i = 0; i < frames && !quit_requested_; ++i) {
    // The last planned frame is presented in full; if quit() ends the loop sooner, present() below
    // makes up for it.
    skip_presentation_ = fast_forward_ && i + 1 < frames;
    frame(frame_seconds);
  }
  skip_presentation_ = false;
  present();
}

bool World::run_until(const std::function<bool()>& done, int max_frames, double frame_seconds) {
  std::optional<bool> result;
  for (int i = 0; i < max_frames && !result; ++i) {
    if (done()) {
      result = true;
    } else if (quit_requested_) {
      result = false;
    } else {
      // Which frame will be the last is not known beforehand, so under fast-forward each one skips
      // and present() catches up after the loop.
      skip_presentation_ = fast_forward_;
      frame(frame_seconds);
    }
  }
  skip_presentation_ = false;
  present();
  // When max_frames runs out, the condition is asked once more, so the effect of the last frame
  // counts. With max_frames 3 that makes up to four calls of done().
  return result ? *result : done();
}

void World::set_paused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  for_each_live_component(all_, [&](Component* c) { c->on_application_pause(paused); });
  // Background hooks run on pausing but not on resuming, and before the save, so prefs they change
  // are part of it.
  if (paused) run_hooks(FramePhase::background, 0);
  prefs_.save(clock_.unscaled_time());
  log_.flush();
}

void World::set_focus(bool focused) {
  for_each_live_component(all_, [&](Component* c) { c->on_application_focus(focused); });
}

void World::quit() {
  for_each_live_component(all_, [&](Component* c) { c->on_application_quit(); });
  run_hooks(FramePhase::background, 0);
  // Only a flag: a frame in progress runs to its end, and run_for and run_until stop before their
  // next one.
  quit_requested_ = true;
  prefs_.save(clock_.unscaled_time());
  log_.flush();
}

void World::destroy_scene_objects() {
  for (auto& r : roots_)
    if (!r->kept_across_scenes()) r->mark_destroyed();
  has_marked_ = true;
  destroy_marked();
}

// Runs the callbacks and detaches the components from the world, parent before children, but frees
// nothing; destroy_marked does that. on_disable comes before on_destroy, and a component that
// never awoke gets no on_destroy.
void World::destroy_now(GameObject& obj) {
  // By index: a callback may add components or children; they go too.
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component* comp = obj.components_[i].get();
    if (comp->destroyed_) continue;
    if (comp->enable_called_) {
      comp->enable_called_ = false;
      comp->on_disable();
    }
    if (comp->awoken_) comp->on_destroy();
    comp->destroyed_ = true;
    // Tells a pass in progress that its index list is out of date.
    if (comp->live_) ++live_changes_;
    comp->live_ = false;
    comp->note_watched();
    routines_.stop_all(comp);
    registry_.release_all(comp);
    for (ComponentList* l : {&all_, &start_, &fixed_, &update_, &late_}) l->remove(comp);
    // The queue holds plain pointers, which would dangle once the object is freed.
    if (!pending_awake_.empty()) std::erase(pending_awake_, comp);
  }
  for (std::size_t i = 0; i < obj.children_.size(); ++i) {
    // Marked before the descent, so run_awake turns down components added to the child meanwhile.
    obj.children_[i]->mark_destroyed();
    destroy_now(*obj.children_[i]);
  }
}

void World::destroy_marked() {
  // Callbacks may mark more objects; repeat until none is left.
  while (has_marked_) {
    // Cleared before the callbacks run, so a mark set by one of them brings another round.
    has_marked_ = false;
    std::vector<GameObject*> tops;
    std::function<void(GameObject&)> gather = [&](GameObject& o) {
      // Stops at the topmost marked object, because its subtree goes with it. If a parent and its
      // child are both marked, only the parent is listed; listing the child too would leave a
      // dangling pointer once the parent is erased.
      if (o.destroyed_) {
        tops.push_back(&o);
        return;
      }
      for (auto& ch : o.children_) gather(*ch);
    };
    for (auto& r : roots_) gather(*r);
    for (GameObject* o : tops) destroy_now(*o);
    // A separate loop, so the callbacks of one object can still reach the others of this round
    // before any of them is freed.
    for (GameObject* o : tops) {
      auto& list = o->parent_ ? o->parent_->children_ : roots_;
      std::erase_if(list, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    }
  }
}

}  // namespace engine
