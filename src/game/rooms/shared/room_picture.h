#pragma once
// A picture of a sprite atlas, and the numbered picture lists the rooms build from their tables:
// prefix + "01", "02", ... ("00" format, so 100 after 99) + suffix, one per variant.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

struct AssetRef;

struct RoomPicture {
  std::string sprite_set;
  std::string sprite;
};

// Pictures 1 to count of an atlas, each by its name; a name the loaded atlas lacks is logged and
// kept, so its object still shows a picture (its own file, else its drawn look).
std::vector<RoomPicture> numbered_pictures(engine::World& world, const AssetRef* atlas, const std::string& prefix,
                                           std::size_t count, const std::string& suffix = "");

// A room object that shows one picture of its list: its object_type key, the object and the list.
struct RoomDecoration {
  std::string_view key;
  engine::GameObject* object;
  const std::vector<RoomPicture>* pictures;
};

// Shows picture object_num on the decoration of the key. Returns the object shown, or null when
// no decoration has the key, the list has no such entry (logged) or the scene has no object.
engine::GameObject* show_decoration(engine::World& world, std::span<const RoomDecoration> decorations,
                                    std::string_view key, int object_num);

}  // namespace pawspa
