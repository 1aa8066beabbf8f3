#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"

namespace app {

// The driver's JSON dump: scene, time and frames, then every registered section.
nlohmann::ordered_json make_dump(engine::World& world);

// Writes the dump to a file: empty, or what went wrong. A name of the file standard output writes
// (/dev/stdout, or the file standard output is redirected to) is written through standard output,
// so the dump stays in order with what is printed before and after it; opened again under its
// name, that file would be written over from its start.
std::string write_dump(engine::World& world, const std::string& path);
// Whether `path` names the file standard output writes.
bool is_standard_output(const std::string& path);

}  // namespace app
