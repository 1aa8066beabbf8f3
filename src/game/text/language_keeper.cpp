/*
 * Stores the keeper as a component under LanguageKeeper's type slot and casts it back on lookup;
 * the first registered stays.
 */
#include "game/text/language_keeper.h"

namespace pawspa {

LanguageKeeper* LanguageKeeper::of(const engine::World& world) {
  return dynamic_cast<LanguageKeeper*>(world.registry().get_raw(engine::type_slot<LanguageKeeper>()));
}

void LanguageKeeper::Register(engine::Component& self) {
  self.world().registry().claim_raw(engine::type_slot<LanguageKeeper>(), &self, engine::InstancePolicy::first_wins);
}

}  // namespace pawspa
