#pragma once
// The table saves the restart after a language change runs, one after another. The game's table
// set provides them as a world service (game/tables); a world without it has nothing to save.
#include <cstddef>
#include <functional>

namespace pawspa {

struct LanguageChangeSaves {
  // How many tables the restart saves, and the save of the one at a place in that order (nothing
  // when the tables are gone).
  std::function<std::size_t()> count;
  std::function<void(std::size_t)> save;
};

}  // namespace pawspa
