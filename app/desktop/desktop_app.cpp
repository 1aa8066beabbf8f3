#include "desktop/desktop_app.h"

#include <algorithm>
#include <cstdio>

#include "desktop/screenshot.h"
#include "desktop/sound_bridge.h"

namespace desktop {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// Longest real frame handed to the world (after a stall, the world does not run minutes at once).
constexpr double kLongestFrame = 0.25;
}  // namespace

DesktopApp::DesktopApp(const DesktopOptions& options) : options_(options) {
  if (!sdl_.ok()) {
    error_ = sdl_.error();
    return;
  }
  window_ = std::make_unique<Window>(options_);
  if (!window_->ok()) {
    error_ = window_->error();
    return;
  }
  world_ = app::make_world(options_.launch);
  painter_ = std::make_unique<Painter>(window_->renderer(), world_->resources());
  if (!painter_->fonts().has_text_font()) world_->log().warning("desktop: no text font found (install fonts-noto-core)");
  if (world_->resources().exists("fonts"))
    if (auto text = world_->resources().load_text("fonts"))
      if (auto err = painter_->fonts().load_font_map(*text); !err.empty()) world_->log().warning("desktop: fonts: " + err);
  sound_ = std::make_unique<SoundOutput>(world_->resources(), world_->log(), !options_.mute && sdl_.has_audio());
  if (sound_->open()) connect_sound(*world_, *sound_);
  ad_panel_ = std::make_shared<RewardedAdPanel>();
  world_->provide<platform::RewardedAdPresenter>(ad_panel_);
  share_panel_ = std::make_shared<SharePanel>();
  world_->provide<platform::ShareSheet>(share_panel_);
  world_->provide<platform::ScreenCapture>(
      std::make_shared<FrameCapture>(window_->renderer(), [this] { painter_->paint(frame_, window_->fit()); }));
  bridge_ = std::make_unique<EngineBridge>(*world_);
  bridge_->set_safe_insets(options_.safe_top, options_.safe_bottom);
  if (auto first = world_->scenes().name_of_index(0)) world_->scenes().load_now(*first);
}

DesktopApp::~DesktopApp() {
  if (world_) disconnect_sound(*world_);
}

void DesktopApp::close() {
  if (!quit_sent_ && world_) {
    quit_sent_ = true;
    world_->quit();
  }
  running_ = false;
}

bool DesktopApp::to_reference(int wx, int wy, double& x, double& y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_->sdl_window(), &ww, &wh);
  const ScreenFit& fit = window_->fit();
  const double kx = ww > 0 ? static_cast<double>(fit.window_w) / ww : 1;
  const double ky = wh > 0 ? static_cast<double>(fit.window_h) / wh : 1;
  x = fit.to_reference_x(wx * kx);
  y = fit.to_reference_y(wy * ky);
  return x >= 0 && y >= 0 && x < kReferenceWidth && y < kReferenceHeight;
}

void DesktopApp::window_event(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (!minimised_) {
        minimised_ = true;
        sound_->set_paused(true);
        world_->set_paused(true);
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (minimised_) {
        minimised_ = false;
        sound_->set_paused(false);
        world_->set_paused(false);
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: world_->set_focus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: world_->set_focus(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: window_->refit(); break;
    case SDL_WINDOWEVENT_CLOSE: close(); break;
    default: break;
  }
}

void DesktopApp::handle(const SDL_Event& e) {
  double x = 0, y = 0;
  switch (e.type) {
    case SDL_QUIT: close(); break;
    case SDL_WINDOWEVENT: window_event(e.window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: painter_->forget_textures(); break;
    // A press goes to the ad panel while it shows, else to the game; its drag and release follow
    // the press (also when the panel opens or closes meanwhile, or the pointer leaves the window).
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      to_reference(e.button.x, e.button.y, x, y);
      SDL_CaptureMouse(SDL_TRUE);
      if (!share_panel_->pointer_down() && !ad_panel_->pointer_down(x, y)) {
        game_pressed_ = true;
        bridge_->pointer(PointerPhase::press, x, y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      to_reference(e.button.x, e.button.y, x, y);
      SDL_CaptureMouse(SDL_FALSE);
      if (game_pressed_) {
        game_pressed_ = false;
        bridge_->pointer(PointerPhase::release, x, y);
      } else {
        ad_panel_->pointer_up(x, y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (!game_pressed_) break;
      to_reference(e.motion.x, e.motion.y, x, y);
      bridge_->pointer(PointerPhase::move, x, y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat != 0) break;
      const bool down = e.type == SDL_KEYDOWN;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        if (down && !share_panel_->back() && !ad_panel_->back()) bridge_->back_key();
      } else if (!ad_panel_->showing()) {
        bridge_->key(SDL_GetKeyName(e.key.keysym.sym), down);
      }
      break;
    }
    default: break;
  }
}

void DesktopApp::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void DesktopApp::step(double seconds) {
  world_->frame(std::clamp(seconds, 0.0, kLongestFrame));
  if (world_->quit_requested()) close();
}

void DesktopApp::paint() {
  frame_.clear();
  bridge_->read(frame_);
  ad_panel_->add_to(frame_);
  share_panel_->add_to(frame_);
  // What a device's notch and home bar would hide.
  if (options_.safe_top > 0)
    frame_.push_back(DrawSprite{.rect = {0, 0, kReferenceWidth, static_cast<double>(options_.safe_top)}, .tint = {0.05, 0.05, 0.06, 0.92}});
  if (options_.safe_bottom > 0)
    frame_.push_back(DrawSprite{.rect = {0, static_cast<double>(kReferenceHeight - options_.safe_bottom), kReferenceWidth,
                                         static_cast<double>(options_.safe_bottom)},
                                .tint = {0.05, 0.05, 0.06, 0.92}});
  painter_->paint(frame_, window_->fit());
}

int DesktopApp::run() {
  if (!ok()) return 1;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (running_) {
    const Uint64 start = SDL_GetPerformanceCounter();
    pump_events();
    if (!running_) break;
    if (minimised_) {
      // In the background the game does not run.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    step((start - last) / freq);
    last = start;
    if (!running_) break;
    paint();
    if (!options_.screenshot.empty() && world_->clock().unscaled_time() + 1e-9 >= options_.after_seconds) {
      const std::string err = save_screenshot(window_->renderer(), options_.screenshot);
      close();
      if (!err.empty()) {
        std::fprintf(stderr, "pawspa: screenshot: %s\n", err.c_str());
        return 1;
      }
      std::printf("pawspa: wrote %s (scene %s, %.2f s)\n", options_.screenshot.c_str(),
                  world_->scenes().active_scene().c_str(), world_->clock().unscaled_time());
      return 0;
    }
    SDL_RenderPresent(window_->renderer());
    painter_->end_frame();
    const double spent = (SDL_GetPerformanceCounter() - start) / freq;
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
  }
  return 0;
}

}  // namespace desktop
