#pragma once
// Field lists of the saved tables' rows and records.
//
// Every runtime row (Data_*) and every saved record (SaveData_*) names its fields once, in
// declaration order, through a RowFields<Row> specialisation. That one list drives reading a
// row from shipped or saved JSON, copying the saved fields into a record and writing a record
// as an order-keeping JSON object, so a key, its order and its type are told in one place.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace pawspa {

// How a value's text form is parsed into its field.
enum class Parse {
  as_int,     // signed 32-bit integer parse
  as_double,  // double parse
  as_text,    // the text as it stands
};

template <class Row>
struct Field {
  using Member = std::variant<std::int32_t Row::*, double Row::*, std::string Row::*>;
  std::string_view name;
  Member member;
  Parse shipped = Parse::as_int;  // parse of a value read from the shipped resource
  Parse saved = Parse::as_int;    // parse of a value read from a save file or backend copy
};

template <class Row>
constexpr Field<Row> F(std::string_view name, std::int32_t Row::*member) {
  return {name, member, Parse::as_int, Parse::as_int};
}
template <class Row>
constexpr Field<Row> F(std::string_view name, double Row::*member) {
  return {name, member, Parse::as_double, Parse::as_double};
}
template <class Row>
constexpr Field<Row> F(std::string_view name, std::string Row::*member) {
  return {name, member, Parse::as_text, Parse::as_text};
}
// A real field whose text is read with another parse (for example an integer parse held as a double).
template <class Row>
constexpr Field<Row> F(std::string_view name, double Row::*member, Parse shipped, Parse saved) {
  return {name, member, shipped, saved};
}

// Specialised next to each row or record: static constexpr std::array list = {F(...), ...};
template <class Row>
struct RowFields;

// The text form of a JSON value: a string as it stands, an integer in decimal, a whole real
// as an integer, any other real in its shortest round-trip form. Booleans, null, objects and
// arrays have no text form.
std::optional<std::string> value_text(const nlohmann::json& value);
std::optional<std::int32_t> read_int_text(const std::string& text);
std::optional<double> read_double_text(const std::string& text);

// The words of a reported line about a saved value that could not be used.
inline constexpr std::string_view kUnusableSavedValue = "unreadable saved value";

// Problems met while reading rows; one line each, for the log and the data check.
struct ReadIssues {
  std::vector<std::string> lines;
  int unusable_saved = 0;  // saved values that could not be used (each also a line)
  void add(std::string line) { lines.push_back(std::move(line)); }
  bool empty() const { return lines.empty(); }
};

namespace detail {

// Reads one value into a field; false (and the field unchanged) when the value has no text
// form or does not parse.
template <class Row>
bool read_value(const Field<Row>& field, Parse parse, const nlohmann::json& value, Row& row) {
  const std::optional<std::string> text = value_text(value);
  if (!text) return false;
  return std::visit(
      [&](auto member) -> bool {
        using T = std::remove_reference_t<decltype(row.*member)>;
        if constexpr (std::is_same_v<T, std::string>) {
          row.*member = *text;
          return true;
        } else {
          if (parse == Parse::as_int) {
            const auto v = read_int_text(*text);
            if (!v) return false;
            row.*member = static_cast<T>(*v);
            return true;
          }
          if (parse == Parse::as_double) {
            const auto v = read_double_text(*text);
            if (!v) return false;
            if constexpr (std::is_same_v<T, std::int32_t>) {
              return false;  // an integer field is never read with a real parse
            } else {
              row.*member = *v;
              return true;
            }
          }
          return false;
        }
      },
      field.member);
}

}  // namespace detail

// True only when value is present, is a JSON object and holds key.
inline bool contains_key(const nlohmann::json* value, std::string_view key) {
  return value != nullptr && value->is_object() && value->contains(key);
}

// Builds one row field by field: the saved value when `saved` holds the key, else the value
// of `shipped` (the shipped element at the same position, or null when there is none), else
// the field's default. A value that does not parse keeps the fallback and is reported.
// `where` names the row in reported lines, e.g. "JsonData_15_Report row 3".
template <class Row>
Row read_row(const nlohmann::json* saved, const nlohmann::json* shipped, std::string_view where,
             ReadIssues* issues) {
  Row row{};
  const bool has_saved = saved != nullptr && saved->is_object();
  const bool has_shipped = shipped != nullptr && shipped->is_object();
  for (const Field<Row>& field : RowFields<Row>::list) {
    bool from_shipped = false;
    if (has_shipped) {
      if (auto it = shipped->find(field.name); it != shipped->end()) {
        from_shipped = detail::read_value(field, field.shipped, *it, row);
        if (!from_shipped && issues) {
          issues->add(std::string(where) + " field " + std::string(field.name) + ": unreadable shipped value");
        }
      }
    }
    if (has_saved) {
      if (auto it = saved->find(field.name); it != saved->end()) {
        // read_value changes the field only when the value reads.
        if (!detail::read_value(field, field.saved, *it, row) && issues) {
          ++issues->unusable_saved;
          issues->add(std::string(where) + " field " + std::string(field.name) + ": " +
                      std::string(kUnusableSavedValue) + ", kept " +
                      (from_shipped ? "the shipped one" : "the default"));
        }
      }
    }
  }
  return row;
}

