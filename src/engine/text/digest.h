#pragma once
// SHA-256 of a text, as lowercase hexadecimal digits (64 of them).
#include <string>
#include <string_view>

namespace engine {

std::string sha256_hex(std::string_view text);

}  // namespace engine
