/*
 * Keeps a bounded history of effect requests for a world and turns it into JSON. The record is
 * made on first use and handed to the world as a service, so later callers share the same lists.
 * ClipFiles adds each clip's file to the entries and remembers its lookups for as long as it
 * lives.
 */
#include "game/core/sound_record.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/sound/clip_files.h"

namespace pawspa {

SoundRecord& SoundRecord::of(engine::World& world) {
  if (auto* r = world.service<SoundRecord>()) return *r;
  auto made = std::make_shared<SoundRecord>();
  world.provide<SoundRecord>(made);
  return *made;
}

const char* SoundRecord::outcome_name(Outcome o) {
  switch (o) {
    case Outcome::played:
      return "played";
    case Outcome::off:
      return "off";
    case Outcome::busy:
      return "busy";
    case Outcome::unknown:
      break;
  }
  return "unknown";
}

void SoundRecord::keep(std::deque<Effect>& list, Effect e) {
  list.push_back(std::move(e));
  // Trimming after each push is enough to hold the limit: the 101st entry pushes out the first.
  if (list.size() > kKept) list.pop_front();
}

nlohmann::ordered_json ClipFiles::file(const std::string& clip) {
  if (auto it = known_.find(clip); it != known_.end()) return it->second;
  const auto f = engine::clip_file(world_.resources(), clip);
  // A failed lookup is stored as null, so that clip is not searched for again.
  return known_[clip] = f ? nlohmann::ordered_json(*f) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json ClipFiles::effects(const std::deque<SoundRecord::Effect>& list) {
  auto out = nlohmann::ordered_json::array();
  for (const auto& e : list)
    out.push_back({{"time", e.time},
                   {"id", e.id},
                   {"name", e.name},
                   {"clip", e.clip},
                   {"file", e.clip.empty() ? nlohmann::ordered_json(nullptr) : file(e.clip)},
                   {"outcome", SoundRecord::outcome_name(e.outcome)}});
  return out;
}

}  // namespace pawspa
