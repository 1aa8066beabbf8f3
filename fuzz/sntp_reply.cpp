// Feeds arbitrary datagrams to the time reply check: a reply is taken only when it is 48 bytes or
// more, in server mode, with a stratum of 1 to 15, a non-zero transmit time and our origin.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/sntp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::NtpTimestamp ours{0xE9A1B2C3u, 0x12345678u};
  const std::span<const std::uint8_t> reply(data, size);
  const auto r = platform::check_sntp_reply(reply, ours);
  if (!r.transmit) {
    if (r.error.empty()) std::abort();
    return 0;
  }
  if (size < platform::kSntpPacketSize || (data[0] & 7) != 4 || data[1] < 1 || data[1] > 15) std::abort();
  if (r.transmit->is_zero() || !(platform::read_timestamp(reply, 24) == ours)) std::abort();
  (void)platform::ntp_to_milliseconds(*r.transmit);
  return 0;
}
