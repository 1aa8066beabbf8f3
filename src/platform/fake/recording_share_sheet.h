#pragma once
// A share sheet for tests and the headless driver: keeps every request it was given.
#include <vector>

#include "platform/share_sheet.h"

namespace platform {

class RecordingShareSheet final : public ShareSheet {
 public:
  bool share(const ShareRequest& request) override {
    shared.push_back(request);
    return true;
  }
  std::vector<ShareRequest> shared;
};

}  // namespace platform
