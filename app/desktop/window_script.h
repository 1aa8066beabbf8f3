#pragma once
// A driver script played in the window on the real clock: `wait` waits real seconds, and taps,
// presses, keys and swipes become the window's own mouse and key events, so they take the path a
// player's input takes. Other commands run as in the headless driver; `clock` and `frames` only
// make sense on its virtual clock and are refused. Until the main scene first shows, a command the
// game cannot take yet waits for it.
#include <SDL.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/script.h"

namespace engine {
class World;
}

namespace desktop {

// A left-button press or release, or a motion with the button held, at a window point.
SDL_Event mouse_event(Uint32 type, SDL_Point p);

class WindowScript {
 public:
  // Turns a screen point of the world (pixels, origin lower-left) into a window point.
  using ToWindow = std::function<SDL_Point(double x, double y)>;

  // Reads and checks the whole script; error() names the first bad line.
  WindowScript(const std::string& text, const std::string& name, engine::World& world);
  const std::string& error() const { return error_; }

  // Called once a frame, before the window's events are taken, with the real seconds since the
  // program started: pushes the events of the lines due and runs the other commands, until a
  // wait. Returns an error naming the line when a command fails.
  std::string tick(engine::World& world, double now, const ToWindow& to_window);
  bool finished() const { return next_ >= lines_.size() && pending_.empty(); }

 private:
  // Events to push, one group a frame (a press, then its release in the next frame).
  using Frame = std::vector<SDL_Event>;
  std::string queue_input(engine::World& world, const engine::ScriptLine& line, const ToWindow& to_window);

  std::string name_;
  std::string error_;
  std::vector<engine::ScriptLine> lines_;
  std::size_t next_ = 0;
  double wait_until_ = -1;
  bool main_reached_ = false;  // the main scene has shown
  std::deque<Frame> pending_;
};

}  // namespace desktop
