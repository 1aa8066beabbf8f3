/*
 * Asks a time server for the time over UDP, one query after another on a single worker thread.
 * start_query queues a job and wakes the worker, which runs query and passes the result to the
 * job's callback. query splits the address, resolves it, sends one packet and checks one reply,
 * all under one deadline. A result carries either the time or an error text.
 */
#include "platform/desktop/sntp_client.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "platform/sntp_packet.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Endpoint {
  std::string host;
  std::uint16_t port = 0;
};

// "host" or "host:port"; a port outside 1..65535 is refused.
std::optional<Endpoint> split_server(const std::string& server, std::uint16_t default_port) {
  Endpoint e{server, default_port};
  const auto colon = server.rfind(':');
  if (colon != std::string::npos) {
    const std::string digits = server.substr(colon + 1);
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535)
      return std::nullopt;
    e.host = server.substr(0, colon);
    e.port = static_cast<std::uint16_t>(value);
  }
  if (e.host.empty() || e.port == 0) return std::nullopt;
  return e;
}

// Shared between the caller and the lookup thread; the thread may outlive a caller that gave up.
struct Lookup {
  // Guards the fields below. done is set last, after either address or error is filled in.
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;
  std::optional<sockaddr_in> address;
  std::string error;
};

// The first IPv4 address of the host, or an error once the deadline passes.
std::optional<sockaddr_in> resolve_ipv4(const Endpoint& e, Clock::time_point deadline, std::string& error) {
  // Numeric addresses need no lookup.
  sockaddr_in numeric{};
  if (inet_pton(AF_INET, e.host.c_str(), &numeric.sin_addr) == 1) {
    numeric.sin_family = AF_INET;
    numeric.sin_port = htons(e.port);
    return numeric;
  }
  auto lookup = std::make_shared<Lookup>();
  try {
    // getaddrinfo takes no time limit, so it runs on a detached thread and the caller waits only
    // until the deadline. The thread owns copies of host and port and a share of the Lookup, so
    // nothing it touches goes away with the caller.
    std::thread([lookup, host = e.host, port = e.port] {
      addrinfo hints{};
      hints.ai_family = AF_INET;
      hints.ai_socktype = SOCK_DGRAM;
      addrinfo* list = nullptr;
      const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
      // Locked only after the lookup returns. Held during it, the mutex would keep the caller from
      // waking at its deadline, since wait_until must lock again before it returns.
      std::lock_guard lock(lookup->mutex);
      if (rc != 0 || list == nullptr) {
        lookup->error = std::string("name lookup failed: ") + gai_strerror(rc);
      } else {
        sockaddr_in a{};
        // The hints ask for IPv4 only, so the entry is a sockaddr_in. No service name was given,
        // so the port is filled in next.
        std::memcpy(&a, list->ai_addr, sizeof a);
        a.sin_port = htons(port);
        lookup->address = a;
      }
      if (list) freeaddrinfo(list);
      lookup->done = true;
      lookup->done_cv.notify_all();
    }).detach();
  } catch (const std::system_error& ex) {
    error = std::string("name lookup could not start: ") + ex.what();
    return std::nullopt;
  }
  std::unique_lock lock(lookup->mutex);
  // The predicate covers a lookup that finished before the wait began, as well as wakeups without
  // a cause.
  if (!lookup->done_cv.wait_until(lock, deadline, [&] { return lookup->done; })) {
    error = "name lookup timed out";
    return std::nullopt;
  }
  if (!lookup->address) error = lookup->error;
  return lookup->address;
}

// Owns the descriptor, so every early return in query closes it. fd is negative when the socket
// could not be made.
class Socket {
 public:
  Socket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string errno_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

NtpTimestamp our_transmit_time() {
  // The seconds are our wall clock; the fraction is random so a forged reply cannot guess it.
  const auto since_unix = std::chrono::system_clock::now().time_since_epoch();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since_unix).count();
  std::random_device rd;
  NtpTimestamp t;
  // NTP counts seconds from 1900, Unix from 1970; the constant is the gap. Unix second 1700000000
  // becomes 3908988800. The cast keeps the low 32 bits, the width of the NTP field.
  t.seconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(secs) + 2'208'988'800ull);
  t.fraction = static_cast<std::uint32_t>(rd());
  // An all-zero stamp means "no time" in NTP, so it is not sent.
  if (t.is_zero()) t.fraction = 1;
  return t;
}

// Never negative, because poll reads a negative timeout as "wait forever". Past the deadline, 0
// makes it look once and return.
int remaining_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

