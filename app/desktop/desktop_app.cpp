/*
 * Runs the game in a desktop window: sets up the window, world, painter, sound, panels and bridge,
 * then loops until something closes it. A normal pass of run() takes input, advances the world,
 * gives some time to preloading, paints, presents and sleeps out the rest of the frame. Mouse
 * positions are turned from window points into reference units, and an open panel gets a press
 * before the game does. frame_ keeps the latest draw list, which screen captures paint again.
 */
#include "desktop/desktop_app.h"

#include <algorithm>
#include <cstdio>

#include "common/art_section.h"
#include "common/script_file.h"
#include "desktop/screenshot.h"
#include "desktop/sound_bridge.h"
#include "engine/ui/picture_store.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/text/json_text_data.h"
#include "platform/local_notifications.h"

namespace desktop {

namespace {
// Longest real frame handed to the world (after a stall, the world does not run minutes at once).
constexpr double kLongestFrame = 0.25;
// The share of a loading frame (the scene runs at 30 a second) that gets the main scene ready,
// and of a main frame while what was decoded for it is not all made into textures.
constexpr double kPreloadLoadingBudget = 0.008;
// The main scene asks for 60 frames a second, about 16.7 ms each, so 3 ms leaves most of the frame
// to the game and the painting.
constexpr double kPreloadMainBudget = 0.003;
}  // namespace

// A step that fails stores its message and returns at once, leaving the members after it unset, so
// they must not be used unless ok() holds. A script that cannot be loaded also stops here, before
// the first scene.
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
  // Avatars downloaded by the leaderboard; one that does not decode shows the guest avatar.
  painter_->sprites().set_pictures(&engine::picture_store(*world_), app::kDownloadFallback);
  painter_->sprites().set_log(&world_->log());
  if (!painter_->fonts().has_text_font()) world_->log().warning("desktop: no text font found (install fonts-noto-core)");
  if (world_->resources().exists("fonts"))
    if (auto text = world_->resources().load_text("fonts"))
      if (auto err = painter_->fonts().load_font_map(*text); !err.empty()) world_->log().warning("desktop: fonts: " + err);
  // The sound output is made even when muted or without an audio device, because window_event()
  // pauses it without a check. It is connected to the world only when it opens.
  sound_ = std::make_unique<SoundOutput>(world_->resources(), world_->log(), !options_.mute && sdl_.has_audio());
  if (sound_->open()) connect_sound(*world_, *sound_);
  // These functions look the texts and font up at each call, so a change of language shows at the
  // next paint. Without text data the key itself is shown.
  ad_panel_ = std::make_shared<RewardedAdPanel>(
      [w = world_.get()](const std::string& key) {
        auto* texts = pawspa::Json_TextData::instance(*w);
        return texts ? texts->GetTextData(key) : key;
      },
      [w = world_.get()] {
        auto* texts = pawspa::Json_TextData::instance(*w);
        const pawspa::FontAsset* font = texts ? texts->CurrentFont() : nullptr;
        return font ? font->resource : std::string();
      },
      [w = world_.get()](const std::string& line) { w->log().info("desktop: " + line); });
  world_->provide<platform::RewardedAdPresenter>(ad_panel_);
  share_panel_ = std::make_shared<SharePanel>();
  world_->provide<platform::ShareSheet>(share_panel_);
  // A capture paints the latest list again, since SDL does not promise that the back buffer keeps
  // its picture after a present.
  world_->provide<platform::ScreenCapture>(
      std::make_shared<FrameCapture>(window_->renderer(), [this] { painter_->paint(frame_, window_->fit()); }));
  bridge_ = std::make_unique<EngineBridge>(*world_);
  frame_log_ = FrameLog::from_environment();
  preload_ = std::make_unique<ScenePreload>(painter_->sprites(), painter_->fonts(), world_->resources());
  bridge_->set_screen_height(window_->fit().screen_h);
  bridge_->set_safe_insets(options_.safe_top, options_.safe_bottom);
  if (!options_.script.empty() && !load_script()) return;
  if (auto first = world_->scenes().name_of_index(0)) world_->scenes().load_now(*first);
}

