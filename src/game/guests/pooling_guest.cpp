/*
 * Clones the spa's guests from their templates once and afterwards finds them by their state. Fill
 * makes the copies switched off, and the searches read that same active flag as the mark of a free
 * guest, so no separate list of free guests has to be kept. A missing template or class is logged
 * and leaves a gap or a null pointer, which the searches pass over.
 */
#include "game/guests/pooling_guest.h"

#include <utility>

#include "engine/ui/design.h"

namespace pawspa {

namespace {

// Switching the copy off is what makes it free; left on, it would count as a guest in play from
// the start.
engine::GameObject* copy_under(engine::World& w, engine::GameObject& from, engine::GameObject& panel) {
  engine::GameObject& copy = engine::designs(w).clone(from);
  copy.set_parent(&panel, true);
  copy.set_active(false);
  return &copy;
}

}  // namespace

// The template can be defined in this source file because it is private and Fill, below, is where
// its types are chosen.
template <class T>
T* Pooling_Guest::make_special(engine::GameObject* from, const char* what) {
  if (!from || !Panel_Special) {
    world().log().warning(std::string("guest pool: no template for the special guest ") + what);
    return nullptr;
  }
  auto* copy = copy_under(world(), *from, *Panel_Special);
  auto* guest = copy->get_component<T>();
  // The copy stays under the panel even then, but the null result keeps it out of every search.
  if (!guest) world().log().warning(std::string("guest pool: the template of ") + what + " lacks its class");
  return guest;
}

void Pooling_Guest::Fill() {
  // Sets the flag and reads its old value in one step. A first call that found no templates also
  // counts, so a later call does not try again.
  if (std::exchange(filled_, true)) return;
  List_Guest.clear();
  if (Guest && Panel_Guest) {
    List_Guest.reserve(kOrdinaryGuests);
    for (int i = 0; i < kOrdinaryGuests; ++i) {
      auto* copy = copy_under(world(), *Guest, *Panel_Guest);
      copy->set_name("Guest_" + std::to_string(i));
      // A copy without the record is not listed, which is how the count below can fall short of
      // 50.
      if (auto* record = copy->get_component<Guest_BehaviourTree>()) List_Guest.push_back(record);
    }
    if (List_Guest.size() != kOrdinaryGuests) world().log().warning("guest pool: the guest template lacks its record");
  } else {
    world().log().warning("guest pool: no guest template or panel; no ordinary guest comes");
  }
  Special_Guest_HumanBird = make_special<Guest_Special_HumanBird>(HumanBird, "HumanBird");
  Special_Guest_EmperorNyang = make_special<Guest_Special_EmperorNyang>(EmperorNyang, "EmperorNyang");
  Special_Guest_Hotdog = make_special<Guest_Special_Hotdog>(Hotdog, "Hotdog");
  Special_Guest_Giraffe = make_special<Guest_Special_Giraffe>(Giraffe, "Giraffe");
  Special_Guest_SpaceShip = make_special<Guest_Special_Spaceship>(SpaceShip, "SpaceShip");
  Special_Guest_SpaceRabbit = make_special<Guest_Special_Spacerabbit>(SpaceRabbit, "SpaceRabbit");
  Special_Guest_Polibear = make_special<Guest_Special_Polibear>(Polibear, "Polibear");
  Special_Guest_Cricket = make_special<Guest_Special_Cricket>(Cricket, "Cricket");
}

// Searches in the order made, so the lowest free guest is reused first. It does not switch the
// guest on: two calls in a row return the same one unless the caller activates it in between.
Guest_BehaviourTree* Pooling_Guest::GetPooled_Guest() const {
  for (auto* g : List_Guest)
    if (!g->object().active_self()) return g;
  return nullptr;
}

Guest_BehaviourTree* Pooling_Guest::Get_Guest() const {
  for (auto* g : List_Guest) {
    // Prepared guests still in their delay are passed over, so one further down the list can be
    // served before them.
    if (!g->object().active_self() || g->auto_Delay) continue;
    if (g->GS == Guest_State::Massage_Prepared || g->GS == Guest_State::Hair_Prepared) return g;
  }
  return nullptr;
}

std::vector<Guest_Special*> Pooling_Guest::specials() const {
  // The list names the base type because the eight pointers have different classes. Guests that
  // were not made are left out, so entries are never null.
  std::vector<Guest_Special*> out;
  for (Guest_Special* s : std::initializer_list<Guest_Special*>{
           Special_Guest_HumanBird, Special_Guest_EmperorNyang, Special_Guest_Hotdog, Special_Guest_Giraffe,
           Special_Guest_SpaceShip, Special_Guest_SpaceRabbit, Special_Guest_Polibear, Special_Guest_Cricket})
    if (s) out.push_back(s);
  return out;
}

// The match is exact, including upper and lower case.
Guest_Special* Pooling_Guest::special_named(const std::string& kind) const {
  for (auto* s : specials())
    if (s->kind() == kind) return s;
  return nullptr;
}

}  // namespace pawspa
