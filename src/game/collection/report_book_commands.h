#pragma once
// The driver's report book: `report-book open|honor N|zoom N|close` and the dump section
// "report_book" (the count, the cards in order and the zoom popup).
#include "engine/core/world.h"

namespace pawspa {

void register_report_book_commands(engine::World& world);

}  // namespace pawspa
