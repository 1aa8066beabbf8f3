/*
 * Walks the active sprite renderers, then the active images, writes a row for each that has a
 * picture name to show, and gathers the names whose lookup failed. The rows keep the order in
 * which the world returns the components, while the missing names come out sorted and without
 * duplicates. One lookup serves all rows of a call.
 */
#include "common/art_section.h"

#include <set>

#include "engine/ui/animator.h"
#include "engine/ui/art_lookup.h"
#include "engine/ui/picture_store.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace app {

namespace {

using json = nlohmann::ordered_json;

struct Shown {
  json rows = json::array();
  std::set<std::string> missing;

  void add(engine::World& w, engine::ArtLookup& lookup, const engine::GameObject& object, const std::string& sprite,
           const std::string& set) {
    const auto* anim = object.get_component<engine::Animator>();
    const bool playing = anim && anim->is_active_and_enabled() && anim->has_controller();
    // An animator that is inactive or has no controller does not count, and one that plays may
    // give no frame; in both cases the component's own sprite stands as the frame.
    std::string frame = playing ? anim->current_frame() : std::string();
    if (frame.empty()) frame = sprite;
    if (frame.empty()) return;
    json row;
    row["path"] = object.path();
    row["sprite"] = sprite;
    row["set"] = set;
    row["controller"] = playing ? json(anim->controller_path()) : json(nullptr);
    row["state"] = playing ? json(anim->current_state()) : json(nullptr);
    row["frame"] = frame;
    std::string name = frame, from = set;
    if (frame.starts_with(engine::PictureStore::kPrefix)) {
      if (engine::picture_store(w).find(frame)) {
        row["file"] = frame;
        rows.push_back(std::move(row));
        return;
      }
      // The fallback is looked up without a set, so the set is cleared too. The row's `frame` and
      // `set` keep the original values, while `file` and `missing` speak of the fallback.
      name = kDownloadFallback;
      from.clear();
    }
    const engine::ArtPicture p = lookup.find(from, name);
    if (p.status == engine::ArtPicture::Status::found) {
      std::error_code ec;
      const auto rel = std::filesystem::relative(p.file, w.resources().data_dir(), ec);
      row["file"] = (ec ? p.file : rel).generic_string();
    } else {
      row["file"] = nullptr;
      missing.insert(from.empty() ? name : from + ":" + name);
    }
    rows.push_back(std::move(row));
  }
};

json art_section(engine::World& w) {
  engine::ArtLookup lookup(w.resources(), engine::render_model(w));
  Shown shown;
  for (auto* r : w.find_components<engine::SpriteRenderer>())
    if (r->is_active_and_enabled()) shown.add(w, lookup, r->object(), r->sprite, r->sprite_set);
  for (auto* i : w.find_components<engine::Image>())
    if (i->is_active_and_enabled()) shown.add(w, lookup, i->object(), i->sprite, i->sprite_set);
  json d;
  d["shown"] = std::move(shown.rows);
  d["missing"] = json(std::vector<std::string>(shown.missing.begin(), shown.missing.end()));
  return d;
}

}  // namespace

void register_art_section(engine::World& world) { world.dump_sections().add("art", art_section); }

}  // namespace app
