#pragma once
// The desktop program's loop: window events and input into the world, the world's frames at
// the scene's target rate in real time, and the world's screen drawn into the window.
#include <memory>
#include <string>

#include "desktop/ad_panel.h"
#include "desktop/desktop_options.h"
#include "desktop/engine_bridge.h"
#include "desktop/frame_log.h"
#include "desktop/painter.h"
#include "desktop/scene_preload.h"
#include "desktop/share_panel.h"
#include "desktop/sound_output.h"
#include "desktop/window.h"
#include "desktop/window_script.h"
#include "engine/core/world.h"

namespace desktop {

class DesktopApp {
 public:
  // Opens the window and makes the world; error() tells why when ok() is false.
  explicit DesktopApp(const DesktopOptions& options);
  ~DesktopApp();
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Runs until the window closes or the game quits (or the screenshot is written); returns the
  // process exit code.
  int run();

  // One step of the loop with the given real frame length (tests drive it directly).
  void step(double seconds);
  // Takes every pending window event.
  void pump_events();
  // While the loading scene shows (and in the main scene's first frames), a frame's share of
  // getting the main scene's textures and glyphs ready.
  void prepare();
  ScenePreload& preload() { return *preload_; }
  // Draws the current frame (not presented).
  void paint();
  bool running() const { return running_; }

  engine::World& world() { return *world_; }
  Window& window() { return *window_; }
  Painter& painter() { return *painter_; }
  RewardedAdPanel& ad_panel() { return *ad_panel_; }
  SharePanel& share_panel() { return *share_panel_; }
  const DrawList& last_frame() const { return frame_; }

 private:
  void handle(const SDL_Event& e);
  void window_event(const SDL_WindowEvent& e);
  // Keys while an input field is edited (Return ends, Escape cancels, Backspace erases); true
  // when the key went to the field.
  bool edit_key(const SDL_KeyboardEvent& k);
  // Starts SDL's text input while a field is edited, and stops it after.
  void follow_text_input();
  void close();
  bool to_reference(int wx, int wy, double& x, double& y) const;
  // How far down a taller screen draws the ad and share panels (laid out on 720 x 1280).
  double panel_shift() const;
  // A point of the world's screen (pixels, origin lower-left) in window coordinates.
  SDL_Point to_window(double x, double y) const;
  // Reads the --script file; false (with the reason in script_error_) when it cannot run.
  bool load_script();

  DesktopOptions options_;
  std::string error_;
  SdlLibrary sdl_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<SoundOutput> sound_;
  std::shared_ptr<RewardedAdPanel> ad_panel_;
  std::shared_ptr<SharePanel> share_panel_;
  std::unique_ptr<EngineBridge> bridge_;
  std::unique_ptr<WindowScript> script_;
  std::unique_ptr<FrameLog> frame_log_;  // PAWSPA_FRAME_LOG
  std::unique_ptr<ScenePreload> preload_;
  std::string script_error_;
  DrawList frame_;
  bool running_ = true;
  bool quit_sent_ = false;
  bool minimised_ = false;
  bool game_pressed_ = false;  // the pointer's press went to the game
};

}  // namespace desktop
