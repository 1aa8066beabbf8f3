/*
 * Builds lists of numbered atlas pictures and puts one of them on a room object. The lists start
 * at position 0 while the names start at 01, so show_decoration with object_num 0 shows picture
 * "01".
 */
#include "game/rooms/shared/room_picture.h"

#include <cstdio>

#include "engine/ui/render.h"
#include "game/boot/assets_manager.h"

namespace pawspa {

std::vector<RoomPicture> numbered_pictures(engine::World& world, const AssetRef* atlas, const std::string& prefix,
                                           std::size_t count, const std::string& suffix) {
  const std::string set = atlas ? atlas->path : std::string();
  // Names are checked only against a loaded atlas whose file is a .json; otherwise pictures stays
  // null and no warning is logged.
  const bool listed = atlas && atlas->loaded() && atlas->file.ends_with(".json");
  const engine::SpriteSet* pictures = listed ? engine::render_model(world).sprite_set(set) : nullptr;
  std::vector<RoomPicture> out;
  for (std::size_t k = 1; k <= count; ++k) {
    char n[16];
    std::snprintf(n, sizeof n, "%02zu", k);
    std::string name = prefix + n + suffix;
    // A name the atlas lacks keeps its name: the object then shows the picture's own file or its
    // drawn look instead of nothing, and the art list names it.
    if (pictures && !pictures->contains(name)) world.log().warning("sprite set '" + set + "' has no picture " + name);
    out.push_back({set, std::move(name)});
  }
  return out;
}

// The first decoration with the key decides the result; later ones with the same key are not
// looked at. The variant is checked before the object, so a wrong number is logged even when the
// object is null. An object without a SpriteRenderer is returned unchanged.
engine::GameObject* show_decoration(engine::World& world, std::span<const RoomDecoration> decorations,
                                    std::string_view key, int object_num) {
  for (const RoomDecoration& d : decorations) {
    if (d.key != key) continue;
    if (object_num < 0 || static_cast<std::size_t>(object_num) >= d.pictures->size()) {
      world.log().warning(std::string(key) + ": no picture for variant position " + std::to_string(object_num));
      return nullptr;
    }
    if (!d.object) return nullptr;
    if (auto* sprite = d.object->get_component<engine::SpriteRenderer>()) {
      const RoomPicture& p = (*d.pictures)[static_cast<std::size_t>(object_num)];
      sprite->sprite_set = p.sprite_set;
      sprite->set_sprite(p.sprite);
    }
    return d.object;
  }
  return nullptr;
}

}  // namespace pawspa
