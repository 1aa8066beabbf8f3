#include "platform/embedded/embedded_http_client.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/core/world.h"
#include "engine/storage/json_read.h"
#include "engine/storage/png_writer.h"
#include "engine/text/digest.h"

namespace platform {

namespace {

HttpResponse reply(long status, std::string body) {
  HttpResponse r;
  r.completed = true;
  r.status = status;
  r.body = std::move(body);
  return r;
}

bool ends_with(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// "/NAME.png" with NAME of 1 to 40 lower-case letters, digits and "_-".
std::string picture_name(const std::string& path) {
  if (path.size() < 6 || path[0] != '/' || !ends_with(path, ".png")) return {};
  std::string name = path.substr(1, path.size() - 5);
  if (name.empty() || name.size() > 40) return {};
  for (char c : name)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' ||
          c == '-'))
      return {};
  return name;
}

}  // namespace

std::string EmbeddedHttpClient::picture(const std::string& name) {
  constexpr int kSize = 64;
  const std::string d = engine::sha256_hex(name);
  auto byte = [&](int i) { return static_cast<std::uint8_t>(std::stoi(d.substr(static_cast<std::size_t>(i) * 2, 2), nullptr, 16)); };
  const std::uint8_t r = byte(0) / 2 + 100, g = byte(1) / 2 + 100, b = byte(2) / 2 + 100;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - 31.5, dy = y - 31.5;
      const bool inside = dx * dx + dy * dy <= 31.0 * 31.0;
      const bool ear = y < 22 && ((x < 22 && x > y / 2) || (x > 41 && 63 - x > y / 2));
      const bool eye = (y > 24 && y < 32) && ((x > 18 && x < 25) || (x > 38 && x < 45));
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSize + x) * 4];
      const bool fur = (inside || ear) && !eye;
      p[0] = fur ? r : 40;
      p[1] = fur ? g : 30;
      p[2] = fur ? b : 30;
      p[3] = (inside || ear) ? 255 : 0;
    }
  std::vector<std::uint8_t> out;
  engine::encode_png({px, kSize, kSize, engine::PixelFormat::rgba}, out);
  return std::string(out.begin(), out.end());
}

HttpResponse EmbeddedHttpClient::claim(const std::string& form_body) {
  std::string code;
  for (const auto& [name, value] : form_decode(form_body))
    if (name == "reward") code = lower(url_unescape(value));
  nlohmann::json table = nlohmann::json::object();
  if (auto text = world_.resources().load_text(kCodesResource)) {
    auto parsed = engine::read_json(*text, engine::JsonLimits::shipped_data());
    if (parsed.json.is_object()) table = std::move(parsed.json);
  }
  const auto& codes = table["codes"];
  if (code.empty() || !codes.is_object() || !codes.contains(code) || !codes[code].is_object())
    return reply(404, R"({"success":0,"message":"unknown code"})");
  nlohmann::json out = codes[code];
  out["success"] = 1;
  if (!out.contains("message")) out["message"] = "";
  return reply(200, out.dump());
}

void EmbeddedHttpClient::send(HttpRequest request, HttpDoneFn done) {
  HttpResponse r;
  UrlParts url;
  if (!parse_url(request.url, url) || url.scheme != "https") {
    r.error = "refused: only https addresses are fetched";
  } else if (request.method == HttpRequest::Method::post && ends_with(url.path, kClaimPath)) {
    r = claim(form_encode(request.form));
  } else if (request.method == HttpRequest::Method::get && url.host == kPictureHost) {
    const std::string name = picture_name(url.path);
    r = name.empty() || name.rfind("missing", 0) == 0 ? reply(404, "not found") : reply(200, picture(name));
  } else {
    r.error = "offline: " + url.host + " cannot be reached";
  }
  if (r.completed && r.body.size() > request.max_body) {
    r = HttpResponse{};
    r.error = "the reply is longer than " + std::to_string(request.max_body) + " bytes";
  }
  ++*open_;
  world_.main_queue().post([open = open_, done = std::move(done), r = std::move(r)] {
    --*open;
    if (done) done(r);
  });
}

}  // namespace platform
