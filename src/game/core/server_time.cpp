/*
 * Asks network time servers for the time and turns the answer into a local clock reading, falling
 * back to the device clock. Init runs the exchange on the spot, while Request starts it through
 * the port and lets either the answer or a deadline routine settle it in finish. Both ways go
 * through take_result, which counts failures, and then apply, which sets cachedTime and
 * isInitialized together. NetTime on its own changes failNum but not the cached clock.
 */
#include "game/core/server_time.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/world.h"
#include "platform/time_server.h"

namespace pawspa {

namespace {
const char* const kDefaultFirstServer = "pool.ntp.org";
const char* const kDefaultSecondServer = "time.google.com";

engine::DateTime ntp_epoch() { return engine::DateTime::from_civil_or_min({1900, 1, 1}); }
}  // namespace

// Held by shared_ptr so that a callback still out on the port's thread keeps the mutex and queue
// pointer alive after the clock is destroyed.
struct ServerTime::Mailbox {
  std::mutex mutex;
  engine::MainQueue* queue = nullptr;
  ServerTime* owner = nullptr;  // null once the clock is gone
};

ServerTime::ServerTime(engine::World& world) : world_(world), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->queue = &world.main_queue();
  mailbox_->owner = this;
}

ServerTime::~ServerTime() {
  std::lock_guard lock(mailbox_->mutex);
  mailbox_->owner = nullptr;
  if (deadline_routine_) world_.routines().stop(deadline_routine_);
}

ServerTime& ServerTime::of(engine::World& world) {
  if (auto* st = world.service<ServerTime>()) return *st;
  auto made = std::make_shared<ServerTime>(world);
  world.provide<ServerTime>(made);
  return *made;
}

engine::DateTime ServerTime::CurrentTime() const {
  return isInitialized ? cachedTime : world_.device_clock().local_now();
}

// Settings are clamped, not rejected: port 70000 becomes 65535, a timeout of 0 becomes 1 ms and
// one of 5000 becomes kMaxTimeoutMs.
platform::TimeQuery ServerTime::make_query(const std::string& server) const {
  const auto& settings = world_.settings();
  platform::TimeQuery q;
  q.server = server;
  q.default_port = static_cast<std::uint16_t>(std::clamp(settings.get_int(kPortKey, 123), 1, 65535));
  q.budget = std::chrono::milliseconds(std::clamp(settings.get_int(kTimeoutKey, kMaxTimeoutMs), 1, kMaxTimeoutMs));
  return q;
}

double ServerTime::NetTime(const std::string& server) {
  auto* port = world_.service<platform::TimeServer>();
  platform::TimeQueryResult r;
  if (port == nullptr) r.error = "no time server port";
  else r = port->query(make_query(server));
  return take_result(server, r);
}

double ServerTime::take_result(const std::string& server, const platform::TimeQueryResult& r) {
  if (!r.ok()) {
    world_.log().warning("Could not get " + server + " time");
    world_.log().warning(r.error);
    ++failNum;
    return -1;
  }
  world_.log().info("Time pulled from " + server);
  return static_cast<double>(*r.milliseconds_since_1900);
}

double ServerTime::NetTime_First() {
  return NetTime(world_.settings().get_string(kFirstServerKey, kDefaultFirstServer));
}

double ServerTime::NetTime_Second() {
  return NetTime(world_.settings().get_string(kSecondServerKey, kDefaultSecondServer));
}

// Failures alone move the choice: failNum 0 asks the first server, 1 the second, 2 the first
// again. A success leaves failNum as it is, so the server that answered is asked next time too.
std::string ServerTime::next_server() const {
  return failNum % 2 == 0 ? world_.settings().get_string(kFirstServerKey, kDefaultFirstServer)
                          : world_.settings().get_string(kSecondServerKey, kDefaultSecondServer);
}

void ServerTime::Init() { apply(NetTime(next_server())); }

void ServerTime::Request(std::function<void()> then) {
  if (then) waiting_.push_back(std::move(then));
  if (pending_) return;
  pending_ = true;
  // The serial ties an answer or a deadline to its own request, so a late one cannot settle a
  // newer request.
  const int serial = ++serial_;
  pending_server_ = next_server();
  auto* port = world_.service<platform::TimeServer>();
  if (port == nullptr) {
    mailbox_->queue->post([this, serial] { finish(serial, {std::nullopt, "no time server port"}); });
    return;
  }
  const platform::TimeQuery q = make_query(pending_server_);
  deadline_routine_ = world_.run_routine(deadline(serial, static_cast<double>(q.budget.count()) / 1000.0), "time_query_deadline");
  port->start_query(q, [box = mailbox_, serial](platform::TimeQueryResult r) {
    std::lock_guard lock(box->mutex);
    if (!box->owner) return;
    // Posted rather than called, because this callback may run off the main thread and holds the
    // mutex. The owner is looked up again when the post runs, since the clock may have gone in
    // between.
    box->queue->post([box, serial, r = std::move(r)] {
      if (ServerTime* owner = box->owner) owner->finish(serial, r);
    });
  });
}

engine::Routine ServerTime::deadline(int serial, double seconds) {
  co_await engine::wait_seconds_realtime(seconds);
  finish(serial, {std::nullopt, "no reply within " + std::to_string(static_cast<int>(seconds * 1000 + 0.5)) + " ms"});
}

void ServerTime::finish(int serial, const platform::TimeQueryResult& r) {
  if (!pending_ || serial != serial_) return;  // an answer after its deadline: already settled
  pending_ = false;
  if (deadline_routine_) world_.routines().stop(std::exchange(deadline_routine_, 0));
  apply(take_result(pending_server_, r));
  std::vector<std::function<void()>> actions;
  // The list is emptied first and pending_ is already false, so an action may call Request again:
  // its callback joins a new query instead of growing the list being walked.
  actions.swap(waiting_);
  for (auto& action : actions) action();
}

void ServerTime::apply(double ms) {
  if (ms != -1) {
    world_.log().info("Time pulled from the internet!");
    // Ticks are 100 ns, hence 10'000 to the millisecond: 1500 ms adds 15,000,000 ticks to the 1900
    // epoch. The device's offset then makes it local, so 540 minutes adds 32,400 seconds.
    const auto utc = engine::DateTime(ntp_epoch().ticks() + static_cast<std::int64_t>(ms) * 10'000);
    cachedTime = utc.add_seconds(world_.device_clock().utc_offset_minutes() * 60.0);
    isInitialized = true;
  } else {
    cachedTime = world_.device_clock().local_now();
    isInitialized = false;
  }
}

}  // namespace pawspa
