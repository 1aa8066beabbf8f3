#pragma once
// Login and pause times are kept as the general date-and-time text of the "en-US" rules:
// "M/d/yyyy h:mm:ss AM". These two helpers write and read it, never through the process locale.
#include <optional>
#include <string>
#include <string_view>

#include "engine/datetime.h"

namespace pawspa {

std::string general_time_text(engine::DateTime t);
// Reads "M/d/yyyy h:mm:ss AM|PM" (or a 24-hour "M/d/yyyy H:mm:ss", or a date alone); nullopt
// for empty or malformed text and for fields out of range.
std::optional<engine::DateTime> parse_general_time(std::string_view text);

}  // namespace pawspa
