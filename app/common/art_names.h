#pragma once
// Every picture the game can show and every sound clip it plays, with where each one's file is:
// the designs' sprite fields and picture lists, the start-up world, the asset preload, the
// pictures the rooms and windows number from their tables, the tutorial's portraits, the report
// pictures, the pictures the code's own fields name (a leaderboard row's medals), each sprite
// set's own pictures and the frames and clips of every animation controller. Files are found
// by the one art lookup the window uses (engine/ui/art_lookup.h).
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace app {

struct ArtName {
  enum class Status { present, missing, broken };
  std::string kind;  // "sprite", "sprite_set", "controller", "clip" or "sound"
  std::string name;  // a sprite of a set is named "SET:SPRITE"
  Status status = Status::missing;
  std::string file;    // the file read, relative to the data folder
  std::string rect;    // "x,y,w,h" when the picture is a rectangle of a sheet's image
  std::string reason;  // why a broken one does not show
  bool present() const { return status == Status::present; }
};

// Sorted by kind, then name, each once.
std::vector<ArtName> art_names(engine::World& world);

// The listing's lines (KIND<TAB>NAME<TAB>FILE[<TAB>x,y,w,h], MISSING or "BROKEN: reason" in
// place of the file) and its closing line "art: N names, M missing, K broken" (sounds are listed
// but are no pictures, so they are not counted). `bad` is M + K.
std::string art_listing(const std::vector<ArtName>& names, int* bad = nullptr);

}  // namespace app
