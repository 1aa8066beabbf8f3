/*
 * Opens web pages and mail forms through xdg-open, or only logs them in the LogWebBrowser variant.
 * Both classes put an address through the same check first, so a refused address gives false in
 * either.
 */
#include "platform/desktop/desktop_web_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Starts xdg-open with the address as its only argument (no shell).
bool xdg_open(const std::string& address) {
  // posix_spawnp wants writable argument strings, so the constant address is copied.
  std::string program = "xdg-open";
  std::string arg = address;
  std::vector<char*> argv{program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // xdg-open hands the address on and ends; reap it without blocking the frame long.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}

}  // namespace

// True means that xdg-open was started, not that a mail form appeared. The success line leaves out
// the link, which can hold the text of the mail.
bool DesktopWebBrowser::open_mail(const std::string& link) {
  if (!is_safe_mail_link(link)) {
    log_.warning("mail form not opened: the link is not a plain escaped mailto link");
    return false;
  }
  if (!xdg_open(link)) {
    log_.warning("mail form not opened: xdg-open could not be started");
    return false;
  }
  log_.info("mail form opened");
  return true;
}

// Unlike the desktop class, this one writes the whole link to the log, as that is its only result.
bool LogWebBrowser::open_mail(const std::string& link) {
  if (!is_safe_mail_link(link)) {
    log_.warning("mail form not opened: the link is not a plain escaped mailto link");
    return false;
  }
  log_.info("open mail form: " + link);
  return true;
}

bool DesktopWebBrowser::open_url(const std::string& url) {
  if (!is_safe_web_url(url)) {
    log_.warning("web page not opened: the address is not a plain https address");
    return false;
  }
  if (!xdg_open(url)) {
    log_.warning("web page not opened: xdg-open could not be started");
    return false;
  }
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
