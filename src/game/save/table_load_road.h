#pragma once
// What the table manager asks of the start-up road around it: the login and network times it
// stamps into the player's record, the loading bar, the asset preload that follows the tables,
// the hand-over once everything is loaded, and the "no connection" popup a failed backend read
// waits behind. The road installs its own as a world service; without one (tools, table tests)
// the manager loads and saves on its own with these defaults.
#include <string>

#include "engine/core/world.h"
#include "engine/text/datetime_format.h"

namespace pawspa {

class TableLoadRoad {
 public:
  virtual ~TableLoadRoad() = default;
  // Asks the network clock for the time (done when the manager is made). The query runs off the
  // main thread; frames go on while it waits.
  virtual void query_server_time(engine::World&) {}
  // False while that query waits for its answer or its deadline. A load stamps the clock's time
  // into the tables, so it waits until this is true.
  virtual bool server_time_settled(engine::World&) { return true; }
  // The login time of this start and the current time, in the general text form.
  virtual std::string login_time_text(engine::World&) { return engine::format_general(engine::DateTime::min()); }
  virtual std::string now_text(engine::World& world) {
    return engine::format_general(world.device_clock().local_now());
  }
  // The loading bar's fill while the tables and assets load.
  virtual void show_fill(engine::World&, double) {}
  // Starts the asset preload; false when there is nothing to preload it with.
  virtual bool load_assets(engine::World&) { return false; }
  // Every table and asset group is loaded: the road goes on to the next scene.
  virtual void loaded(engine::World&) {}
  // A backend read failed: ask the player for a connection (the popup retries the read).
  virtual void ask_for_connection(engine::World&) {}
  // No saved table opens: ask the player to quit (touching nothing) or start a new game with
  // the old files moved aside. Without a road the load simply does not start.
  virtual void ask_about_unopened_save(engine::World&) {}
  // Shows the text of a key as a toast while the spa runs; false when there is no spa to show it
  // (the manager then keeps it as a notice told when the spa opens).
  virtual bool toast(engine::World&, const std::string&) { return false; }
};

// The world's road, or the defaults above.
TableLoadRoad& table_load_road(engine::World& world);
// Where a load begins, in its routine: the road's network time query has its answer or has given up.
engine::WaitUntil until_server_time_settled(engine::World& world);

}  // namespace pawspa
