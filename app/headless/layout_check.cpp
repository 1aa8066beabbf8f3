#include "headless/layout_check.h"

#include <unistd.h>

#include <filesystem>

#include "common/layout_places.h"
#include "common/screen_options.h"
#include "engine/core/world.h"
#include "engine/ui/popup.h"
#include "game/boot/boot_popups.h"
#include "game/rooms/skills/ui_popup_massage_skill.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/services/pay_health.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kStartLimitSeconds = 120;
constexpr std::pair<int, int> kScreens[] = {{720, 1280}, {1080, 1920}, {1080, 2400}};

// A scratch user folder removed when the check ends.
struct ScratchUser {
  std::filesystem::path path;
  explicit ScratchUser(int n) {
    path = std::filesystem::temp_directory_path() /
           ("pawspa-layout-check-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchUser() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The windows whose rows are made as they open, opened as the game opens them: the skill window
// makes its rows over 0.4 s, the sales stand window its wigs at its first frame. (The
// send-to-rest window's entries are the hired staff: a new game has none, and the tutorial walk
// looks at the first one.)
constexpr double kRowsSeconds = 1;
void open_window_rows(engine::World& world, const std::string& window) {
  engine::Popup* popup = engine::popups(world).find(window);
  if (!popup) return;
  if (window == pawspa::UI_Popup_Massage_Skill_Open::kPopup)
    if (auto* board = popup->window<pawspa::UI_Popup_Massage_Skill>()) board->Open_Massage_Skill();
  world.run_for(kRowsSeconds, kFrame);
}

}  // namespace

int run_layout_check(const LaunchOptions& base, std::ostream& out) {
  int findings = 0;
  int n = 0;
  for (const auto& [width, height] : kScreens) {
    ScratchUser user(n++);
    LaunchOptions launch = base;
    launch.user_dir = user.path;
    launch.settings_overrides.insert(launch.settings_overrides.begin(), "network_reachability=online");
    auto world = make_world(launch);
    ScreenOptions screen;
    screen.width = width;
    screen.height = height;
    apply_screen(*world, screen);
    world->add_phase_hook(engine::FramePhase::end_of_frame, [w = world.get()](double) {
      if (pawspa::popup_visible(*w, "UI-Popup_GDPR")) pawspa::press_popup_button(*w, "UI-Popup_GDPR/Btn_Confirm");
      if (auto* notice = pawspa::health::instance(*w); notice && notice->shown()) notice->YesBtn();
    });
    world->scenes().load_now(*world->scenes().name_of_index(0));
    const auto reached = [&] { return world->scenes().active_scene() == "Main"; };
    if (!world->run_until(reached, static_cast<int>(kStartLimitSeconds / kFrame), kFrame)) {
      out << "layout: the main scene was not reached at " << width << "x" << height << "\n";
      ++findings;
      continue;
    }
    world->run_for(1, kFrame);
    const PlaceTable table = load_place_table(*world);
    for (const auto& p : table.problems) {
      out << p << "\n";
      ++findings;
    }
    for (const auto& line : check_places(*world, table, open_window_rows)) {
      out << line << "\n";
      ++findings;
    }
    if (!table.problems.empty()) break;  // the same table at every screen
  }
  return findings;
}

}  // namespace app
