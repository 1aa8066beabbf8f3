#include "common/art_names.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/sound/clip_files.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/boot/assets_manager.h"
#include "game/core/sound_clips.h"

namespace app {

namespace {

using json = nlohmann::json;

struct Names {
  std::set<std::pair<std::string, std::string>> found;  // (kind, name)
  void add(const std::string& kind, const std::string& name) {
    if (!name.empty()) found.emplace(kind, name);
  }
};

// The art fields of the design's components, at any depth.
void read_design(const json& j, Names& out) {
  if (j.is_array()) {
    for (const auto& e : j) read_design(e, out);
    return;
  }
  if (!j.is_object()) return;
  if (auto t = j.find("type"); t != j.end() && t->is_string()) {
    auto text = [&](const char* key) {
      const auto it = j.find(key);
      return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
    };
    out.add("sprite", text("sprite"));
    out.add("sprite_set", text("sprite_set"));
    out.add("sprite", text("texture"));
    if (*t == "Animator") out.add("controller", text("controller"));
  }
  for (const auto& [key, value] : j.items())
    if (value.is_structured()) read_design(value, out);
}

void read_designs(engine::World& world, Names& out) {
  const auto dir = world.resources().data_dir() / "designs";
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::ifstream in(it->path());
    read_design(json::parse(in, nullptr, false), out);
  }
}

// What the running world holds: its sprites, pictures and animators.
void read_world(engine::World& world, Names& out) {
  for (auto* r : world.find_components<engine::SpriteRenderer>(true)) {
    out.add("sprite", r->sprite);
    out.add("sprite_set", r->sprite_set);
  }
  for (auto* i : world.find_components<engine::Image>(true)) {
    out.add("sprite", i->sprite);
    out.add("sprite_set", i->sprite_set);
  }
  for (auto* a : world.find_components<engine::Animator>(true)) out.add("controller", a->controller_path());
  if (auto* assets = pawspa::AssetsManager::instance(world))
    for (const pawspa::AssetRef* ref : assets->all_assets())
      out.add(ref->path.starts_with("Animation/") ? "controller" : "sprite_set", ref->path);
}

// Each controller's clips and the sprites its frames show.
void read_controllers(engine::World& world, Names& out) {
  std::vector<std::string> paths;
  for (const auto& [kind, name] : out.found)
    if (kind == "controller") paths.push_back(name);
  for (const auto& path : paths) {
    const auto text = world.resources().exists(path) ? world.resources().load_text(path) : std::nullopt;
    if (!text) continue;
    std::string error;
    const auto c = engine::AnimatorController::parse(*text, path, &error);
    if (!c) continue;
    for (const auto& [name, state] : c->states) {
      out.add("clip", state.clip_name());
      for (const auto& f : state.frames) out.add("sprite", f);
    }
  }
}

// The music and effect clips of the shipped clip list and the title's two, by name.
void read_sounds(engine::World& world, Names& out) {
  for (const auto& clip : pawspa::sound_clip_names(world.resources())) out.add("sound", clip.name);
}

bool present(engine::World& world, const ArtName& a) {
  const auto& res = world.resources();
  if (a.kind == "sprite" || a.kind == "clip") return res.exists(a.name, ".png") || res.exists(a.name, ".json");
  if (a.kind == "sound") return engine::clip_file(res, a.name).has_value();
  return res.exists(a.name, ".json");
}

}  // namespace

std::vector<ArtName> art_names(engine::World& world) {
  Names names;
  read_designs(world, names);
  read_world(world, names);
  read_controllers(world, names);
  read_sounds(world, names);
  std::vector<ArtName> out;
  for (const auto& [kind, name] : names.found) {
    ArtName a{kind, name, false};
    a.present = present(world, a);
    out.push_back(std::move(a));
  }
  return out;
}

}  // namespace app
