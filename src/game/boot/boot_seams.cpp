/*
 * Gives the start-up code small functions over the managers and platform services, each taking the
 * world and keeping nothing between calls. Where a service or table is absent they fall back: an
 * identifier from the user folder, a row count of 0, or a page that is not opened. Opening the
 * store page finishes later, in the backend's reply, and goes through open_web_page, so the
 * address check there covers it too.
 */
#include "game/boot/boot_seams.h"

#include <algorithm>

#include "game/save/json_manager.h"
#include "game/player/json_option_data.h"
#include "game/text/json_text_data.h"
#include "game/tables/saved_tables.h"
#include "game/text/text_manager.h"
#include "game/core/server_time.h"
#include "platform/device_info.h"
#include "platform/game_backend.h"
#include "platform/install_id.h"
#include "platform/web_browser.h"

namespace pawspa {

void load_options_and_texts(engine::World& world) {
  // The options and text tables live for the whole run; the first visit of the title scene
  // makes them (with the relabeller) on one object kept across scene loads.
  if (!Json_OptionData::instance(world) || !Json_TextData::instance(world) || !TextManager::instance(world)) {
    // The holder is made when at least one of the three is absent and receives just those, so a
    // component that already exists is not doubled.
    auto& holder = world.create_object("TextData");
    holder.keep_across_scenes();
    if (!Json_OptionData::instance(world)) holder.add_component<Json_OptionData>();
    if (!Json_TextData::instance(world)) holder.add_component<Json_TextData>();
    if (!TextManager::instance(world)) holder.add_component<TextManager>();
  }
  // Both lookups are used unchecked because the block above has filled any gap.
  Json_OptionData::instance(world)->CheckJson();
  Json_TextData::instance(world)->CheckJson();
}

void query_server_time(engine::World& world) { ServerTime::of(world).Request({}); }

std::string device_unique_identifier(engine::World& world) {
  std::string id;
  bool remade = false;
  if (auto* device = world.service<platform::DeviceInfo>()) {
    id = device->unique_identifier();
    remade = device->take_identifier_remade();
  } else {
    // Without a device port: the installation's own identifier, kept in the user folder.
    id = platform::load_or_create_install_id(world.has_user_folder() ? &world.user_folder() : nullptr, world.log(),
                                             &remade);
  }
  auto* jm = JsonManager::instance(world);
  // The identifier can be asked for more than once; the search keeps the same notice from being
  // queued twice.
  if (remade && jm &&
      std::find(jm->startNotices.begin(), jm->startNotices.end(), kInstallIdRemadeTextKey) == jm->startNotices.end())
    jm->startNotices.push_back(kInstallIdRemadeTextKey);
  return id;
}

// Gives 0 for tables that are not there yet as well as for an empty list, so the count means
// something only once the tables are loaded.
int massage_pond_rows(engine::World& world) {
  auto* jm = JsonManager::instance(world);
  return jm && jm->tables() ? static_cast<int>(jm->tables()->massage_object.List_Massage_Pond.size()) : 0;
}

int hair_train_rows(engine::World& world) {
  auto* jm = JsonManager::instance(world);
  return jm && jm->tables() ? static_cast<int>(jm->tables()->hair_object.List_Hair_Train.size()) : 0;
}

bool open_web_page(engine::World& world, const std::string& url) {
  // This check comes before the log line that prints the address, so a refused address is not
  // written to the log.
  if (!platform::is_safe_web_url(url)) {
    world.log().warning("not opening a web page whose address is not a plain https address");
    return false;
  }
  auto* browser = world.service<platform::WebBrowser>();
  if (!browser) {
    world.log().warning("no browser in this build: " + url);
    return false;
  }
  return browser->open_url(url);
}

// Without a backend this returns at once and `opened` does not run. The reply handlers hold the
// world by reference, so it must outlive the request.
void open_store_page(engine::World& w, std::function<void()> opened) {
  auto* backend = w.service<platform::GameBackend>();
  if (!backend) return;
  backend->get_title_data(
      {"GooglePlayStore"},
      [&w, opened = std::move(opened)](const platform::BackendData& data) {
        auto it = data.find("GooglePlayStore");
        if (it == data.end()) return w.log().info("Don't Check Game Version");
        // The page is opened first and `opened` tested second; the other way round, a caller that
        // passes no callback would get no page.
        if (open_web_page(w, it->second) && opened) opened();
      },
      [&w](const platform::BackendError& e) { w.log().error("store address not read: " + e.report()); });
}

}  // namespace pawspa
