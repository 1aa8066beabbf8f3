#pragma once
// A channel SDK for tests: keeps every call with its exact text and lets the test answer with any
// callback, at once.
#include <optional>
#include <string>
#include <vector>

#include "platform/channel_activity.h"

namespace platform {

class FakeChannelActivity final : public ChannelActivity {
 public:
  struct Call {
    std::string method;
    std::optional<std::string> text;
  };
  void start(Receiver receiver) override {
    receiver_ = std::move(receiver);
    ++starts;
  }
  void call(const std::string& method, const std::optional<std::string>& text) override { calls.push_back({method, text}); }
  // Delivers a callback as the SDK would.
  void inject(const std::string& callback, const std::optional<std::string>& text) {
    if (receiver_) receiver_(callback, text);
  }
  bool connected() const { return static_cast<bool>(receiver_); }

  std::vector<Call> calls;
  int starts = 0;

 private:
  Receiver receiver_;
};

}  // namespace platform
