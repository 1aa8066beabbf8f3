#include "platform/desktop/desktop_web_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace platform {

bool DesktopWebBrowser::open_url(const std::string& url) {
  if (!is_safe_web_url(url)) {
    log_.warning("web page not opened: the address is not a plain https address");
    return false;
  }
  std::string program = "xdg-open";
  std::string arg = url;
  std::vector<char*> argv{program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    log_.warning("web page not opened: xdg-open could not be started");
    return false;
  }
  // xdg-open hands the page to the browser and ends; reap it without blocking the frame long.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  log_.info("web page opened: " + url);
  return true;
}

bool LogWebBrowser::open_url(const std::string& url) {
  if (!is_safe_web_url(url)) {
    log_.warning("web page not opened: the address is not a plain https address");
    return false;
  }
  log_.info("open web page: " + url);
  return true;
}

}  // namespace platform
