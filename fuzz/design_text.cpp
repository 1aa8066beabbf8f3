// Feeds arbitrary text to the design reader and builder and to the rich-text parser: a design
// is either built or refused with a DesignError, never a crash, and a refused one leaves nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/design.h"
#include "engine/ui/rich_text.h"
#include "engine/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)engine::parse_rich_text(text);
  engine::WorldOptions o;
  o.log_to_file = false;
  engine::World world(std::move(o));
  auto& ds = engine::designs(world);
  try {
    ds.instantiate(engine::Designs::parse(text, "fuzz"));
  } catch (const engine::DesignError&) {
    world.frame(1.0 / 60);
    if (world.object_count() != 0) std::abort();
  }
  return 0;
}
