#pragma once
// The layout half of the data check, on the designs of a data folder as they would stand on a
// phone's screen (nothing is built):
// - the controls of one canvas (buttons, toggles, sliders, input fields) do not overlap unless
//   one holds the other; a control covering the whole screen (a backdrop) is left out;
// - nor do two labels that show together, unless one holds the other;
// - a window's controls lie inside its panel and inside the screen;
// - the HUD's indicators (red dots, notices, gauges) lie under no HUD control but their own;
// - the places of the rooms that are tapped (litter spots, seats, the counter, the stand, the
//   train) lie under no HUD control or bar.
// Each finding names the design and the objects.
#include <filesystem>
#include <string>
#include <vector>

namespace pawspa {

std::vector<std::string> check_layout(const std::filesystem::path& data_dir);

}  // namespace pawspa
