// Feeds arbitrary texts to the channel SDK's callback records: a text is either refused or read
// into a record whose JSON form reads back to the same record; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/services/sdk_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto v = pawspa::VideoMessage::parse(text)) {
    if (size > pawspa::kMaxCallbackBytes || !v->videoType) std::abort();
    auto again = pawspa::VideoMessage::parse(v->to_json());
    if (!again || again->to_json() != v->to_json()) std::abort();
  }
  if (auto p = pawspa::PayMessage::parse(text)) {
    auto again = pawspa::PayMessage::parse(p->to_json());
    if (!again || again->to_json() != p->to_json()) std::abort();
  }
  if (auto u = pawspa::UserMessage::parse(text)) {
    auto again = pawspa::UserMessage::parse(u->to_json());
    if (!again || again->to_json() != u->to_json()) std::abort();
    if (auto age = u->age_years(); age && (*age < 0 || *age > 999)) std::abort();
  }
  return 0;
}
