#pragma once
// The 48-byte SNTP message: building a client request and checking a server's reply.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

inline constexpr std::size_t kSntpPacketSize = 48;
using SntpPacket = std::array<std::uint8_t, kSntpPacketSize>;

// A 64-bit NTP timestamp: whole seconds since 1900-01-01 00:00 UTC and a fraction in 2^-32 s.
struct NtpTimestamp {
  std::uint32_t seconds = 0;
  std::uint32_t fraction = 0;
  bool is_zero() const { return seconds == 0 && fraction == 0; }
  friend bool operator==(const NtpTimestamp&, const NtpTimestamp&) = default;
};

// Whole milliseconds since 1900 of a timestamp; the fraction is truncated (2^31 -> 500, 2^32-1 -> 999).
std::uint64_t ntp_to_milliseconds(NtpTimestamp t);

// A client request (version 3, mode 3) that carries `transmit` as its transmit timestamp, so the
// reply can be matched to it through its origin timestamp.
SntpPacket make_sntp_request(NtpTimestamp transmit);

// Reads the 8 bytes at `offset` as a big-endian timestamp.
NtpTimestamp read_timestamp(std::span<const std::uint8_t> bytes, std::size_t offset);
void write_timestamp(std::span<std::uint8_t> bytes, std::size_t offset, NtpTimestamp t);

struct SntpReplyCheck {
  std::optional<NtpTimestamp> transmit;  // the server's transmit time when the reply is sound
  std::string error;                     // why it was refused
};

// A reply counts only when it is at least 48 bytes, in server mode (4), with a stratum from 1 to
// 15, a non-zero transmit time and our transmit time as its origin.
SntpReplyCheck check_sntp_reply(std::span<const std::uint8_t> reply, NtpTimestamp our_transmit);

}  // namespace platform
