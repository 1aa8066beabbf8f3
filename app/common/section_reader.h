#pragma once
// Reads single sections of the dump without producing the whole of it: a copy of the world's
// section list per section, the others left out. The names are learnt from one whole dump of the
// sections (`skip` left out, so a section may read others through it).
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/script.h"
#include "engine/core/world.h"

namespace app {

class SectionReader {
 public:
  explicit SectionReader(std::string skip = {}) : skip_(std::move(skip)) {}
  // The section of that name now (null when there is none).
  nlohmann::ordered_json read(engine::World& world, const std::string& name);

 private:
  std::string skip_;
  const engine::World* world_ = nullptr;
  std::vector<std::string> names_;
  std::map<std::string, engine::DumpSections> one_;
};

}  // namespace app