// Text given in the options wins, even when it is empty; otherwise the file is read. The error is
// kept for run() to print.
bool DesktopApp::load_script() {
  std::string text = options_.script_text.value_or("");
  if (!options_.script_text) script_error_ = app::read_script(options_.script, text);
  if (!script_error_.empty()) return false;
  script_ = std::make_unique<WindowScript>(text, options_.script, *world_);
  script_error_ = script_->error();
  return script_error_.empty();
}

// The destructor's body runs before the members are destroyed, so the sound output still exists
// while the world is disconnected from it. The world is null when the window could not be made.
DesktopApp::~DesktopApp() {
  if (world_) disconnect_sound(*world_);
}

// Can be reached more than once on the way out, for example by a quit event and then a quit
// request; the world is told only the first time.
void DesktopApp::close() {
  if (!quit_sent_ && world_) {
    quit_sent_ = true;
    world_->quit();
  }
  running_ = false;
}

// The same shift as in RewardedAdPanel::add_to(); pointer positions have it subtracted before they
// reach that panel.
double DesktopApp::panel_shift() const { return (window_->fit().screen_h - kReferenceHeight) / 2.0; }

// SDL reports the mouse in window points, which may differ from the fit's units on a dense
// display: with a window 360 points wide and a fit width of 720, kx is 2 and point 100 becomes
// 200. x and y are set even for a place outside the picture; only the result tells, and handle()
// ignores it so that a drag can go past the edge.
bool DesktopApp::to_reference(int wx, int wy, double& x, double& y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_->sdl_window(), &ww, &wh);
  const ScreenFit& fit = window_->fit();
  const double kx = ww > 0 ? static_cast<double>(fit.window_w) / ww : 1;
  const double ky = wh > 0 ? static_cast<double>(fit.window_h) / wh : 1;
  x = fit.to_reference_x(wx * kx);
  y = fit.to_reference_y(wy * ky);
  return x >= 0 && y >= 0 && x < kReferenceWidth && y < fit.screen_h;
}

SDL_Point DesktopApp::to_window(double x, double y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_->sdl_window(), &ww, &wh);
  const ScreenFit& fit = window_->fit();
  const double kx = fit.window_w > 0 ? static_cast<double>(ww) / fit.window_w : 1;
  const double ky = fit.window_h > 0 ? static_cast<double>(wh) / fit.window_h : 1;
  // Here y counts up from the bottom while the window counts down from the top: with a height of
  // 1280, y = 1000 lies 280 below the top.
  const double ry = engine::render_model(*world_).screen_height() - y;
  return {static_cast<int>(std::lround((fit.offset_x + x * fit.scale) * kx)),
          static_cast<int>(std::lround((fit.offset_y + ry * fit.scale) * ky))};
}

