// Feeds arbitrary texts to what reads the web's answers: the gift-code reply parser, the picture
// header check and the form reader. A text is refused or read; nothing else may happen, and a
// picture taken always has a usable size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ui/picture_store.h"
#include "game/services/reward_response.h"
#include "platform/http_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto r = pawspa::Quobrix::Http::RewardResponseParser::ParseData(text)) {
    if (size > pawspa::Quobrix::Http::RewardResponseParser::kMaxText) std::abort();
  }
  if (auto p = engine::read_picture_header(text)) {
    if (p->width < 1 || p->height < 1 || p->width > engine::PictureStore::kMaxSide ||
        p->height > engine::PictureStore::kMaxSide)
      std::abort();
  }
  for (const auto& [name, value] : platform::form_decode(text))
    if (name.size() > size || value.size() > size) std::abort();
  if (platform::url_unescape(platform::url_escape(text)) != text) std::abort();
  platform::UrlParts parts;
  if (platform::parse_url(text, parts) && parts.host.empty()) std::abort();
  return 0;
}
