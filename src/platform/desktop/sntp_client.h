#pragma once
// SNTP over UDP/IPv4 with POSIX sockets. The name lookup runs on a helper thread so that the
// caller waits no longer than the query's budget even when the resolver hangs. start_query()
// runs queries one after another on a worker thread of the client's, so the game never waits.
#include <memory>

#include "platform/time_server.h"

namespace platform {

class SntpClient final : public TimeServer {
 public:
  SntpClient();
  ~SntpClient() override;  // waits for a query in progress (at most its budget)
  TimeQueryResult query(const TimeQuery& query) override;
  void start_query(const TimeQuery& q, std::function<void(TimeQueryResult)> done) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
