#pragma once
// The HTTP client on libcurl: transfers run in one multi handle that the main loop moves on once
// a frame (a task on the main-thread queue while any transfer is open), so no thread of our own
// is made. Only https is spoken, with the peer's certificate and host name verified; redirects
// are followed only to https. A setting that only tests turn on also allows plain http to
// 127.0.0.1. Time-outs: 10 s to connect, 20 s in all; a reply body over the request's cap ends
// the transfer as an error.
#include <map>
#include <memory>
#include <string>

#include "platform/http_client.h"

namespace engine {
class Log;
class MainQueue;
class Settings;
}  // namespace engine

namespace platform {

struct CurlHttpOptions {
  static constexpr const char* kConnectTimeoutKey = "http_connect_timeout_seconds";
  static constexpr const char* kTimeoutKey = "http_timeout_seconds";
  static constexpr const char* kLoopbackHttpKey = "http_allow_loopback_http";
  static constexpr const char* kCaFileKey = "http_ca_file";

  double connect_timeout_seconds = 10;
  double total_timeout_seconds = 20;
  bool allow_loopback_http = false;  // tests only: plain http to 127.0.0.1
  std::string ca_file;               // trusted certificates in place of the system's ("" the system's)

  static CurlHttpOptions from_settings(const engine::Settings& settings);
};

class CurlHttpClient final : public HttpClient, public std::enable_shared_from_this<CurlHttpClient> {
 public:
  // Make it with std::make_shared (its frame task holds a weak reference to it).
  CurlHttpClient(engine::MainQueue& queue, engine::Log& log, CurlHttpOptions options);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void send(HttpRequest request, HttpDoneFn done) override;
  std::size_t in_flight() const override { return transfers_.size(); }
  // Moves the open transfers on without waiting and answers those that ended.
  void poll();

  // Why an address is refused before anything is sent ("" when it may be fetched).
  std::string refusal(const std::string& url) const;

 private:
  struct Transfer;
  void schedule();
  void answer(HttpDoneFn done, HttpResponse response);

  engine::MainQueue& queue_;
  engine::Log& log_;
  CurlHttpOptions options_;
  void* multi_ = nullptr;  // CURLM*
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
  bool scheduled_ = false;
};

}  // namespace platform
