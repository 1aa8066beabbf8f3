#pragma once
// SNTP over UDP/IPv4 with POSIX sockets. The name lookup runs on a helper thread so that the
// caller waits no longer than the query's budget even when the resolver hangs.
#include "platform/time_server.h"

namespace platform {

class SntpClient final : public TimeServer {
 public:
  TimeQueryResult query(const TimeQuery& query) override;
};

}  // namespace platform
