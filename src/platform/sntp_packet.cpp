/*
 * Builds the SNTP request and checks the reply over raw bytes in network order, highest byte
 * first. The request carries the caller's transmit time, and check_sntp_reply expects the same
 * value back as the origin time, so the caller must keep it until the reply arrives. A refused
 * reply has an error and no transmit time.
 */
#include "platform/sntp_packet.h"

namespace platform {

namespace {
constexpr std::size_t kOriginOffset = 24;
constexpr std::size_t kTransmitOffset = 40;

// Widened to unsigned before shifting, so a top byte of 0x80 or more stays out of an int's sign
// bit. The caller guarantees four bytes from `at`.
std::uint32_t read_u32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
         static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

void write_u32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v >> 24);
  b[at + 1] = static_cast<std::uint8_t>(v >> 16);
  b[at + 2] = static_cast<std::uint8_t>(v >> 8);
  b[at + 3] = static_cast<std::uint8_t>(v);
}
}  // namespace

std::uint64_t ntp_to_milliseconds(NtpTimestamp t) {
  const std::uint64_t whole = static_cast<std::uint64_t>(t.seconds) * 1000u;
  // Multiplied in 64 bits, then divided by 2^32: a fraction of 0x40000000 gives 250.
  const std::uint64_t part = (static_cast<std::uint64_t>(t.fraction) * 1000u) >> 32;
  return whole + part;
}

NtpTimestamp read_timestamp(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return {read_u32(bytes, offset), read_u32(bytes, offset + 4)};
}

void write_timestamp(std::span<std::uint8_t> bytes, std::size_t offset, NtpTimestamp t) {
  write_u32(bytes, offset, t.seconds);
  write_u32(bytes, offset + 4, t.fraction);
}

SntpPacket make_sntp_request(NtpTimestamp transmit) {
  SntpPacket p{};
  p[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  write_timestamp(p, kTransmitOffset, transmit);
  return p;
}

SntpReplyCheck check_sntp_reply(std::span<const std::uint8_t> reply, NtpTimestamp our_transmit) {
  SntpReplyCheck r;
  // Comes first because the reads below do not check bounds. Bytes past the 48th are ignored.
  if (reply.size() < kSntpPacketSize) {
    r.error = "reply too short (" + std::to_string(reply.size()) + " bytes)";
    return r;
  }
  // The low three bits are the mode: 0x24 gives 4, whatever the version bits say.
  const int mode = reply[0] & 0x07;
  if (mode != 4) {
    r.error = "reply not in server mode (mode " + std::to_string(mode) + ")";
    return r;
  }
  const int stratum = reply[1];
  if (stratum < 1 || stratum > 15) {
    r.error = "reply stratum " + std::to_string(stratum) + " outside 1..15";
    return r;
  }
  const NtpTimestamp transmit = read_timestamp(reply, kTransmitOffset);
  if (transmit.is_zero()) {
    r.error = "reply transmit time is zero";
    return r;
  }
  // Turns away a late answer to an earlier request that carried another time.
  if (read_timestamp(reply, kOriginOffset) != our_transmit) {
    r.error = "reply origin time does not match the request";
    return r;
  }
  r.transmit = transmit;
  return r;
}

}  // namespace platform
