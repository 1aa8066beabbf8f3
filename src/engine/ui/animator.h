#pragma once
// Animation state machines. A controller resource describes states with their clip lengths,
// boolean parameters, transitions and named events:
//
//   { "default": "Idle",
//     "bools": { "Working": false },
//     "states": { "Idle":   { "length": 1.0, "loop": true, "clip": "Cat_Idle",
//                             "frames": [ "Cat_Idle_0", "Cat_Idle_1" ] },
//                 "Action": { "length": 0.5, "loop": false,
//                             "events": [ { "time": 0.5, "name": "Anim_Complete" } ] } },
//     "transitions": [ { "from": "any",  "to": "Action", "trigger": "Action" },
//                      { "from": "Idle", "to": "Work", "bool": "Working", "value": true },
//                      { "from": "Action", "to": "Idle", "on_end": true } ] }
//
// The animator advances in the update phase by the frame's scaled time times its speed. A
// trigger stays set until a transition uses it. A clip that ends (a state that does not loop
// reaching its length) calls the end-of-clip listeners once; named events call the event
// listeners when the state's time passes them. A state's clip is the art it shows (by default the
// state's name); its frames, when given, are sprite names shown in equal parts of its length.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct AnimationState {
  std::string name;
  double length = 1;
  bool loop = true;
  struct Event {
    double time = 0;
    std::string name;
  };
  std::vector<Event> events;
  std::string clip;                 // the clip's art name; empty: the state's name
  std::vector<std::string> frames;  // sprites shown one after another over the length
  const std::string& clip_name() const { return clip.empty() ? name : clip; }
};

struct AnimationTransition {
  std::string from;  // "any" for every state
  std::string to;
  std::string trigger;     // a trigger name, or empty
  std::string bool_name;   // a boolean condition, or empty
  bool bool_value = true;
  bool on_end = false;     // when the source clip has ended
};

struct AnimatorController {
  std::string path;
  std::string default_state;
  std::map<std::string, bool> bools;
  std::map<std::string, AnimationState, std::less<>> states;
  std::vector<AnimationTransition> transitions;

  // Parses a controller text; gives nullptr and fills `error` when malformed.
  static std::shared_ptr<const AnimatorController> parse(std::string_view text, const std::string& path,
                                                         std::string* error);
};

class Animator final : public Component {
 public:
  using EventListener = std::function<void(std::string_view event, std::string_view state)>;
  using EndListener = std::function<void(std::string_view state)>;

  // Loads the controller by resource path (cached per world); false (logged) when missing.
  bool set_controller(std::string_view path);
  void set_controller(std::shared_ptr<const AnimatorController> controller);
  bool has_controller() const { return controller_ != nullptr; }
  const std::string& controller_path() const { return controller_path_; }
  const AnimatorController* controller() const { return controller_.get(); }

  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool trigger_set(std::string_view name) const;
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  // Plays a state from its start (unknown names are logged and ignored).
  void play(std::string_view state);

  const std::string& current_state() const { return state_; }
  double state_time() const { return time_; }
  double normalized_time() const;
  bool clip_ended() const { return ended_; }
  // The current state (null without a controller), its clip's art name, and the sprite its
  // frames show at the current time (empty when the state lists no frames).
  const AnimationState* current() const;
  std::string current_clip() const;
  std::string current_frame() const;

  double speed = 1;

  int add_event_listener(EventListener fn);
  int add_end_listener(EndListener fn);
  void remove_listener(int id);

  // Advances by `dt` seconds (the update phase calls it with the frame's time).
  void advance(double dt);

 protected:
  void update(double dt) override { advance(dt); }

 private:
  void enter(const std::string& state);
  bool try_transitions();
  // Calls the event listeners for the events of `st` after `from` up to `to`.
  void fire_events(const AnimationState& st, double from, double to);

  std::shared_ptr<const AnimatorController> controller_;
  std::string controller_path_;
  std::string state_;
  double time_ = 0;
  bool ended_ = false;
  std::vector<std::string> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  struct Listener {
    int id;
    EventListener event;
    EndListener end;
  };
  std::vector<Listener> listeners_;
  int next_listener_ = 1;

  // What the transitions of the controller need from this animator, worked out once (they are
  // tried every frame): whether each comes from every state, the states it comes from and goes
  // to, and its bool's value (null: none of that name). Bools are only ever added, so the
  // entries stay while their count does.
  struct TransitionPlan {
    bool from_any = false;
    const AnimationState* from = nullptr;
    const AnimationState* to = nullptr;
    const bool* flag = nullptr;
  };
  std::vector<TransitionPlan> plan_;
  std::uint64_t controllers_set_ = 0, plan_at_ = ~std::uint64_t{0};  // set_controller() calls
  std::size_t plan_bools_ = 0;
  std::uint64_t plans_made_ = 0;
  void make_plan();
  // The current state's entry of the controller (null: none) and the transitions that can leave
  // it, in the controller's order: found again only after a state change, a new controller (both
  // move `state_changes_`) or a new plan.
  std::uint64_t state_changes_ = 0, found_at_ = ~std::uint64_t{0}, found_plan_ = ~std::uint64_t{0};
  const AnimationState* found_ = nullptr;
  std::vector<std::uint32_t> leaving_;
  void find_current();
  void enter(const AnimationState& state);
  // Moves with everything the transitions read (the state, its end, the triggers, the bools and
  // the controller): once none was taken, they are tried again only after it moved.
  std::uint64_t inputs_ = 0, tried_at_ = ~std::uint64_t{0};
};

}  // namespace engine
