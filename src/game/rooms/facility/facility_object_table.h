#pragma once
// The facility object tables of the three rooms share one shape: one slot list per category
// (routed by the category's block of ids), a separate total list of every shipped row that
// other subsystems search by id, local lists during a merge, and a save of the slot lists
// that brings the total list's flags up to date.
//
// A Derived table declares, besides what IndexMergedTable asks for:
//   static constexpr std::array kKeys = {"Table_01", ...};   // object_type key of each slot list
//   kTotal / kLocalTotal: pointers to its total list and local total list
//   static std::int32_t& set_flag(Row&);                       // the equipped flag
#include <algorithm>
#include <string_view>
#include <vector>

#include "game/save/table_merge.h"

namespace pawspa {

// Copies every field of a saved record other than `index` into the row field of the same name.
template <class Record, class Row>
void apply_record(const Record& record, Row& row) {
  for (const Field<Record>& rf : RowFields<Record>::list) {
    if (rf.name == "index") continue;
    for (const Field<Row>& f : RowFields<Row>::list) {
      if (f.name != rf.name) continue;
      std::visit(
          [&](auto dst, auto src) {
            using D = std::remove_cvref_t<decltype(row.*dst)>;
            using S = std::remove_cvref_t<decltype(record.*src)>;
            if constexpr (std::is_same_v<D, S>) row.*dst = record.*src;
          },
          f.member, rf.member);
      break;
    }
  }
}

template <class Derived, class Row, class Record>
class FacilityObjectTable : public IndexMergedTable<Derived, Row, Record> {
  using Base = IndexMergedTable<Derived, Row, Record>;

 public:
  using Base::Base;

  // Fresh saved-row lists, the local total list among them.
  void clear_local_lists() {
    Base::clear_local_lists();
    (self().*Derived::kLocalTotal).clear();
  }

 protected:
  using Base::self;

  // Parsing: every shipped row into its slot list (when it has one) and into the total list.
  void parse_with_total() {
    this->parse_rows();
    auto& total = self().*Derived::kTotal;
    total.clear();
    for (std::size_t k = 0; k < this->readJson.size(); ++k) {
      total.push_back(read_row<Row>(nullptr, &this->readJson[k], {}, nullptr));
    }
  }

  void build_local_with_total() {
    this->build_local_rows();
    auto& local_total = self().*Derived::kLocalTotal;
    local_total.clear();
    if (!this->localJson.is_array()) return;
    for (std::size_t k = 0; k < this->localJson.size(); ++k) {
      local_total.push_back(read_row<Row>(&this->localJson[k], this->shipped_at(k), {}, nullptr));
    }
  }

  void overwrite_with_total() {
    this->overwrite_lists();
    overwrite_by_index<Record>(self().*Derived::kTotal, self().*Derived::kLocalTotal);
  }

  void merge_with_total() {
    self().Parsing();
    build_local_with_total();
    overwrite_with_total();
    this->count_load();
  }

  std::vector<Record> records() const {
    std::vector<Record> out;
    for (auto list : Derived::kLists) {
      for (const Row& row : self().*list) out.push_back(make_record<Record>(row));
    }
    return out;
  }

  // Every total-list row takes the flags of the first record with its index.
  void refresh_total(const std::vector<Record>& data) {
    for (Row& row : self().*Derived::kTotal) {
      const auto match = std::find_if(data.begin(), data.end(), [&](const Record& r) { return r.index == row.index; });
      if (match != data.end()) apply_record(*match, row);
    }
  }

  // Writes the slot lists and refreshes the total list from the same records.
  void save_with_refresh() {
    this->write_save();
    refresh_total(records());
  }

  nlohmann::ordered_json records_json() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Record& r : records()) out.push_back(to_ordered_json(r));
    return out;
  }
  std::string records_text() const {
    std::string out = "[";
    for (const Record& r : records()) {
      if (out.size() > 1) out += ',';
      append_row_text(out, r);
    }
    return out + ']';
  }

  // Equips variant `object_num` of the category `object_name` (exact key) and saves; a key that
  // is no category changes nothing and still saves. A position outside the list changes nothing.
  void equip(std::string_view object_name, int object_num) {
    for (std::size_t i = 0; i < Derived::kKeys.size(); ++i) {
      if (Derived::kKeys[i] != object_name) continue;
      auto& list = self().*Derived::kLists[i];
      if (object_num < 0 || static_cast<std::size_t>(object_num) >= list.size()) break;
      for (Row& row : list) Derived::set_flag(row) = 0;
      Derived::set_flag(list[static_cast<std::size_t>(object_num)]) = 1;
      break;
    }
    self().save_step();  // the table's own save, which refreshes the total list
  }
};

}  // namespace pawspa
