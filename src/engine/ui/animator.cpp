/*
 * Loads animation state machines from JSON and runs them for an Animator. Each advance enters the
 * default state if none is set, takes at most one transition, moves the time while firing events,
 * and at the end of a state that does not loop calls the end listeners and tries the transitions
 * again. Counters act as version stamps for cached work: inputs_ tells whether transitions need
 * another try, state_changes_ whether found_ is current, and controllers_set_ and plans_made_
 * whether the resolved transitions are. Code that changes a state, trigger, bool or controller
 * must therefore raise the matching counter.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/json_read.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

using nlohmann::json;

namespace {

// Controllers loaded by path, shared by every animator of the world.
class ControllerCache {
 public:
  explicit ControllerCache(World& w) : world_(w) {}
  std::shared_ptr<const AnimatorController> get(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    if (auto text = world_.resources().load_text(path)) {
      std::string error;
      c = AnimatorController::parse(*text, std::string(path), &error);
      if (!c) world_.log().error("animator controller " + error);
    }
    // A null result is stored too, so a path that failed is neither loaded nor logged again on
    // later calls.
    cache_.emplace(std::string(path), c);
    return c;
  }

 private:
  World& world_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string_view text, const std::string& path,
                                                                   std::string* error) {
  // The first problem ends the parse with null, so a caller never gets a half-filled controller;
  // error may be null.
  auto fail = [&](const std::string& what) -> std::shared_ptr<const AnimatorController> {
    if (error) *error = path + ": " + what;
    return nullptr;
  };
  const json j = engine::read_json(text, engine::JsonLimits::shipped_data()).json;
  if (!j.is_object()) return fail("not a JSON object");
  auto c = std::make_shared<AnimatorController>();
  c->path = path;
  const auto states = j.find("states");
  if (states == j.end() || !states->is_object() || states->empty()) return fail("field 'states': missing or empty");
  for (auto it = states->begin(); it != states->end(); ++it) {
    const json& s = it.value();
    if (!s.is_object()) return fail("state '" + it.key() + "': expected an object");
    AnimationState st;
    st.name = it.key();
    if (auto l = s.find("length"); l != s.end()) {
      if (!l->is_number() || l->get<double>() < 0) return fail("state '" + it.key() + "': field 'length': not a number >= 0");
      st.length = l->get<double>();
    }
    if (auto l = s.find("loop"); l != s.end()) {
      if (!l->is_boolean()) return fail("state '" + it.key() + "': field 'loop': not a boolean");
      st.loop = l->get<bool>();
    }
    if (auto cl = s.find("clip"); cl != s.end()) {
      if (!cl->is_string()) return fail("state '" + it.key() + "': field 'clip': not a string");
      st.clip = cl->get<std::string>();
    }
    if (auto fr = s.find("frames"); fr != s.end()) {
      if (!fr->is_array()) return fail("state '" + it.key() + "': field 'frames': not an array of sprite names");
      for (const auto& f : *fr) {
        if (!f.is_string()) return fail("state '" + it.key() + "': field 'frames': not an array of sprite names");
        st.frames.push_back(f.get<std::string>());
      }
    }
    if (auto ev = s.find("events"); ev != s.end()) {
      if (!ev->is_array()) return fail("state '" + it.key() + "': field 'events': not an array");
      for (const auto& e : *ev) {
        // The contains checks must come first, because operator[] on a const json object requires
        // the key to exist.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") || !e["time"].is_number())
          return fail("state '" + it.key() + "': every event needs \"name\" and \"time\"");
        st.events.push_back({e["time"].get<double>(), e["name"].get<std::string>()});
      }
    }
    // nlohmann::json keeps object keys sorted, so without a "default" field the start state is the
    // first by name, not by place in the text: "idle" wins over "walk" even when written after it.
    if (c->default_state.empty()) c->default_state = st.name;
    // The pair builds its key before its value, so st.name is copied before st is moved from.
    c->states.emplace(st.name, std::move(st));
  }
  if (auto d = j.find("default"); d != j.end()) {
    if (!d->is_string() || !c->states.contains(d->get<std::string>())) return fail("field 'default': not a state");
    c->default_state = d->get<std::string>();
  }
  if (auto b = j.find("bools"); b != j.end()) {
    if (!b->is_object()) return fail("field 'bools': expected an object");
    for (auto it = b->begin(); it != b->end(); ++it) {
      if (!it.value().is_boolean()) return fail("bool '" + it.key() + "': not a boolean");
      c->bools[it.key()] = it.value().get<bool>();
    }
  }
  if (auto t = j.find("transitions"); t != j.end()) {
    if (!t->is_array()) return fail("field 'transitions': expected an array");
    for (const auto& e : *t) {
      if (!e.is_object()) return fail("transitions: expected objects");
      AnimationTransition tr;
      // A transition without "from" applies in any state. The word "any" is always this wildcard
      // here, even if a state has that name.
      tr.from = e.value("from", std::string("any"));
      tr.to = e.value("to", std::string{});
      tr.trigger = e.value("trigger", std::string{});
      tr.bool_name = e.value("bool", std::string{});
      tr.bool_value = e.value("value", true);
      tr.on_end = e.value("on_end", false);
      // Checked here because try_transitions later dereferences the resolved target without a
      // test.
      if (!c->states.contains(tr.to)) return fail("transition to unknown state '" + tr.to + "'");
      if (tr.from != "any" && !c->states.contains(tr.from)) return fail("transition from unknown state '" + tr.from + "'");
      if (tr.trigger.empty() && tr.bool_name.empty() && !tr.on_end) return fail("a transition needs a condition");
      c->transitions.push_back(std::move(tr));
    }
  }
  return c;
}

bool Animator::set_controller(std::string_view path) {
  // Stored before loading, so the path is kept even when the load fails and the animator is left
  // without a controller.
  controller_path_ = std::string(path);
  auto c = ensure_service<ControllerCache>(world()).get(path);
  set_controller(c);
  return c != nullptr;
}

// Only resets; the default state is entered by the next advance. With a null controller the
// animator stays idle, since advance returns at once.
void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_.clear();
  ++state_changes_;
  ++controllers_set_;
  ++inputs_;
  time_ = 0;
  ended_ = false;
  if (!controller_) return;
  if (controller_path_.empty()) controller_path_ = controller_->path;
  // Defaults fill in missing names only, so a bool set before the controller arrived keeps its
  // value.
  for (const auto& [k, v] : controller_->bools)
    if (!bools_.contains(k)) bools_[k] = v;
}

void Animator::set_trigger(std::string_view name) {
  // Setting a pending trigger again changes nothing, so two calls before a step cause one
  // transition. It stays pending until a transition uses it or reset_trigger removes it.
  if (trigger_set(name)) return;
  triggers_.emplace_back(name);
  ++inputs_;
}
void Animator::reset_trigger(std::string_view name) {
  if (std::erase(triggers_, std::string(name)) > 0) ++inputs_;
}
bool Animator::trigger_set(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}
void Animator::set_bool(std::string_view name, bool value) {
  // A new name also changes the size of bools_, which makes find_current rebuild the plan; a
  // changed value needs no rebuild because the plan points at the value. Setting an equal value
  // returns early, so transitions are not tried again for nothing.
  if (auto it = bools_.find(name); it == bools_.end())
    bools_[std::string(name)] = value;
  else if (it->second != value)
    it->second = value;
  else
    return;
  ++inputs_;
}
bool Animator::get_bool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// Skips all conditions and restarts the state if it is already playing. An unknown name logs a
// warning and leaves the current state running.
void Animator::play(std::string_view state) {
  if (!controller_ || !controller_->states.contains(state)) {
    world().log().warning("animator on '" + object().path() + "': no state '" + std::string(state) + "'");
    return;
  }
  enter(std::string(state));
}

double Animator::normalized_time() const {
  if (!controller_ || state_.empty()) return 0;
  const auto& st = controller_->states.find(state_)->second;
  // A state without length counts as fully played.
  return st.length > 0 ? time_ / st.length : 1;
}

const AnimationState* Animator::current() const {
  if (!controller_ || state_.empty()) return nullptr;
  const auto it = controller_->states.find(state_);
  return it == controller_->states.end() ? nullptr : &it->second;
}

std::string Animator::current_clip() const {
  const AnimationState* st = current();
  return st ? st->clip_name() : std::string{};
}

std::string Animator::current_frame() const {
  const AnimationState* st = current();
  if (!st || st->frames.empty()) return {};
  const double t = st->length > 0 ? std::clamp(time_ / st->length, 0.0, 1.0) : 1;
  const auto n = st->frames.size();
  // Frames share the length evenly: with 4 frames, length 2 and time 1.5, t is 0.75 and index 3 is
  // shown. At t = 1 the product is 4, one past the end, hence the min.
  return st->frames[std::min(n - 1, static_cast<std::size_t>(t * static_cast<double>(n)))];
}

int Animator::add_event_listener(EventListener fn) {
  // Both listener kinds draw ids from one counter, so remove_listener needs only the id.
  listeners_.push_back({next_listener_, std::move(fn), {}});
  return next_listener_++;
}
int Animator::add_end_listener(EndListener fn) {
  listeners_.push_back({next_listener_, {}, std::move(fn)});
  return next_listener_++;
}
void Animator::remove_listener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Animator::enter(const std::string& state) {
  state_ = state;
  // Raised on re-entry of the same state as well, so found_ is looked up again.
  ++state_changes_;
  ++inputs_;
  time_ = 0;
  ended_ = false;
}

void Animator::enter(const AnimationState& state) {
  // Must run first: it raises state_changes_, which found_at_ then records. The state has to
  // belong to controller_, because found_ keeps a pointer to it.
  enter(state.name);
  found_ = &state;  // what find_current() would find; the transitions that leave it still to find
  found_at_ = state_changes_;
  found_plan_ = ~std::uint64_t{0};
}

// Turns the names in the transitions into pointers, so that a step compares no state names. Entry
// i of plan_ belongs to transition i, so nothing may be skipped here.
void Animator::make_plan() {
  plan_.clear();
  const auto state = [&](const std::string& name) -> const AnimationState* {
    const auto it = controller_->states.find(name);
    return it == controller_->states.end() ? nullptr : &it->second;
  };
  for (const auto& t : controller_->transitions) {
    TransitionPlan p;
    p.from_any = t.from == "any";
    if (!p.from_any) p.from = state(t.from);
    p.to = state(t.to);
    // A name nobody has set leaves flag null, which try_transitions reads as false.
    if (!t.bool_name.empty())
      if (auto it = bools_.find(t.bool_name); it != bools_.end()) p.flag = &it->second;
    plan_.push_back(p);
  }
  plan_at_ = controllers_set_;
  // The shown writers only add names to bools_, so its size is enough to tell that a null flag may
  // now be resolvable.
  plan_bools_ = bools_.size();
  ++plans_made_;
}

void Animator::find_current() {
  if (plan_at_ != controllers_set_ || plan_bools_ != bools_.size()) make_plan();
  if (found_at_ != state_changes_) {
    const auto it = controller_->states.find(state_);
    found_ = it == controller_->states.end() ? nullptr : &it->second;
    found_at_ = state_changes_;
    found_plan_ = ~std::uint64_t{0};
  }
  if (found_plan_ == plans_made_) return;
  leaving_.clear();
  const auto& transitions = controller_->transitions;
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const TransitionPlan& p = plan_[i];
    // An "any" transition into the current state is kept only if it has a trigger, which is used
    // up when taken. One on a bool alone would re-enter the state at each step and hold its time
    // at the start.
    if (!p.from_any ? p.from != found_ : (p.to == found_ && transitions[i].trigger.empty()))
      continue;  // from another state, or an endless re-entry
    leaving_.push_back(static_cast<std::uint32_t>(i));
  }
  found_plan_ = plans_made_;
}

// Takes the first transition in file order whose conditions all hold, and at most one per call.
bool Animator::try_transitions() {
  if (tried_at_ == inputs_) return false;  // nothing they read changed since none was taken
  find_current();
  const auto& transitions = controller_->transitions;
  for (const std::uint32_t i : leaving_) {
    const auto& t = transitions[i];
    const TransitionPlan& p = plan_[i];
    if (!t.trigger.empty() && (triggers_.empty() || !trigger_set(t.trigger))) continue;
    // A missing flag counts as false, so a transition that waits for false passes before the bool
    // is ever set.
    if (!t.bool_name.empty() && (p.flag && *p.flag) != t.bool_value) continue;
    if (t.on_end && !ended_) continue;
    // Used up only once every condition holds; a trigger whose bool or end condition fails stays
    // pending.
    if (!t.trigger.empty()) reset_trigger(t.trigger);
    enter(*p.to);
    return true;
  }
  // Stamped only after a pass that took nothing. A taken transition raises inputs_ through enter,
  // so the next step tries again.
  tried_at_ = inputs_;
  return false;
}

void Animator::fire_events(const AnimationState& st, double from, double to) {
  for (const auto& e : st.events) {
    // The range excludes from and includes to, so steps that meet at a time fire its event once.
    // An event at time 0 is not fired by a step that begins at 0.
    if (e.time > from && e.time <= to) {
      // Listeners may add or remove listeners while being called, so the loop runs over a copy;
      // one removed meanwhile is still called for this event.
      const auto copy = listeners_;
      for (const auto& l : copy)
        if (l.event) l.event(e.name, st.name);
    }
  }
}

void Animator::advance(double dt) {
  if (!controller_) return;
  if (state_.empty()) enter(controller_->default_state);
  if (tried_at_ != inputs_) try_transitions();
  // found_ must match the current state before it is dereferenced below.
  if (found_at_ != state_changes_) find_current();
  const AnimationState* st = found_;  // the state this step began in
  const std::string& state = st->name;
  double prev = time_;
  double next = time_ + dt * speed;
  const bool has_events = !st->events.empty();
  if (st->loop && st->length > 0) {
    // A long step can wrap several times: with length 1, time 0.9 and a step of 2.2, next is 3.1,
    // events fire over (0.9, 1], twice over (0, 1] and over (0, 0.1], and the time ends at 0.1.
    // This branch returns before the end handling, so a looping state with a length never ends.
    while (next > st->length) {
      if (has_events) fire_events(*st, prev, st->length);
      prev = 0;
      next -= st->length;
    }
    if (has_events) fire_events(*st, prev, next);
    time_ = next;
    return;
  }
  // Time beyond the end is dropped, not carried into the next state.
  if (next > st->length) next = st->length;
  if (has_events) fire_events(*st, prev, next);
  time_ = next;
  // ended_ limits this to once per entry. The name check covers an event listener that has just
  // switched to another state, which must not be marked as ended.
  if (!ended_ && time_ >= st->length && state_ == state) {
    ended_ = true;
    // An on_end condition can hold from now on, so the transitions must be tried again.
    ++inputs_;
    const auto copy = listeners_;
    for (const auto& l : copy)
      if (l.end) l.end(state);
    // An end listener may have changed the state or removed the controller; otherwise an on_end
    // transition is taken within this same step.
    if (controller_ && state_ == state) try_transitions();
  }
}

}  // namespace engine
