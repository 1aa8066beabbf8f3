#pragma once
// Checks of the shipped text resources, for the data check: every language table is valid JSON,
// an array whose element 0 maps keys to texts; Korean, Chinese and the English fallback hold every
// English key; no translation drops or adds a {n} placeholder of the English text; the word
// filter is an array of {"filter": text}.
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace pawspa {

// One line per problem found; empty when all is well.
std::vector<std::string> check_language_tables(const engine::Resources& resources);

}  // namespace pawspa
