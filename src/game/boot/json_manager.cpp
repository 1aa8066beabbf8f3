/*
 * Builds the save writer and the saved tables when the manager wakes, and tears them down when it
 * is destroyed. The tables hold only a raw pointer to the writer, so the writer is created before
 * them and released after them. Pause, quit and destruction each flush it.
 */
#include "game/boot/json_manager.h"

#include "engine/world.h"
#include "game/boot/saved_tables.h"
#include "platform/game_backend.h"

namespace pawspa {

JsonManager::JsonManager() = default;
JsonManager::~JsonManager() = default;

void JsonManager::prepare_save_folder() {
  engine::World& w = world();
  SavePath = w.user_folder().path("Save").string();
  if (w.has_user_folder() && !w.user_folder().exists("Save")) w.user_folder().create_folder("Save");
}

// A duplicate gets its counts and the folder but no writer and no tables, so writer_ can be null
// in the handlers below.
void JsonManager::on_duplicate_awake() {
  jsonCount = 26;
  assetCount = 35;
  prepare_save_folder();
}

void JsonManager::on_awake() {
  object().keep_across_scenes();
  jsonCount = 26;
  assetCount = 35;
  prepare_save_folder();

  engine::World& w = world();
  engine::MainQueue* queue = &w.main_queue();
  // The lambda keeps a raw pointer to the world's queue, so the queue must outlive the writer.
  writer_ = make_background_save_writer([queue](std::function<void()> fn) { queue->post(std::move(fn)); });

  TableEnv env;
  env.manager = this;
  env.save_key = w.settings().get_string(kSaveKeySetting);
  if (env.save_key.size() < 16) w.log().error("Setting save_file_key is missing or shorter than 16 characters");
  engine::Resources* resources = &w.resources();
  env.read_resource = [resources](const std::string& path) { return resources->load_text(path); };
  engine::Log* log = &w.log();
  env.log = [log](const std::string& line) { log->info(line); };
  env.backend = w.service<platform::GameBackend>();
  env.prefs = &w.prefs();
  env.writer = writer_.get();
  tables_ = std::make_unique<SavedTables>(std::move(env));
}

void JsonManager::on_application_pause(bool paused) {
  if (paused && writer_) writer_->flush();
}

void JsonManager::on_application_quit() {
  if (writer_) writer_->flush();
}

void JsonManager::on_destroy() {
  if (writer_) writer_->flush();
  tables_.reset();
  writer_.reset();
}

}  // namespace pawspa
