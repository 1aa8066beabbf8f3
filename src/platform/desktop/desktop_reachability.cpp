/*
 * Tells whether the machine looks connected, from a setting or from the network interfaces under
 * sys_root_. It looks at link state only and contacts no server.
 */
#include "platform/desktop/desktop_reachability.h"

#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace platform {

namespace {
std::string first_line(const std::filesystem::path& p) {
  auto text = engine::read_file(p);
  if (!text) return {};
  return text->substr(0, text->find('\n'));
}
}  // namespace

NetworkReachability DesktopReachability::internet_reachability() {
  // The text is read again only when the settings' version changes. Values other than "online" and
  // "offline" fall through to the interface check.
  if (forced_at_ != settings_.version()) {
    forced_ = settings_.get_string(kSettingKey, "auto");
    forced_at_ = settings_.version();
  }
  if (forced_ == "online") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (forced_ == "offline") return NetworkReachability::NotReachable;

  std::error_code ec;
  for (std::filesystem::directory_iterator it(sys_root_ / "class" / "net", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == "lo") continue;
    const std::string state = first_line(it->path() / "operstate");
    // Some drivers leave the state at "unknown" while working, so the carrier flag decides for
    // them.
    if (state == "up" || (state == "unknown" && first_line(it->path() / "carrier") == "1"))
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

}  // namespace platform
