#pragma once
// The few places where the start-up road reaches pieces that live elsewhere in the game (the
// options and texts, the network clock, the device's identifier, the facility tables' list
// sizes). Each is one small function so the road itself never changes when those pieces grow.
#include <functional>
#include <string>

#include "engine/core/world.h"

namespace pawspa {

// Loads the options file, then the texts of the chosen language.
void load_options_and_texts(engine::World& world);
// Starts the network time query without waiting; it settles within the query's budget.
void query_server_time(engine::World& world);
// The device's own identifier, used as the backend login's custom identifier. Never logged.
// When the kept identifier could not be read and a new one was made, the player is told once
// as the spa opens (kInstallIdRemadeTextKey): the online game is a new one.
std::string device_unique_identifier(engine::World& world);
inline constexpr const char* kInstallIdRemadeTextKey = "Popup_InstallId_New_00";
// Row counts of the lists whose animation controllers the asset preload loads.
int massage_pond_rows(engine::World& world);
int hair_train_rows(engine::World& world);
// Opens a web page in the device's browser; only https addresses are opened.
bool open_web_page(engine::World& world, const std::string& url);
// Reads the store page's address from the title data ("GooglePlayStore") and opens it; runs
// `opened` when the page was opened. No address: logs "Don't Check Game Version"; a backend error
// is only logged.
void open_store_page(engine::World& world, std::function<void()> opened = {});

}  // namespace pawspa
