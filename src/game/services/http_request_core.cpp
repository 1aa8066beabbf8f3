/*
 * Records a form post, sends it and passes the response to the caller's action; without a client
 * it queues a failed response instead.
 */
#include "game/services/http_request_core.h"

#include <algorithm>

namespace pawspa::Quobrix::Http {

void HttpRequestCore::HTTPPOST(const std::string& url, platform::FormFields form,
                               std::function<void(const platform::HttpResponse&)> action) {
  if (!action) return;
  engine::World& w = world();
  last_form_ = form;
  // Masks only the kept copy; the form that is sent still carries the real value.
  for (auto& [name, value] : last_form_)
    if (name == "uuid") value = "***";
  auto* client = w.service<platform::HttpClient>();
  if (!client) {
    // No web in this world: the request finishes at once as failed, on the next frame.
    w.main_queue().post([action = std::move(action)] {
      platform::HttpResponse r;
      r.error = "no web client";
      action(r);
    });
    return;
  }
  const int id = next_id_++;
  // Listed before sending, so the entry exists whenever the reply comes to erase it.
  in_flight_.push_back({id, url, w.clock().time()});
  platform::HttpRequest request;
  request.method = platform::HttpRequest::Method::post;
  request.url = url;
  request.form = std::move(form);
  request.max_body = platform::HttpClient::kClaimBodyCap;
  // The shared flag outlives this component: after its destruction the list is left alone, but the
  // action still runs.
  client->send(std::move(request), [this, alive = alive_, id, action = std::move(action)](const platform::HttpResponse& r) {
    if (*alive) std::erase_if(in_flight_, [id](const InFlight& f) { return f.id == id; });
    action(r);
  });
}

}  // namespace pawspa::Quobrix::Http
