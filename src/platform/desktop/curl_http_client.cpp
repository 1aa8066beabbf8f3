/*
 * Fetches web addresses with libcurl without blocking the main loop. An accepted request becomes a
 * Transfer in one shared multi handle, and a task on the main queue keeps moving the open
 * transfers on until none is left. send checks the address, sets up the handle and calls schedule;
 * poll collects the ended transfers and turns each into an HttpResponse. Refusals, start failures
 * and replies all go back to the caller through the queue.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/storage/settings.h"

namespace platform {

namespace {

// Zero, negative, NaN and infinite values give the fallback, and longer waits are cut to ten
// minutes: 0 with fallback 10 gives 10000, 2.5 gives 2500, 900 gives 600000.
long millis(double seconds, double fallback) {
  if (!std::isfinite(seconds) || seconds <= 0) seconds = fallback;
  return static_cast<long>(std::min(seconds, 600.0) * 1000.0);
}

}  // namespace

// The struct's initial values double as the fallbacks handed to the settings. Out-of-range
// timeouts pass through here and are corrected by millis when a request is sent.
CurlHttpOptions CurlHttpOptions::from_settings(const engine::Settings& s) {
  CurlHttpOptions o;
  o.connect_timeout_seconds = s.get_double(kConnectTimeoutKey, o.connect_timeout_seconds);
  o.total_timeout_seconds = s.get_double(kTimeoutKey, o.total_timeout_seconds);
  o.allow_loopback_http = s.get_bool(kLoopbackHttpKey, false);
  o.ca_file = s.get_string(kCaFileKey, "");
  return o;
}

// State of one request. libcurl holds raw pointers to this object, its error buffer and its post
// text, so it must stay at one heap address while the transfer is open.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  HttpDoneFn done;
  std::string body;
  std::string post;
  std::size_t cap = 0;
  bool over_cap = false;
  char error[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
  static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    // Checked before the append, so body never outgrows the cap: with cap 10 and 8 bytes held, 2
    // more are taken but 3 end the transfer. libcurl reports the short count as a write error, and
    // over_cap lets poll tell this case from other failures.
    if (t->body.size() + n > t->cap) {
      t->over_cap = true;
      return 0;  // ends the transfer
    }
    t->body.append(data, n);
    return n;
  }
};

CurlHttpClient::CurlHttpClient(engine::MainQueue& queue, engine::Log& log, CurlHttpOptions options)
    : queue_(queue), log_(log), options_(std::move(options)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Easy handles must leave the multi handle before they are cleaned up, and both kinds must be
  // gone before the global cleanup. Requests still open here are dropped without calling their
  // callbacks.
  for (auto& [easy, t] : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

std::string CurlHttpClient::refusal(const std::string& url) const {
  UrlParts parts;
  if (!parse_url(url, parts)) return "not a usable address";
  if (parts.scheme == "https") return {};
  // For plain http only this literal host passes; "localhost" is refused even with the setting on.
  if (parts.scheme == "http" && options_.allow_loopback_http && parts.host == "127.0.0.1") return {};
  return "only https addresses are fetched";
}

void CurlHttpClient::answer(HttpDoneFn done, HttpResponse response) {
  queue_.post([done = std::move(done), response = std::move(response)] {
    if (done) done(response);
  });
}

void CurlHttpClient::send(HttpRequest request, HttpDoneFn done) {
  if (const std::string why = refusal(request.url); !why.empty()) {
    log_.warning("web request refused: " + why);
    HttpResponse r;
    r.error = "refused: " + why;
    return answer(std::move(done), std::move(r));
  }
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy || !multi_) {
    HttpResponse r;
    r.error = "the web client could not start";
    return answer(std::move(done), std::move(r));
  }
  t->done = std::move(done);
  t->cap = request.max_body;
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1");  // the loopback is never reached through a proxy
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, options_.allow_loopback_http ? "http,https" : "https");
  // refusal sees only the first address, so this option is what holds later hops to https, also
  // when loopback http is allowed.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.ca_file.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, millis(options_.connect_timeout_seconds, 10));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, millis(options_.total_timeout_seconds, 20));
  // Ends the transfer early when the server announces a longer body; Transfer::write covers
  // replies whose length is not known beforehand.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_body));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  if (request.method == HttpRequest::Method::post) {
    // libcurl does not copy the post bytes, so they are kept in the Transfer and not in a local.
    t->post = form_encode(request.form);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->post.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->post.c_str());
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    HttpResponse r;
    r.error = "the web client could not start the request";
    return answer(std::move(t->done), std::move(r));
  }
  transfers_.emplace(e, std::move(t));
  schedule();
}

// Keeps at most one task waiting in the queue. The task clears scheduled_ first so that its own
// schedule call can post the next one, and its weak pointer makes it do nothing once the client is
// gone.
void CurlHttpClient::schedule() {
  if (scheduled_ || transfers_.empty()) return;
  scheduled_ = true;
  std::weak_ptr<CurlHttpClient> self = weak_from_this();
  queue_.post([self] {
    if (auto me = self.lock()) {
      me->scheduled_ = false;
      me->poll();
      me->schedule();
    }
  });
}

void CurlHttpClient::poll() {
  if (!multi_ || transfers_.empty()) return;
  auto* m = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(m, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = transfers_.find(msg->easy_handle);
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(m, t->easy);
    HttpResponse r;
    const CURLcode code = msg->data.result;
    // This means the exchange finished, whatever the server said: a 404 is also completed, with
    // its status and body.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      r.completed = true;
      r.status = status;
      r.body = std::move(t->body);
    } else if (t->over_cap || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "the reply is longer than " + std::to_string(t->cap) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      r.error = "timeout";
    } else {
      r.error = std::string(curl_easy_strerror(code)) + (t->error[0] ? std::string(": ") + t->error : "");
    }
    answer(std::move(t->done), std::move(r));
  }
}

}  // namespace platform
