#pragma once
// An HTTP client for tests: every request is kept; replies come from `respond` (by default a
// 404), through the main-thread queue on the next frame, or wait until deliver_held() while
// `hold` is set.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/main_queue.h"
#include "platform/http_client.h"

namespace platform {

class FakeHttpClient final : public HttpClient {
 public:
  struct Sent {
    HttpRequest request;
    std::string body;  // the encoded form of a POST
  };
  explicit FakeHttpClient(engine::MainQueue& queue) : queue_(queue) {}

  std::function<HttpResponse(const HttpRequest&)> respond = [](const HttpRequest&) {
    HttpResponse r;
    r.completed = true;
    r.status = 404;
    return r;
  };
  bool hold = false;
  std::vector<Sent> sent;

  static HttpResponse reply(long status, std::string body) {
    HttpResponse r;
    r.completed = true;
    r.status = status;
    r.body = std::move(body);
    return r;
  }

  void send(HttpRequest request, HttpDoneFn done) override {
    sent.push_back({request, request.method == HttpRequest::Method::post ? form_encode(request.form) : std::string()});
    HttpResponse r = respond(request);
    if (r.completed && r.body.size() > request.max_body) {
      r = HttpResponse{};
      r.error = "the reply is longer than the cap";
    }
    if (hold) {
      held_.push_back({std::move(done), std::move(r)});
      return;
    }
    post(std::move(done), std::move(r));
  }
  std::size_t in_flight() const override { return held_.size() + open_; }
  std::size_t deliver_held() {
    const std::size_t n = held_.size();
    while (!held_.empty()) {
      post(std::move(held_.front().first), std::move(held_.front().second));
      held_.pop_front();
    }
    return n;
  }

 private:
  void post(HttpDoneFn done, HttpResponse r) {
    ++open_;
    queue_.post([this, done = std::move(done), r = std::move(r)] {
      --open_;
      if (done) done(r);
    });
  }
  engine::MainQueue& queue_;
  std::deque<std::pair<HttpDoneFn, HttpResponse>> held_;
  std::size_t open_ = 0;
};

}  // namespace platform