// Reports every field that a shipped row lacks or cannot read (the data check).
template <class Row>
void check_shipped_row(const nlohmann::json& shipped, std::string_view where, ReadIssues& issues) {
  if (!shipped.is_object()) {
    issues.add(std::string(where) + ": not a JSON object");
    return;
  }
  for (const Field<Row>& field : RowFields<Row>::list) {
    if (!shipped.contains(field.name)) {
      issues.add(std::string(where) + " field " + std::string(field.name) + ": missing");
      continue;
    }
    Row row{};
    if (!detail::read_value(field, field.shipped, shipped[std::string(field.name)], row)) {
      issues.add(std::string(where) + " field " + std::string(field.name) + ": unreadable value");
    }
  }
}

// Writes a row or record as an order-keeping JSON object: integers and reals as numbers,
// texts as strings, fields in declaration order.
template <class Row>
nlohmann::ordered_json to_ordered_json(const Row& row) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const Field<Row>& field : RowFields<Row>::list) {
    std::visit([&](auto member) { out[std::string(field.name)] = row.*member; }, field.member);
  }
  return out;
}

// The JSON text of one value exactly as the JSON writer's dump() gives it: a string escaped as
// it escapes (invalid UTF-8 throws as it does), an integer in decimal, a real in its shortest
// round-trip form with ".0" after a whole one (0.0, 3630.9999999969878), null for one that is
// not finite.
void append_json_value(std::string& out, const std::string& text);
void append_json_value(std::string& out, std::int32_t value);
void append_json_value(std::string& out, double value);

// Appends the text of a row or record as to_ordered_json(row).dump() would give it, without
// building the JSON value.
template <class Row>
void append_row_text(std::string& out, const Row& row) {
  out += '{';
  bool first = true;
  for (const Field<Row>& field : RowFields<Row>::list) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += field.name;  // field names are plain ASCII
    out += "\":";
    std::visit([&](auto member) { append_json_value(out, row.*member); }, field.member);
  }
  out += '}';
}

namespace detail {

// For each field of Record, the position of the field of Row that make_record() copies into it
// (the first of the same name, when it has the same type), or -1 when it keeps its default.
template <class Record, class Row>
constexpr auto record_sources() {
  constexpr auto& rec = RowFields<Record>::list;
  constexpr auto& src = RowFields<Row>::list;
  std::array<int, rec.size()> out{};
  for (std::size_t i = 0; i < rec.size(); ++i) {
    out[i] = -1;
    for (std::size_t j = 0; j < src.size(); ++j) {
      if (src[j].name != rec[i].name) continue;
      if (src[j].member.index() == rec[i].member.index()) out[i] = static_cast<int>(j);
      break;
    }
  }
  return out;
}

template <class Record, class Row>
inline constexpr auto kRecordSources = record_sources<Record, Row>();

}  // namespace detail

// Appends the text of make_record<Record>(row) as to_ordered_json() would give it, straight from
// the row's fields.
template <class Record, class Row>
void append_record_text(std::string& out, const Row& row) {
  constexpr auto& rec = RowFields<Record>::list;
  constexpr auto& sources = detail::kRecordSources<Record, Row>;
  out += '{';
  for (std::size_t i = 0; i < rec.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += rec[i].name;
    out += "\":";
    if (sources[i] >= 0) {
      std::visit([&](auto member) { append_json_value(out, row.*member); },
                 RowFields<Row>::list[static_cast<std::size_t>(sources[i])].member);
    } else {
      std::visit([&](auto member) { append_json_value(out, std::remove_cvref_t<decltype(Record{}.*member)>{}); },
                 rec[i].member);
    }
  }
  out += '}';
}

// Copies every field of Record from the field of the same name in Row (the saved fields of a
// live row into its saved record).
template <class Record, class Row>
Record make_record(const Row& row) {
  Record record{};
  for (const Field<Record>& rf : RowFields<Record>::list) {
    for (const Field<Row>& f : RowFields<Row>::list) {
      if (f.name != rf.name) continue;
      std::visit(
          [&](auto dst, auto src) {
            using D = std::remove_cvref_t<decltype(record.*dst)>;
            using S = std::remove_cvref_t<decltype(row.*src)>;
            if constexpr (std::is_same_v<D, S>) record.*dst = row.*src;
          },
          rf.member, f.member);
      break;
    }
  }
  return record;
}

// Copies the named fields (other than `index`) of `from` into `to`: the saved fields of a
// saved row over a live row in a merge by index.
template <class Record, class Row>
void copy_saved_fields(const Row& from, Row& to) {
  for (const Field<Record>& rf : RowFields<Record>::list) {
    if (rf.name == "index") continue;
    for (const Field<Row>& f : RowFields<Row>::list) {
      if (f.name != rf.name) continue;
      std::visit([&](auto member) { to.*member = from.*member; }, f.member);
      break;
    }
  }
}

}  // namespace pawspa
