/*
 * Builds a short plain text about a run from the world's clock, its active scene, the balances and
 * the save folder. Missing parts are put into words instead of failing: without a resources
 * manager or a user folder, a fixed sentence takes their place.
 */
#include "common/play_summary.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "game/core/resources_manager.h"

namespace app {

std::string play_summary(engine::World& w) {
  std::ostringstream out;
  char line[160];
  // snprintf never writes past the 160 bytes: a longer line would be cut at 159 characters.
  std::snprintf(line, sizeof line, "Played %.2f s of game time (%lld frames) without a window: scene %s.\n",
                w.clock().time(), static_cast<long long>(w.clock().frame_count()), w.scenes().active_scene().c_str());
  out << line;
  if (auto* r = pawspa::ResourcesManager::instance(w)) {
    // %.10g keeps up to ten significant digits of honor: 1234567 prints in full, where plain %g
    // would give 1.23457e+06.
    std::snprintf(line, sizeof line, "Balances: %d apples, %.10g honor, %d churu, %d wool.\n", r->Value_Apple,
                  r->Value_Honor, r->Value_Churu, r->Value_Wool);
    out << line;
  } else {
    out << "Balances: none yet (the main scene is not running).\n";
  }
  if (w.has_user_folder()) {
    std::error_code ec;
    // With an error code, absolute() does not throw but returns an empty path on failure, so the
    // line below then falls back to the folder as given.
    const auto folder = std::filesystem::absolute(w.user_folder().root(), ec);
    out << "The game is saved in " << (ec ? w.user_folder().root() : folder).string()
        << "; a next run on the same folder goes on from there, in a window or not.\n";
  } else {
    out << "Nothing was saved (no user folder).\n";
  }
  return out.str();
}

}  // namespace app
