#pragma once
// Port to the publisher's channel SDK, as the app's Android activity offers it: the game calls a
// method by name with one text (or none), and the SDK answers later by calling one of the game's
// callbacks by name with one text (or none). Answers always arrive on the main thread, never
// inside `call`.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class ChannelActivity {
 public:
  // Receives the SDK's callbacks: the callback's name and its text.
  using Receiver = std::function<void(const std::string& callback, const std::optional<std::string>& text)>;
  virtual ~ChannelActivity() = default;
  // Connects the game's receiver (replacing an earlier one) and lets the SDK start.
  virtual void start(Receiver receiver) = 0;
  virtual void call(const std::string& method, const std::optional<std::string>& text) = 0;
};

}  // namespace platform