// The queue between callers and the thread; mutex guards jobs and stopping.
struct SntpClient::Worker {
  struct Job {
    TimeQuery query;
    std::function<void(TimeQueryResult)> done;
  };
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  bool stopping = false;
  std::thread thread;  // started with the first query
};

SntpClient::SntpClient() : worker_(std::make_unique<Worker>()) {}

SntpClient::~SntpClient() {
  {
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
  }
  worker_->wake.notify_all();
  // Joined without the lock, which the worker needs to finish. A running query is not cut short;
  // its waits end with its own budget.
  if (worker_->thread.joinable()) worker_->thread.join();
}

void SntpClient::start_query(const TimeQuery& q, std::function<void(TimeQueryResult)> done) {
  Worker& w = *worker_;
  {
    std::lock_guard lock(w.mutex);
    if (!w.thread.joinable()) {
      try {
        // The new thread first waits for the mutex held here, so the first job is already queued
        // when it looks.
        w.thread = std::thread([this] {
          Worker& wk = *worker_;
          std::unique_lock lk(wk.mutex);
          for (;;) {
            wk.wake.wait(lk, [&] { return wk.stopping || !wk.jobs.empty(); });
            if (wk.stopping) break;
            Worker::Job job = std::move(wk.jobs.front());
            wk.jobs.pop_front();
            // Released while the query runs, so start_query and the destructor need not wait out a
            // slow server to get the lock. The callback therefore runs on this thread, not on the
            // one that asked.
            lk.unlock();
            job.done(query(job.query));
            lk.lock();
          }
          // Queries never sent at the end fail, so nobody waits for them.
          for (auto& job : wk.jobs) job.done(TimeQueryResult{std::nullopt, "the time client shut down"});
          wk.jobs.clear();
        });
      } catch (const std::system_error& ex) {
        done(TimeQueryResult{std::nullopt, std::string("time query could not start: ") + ex.what()});
        return;
      }
    }
    w.jobs.push_back({q, std::move(done)});
  }
  w.wake.notify_all();
}

TimeQueryResult SntpClient::query(const TimeQuery& q) {
  TimeQueryResult result;
  // The budget starts here, not when the job was queued, and lookup and reply share it: with 3000
  // ms, a lookup of 1000 leaves 2000 for the reply.
  const auto deadline = Clock::now() + q.budget;
  const auto endpoint = split_server(q.server, q.default_port);
  if (!endpoint) {
    result.error = "bad time server address";
    return result;
  }
  const auto address = resolve_ipv4(*endpoint, deadline, result.error);
  if (!address) return result;

  Socket sock;
  if (sock.fd() < 0) {
    result.error = errno_text("socket");
    return result;
  }
  // Connecting makes the kernel drop datagrams from any other address.
  if (::connect(sock.fd(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    result.error = errno_text("connect");
    return result;
  }
  const NtpTimestamp transmit = our_transmit_time();
  const SntpPacket request = make_sntp_request(transmit);
  if (::send(sock.fd(), request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    result.error = errno_text("send");
    return result;
  }

  pollfd p{sock.fd(), POLLIN, 0};
  int rc;
  // A signal may interrupt the wait; the time left is worked out again each round, so retries do
  // not stretch the budget.
  do {
    rc = ::poll(&p, 1, remaining_ms(deadline));
  } while (rc < 0 && errno == EINTR);
  if (rc == 0) {
    result.error = "no reply within " + std::to_string(q.budget.count()) + " ms";
    return result;
  }
  if (rc < 0) {
    result.error = errno_text("poll");
    return result;
  }

  std::array<std::uint8_t, 512> reply{};
  sockaddr_in from{};
  socklen_t from_len = sizeof from;
  // A datagram reported as ready can still be dropped by the kernel. MSG_DONTWAIT turns that into
  // an error instead of a wait past the deadline.
  const ssize_t n = ::recvfrom(sock.fd(), reply.data(), reply.size(), MSG_DONTWAIT,
                               reinterpret_cast<sockaddr*>(&from), &from_len);
  if (n < 0) {
    result.error = errno_text("receive");
    return result;
  }
  // Address and port are compared as stored, both sides being in network byte order. A mismatch
  // ends the query; no second datagram is read.
  if (from_len < sizeof from || from.sin_family != AF_INET || from.sin_addr.s_addr != address->sin_addr.s_addr ||
      from.sin_port != address->sin_port) {
    result.error = "reply from another address";
    return result;
  }
  const auto check = check_sntp_reply(std::span<const std::uint8_t>(reply.data(), static_cast<std::size_t>(n)), transmit);
  if (!check.transmit) {
    result.error = check.error;
    return result;
  }
  result.milliseconds_since_1900 = ntp_to_milliseconds(*check.transmit);
  return result;
}

}  // namespace platform
