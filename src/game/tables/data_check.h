#pragma once
// The data check: loads every shipped saved-table resource of a data folder and reports the
// file, row and field of every missing or unreadable value, and every row that breaks a rule
// the game relies on (id ranges, counts, order). Returns 0 when the data is sound, else 1.
#include <filesystem>
#include <ostream>

namespace pawspa {

int run_data_check(const std::filesystem::path& data_dir, std::ostream& out);

}  // namespace pawspa
