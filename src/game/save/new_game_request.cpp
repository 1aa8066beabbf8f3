/*
 * Keeps a new-game request as a marker file whose presence alone counts, as the check never reads
 * its text.
 */
#include "game/save/new_game_request.h"

#include "engine/storage/files.h"
#include "game/save/json_manager.h"

namespace pawspa {

namespace fs = std::filesystem;

bool request_new_game(engine::World& world) {
  if (auto* jm = JsonManager::instance(world)) jm->newGameNextStart = true;
  // Stays as the logged reason when there is no user folder: the && then skips the write that
  // would replace it.
  std::string error = "no user folder";
  if (world.has_user_folder() && write_new_game_request(world.user_folder().path("Save"), error)) {
    world.log().info("a new game was asked for; it starts at the next table load");
    return true;
  }
  world.log().error("the request for a new game could not be written (" + error +
                    "); this run still starts one, a restart before it would not");
  return false;
}

bool write_new_game_request(const fs::path& save_folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(save_folder, ec);
  // The folder's error code goes unread, since a folder that could not be made shows up as a
  // failed write here.
  const auto w =
      engine::write_file_atomic(save_folder / kNewGameRequestFile, "new game\n", engine::Durability::flushed);
  if (!w) error = w.error;
  return w.ok;
}

bool new_game_requested(const fs::path& save_folder) {
  std::error_code ec;
  return !save_folder.empty() && fs::exists(save_folder / kNewGameRequestFile, ec);
}

bool clear_new_game_request(const fs::path& save_folder) {
  std::error_code ec;
  // A file that is already gone sets no error, so clearing a second time still gives true.
  fs::remove(save_folder / kNewGameRequestFile, ec);
  if (ec) return false;
  engine::sync_folder(save_folder);
  return true;
}

}  // namespace pawspa
