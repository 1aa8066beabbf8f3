/*
 * Plays a script in the real window by turning its input lines into SDL events and running the
 * other commands directly on the world. The constructor checks the whole script; tick then
 * advances it, sending one queued batch per call and reading further lines only when the queue is
 * empty and no wait is running. Positions go through the caller's to_window, so events carry
 * window coordinates.
 */
#include "desktop/window_script.h"

#include "common/clock_text.h"
#include "common/ui_commands.h"
#include "engine/core/world.h"
#include "engine/ui/render.h"

namespace desktop {

namespace {

constexpr double kSwipeLength = 300;  // screen pixels
constexpr int kSwipeSteps = 6;

std::string at_line(const std::string& name, const engine::ScriptLine& l, const std::string& what) {
  return name + ": line " + std::to_string(l.number) + ": " + what;
}

SDL_Event key_event(Uint32 type, SDL_Keycode k) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
  return e;
}

SDL_Keycode key_of(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }

}  // namespace

SDL_Event mouse_event(Uint32 type, SDL_Point p) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = p.x;
    e.motion.y = p.y;
    // Motion reports the left button as held, so a swipe's moves read as a drag.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = p.x;
    e.button.y = p.y;
  }
  return e;
}

WindowScript::WindowScript(const std::string& text, const std::string& name, engine::World& world)
    : name_(name) {
  auto parsed = engine::parse_script(text);
  if (!parsed.ok()) {
    error_ = name + ": " + parsed.error;
    return;
  }
  // One bad line rejects the script before anything has run, and lines_ stays empty.
  for (const auto& l : parsed.lines) {
    std::string err;
    if (l.command == "clock" || l.command == "frames") err = "'" + l.command + "' only works on the virtual clock of pawspa-headless";
    else err = world.script_commands().check(l);
    if (err.empty() && l.command == "key" && key_of(l.args[0]) == SDLK_UNKNOWN) err = "no key named '" + l.args[0] + "'";
    if (!err.empty()) {
      error_ = at_line(name, l, err);
      return;
    }
  }
  lines_ = std::move(parsed.lines);
}

// An error is returned before anything is queued, which lets tick try the same line again later.
std::string WindowScript::queue_input(engine::World& world, const engine::ScriptLine& l, const ToWindow& to_window) {
  if (l.command == "key") {
    const SDL_Keycode k = key_of(l.args[0]);
    pending_.push_back({key_event(SDL_KEYDOWN, k)});
    pending_.push_back({key_event(SDL_KEYUP, k)});
    return {};
  }
  if (l.command == "swipe") {
    const std::string& d = l.args[0];
    const double dx = d == "E" ? 1 : d == "W" ? -1 : 0, dy = d == "N" ? 1 : d == "S" ? -1 : 0;
    if (dx == 0 && dy == 0) return "swipe wants E, W, N or S";
    const auto& rm = engine::render_model(world);
    // The swipe is centred on the screen. With a width of 720, E starts at x = 210, moves in six
    // steps of 50 and is released at 510. N goes towards larger y.
    const double x0 = rm.screen_width() / 2.0 - dx * kSwipeLength / 2, y0 = rm.screen_height() / 2.0 - dy * kSwipeLength / 2;
    pending_.push_back({mouse_event(SDL_MOUSEBUTTONDOWN, to_window(x0, y0))});
    for (int i = 1; i <= kSwipeSteps; ++i) {
      const double t = kSwipeLength * i / kSwipeSteps;
      pending_.push_back({mouse_event(SDL_MOUSEMOTION, to_window(x0 + dx * t, y0 + dy * t))});
    }
    pending_.push_back({mouse_event(SDL_MOUSEBUTTONUP, to_window(x0 + dx * kSwipeLength, y0 + dy * kSwipeLength))});
    return {};
  }
  // tap X Y, tap PATH, press PATH: a press and a release where it is drawn.
  std::string error;
  const auto p = app::tap_point(world, l, error);
  if (!p) return error;
  const SDL_Point at = to_window(p->x, p->y);
  pending_.push_back({mouse_event(SDL_MOUSEBUTTONDOWN, at)});
  pending_.push_back({mouse_event(SDL_MOUSEBUTTONUP, at)});
  return {};
}

std::string WindowScript::tick(engine::World& world, double now, const ToWindow& to_window) {
  if (world.scenes().active_scene() == "Main") main_reached_ = true;
  // Press and release are separate batches, so the game sees them in different ticks, as with a
  // real tap.
  if (!pending_.empty()) {
    for (SDL_Event e : pending_.front()) SDL_PushEvent(&e);
    pending_.pop_front();
    return {};
  }
  if (wait_until_ >= 0) {
    if (now < wait_until_) return {};
    wait_until_ = -1;
  }
  // Commands that queue no input and start no wait run one after another within the same tick.
  while (next_ < lines_.size() && pending_.empty() && wait_until_ < 0 && !world.quit_requested()) {
    const engine::ScriptLine& l = lines_[next_++];
    std::string err;
    if (l.command == "wait") {
      const auto s = app::parse_seconds(l.args[0]);
      // The wait counts from this tick's now, and even a wait of 0 ends the tick.
      if (!s || *s < 0) err = "'" + l.args[0] + "' is not a number of seconds";
      else wait_until_ = now + *s;
    } else if (l.command == "tap" || l.command == "press" || l.command == "key" || l.command == "swipe") {
      err = queue_input(world, l, to_window);
    } else {
      err = world.script_commands().run(world, l);
    }
    // Until the main scene first shows, a line the game cannot take yet (the tutorial's, a HUD
    // button's) waits for it: on the real clock the start takes longer than a recording's.
    if (!err.empty() && !main_reached_ && l.command != "wait") {
      // Steps back so that the next tick runs this line again. A malformed wait is excluded, since
      // waiting would not mend it.
      --next_;
      return {};
    }
    if (!err.empty()) return at_line(name_, l, err);
  }
  return {};
}

}  // namespace desktop
