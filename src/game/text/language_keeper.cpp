#include "game/text/language_keeper.h"

#include <typeinfo>

namespace pawspa {

LanguageKeeper* LanguageKeeper::of(const engine::World& world) {
  return dynamic_cast<LanguageKeeper*>(world.registry().get_raw(typeid(LanguageKeeper)));
}

void LanguageKeeper::Register(engine::Component& self) {
  self.world().registry().claim_raw(typeid(LanguageKeeper), &self, engine::InstancePolicy::first_wins);
}

}  // namespace pawspa
