#pragma once
// A record of an operation that spans frames, kept beside the save files while it is under way
// (a hire paid when its result window opens, settled at the pick). It is sealed like a save file
// and written and removed through the table manager's writer, in the same batches as the tables:
// it reaches the disk with the payment it belongs to and goes with the goods that settle it, so
// a stop in between leaves the record to settle at the next start. Its file is named
// "Pending_<name>.json"; a new game drops every such record.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/save/table_env.h"

namespace pawspa {

bool is_pending_record_file(std::string_view file_name);

class PendingRecord {
 public:
  PendingRecord(const TableEnv& env, std::string name) : env_(env), name_(std::move(name)) {}

  std::filesystem::path path() const;
  // The record (its file, else its backup); null when there is none that opens.
  nlohmann::json read() const;
  void write(const nlohmann::ordered_json& record);
  void remove();

 private:
  const TableEnv& env_;
  std::string name_;
};

}  // namespace pawspa
