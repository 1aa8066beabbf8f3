#include "game/save/saved_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/text_parse.h"

namespace pawspa {

std::optional<std::string> value_text(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: {
      const double d = value.get<double>();
      // A whole real reads as an integer text, so a whole number written as a real by an
      // earlier writer still loads into an integer field.
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) {
        return std::to_string(static_cast<std::int64_t>(d));
      }
      return engine::double_to_text(d);
    }
    default:
      return std::nullopt;
  }
}

void append_json_value(std::string& out, const std::string& text) {
  // Printable ASCII without a quote or backslash stands as it is; anything else is escaped by
  // the JSON writer itself, so the bytes never differ from its own.
  const bool plain =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
  if (!plain) {
    out += nlohmann::json(text).dump();
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void append_json_value(std::string& out, std::int32_t value) {
  char buf[16];
  const char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out.append(buf, static_cast<std::size_t>(end - buf));
}

void append_json_value(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[64];
  const char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, static_cast<std::size_t>(end - buf));
}

std::optional<std::int32_t> read_int_text(const std::string& text) { return engine::parse_int32(text); }

std::optional<double> read_double_text(const std::string& text) { return engine::parse_double(text); }

}  // namespace pawspa
