/*
 * Turns one entry of the shipped font table into a FontAsset. Damage to the table or the entry
 * yields nothing and a warning, while a damaged face is merely skipped, so a returned asset has at
 * least one face.
 */
#include "game/text/font_table.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_read.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace pawspa {

std::optional<FontAsset> load_font_asset(const engine::Resources& resources, engine::Log& log, std::string_view resource) {
  const auto text = resources.load_text(kFontTableResource);
  // A missing resource becomes a null value, which fails the object test below and shares its
  // warning.
  const auto table = text ? engine::read_json(*text, engine::JsonLimits::shipped_data()).json : nlohmann::json();
  if (!table.is_object() || !table.contains("fonts") || !table["fonts"].is_object()) {
    log.warning("font table is missing or damaged");
    return std::nullopt;
  }
  const std::string key(resource);
  const auto& fonts = table["fonts"];
  if (!fonts.contains(key) || !fonts[key].is_object() || !fonts[key].contains("faces") || !fonts[key]["faces"].is_array()) {
    log.warning("no font for " + key);
    return std::nullopt;
  }
  FontAsset asset{key, {}};
  for (const auto& f : fonts[key]["faces"]) {
    // A skipped face moves the next one up: if the first of three is malformed, the second becomes
    // the preferred one.
    if (!f.is_object() || !f.contains("file") || !f["file"].is_string()) continue;
    FontFace face{f["file"].get<std::string>(), 0};
    // An index that is absent or not an integer leaves face 0.
    if (f.contains("index") && f["index"].is_number_integer()) face.index = f["index"].get<int>();
    asset.faces.push_back(std::move(face));
  }
  if (asset.faces.empty()) {
    log.warning("font " + key + " lists no faces");
    return std::nullopt;
  }
  return asset;
}

}  // namespace pawspa
