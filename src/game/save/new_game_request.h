#pragma once
// The player's request for a new game (Options -> Delete data, the title's guest login, the
// developer reset), kept as a file in the save folder from the moment it is made until every
// file of the new game is on disk. A quit, a crash or a kill before the title scene runs on
// still gives the new game at the next start, and a new game stopped half-way is started again
// rather than loaded as old and new tables mixed.
#include <filesystem>
#include <string>

#include "engine/core/world.h"

namespace pawspa {

// The player asked for a new game: the request is on disk in the save folder when this returns
// (false, and logged, when the disk refused it: the table manager of this run still honours it),
// and every table load until the new game is on disk starts it over whatever the folder holds.
bool request_new_game(engine::World& world);

inline constexpr const char* kNewGameRequestFile = "NewGame.request";

// Writes the request and flushes it (file and folder), making the folder when it is missing.
// False, with why in `error`, when the disk refuses it.
bool write_new_game_request(const std::filesystem::path& save_folder, std::string& error);
bool new_game_requested(const std::filesystem::path& save_folder);
// Removes the request and flushes the folder; false when it could not be removed.
bool clear_new_game_request(const std::filesystem::path& save_folder);

}  // namespace pawspa
