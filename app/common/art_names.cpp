/*
 * Collects picture and sound names from a live world into one ordered set, then resolves each to a
 * file and prints the result as text. The order of the readers matters: designs, world and code
 * fields put in the names of controllers and sprite sets, and read_controllers and read_sets then
 * expand those into frames, clips and single sprites. Lookup starts once the collecting is done,
 * so a name met in several places is looked up once.
 */
#include "common/art_names.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "engine/sound/clip_files.h"
#include "engine/ui/animator.h"
#include "engine/ui/art_lookup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/boot/assets_manager.h"
#include "game/collection/report_manager.h"
#include "game/core/sound_manager.h"
#include "game/boot/ui_option.h"
#include "game/boot/ui_popup_storename.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/ui_popup_questline.h"
#include "game/progression/ui_tutorial.h"
#include "game/rooms/hair/data_train_reward_item.h"
#include "game/rooms/hair/ui_popup_train_adventure.h"
#include "game/services/list_rankdata.h"
#include "game/services/ui_popup_ranking.h"
#include "game/services/ui_store.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/core/sound_clips.h"

namespace app {

namespace {

using json = nlohmann::json;

// The readers all add to this one set, which drops duplicates and keeps the entries ordered by
// kind, set and name.
struct Names {
  std::set<std::tuple<std::string, std::string, std::string>> found;  // (kind, set, name)
  void add(const std::string& kind, const std::string& name, const std::string& set = {}) {
    // Empty names are dropped here, so callers pass fields unchecked. The set is kept for sprites
    // alone: sprite "A" of set "S" and a bare "A" are two entries, as they are looked up
    // differently, while for the other kinds the name is enough.
    if (!name.empty()) found.emplace(kind, kind == "sprite" ? set : std::string(), name);
  }
  void add(const std::vector<pawspa::RoomPicture>& list) {
    for (const auto& p : list) add("sprite", p.sprite, p.sprite_set);
  }
  void add(const std::vector<std::string>& list, const std::string& set = {}) {
    for (const auto& s : list) add("sprite", s, set);
  }
  template <std::size_t N>
  void add(const std::array<std::string, N>& list) {
    for (const auto& s : list) add("sprite", s);
  }
};

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// What a design's list of names holds, told by its key: animation controllers, sprite sets or
// sprites (lists of object paths, colours and walking paths hold none of them).
const char* list_kind(const std::string& key, const std::string& first) {
  // The order of the tests decides: a key such as "Icon_Anim" is a controller list, although it
  // holds "Icon" too.
  if (has(key, "Anim") || has(key, "anim")) return "controller";
  // Judged by content before the tests on the key below, so a list whose key holds "Path" still
  // counts when its first entry starts with "Sprites/".
  if (first.starts_with("Sprites/")) return "sprite_set";
  // Turned away before the word test, where a key such as "Icon_Path" would pass as sprites on its
  // "Icon". Null tells read_design to skip the list.
  if (has(key, "Path") || has(key, "List_")) return nullptr;
  for (const char* word : {"Sprite", "sprite", "Icon", "icon", "Grade", "grade"})
    if (has(key, word)) return "sprite";
  return nullptr;
}

// The art fields of the design's components and its picture lists, at any depth.
void read_design(const json& j, Names& out) {
  if (j.is_array()) {
    for (const auto& e : j) read_design(e, out);
    return;
  }
  if (!j.is_object()) return;
  // A key that is absent or holds no string reads as empty text, which Names::add drops.
  auto text = [&](const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
  };
  // An object with a string `type` is taken as a component. Its set is also added as a name of its
  // own, so that read_sets later lists the rest of that set's pictures.
  if (auto t = j.find("type"); t != j.end() && t->is_string()) {
    out.add("sprite", text("sprite"), text("sprite_set"));
    out.add("sprite_set", text("sprite_set"));
    out.add("sprite", text("texture"));
    if (*t == "Animator") out.add("controller", text("controller"));
  }
  // The first entry decides the kind of a whole list of strings. Other non-empty arrays and
  // objects are searched whatever their key, which is how nested components are reached.
  for (const auto& [key, value] : j.items()) {
    if (value.is_array() && !value.empty() && value.front().is_string()) {
      if (const char* kind = list_kind(key, value.front().get<std::string>()))
        for (const auto& e : value)
          if (e.is_string()) out.add(kind, e.get<std::string>());
    } else if (value.is_structured()) {
      read_design(value, out);
    }
  }
}

void read_designs(engine::World& world, Names& out) {
  const auto dir = world.resources().data_dir() / "designs";
  std::error_code ec;
  // The error code keeps a missing designs folder from throwing: it gives no names. A step that
  // fails ends the walk with the names found so far.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::ifstream in(it->path());
    // Parsed with exceptions off: bad text gives a discarded value, which is neither array nor
    // object, so read_design returns at once and the file adds no names.
    read_design(json::parse(in, nullptr, false), out);
  }
}

// What the running world holds: its sprites, pictures and animators, the preload, and the
// picture lists the managers number from their tables.
void read_world(engine::World& world, Names& out) {
  for (auto* r : world.find_components<engine::SpriteRenderer>(true)) {
    out.add("sprite", r->sprite, r->sprite_set);
    out.add("sprite_set", r->sprite_set);
  }
  for (auto* i : world.find_components<engine::Image>(true)) {
    out.add("sprite", i->sprite, i->sprite_set);
    out.add("sprite_set", i->sprite_set);
  }
  for (auto* a : world.find_components<engine::Animator>(true)) out.add("controller", a->controller_path());
  // Kept for the staff lists below as well, which take their atlas paths from it. The preload
  // mixes two kinds of path: those under "Animation/" are controllers, the others go in as sprite
  // sets.
  auto* assets = pawspa::AssetsManager::instance(world);
  if (assets)
    for (const pawspa::AssetRef* ref : assets->all_assets())
      out.add(ref->path.starts_with("Animation/") ? "controller" : "sprite_set", ref->path);
  if (auto* m = pawspa::MassageManager::instance(world)) {
    for (const auto* list :
         {&m->Sprite_Mat, &m->Sprite_Counter, &m->Sprite_Window, &m->Sprite_Frame, &m->Sprite_Rug, &m->Sprite_Pond,
          &m->Sprite_Prop, &m->Sprite_Popup_MassageStaff, &m->Sprite_Massage_Skill, &m->Sprite_Massage_Rest})
      out.add(*list);
  }
  if (auto* h = pawspa::HairManager::instance(world)) {
    for (const auto* list : {&h->Sprite_SaleStand, &h->Sprite_Hair_Chair, &h->Sprite_Hair_Mirror, &h->Sprite_Hair_Prop,
                             &h->Sprite_Hair_Lamp, &h->Sprite_Hair_Train, &h->Sprite_Hair_Rest})
      out.add(*list);
    // These are bare names, so their set comes from the preload. Without an assets manager the set
    // is empty and they are looked up by name alone.
    out.add(h->Sprite_Popup_HairStaff, assets ? assets->spriteAtlas_Staff_Hair.path : std::string());
    // The wigs take the set of the first sales stand picture; with no stand pictures they go in
    // without a set.
    out.add(h->Wig_Sprites, h->Sprite_SaleStand.empty() ? std::string() : h->Sprite_SaleStand.front().sprite_set);
  }
  if (auto* r = pawspa::RestManager::instance(world))
    for (const auto* list : {&r->Sprite_Cushion, &r->Sprite_Bookcase, &r->Sprite_Snackbar, &r->Sprite_Restroom_Rug,
                             &r->Sprite_Restroom_FaceRug})
      out.add(*list);
  if (auto* b = pawspa::BusinessManager::instance(world)) {
    out.add(b->Sprite_Popup_BusinessStaff, assets ? assets->spriteAtlas_Staff_Business.path : std::string());
    out.add(b->Sprite_Staff_Feeling, assets ? assets->spriteAtlas_StaffFeeling.path : std::string());
  }
  if (auto* t = pawspa::UI_Tutorial::instance(world)) {
    // Portraits not loaded yet are loaded here, or the list would add nothing. Listing the art can
    // therefore change the tutorial object.
    if (t->tutorial_sprites.empty()) t->ResourcesLoad();
    for (const auto& p : t->tutorial_sprites) out.add("sprite", p.sprite, p.sprite_set);
  }
  if (auto* r = pawspa::ReportManager::instance(world))
    for (const auto& p : r->Report_Cutscene) out.add("sprite", p.sprite, p.sprite_set);
}

// Each component of a kind in the world, or one just made when there is none yet (a window or a
// row the code makes when it first shows): what its fields hold is what it shows.
template <class T, class Fn>
void each_or_new(engine::World& world, Fn&& read) {
  const auto found = world.find_components<T>(true);
  for (const T* c : found) read(*c);
  if (found.empty()) read(T{});
}

// The pictures the code names in its own fields rather than the designs': the leaderboard row's
// medals and guest avatar, the windows' tab, button and reward pictures, the quest lines' HUD
// buttons, the train's reward flyers.
void read_code_names(engine::World& world, Names& out) {
  each_or_new<pawspa::List_RankData>(world, [&](const pawspa::List_RankData& c) {
    out.add(c.Rank_Icon_Sprites);
    out.add("sprite", c.Guest_Avata);
  });
  each_or_new<pawspa::UI_Popup_Ranking>(world, [&](const pawspa::UI_Popup_Ranking& c) {
    out.add(c.Sprite_Rank_Global);
    out.add(c.Sprite_Rank_Friends);
  });
  each_or_new<pawspa::UI_Store>(world, [&](const pawspa::UI_Store& c) {
    out.add(c.Menu_Apple_Sprite);
    out.add(c.Menu_Wool_Sprite);
  });
  each_or_new<pawspa::UI_Store_Confirm>(world, [&](const pawspa::UI_Store_Confirm& c) {
    for (const auto& set : c.Icon_Sets) out.add("sprite_set", set);
  });
  each_or_new<pawspa::GuideQuestManager>(world, [&](const pawspa::GuideQuestManager& c) {
    for (const auto* icons : {&c.UI_Guide_Icons, &c.UI_Luna_Icons, &c.UI_Aily_Icons}) out.add(*icons);
  });
  out.add(pawspa::kQuestButtonSprites);
  each_or_new<pawspa::UI_Popup_Storename>(world,
                                          [&](const pawspa::UI_Popup_Storename& c) { out.add(c.Sprite_Confirm); });
  each_or_new<pawspa::UI_Option>(world, [&](const pawspa::UI_Option& c) {
    out.add(c.Sprite_BGM);
    out.add(c.Sprite_SFX);
  });
  each_or_new<pawspa::UI_Option_Btn_Language>(world,
                                              [&](const pawspa::UI_Option_Btn_Language& c) { out.add(c.btn_sprite); });
  each_or_new<pawspa::UI_Popup_Train_Adventure>(world, [&](const pawspa::UI_Popup_Train_Adventure& c) {
    out.add(c._Reward_Image_Sprites);
    out.add(c._Reward_Icon_Sprites);
    for (const auto& set : c.Reward_Icon_Sets) out.add("sprite_set", set);
  });
  // Asks for the pictures of rewards 0, 1 and 2; a further reward number needs this bound raised.
  for (int reward = 0; reward < 3; ++reward) out.add("sprite", pawspa::Data_TrainReward_Item::picture_of(reward));
}

// Each controller's states: the sprites their frames show, else the clip (a sheet named after
// it gives the frames).
void read_controllers(engine::World& world, Names& out) {
  // The paths are copied out first because the loop below adds to the same set, and the sprites it
  // adds sort after the controllers, where a walk still running would meet them.
  std::vector<std::string> paths;
  for (const auto& [kind, set, name] : out.found)
    if (kind == "controller") paths.push_back(name);
  for (const auto& path : paths) {
    // A controller without text is skipped here. Its own name stays in the set, and look_up
    // settles its status.
    const auto text = world.resources().exists(path) ? world.resources().load_text(path) : std::nullopt;
    if (!text) continue;
    std::string error;
    const auto c = engine::AnimatorController::parse(*text, path, &error);
    if (!c) continue;
    for (const auto& [name, state] : c->states) {
      if (state.frames.empty()) out.add("clip", state.clip_name());
      for (const auto& f : state.frames) out.add("sprite", f);
    }
  }
}

// Every picture of every sprite set found.
void read_sets(engine::World& world, Names& out) {
  std::vector<std::string> sets;
  for (const auto& [kind, set, name] : out.found)
    if (kind == "sprite_set") sets.push_back(name);
  auto& model = engine::render_model(world);
  // Each picture is stored with its set's path, so pictures of one name in two sets stay two
  // entries. A path that gives no set adds no pictures, but remains listed itself.
  for (const auto& path : sets)
    if (world.resources().exists(path))
      if (const engine::SpriteSet* s = model.sprite_set(path))
        for (const auto& e : s->sprites()) out.add("sprite", e.name, path);
}

// The music and effect clips of the shipped clip list and the title's two, by name.
void read_sounds(engine::World& world, Names& out) {
  for (const auto& clip : pawspa::sound_clip_names(world.resources())) out.add("sound", clip.name);
}

std::string relative(engine::World& world, const std::filesystem::path& file) {
  std::error_code ec;
  auto rel = std::filesystem::relative(file, world.resources().data_dir(), ec);
  // When no relative path can be formed, as between two drives on Windows, the path is given as it
  // came.
  return ec || rel.empty() ? file.generic_string() : rel.generic_string();
}

// Fills in the status, file, reason and rectangle of `a`. The status starts as missing, so a
// lookup that finds nothing just returns. `a.name` must still be the bare name here, since the set
// is passed beside it.
void look_up(engine::World& world, engine::ArtLookup& lookup, const std::string& set, ArtName& a) {
  const auto& res = world.resources();
  auto found = [&](const std::optional<std::filesystem::path>& file) {
    if (!file) return false;
    a.status = ArtName::Status::present;
    a.file = relative(world, *file);
    return true;
  };
  if (a.kind == "sprite") {
    const engine::ArtPicture p = lookup.find(set, a.name);
    if (p.status == engine::ArtPicture::Status::missing) return;
    // Missing has returned above, so whatever is not found is broken: it has an entry in the
    // listing with a reason instead of a file.
    a.status = p.status == engine::ArtPicture::Status::found ? ArtName::Status::present : ArtName::Status::broken;
    a.file = relative(world, p.file);
    // Quotes `a.file`, so it must come after the line that sets it.
    a.reason = p.problem + (p.file.empty() ? "" : " (" + a.file + ")");
    if (p.from_sheet && p.entry) {
      const engine::Rect& r = p.entry->source;
      char rect[96];
      // %g drops trailing zeros: a source of 0, 64, 32, 32 gives "0,64,32,32", and 10.5 stays
      // "10.5".
      std::snprintf(rect, sizeof rect, "%g,%g,%g,%g", r.x, r.y, r.width, r.height);
      a.rect = rect;
    }
    return;
  }
  if (a.kind == "sound") {
    found(engine::clip_path(res, a.name));
    return;
  }
  // Controllers, clips and sprite sets are all resolved as .json files; one that does not resolve
  // keeps its missing status.
  if (!found(res.resolve(a.name, ".json"))) return;
  // A sprite set that does not read shows none of its pictures.
  if (a.kind == "sprite_set" && !engine::render_model(world).sprite_set(a.name)) {
    a.status = ArtName::Status::broken;
    a.reason = "not a sprite set (" + a.file + ")";
  }
}

}  // namespace

