#pragma once
// Where the player's choice of language is kept. The options record (game/player) registers itself
// as the world's keeper when it wakes, for as long as it lives; the texts read the language from
// it and hand it a switch. Without a keeper the texts start in English and a switch is kept nowhere.
#include <cstdint>

#include "engine/core/world.h"

namespace pawspa {

class LanguageKeeper {
 public:
  virtual ~LanguageKeeper() = default;
  virtual std::int32_t Kept_Language() const = 0;
  virtual void Keep_Language(std::int32_t id) = 0;

  // The world's keeper, or null.
  static LanguageKeeper* of(const engine::World& world);

 protected:
  // Registers `self`, the component that implements this keeper, in its world's registry.
  static void Register(engine::Component& self);
};

}  // namespace pawspa
