#pragma once
// The font resources of the languages, mapped by the shipped table "fonts" to font files of the
// system (Debian's font packages): each resource lists its faces, the first one preferred and the
// others used for characters it lacks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace pawspa {

struct FontFace {
  std::string file;  // absolute path of a TrueType/OpenType file or collection
  int index = 0;     // face within a collection
  friend bool operator==(const FontFace&, const FontFace&) = default;
};

struct FontAsset {
  std::string resource;  // e.g. "TMP_Fonts/Mali-Regular SDF"
  std::vector<FontFace> faces;
};

inline constexpr const char* kFontTableResource = "fonts";

// The font of a resource path, or nothing (logged) when the table lacks it or is damaged.
std::optional<FontAsset> load_font_asset(const engine::Resources& resources, engine::Log& log, std::string_view resource);

}  // namespace pawspa