void DesktopApp::window_event(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Hiding and minimising can both be reported for one change; the flag makes the sound and
      // world pause once and resume once.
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
    case SDL_WINDOWEVENT_RESIZED:
      // The refit comes first, because the height passed to the bridge is read from the new fit.
      window_->refit();
      bridge_->set_screen_height(window_->fit().screen_h);
      break;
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
      // Capturing the mouse brings in the release even when it happens outside the window; without
      // it game_pressed_ could stay set.
      SDL_CaptureMouse(SDL_TRUE);
      // The share panel is asked first, then the ad panel, and the game gets the press only when
      // both decline it.
      if (!share_panel_->pointer_down() && !ad_panel_->pointer_down(x, y - panel_shift())) {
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
        ad_panel_->pointer_up(x, y - panel_shift());
      }
      break;
    case SDL_MOUSEMOTION:
      if (!game_pressed_) break;
      to_reference(e.motion.x, e.motion.y, x, y);
      bridge_->pointer(PointerPhase::move, x, y);
      break;
    case SDL_MOUSEWHEEL: {
      to_reference(e.wheel.mouseX, e.wheel.mouseY, x, y);
      // With flipped ("natural") scrolling SDL reports the opposite sign; this turns it back, so
      // the game sees one direction.
      const double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      if (!ad_panel_->showing()) bridge_->wheel(x, y, e.wheel.preciseX * flip, e.wheel.preciseY * flip);
      break;
    }
    case SDL_TEXTINPUT:
      if (auto* f = bridge_->editing_field()) {
        // The composition is dropped before the finished text goes in, so the same characters do
        // not stand in the field twice.
        bridge_->set_composition({});
        f->insert_text(e.text.text);
      }
      break;
    case SDL_TEXTEDITING:
      if (bridge_->editing_field()) bridge_->set_composition(e.edit.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (edit_key(e.key)) break;
      // Repeats are dropped only after edit_key() has had them: a held Backspace keeps erasing in
      // a field, while the game sees one press.
      if (e.key.repeat != 0) break;
      const bool down = e.type == SDL_KEYDOWN;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        // One press of Escape or back closes at most one thing: the share panel, else the ad, else
        // whatever the game does with it. The release is swallowed.
        if (down && !share_panel_->back() && !ad_panel_->back()) bridge_->back_key();
      } else if (!ad_panel_->showing()) {
        bridge_->key(SDL_GetKeyName(e.key.keysym.sym), down);
      }
      break;
    }
    default: break;
  }
}

// While a field is being edited this takes every key, releases included, so typing does not
// trigger the game's keys. Characters themselves come through SDL_TEXTINPUT.
bool DesktopApp::edit_key(const SDL_KeyboardEvent& k) {
  engine::InputField* f = bridge_->editing_field();
  if (!f) return false;
  if (k.type != SDL_KEYDOWN) return true;
  switch (k.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // During a composition Enter and Backspace belong to the input method, which confirms or
      // shortens its own text; the field must not act on them too.
      if (bridge_->composition().empty()) f->end_edit();
      break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      bridge_->set_composition({});
      f->cancel_edit();
      break;
    case SDLK_BACKSPACE:
      if (bridge_->composition().empty()) f->erase_last();
      break;
    default: break;
  }
  return true;
}

// Compares the field being edited with SDL's own state on each step, so text input is started or
// stopped only when the two differ.
void DesktopApp::follow_text_input() {
  engine::InputField* f = bridge_->editing_field();
  if (f && !SDL_IsTextInputActive()) {
    // The input method's window goes under the field.
    if (const auto* rt = f->object().get_component<engine::RectTransform>()) {
      const engine::Rect r = rt->screen_rect();
      // The field's rectangle is measured from the bottom and the pixels from the top: on a height
      // of 1280, a field at y = 200 and 80 high has its top at 1000.
      const Rect px = window_->fit().to_pixels({r.x, window_->fit().screen_h - r.y - r.height, r.width, r.height});
      SDL_Rect where{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.w), static_cast<int>(px.h)};
      SDL_SetTextInputRect(&where);
    }
    SDL_StartTextInput();
  } else if (!f && SDL_IsTextInputActive()) {
    SDL_StopTextInput();
    bridge_->set_composition({});
  }
}

void DesktopApp::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void DesktopApp::step(double seconds) {
  // A stall of 3 seconds advances the world by 0.25 s. The quit request and text field are looked
  // at afterwards, since the frame may have changed either.
  world_->frame(std::clamp(seconds, 0.0, kLongestFrame));
  if (world_->quit_requested()) close();
  follow_text_input();
}

// The loading scene preloads on each call, the main scene only while work is left over, and other
// scenes not at all.
void DesktopApp::prepare() {
  const std::string& scene = world_->scenes().active_scene();
  if (scene == "Loading")
    preload_->step(*world_, window_->fit().scale, kPreloadLoadingBudget);
  else if (scene == "Main" && preload_->busy())
    preload_->step(*world_, window_->fit().scale, kPreloadMainBudget);
}

