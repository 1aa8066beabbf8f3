// The developer menu's special guests: each comes at once from its row of the guest kinds
// table, whatever the game's own rules for special guests say, when its pool object is free;
// the menu closes either way.
#include "engine/ui/popup.h"
#include "game/tables/saved_tables_of.h"
#include "game/developer/ui_popup_cheat.h"
#include "game/guests/guest_special_emperor.h"
#include "game/guests/guest_special_giraffe.h"
#include "game/guests/guest_special_hotdog.h"
#include "game/guests/guest_special_humanbird.h"
#include "game/guests/guest_special_polibear.h"
#include "game/guests/guest_special_spacerabbit.h"
#include "game/guests/pooling_guest.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// The rows of the guest kinds table the menu calls (the data check holds them to these kinds).
constexpr std::size_t kCheatRowHumanbird = 9;
constexpr std::size_t kCheatRowEmperorNyang = 19;
constexpr std::size_t kCheatRowHotdog = 26;
constexpr std::size_t kCheatRowGiraffe = 44;
constexpr std::size_t kCheatRowSpacerabbit = 29;
constexpr std::size_t kCheatRowPolibear = 46;
constexpr double kSpecialXFrom = -1.85;
constexpr double kSpecialXTo = -1.55;
constexpr double kSpecialY = 3.5;
const engine::Vec3 kShipPoint{0, 10, 0};

Data_Guest* guest_row(engine::World& w, std::size_t position) {
  auto* t = saved_tables_of(w);
  if (!t || position >= t->guest.List_Guest_Normal.size()) return nullptr;
  return &t->guest.List_Guest_Normal[position];
}

// Calls the guest at `at` with the row at `position`; nothing when either is missing.
void call_special(engine::World& w, Guest_Special* guest, std::size_t position, const engine::Vec3& at) {
  Data_Guest* row = guest_row(w, position);
  if (guest && row) {
    guest->object().set_position(at);
    guest->object().set_active(true);
    guest->data_special = GuestRowRef(w, *row);
    guest->Invite_Special_Guest();
  }
  engine::popups(w).hide(UI_Popup_Cheat::kPopup);
}

engine::Vec3 walk_in_point(engine::World& w) { return {w.random().real(kSpecialXFrom, kSpecialXTo), kSpecialY, 0}; }

Pooling_Guest* pool(engine::World& w) { return Pooling_Guest::instance(w); }

}  // namespace

void UI_Popup_Cheat::Spawn_Cheat_Humanbird() {
  engine::World& w = world();
  call_special(w, pool(w) ? pool(w)->Get_Special_HumanBird() : nullptr, kCheatRowHumanbird, walk_in_point(w));
}

void UI_Popup_Cheat::Spawn_Cheat_EmeperorNyang() {
  engine::World& w = world();
  call_special(w, pool(w) ? pool(w)->Get_Special_EmperorNyang() : nullptr, kCheatRowEmperorNyang, walk_in_point(w));
}

void UI_Popup_Cheat::Spawn_Cheat_Hotdog() {
  engine::World& w = world();
  call_special(w, pool(w) ? pool(w)->Get_Special_Hotdog() : nullptr, kCheatRowHotdog, walk_in_point(w));
}

void UI_Popup_Cheat::Spawn_Cheat_Giraffe() {
  engine::World& w = world();
  call_special(w, pool(w) ? pool(w)->Get_Special_Giraffe() : nullptr, kCheatRowGiraffe, walk_in_point(w));
}

void UI_Popup_Cheat::Spawn_Cheat_Spacerabbit() {
  engine::World& w = world();
  // The rabbit rides in the ship: both must be free, and the ship is the one called.
  Pooling_Guest* p = pool(w);
  Guest_Special* ship = p && p->Get_Special_SpaceRabbit() ? p->Get_Special_SpaceShip() : nullptr;
  call_special(w, ship, kCheatRowSpacerabbit, kShipPoint);
}

void UI_Popup_Cheat::Spawn_Cheat_Polibear() {
  engine::World& w = world();
  call_special(w, pool(w) ? pool(w)->Get_Special_Polibear() : nullptr, kCheatRowPolibear, walk_in_point(w));
}

}  // namespace pawspa
