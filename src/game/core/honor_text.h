#pragma once
// Honor as the bar and the floating texts show it: at most one decimal, no trailing zero, and
// "0" for none ("12.3" for 12.25, "12" for 12). The stored value keeps its full precision.
#include <string>

#include "engine/text/text_format.h"

namespace pawspa {

inline std::string honor_text(double honor) { return engine::format("{0:0.#}", {honor}); }

}  // namespace pawspa