// Builds the list from back to front: the game, the ad panel, the share panel, then the safe-area
// bars over everything.
void DesktopApp::paint() {
  frame_.clear();
  bridge_->read(frame_);
  const int screen_h = window_->fit().screen_h;
  ad_panel_->add_to(frame_, screen_h);
  share_panel_->add_to(frame_, screen_h);
  // What a device's notch and home bar would hide.
  if (options_.safe_top > 0)
    frame_.push_back(DrawSprite{.rect = {0, 0, kReferenceWidth, static_cast<double>(options_.safe_top)}, .tint = {0.05, 0.05, 0.06, 0.92}});
  if (options_.safe_bottom > 0)
    frame_.push_back(DrawSprite{.rect = {0, static_cast<double>(screen_h - options_.safe_bottom), kReferenceWidth,
                                         static_cast<double>(options_.safe_bottom)},
                                .tint = {0.05, 0.05, 0.06, 0.92}});
  painter_->paint(frame_, window_->fit());
}

// Returns 0 after a normal end or a written screenshot, 1 when start-up or the screenshot failed,
// and 2 for a script that did not load or failed on the way.
int DesktopApp::run() {
  if (!ok()) return 1;
  if (!script_error_.empty()) {
    std::fprintf(stderr, "pawspa: %s\n", script_error_.c_str());
    return 2;
  }
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 began = SDL_GetPerformanceCounter();
  Uint64 last = began;
  while (running_) {
    const Uint64 start = SDL_GetPerformanceCounter();
    // Script time is real time since the loop began. It goes on counting while the window is
    // minimised, though the script is not ticked then.
    if (script_ && !minimised_) {
      const std::string err =
          script_->tick(*world_, (start - began) / freq, [this](double x, double y) { return to_window(x, y); });
      if (!err.empty()) {
        std::fprintf(stderr, "pawspa: %s\n", err.c_str());
        close();
        return 2;
      }
      if (world_->quit_requested()) close();
    }
    pump_events();
    if (!running_) break;
    // Waiting with a null event leaves the event in the queue for the next pump_events(), and the
    // 100 ms limit keeps the reminders polled.
    if (minimised_) {
      // In the background the game does not run; its reminders fall due.
      SDL_WaitEventTimeout(nullptr, 100);
      if (auto* n = world_->service<platform::LocalNotifications>()) n->poll();
      // Keeps the time spent in the background out of the first step after the window returns.
      last = SDL_GetPerformanceCounter();
      continue;
    }
    // The step covers the time from the previous pass's start to this one's, the sleep included.
    step((start - last) / freq);
    last = start;
    if (!running_) break;
    const Uint64 stepped = SDL_GetPerformanceCounter();
    prepare();
    const Uint64 prepared = SDL_GetPerformanceCounter();
    paint();
    const Uint64 painted = SDL_GetPerformanceCounter();
    // The picture is read before the present, while the back buffer is still sure to hold it. The
    // small margin covers rounding in summed frame times: ten steps of 0.1 add up to slightly less
    // than 1.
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
    painter_->end_frame(world_->clock().unscaled_time());
    if (frame_log_) {
      const Uint64 presented = SDL_GetPerformanceCounter();
      // The four durations are step, preload, paint and present; the first also holds the script's
      // tick and the events, as it runs from the start of the pass.
      frame_log_->frame(world_->scenes().active_scene(), (start - began) / freq,
                        {(stepped - start) / freq, (prepared - stepped) / freq, (painted - prepared) / freq,
                         (presented - painted) / freq});
    }
    // The scene's own frame rate (the loading scene asks for 30, the main scene for 60).
    const double frame_seconds = world_->clock().target_frame_seconds();
    const double spent = (SDL_GetPerformanceCounter() - start) / freq;
    // At 60 frames a second with 10 ms spent, 6.67 ms remain and the cast makes it a sleep of 6
    // ms. A frame that ran over does not sleep.
    if (spent < frame_seconds) SDL_Delay(static_cast<Uint32>((frame_seconds - spent) * 1000));
  }
  return 0;
}

}  // namespace desktop
