#pragma once
// The two merges of the saved-table pattern, shared by the tables through small CRTP bases.
//
// IndexMergedTable: shipped rows routed into one or more live lists by their `index`; saved
// rows routed alike into local lists; each live row takes the saved fields of the first local
// row with its `index`; each list is then sorted by `index`. A saved row without a live row
// is dropped.
// PositionMergedTable: saved element k, read over shipped element k, replaces live row k;
// saved elements beyond the live list are dropped with a log line.
// Both give the whole-game restore (SavedTable::Load_From_Cloud) its roads, over the saved
// record's `cloud_key`.
//
// A Derived table declares:
//   static constexpr std::array kLists = {&Derived::List_A, ...};       // live lists, save order
//   static constexpr std::array kLocalLists = {&Derived::Local_List_A, ...};  // (index merge)
//   static int route(std::int32_t index);   // position in kLists, or -1 to drop the row
//   void Parsing();                          // the shipped rows into the live lists
#include <algorithm>
#include <vector>

#include "game/save/saved_field.h"
#include "game/save/saved_table.h"

namespace pawspa {

// Copies the saved fields of the first local row with the same index into each live row,
// then sorts the live rows by index (rows of one index keep their order).
template <class Record, class Row>
void overwrite_by_index(std::vector<Row>& live, const std::vector<Row>& local) {
  for (Row& row : live) {
    const auto match = std::find_if(local.begin(), local.end(), [&](const Row& l) { return l.index == row.index; });
    if (match != local.end()) copy_saved_fields<Record>(*match, row);
  }
  std::stable_sort(live.begin(), live.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
}

template <class Record, class Row>
void append_records(nlohmann::ordered_json& out, const std::vector<Row>& rows) {
  for (const Row& row : rows) out.push_back(to_ordered_json(make_record<Record>(row)));
}

// Appends the records of `rows` to the text of a JSON array that `out` opens ("[" and the
// elements so far).
template <class Record, class Row>
void append_records_text(std::string& out, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    if (out.back() != '[') out += ',';
    append_record_text<Record>(out, row);
  }
}

template <class Derived, class Row, class Record>
class IndexMergedTable : public SavedTable {
 public:
  using SavedTable::SavedTable;
  ReadIssues check_saved(const nlohmann::json& saved) override { return check_saved_rows<Row>(saved); }
  std::string_view cloud_key() const override { return Record::cloud_key; }

  // Fresh saved-row lists (the table's Initialize step; a table with more saved-row lists
  // declares its own).
  void clear_local_lists() {
    for (auto list : Derived::kLocalLists) (self().*list).clear();
  }

 protected:
  void cloud_shipped() override {
    self().Parsing();
    self().clear_local_lists();
  }

  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }

  // Parsing: shipped rows into fresh live lists, in resource order.
  void parse_rows() {
    load_resource();
    for (auto list : Derived::kLists) (self().*list).clear();
    ReadIssues issues;
    for (std::size_t k = 0; k < readJson.size(); ++k) {
      Row row = read_row<Row>(nullptr, &readJson[k], row_name(k), &issues);
      self().after_read(row);
      const int l = Derived::route(row.index);
      if (l >= 0) (self().*Derived::kLists[static_cast<std::size_t>(l)]).push_back(std::move(row));
    }
    report(issues);
  }

  // The saved rows into fresh local lists, each read over the shipped row at its position.
  void build_local_rows() {
    self().clear_local_lists();
    if (!localJson.is_array()) return;
    ReadIssues issues;
    for (std::size_t k = 0; k < localJson.size(); ++k) {
      Row row = read_row<Row>(&localJson[k], shipped_at(k), "saved " + row_name(k), &issues);
      const int l = Derived::route(row.index);
      if (l >= 0) (self().*Derived::kLocalLists[static_cast<std::size_t>(l)]).push_back(std::move(row));
    }
    report(issues);
  }

  void overwrite_lists() {
    for (std::size_t i = 0; i < Derived::kLists.size(); ++i) {
      overwrite_by_index<Record>(self().*Derived::kLists[i], self().*Derived::kLocalLists[i]);
    }
  }

  // Parsing, the local rows, Overwrite_Data, one load step counted; no save.
  void merge_saved() {
    self().Parsing();
    build_local_rows();
    self().overwrite_step();
    count_load();
  }

  void overwrite_step() { overwrite_lists(); }
  void after_read(Row&) {}

  nlohmann::ordered_json saved_rows() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (auto list : Derived::kLists) append_records<Record>(out, self().*list);
    return out;
  }
  std::string save_text() const override {
    std::string out = "[";
    for (auto list : Derived::kLists) append_records_text<Record>(out, self().*list);
    return out + ']';
  }
};

template <class Derived, class Row, class Record>
class PositionMergedTable : public SavedTable {
 public:
  using SavedTable::SavedTable;
  ReadIssues check_saved(const nlohmann::json& saved) override { return check_saved_rows<Row>(saved); }
  std::string_view cloud_key() const override { return Record::cloud_key; }

 protected:
  void cloud_shipped() override { self().Parsing(); }
  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }
  std::vector<Row>& live() { return self().*Derived::kList; }

  void parse_rows() {
    load_resource();
    live().clear();
    ReadIssues issues;
    for (std::size_t k = 0; k < readJson.size(); ++k) {
      Row row = read_row<Row>(nullptr, &readJson[k], row_name(k), &issues);
      self().after_parse(row);
      live().push_back(std::move(row));
    }
    report(issues);
  }

  // Parsing, then saved element k over shipped element k replaces live row k; fix-ups; one
  // load step counted; no save.
  void merge_saved() {
    self().Parsing();
    if (localJson.is_array()) {
      ReadIssues issues;
      const std::size_t n = localJson.size();
      for (std::size_t k = 0; k < n && k < live().size(); ++k) {
        Row row = read_row<Row>(&localJson[k], shipped_at(k), "saved " + row_name(k), &issues);
        self().after_merge(row);
        live()[k] = std::move(row);
      }
      if (n > live().size()) {
        log("Saved table " + std::string(info().resource_name) + ": " + std::to_string(n - live().size()) +
            " saved rows beyond the shipped " + std::to_string(live().size()) + " dropped");
      }
      report(issues);
    }
    count_load();
  }

  void after_parse(Row&) {}
  void after_merge(Row& row) { self().after_parse(row); }

  nlohmann::ordered_json saved_rows() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    append_records<Record>(out, self().*Derived::kList);
    return out;
  }
  std::string save_text() const override {
    std::string out = "[";
    append_records_text<Record>(out, self().*Derived::kList);
    return out + ']';
  }
};

}  // namespace pawspa
