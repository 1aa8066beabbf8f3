#pragma once
// A browser for tests: keeps the addresses and mail links it was asked to open.
#include <string>
#include <vector>

#include "platform/web_browser.h"

namespace platform {

class RecordingWebBrowser final : public WebBrowser {
 public:
  bool open_url(const std::string& url) override {
    if (!is_safe_web_url(url)) return false;
    opened.push_back(url);
    return true;
  }
  bool open_mail(const std::string& link) override {
    if (!is_safe_mail_link(link)) return false;
    mails.push_back(link);
    return true;
  }
  std::vector<std::string> opened;
  std::vector<std::string> mails;
};

}  // namespace platform
