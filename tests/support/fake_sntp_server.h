/*
 * One background thread polls a UDP socket, builds a version 3 server packet for a request of full
 * size and sends it from the main or the second socket. The setters change the settings under the
 * mutex that the thread holds while it builds and sends a reply, so a change made between two
 * queries applies whole to the next one. The thread starts once both sockets are open and is
 * joined before they are closed.
 */
#pragma once
// A small SNTP server on 127.0.0.1 that a test starts itself. It answers each request with the
// time it is told, can keep silent, can tamper with its reply, or answer from another socket.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sntp_packet.h"

namespace testsupport {

class FakeSntpServer {
 public:
  using Tamper = std::function<void(std::vector<std::uint8_t>&)>;

  FakeSntpServer() {
    fd_ = open_socket(port_);
    other_fd_ = open_socket(other_port_);
    thread_ = std::thread([this] { serve(); });
  }
  ~FakeSntpServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
    ::close(other_fd_);
  }
  FakeSntpServer(const FakeSntpServer&) = delete;
  FakeSntpServer& operator=(const FakeSntpServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  void set_time(std::uint32_t seconds, std::uint32_t fraction) {
    std::lock_guard l(m_);
    seconds_ = seconds;
    fraction_ = fraction;
  }
  void set_silent(bool s) {
    std::lock_guard l(m_);
    silent_ = s;
  }
  void set_tamper(Tamper t) {
    std::lock_guard l(m_);
    tamper_ = std::move(t);
  }
  void set_reply_from_other_socket(bool b) {
    std::lock_guard l(m_);
    from_other_ = b;
  }
  int requests() const { return requests_; }

 private:
  // The port in the address stays 0, so the system picks a free one, and getsockname reads it
  // back.
  static int open_socket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
  }

  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // Waking every 20 ms lets the loop notice stop_ with no traffic; otherwise the destructor's
      // join could wait forever.
      if (::poll(&p, 1, 20) <= 0) continue;
      std::uint8_t buf[512];
      sockaddr_in from{};
      socklen_t len = sizeof from;
      const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
      // The cast keeps the comparison signed, so an error result of -1 counts as too short. Short
      // packets are neither counted nor answered.
      if (n < static_cast<ssize_t>(platform::kSntpPacketSize)) continue;
      ++requests_;
      std::lock_guard l(m_);
      if (silent_) continue;
      std::vector<std::uint8_t> reply(platform::kSntpPacketSize, 0);
      reply[0] = 0x1C;  // version 3, mode 4 (server)
      reply[1] = 2;     // stratum
      // Origin = the client's transmit time; receive and transmit = our time.
      std::copy(buf + 40, buf + 48, reply.begin() + 24);
      platform::write_timestamp(reply, 32, {seconds_, fraction_});
      platform::write_timestamp(reply, 40, {seconds_, fraction_});
      // Runs last, so it can change or resize the finished packet. The mutex is held here, so a
      // tamper must not call the setters.
      if (tamper_) tamper_(reply);
      ::sendto(from_other_ ? other_fd_ : fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  int fd_ = -1, other_fd_ = -1;
  std::uint16_t port_ = 0, other_port_ = 0;
  std::atomic<bool> stop_{false};
  // Atomic because requests() reads it on the test's thread without the mutex.
  std::atomic<int> requests_{0};
  std::mutex m_;
  std::uint32_t seconds_ = 3'975'000'000u;
  std::uint32_t fraction_ = 0;
  bool silent_ = false;
  bool from_other_ = false;
  Tamper tamper_;
  std::thread thread_;
};

}  // namespace testsupport
