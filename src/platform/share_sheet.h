#pragma once
// Port to the device's share sheet: offers a picture file with a subject and a text to the
// player's other apps. Nothing is started through a shell; the file is only named.
#include <filesystem>
#include <string>

namespace platform {

struct ShareRequest {
  std::filesystem::path file;
  std::string subject;
  std::string text;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // Opens the sheet; false when it could not be opened. The player's choice is not reported.
  virtual bool share(const ShareRequest& request) = 0;
};

}  // namespace platform

namespace engine {
class Log;
}

namespace platform {

// Writes the request to the log only (the headless driver).
class LogShareSheet final : public ShareSheet {
 public:
  explicit LogShareSheet(engine::Log& log) : log_(log) {}
  bool share(const ShareRequest& request) override;

 private:
  engine::Log& log_;
};

}  // namespace platform