std::vector<ArtName> art_names(engine::World& world) {
  Names names;
  read_designs(world, names);
  read_world(world, names);
  read_code_names(world, names);
  read_controllers(world, names);
  read_sets(world, names);
  read_sounds(world, names);
  engine::ArtLookup lookup(world.resources(), engine::render_model(world));
  std::vector<ArtName> out;
  for (const auto& [kind, set, name] : names.found) {
    ArtName a{kind, name};
    look_up(world, lookup, set, a);
    // Joined after the lookup, which needs the two parts apart: set "S" and sprite "A" become
    // "S:A".
    if (!set.empty()) a.name = set + ":" + name;
    out.push_back(std::move(a));
  }
  // Sorted again because joining changes the order. In the set a bare "b" comes before sprite "x"
  // of set "a", as its set is empty; by full name "a:x" comes before "b".
  std::stable_sort(out.begin(), out.end(), [](const ArtName& a, const ArtName& b) {
    return std::tie(a.kind, a.name) < std::tie(b.kind, b.name);
  });
  return out;
}

std::string art_listing(const std::vector<ArtName>& names, int* bad) {
  std::string out;
  int pictures = 0, missing = 0, broken = 0;
  for (const ArtName& a : names) {
    out += a.kind + '\t' + a.name + '\t';
    switch (a.status) {
      case ArtName::Status::present:
        // The rectangle is a fourth column, written with its tab when there is one.
        out += a.file + (a.rect.empty() ? "" : '\t' + a.rect);
        break;
      case ArtName::Status::missing:
        out += "MISSING";
        break;
      case ArtName::Status::broken:
        out += "BROKEN: " + a.reason;
        break;
    }
    out += '\n';
    // A sound leaves after its line is written and before the counting. Three sprites, one missing
    // and one broken, plus a missing sound close with "art: 3 names, 1 missing, 1 broken", and
    // `bad` is 2.
    if (a.kind == "sound") continue;
    ++pictures;
    missing += a.status == ArtName::Status::missing;
    broken += a.status == ArtName::Status::broken;
  }
  out += "art: " + std::to_string(pictures) + " names, " + std::to_string(missing) + " missing, " +
         std::to_string(broken) + " broken\n";
  if (bad) *bad = missing + broken;
  return out;
}

}  // namespace app
