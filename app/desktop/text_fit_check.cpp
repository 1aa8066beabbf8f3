/*
 * Lays out the shipped designs at several screen sizes and reports each label text that cannot fit
 * its box in some language. run_text_fit_check() loads the fonts and language tables once, then
 * goes through files, screens, nodes, languages and texts, and hands each text to fit_label(). It
 * writes one line per overflow and a closing summary to the given stream, and its return value
 * serves as an exit code. The helpers treat missing or malformed text data as empty, so such gaps
 * show up as fallback texts and do not stop the run.
 */
#include "desktop/text_fit_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/engine_bridge.h"
#include "desktop/fonts.h"
#include "desktop/sprite_textures.h"
#include "desktop/text_fit.h"
#include "desktop/text_painter.h"
#include "engine/storage/json_read.h"
#include "engine/storage/resources.h"
#include "engine/ui/design_layout.h"
#include "game/text/json_text_data.h"

namespace desktop {

namespace {

using nlohmann::json;

struct Screen {
  int w, h;
};
// All four are 9:16, so they vary the pixel size but not the shape.
constexpr std::array<Screen, 4> kScreens{{{360, 640}, {540, 960}, {720, 1280}, {1080, 1920}}};

struct Language {
  std::string code;  // the file's own name for it: "ru", "thai", ...
  std::string font;
  json texts;  // key -> text
};

// The table is the first object of a JSON array. A missing resource or another shape gives an
// empty object, and lookups then fall through to English or the key.
json text_table(const engine::Resources& resources, const std::string& resource) {
  auto text = resources.load_text(resource);
  if (!text) return json::object();
  json parsed = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
  return parsed.is_array() && !parsed.empty() && parsed[0].is_object() ? parsed[0] : json::object();
}

std::vector<Language> languages(const engine::Resources& resources) {
  std::vector<Language> out;
  for (const auto& entry : pawspa::Json_TextData::kLanguages) {
    const std::string resource = entry.text_resource;
    const auto cut = resource.rfind('_');
    // The code is what follows the last underscore, so a name ending in "_ru" gives "ru". Without
    // an underscore, npos + 1 wraps to 0 and the whole name is kept.
    out.push_back({resource.substr(cut + 1), entry.font_resource, text_table(resources, resource)});
  }
  return out;
}

// A key's text: the language's, else the English one, else the key (as the game shows it).
std::string text_of(const Language& lang, const Language& english, const std::string& key) {
  // A value that is not a string counts as absent, so the search goes on to the English table.
  for (const json* t : {&lang.texts, &english.texts}) {
    auto it = t->find(key);
    if (it != t->end() && it->is_string()) return it->get<std::string>();
  }
  return key;
}

// The texts a label will show in a language; empty when the design gives none.
std::vector<std::string> label_texts(const engine::DesignNode& node, const json& label, const Language& lang,
                                     const Language& english) {
  std::vector<std::string> out;
  if (const auto* get = engine::component_of(node, "GetText"))
    if (auto it = get->fields.find("text_id"); it != get->fields.end() && it->is_string())
      out.push_back(text_of(lang, english, it->get<std::string>()));
  // These add to the GetText entry and do not replace it. A leading @ marks a key, so "@ok" looks
  // up "ok"; other strings are measured as written.
  if (auto it = label.find("fit_texts"); it != label.end() && it->is_array())
    for (const auto& t : *it)
      if (t.is_string()) {
        const std::string s = t.get<std::string>();
        out.push_back(s.starts_with("@") ? text_of(lang, english, s.substr(1)) : s);
      }
  // The label's own text is used only when neither source above gave one.
  if (out.empty())
    if (auto it = label.find("text"); it != label.end() && it->is_string() && !it->get<std::string>().empty())
      out.push_back(it->get<std::string>());
  return out;
}

std::vector<std::filesystem::path> design_files(const std::filesystem::path& data_dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  const auto root = data_dir / "designs";
  if (!std::filesystem::is_directory(root, ec)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

std::string px(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

int run_text_fit_check(const std::filesystem::path& data_dir, std::ostream& out) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    out << "text fit: the font library does not start: " << TTF_GetError() << "\n";
    return 1;
  }
  engine::Resources resources(data_dir);
  FontBook fonts;
  // An error in the font map is reported but does not end the run; only having no text font at all
  // does.
  if (auto map = resources.load_text("fonts"))
    if (auto err = fonts.load_font_map(*map); !err.empty()) out << "text fit: fonts: " << err << "\n";
  if (!fonts.has_text_font()) {
    out << "text fit: no text font found (install fonts-noto-core)\n";
    return 1;
  }
  // Text is only measured, never shown, so there is no window and the renderer is null.
  SpriteTextures sprites(nullptr, resources, fonts);
  TextPainter painter(nullptr, fonts, sprites);
  const std::vector<Language> langs = languages(resources);
  // English is picked by position, so this depends on kLanguages holding it as the second entry.
  const Language& english = langs[1];

  int labels = 0, overflow = 0, broken = 0;
  for (const auto& file : design_files(data_dir)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::shared_ptr<const engine::Design> design;
    try {
      design = engine::Designs::parse(text.str(), file.string());
    } catch (const engine::DesignError& e) {
      out << "text fit: " << e.what() << "\n";
      // A design that does not parse makes the final result 1, but the remaining files are still
      // checked.
      ++broken;
      continue;
    }
    const std::string name = file.stem().string();
    // Keyed by node index, so a label counts once however many screens, languages and texts it is
    // tried with. Overflows count each time: one text too long in one language on all four screens
    // adds 1 to labels and 4 to overflow.
    std::map<int, bool> counted;
    for (const Screen& screen : kScreens) {
      const auto nodes = engine::place_design(*design, screen.w, screen.h);
      for (std::size_t k = 0; k < nodes.size(); ++k) {
        const auto& n = nodes[k];
        const auto* label = engine::component_of(*n.node, "Label");
        if (!label || !n.on_canvas) continue;
        const auto& f = label->fields;
        // Font sizes are in design units; the default 36 at a scale of 0.5 is measured at 18
        // pixels.
        const double font_px = f.value("font_size", 36.0) * n.scale;
        // Only the width and height matter for fitting, so the box sits at the origin.
        const Rect box{0, 0, n.screen.width, n.screen.height};
        // Cuts the root's name and the separator after it, so "Menu/Title" under the root "Menu"
        // becomes "Title". The min keeps substr in range for the root itself, whose empty result
        // makes the report print the full path.
        const std::string path = n.path.substr(std::min(n.path.size(), design->root->name.size() + 1));
        for (const Language& lang : langs) {
          for (const std::string& shown : label_texts(*n.node, f, lang, english)) {
            if (!counted[static_cast<int>(k)]) {
              counted[static_cast<int>(k)] = true;
              ++labels;
            }
            DrawLabel l;
            l.text = shown;
            l.rich = f.value("rich", false);
            l.font = lang.font;
            l.language = language_of_font(lang.font);
            read_alignment(f.value("alignment", std::string("center")), l);
            const LabelFit fit = fit_label(painter, l, box, font_px);
            // Text that fits after shrinking or wrapping passes; only text too large even when
            // wrapped at the smallest size is reported.
            if (fit.fits) continue;
            ++overflow;
            out << name << ' ' << (path.empty() ? n.path : path) << ' ' << lang.code << ' ' << screen.w << 'x'
                << screen.h << ": needs " << px(fit.ink.w) << " x " << px(fit.ink.h) << ", box " << px(box.w) << " x "
                << px(box.h) << "\n";
          }
        }
      }
    }
  }
  out << "text fit: " << labels << " labels, " << langs.size() << " languages, " << kScreens.size() << " screens, "
      << overflow << " overflow\n";
  // Without a designs folder the loop has nothing to do, and the result is 0 with zero labels.
  return overflow + broken > 0 ? 1 : 0;
}

}  // namespace desktop
