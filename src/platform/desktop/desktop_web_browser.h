#pragma once
// The desktop's browser and mail program through xdg-open, started directly (no shell) with the address as its
// only argument; only addresses that pass is_safe_web_url
// (pages) or is_safe_mail_link (mail forms) are opened.
#include "engine/core/log.h"
#include "platform/web_browser.h"

namespace platform {

class DesktopWebBrowser final : public WebBrowser {
 public:
  explicit DesktopWebBrowser(engine::Log& log) : log_(log) {}
  bool open_url(const std::string& url) override;
  bool open_mail(const std::string& link) override;

 private:
  engine::Log& log_;
};

// Writes the address to the log only (the headless driver and tests).
class LogWebBrowser final : public WebBrowser {
 public:
  explicit LogWebBrowser(engine::Log& log) : log_(log) {}
  bool open_url(const std::string& url) override;
  bool open_mail(const std::string& link) override;

 private:
  engine::Log& log_;
};

}  // namespace platform
