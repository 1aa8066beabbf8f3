/*
 * Logs the file, subject and text and reports success; no sheet opens.
 */
#include "platform/share_sheet.h"

#include "engine/core/log.h"

namespace platform {

bool LogShareSheet::share(const ShareRequest& request) {
  log_.info("share sheet: " + request.file.string() + " (" + request.subject + ", " + request.text + ")");
  return true;
}

}  // namespace platform
