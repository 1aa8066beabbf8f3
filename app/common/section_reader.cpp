/*
 * Produces one dump section at a time from a trimmed copy of the world's section list, and keeps
 * that copy for later reads. The first read for a world runs a whole dump to learn the names.
 * Sections must be registered before that read, since names and copies are renewed only when
 * another world is passed.
 */
#include "common/section_reader.h"

#include <algorithm>

namespace app {

nlohmann::ordered_json SectionReader::read(engine::World& w, const std::string& name) {
  if (world_ != &w) {
    world_ = &w;
    one_.clear();
    // A copy, so removing sections leaves the world's own list whole.
    engine::DumpSections all = w.dump_sections();
    if (!skip_.empty()) all.remove(skip_);
    names_.clear();
    const auto whole = all.produce(w);
    for (const auto& [key, value] : whole.items()) names_.push_back(key);
  }
  auto it = one_.find(name);
  if (it == one_.end()) {
    // The skipped section was left out of the dump that taught the names, so asking for it gives
    // null as well.
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) return nullptr;
    engine::DumpSections single = w.dump_sections();
    for (const auto& other : names_)
      if (other != name) single.remove(other);
    // The skipped name is not in `names_`, so the loop above cannot remove it; left in, it would
    // run on each read.
    if (!skip_.empty() && skip_ != name) single.remove(skip_);
    it = one_.emplace(name, std::move(single)).first;
  }
  auto all = it->second.produce(w);
  return std::move(all[name]);
}

}  // namespace app
