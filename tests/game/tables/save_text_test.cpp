// Every table's save text, written straight from its rows, is byte for byte what the JSON
// writer makes of its saved records: on the shipped rows of a new game, and on rows holding the
// awkward values (whole reals, reals of seventeen digits, tiny reals, texts to escape).
#include "engine/storage/resources.h"
#include "game/save/table_fixture.h"
#include "game/tables/saved_tables.h"

namespace pawspa::test {
namespace {

class SaveTextTest : public TableFixture {
 protected:
  SaveTextTest() : shipped(PAWSPA_SOURCE_DATA_DIR) {
    env.read_resource = [this](const std::string& path) { return shipped.load_text(path); };
  }
  engine::Resources shipped;
};

// Gives every value but `index` one of the awkward values of its kind, by its place in the table.
void make_awkward(nlohmann::json& rows) {
  // Values the game's formulas take in their stride (no level or count that overflows them).
  static const std::vector<double> reals = {0.0, 3630.9999999969878, 12.5, 1e-7, 0.30000000000000004, 5.0, 123456.789};
  static const std::vector<int> ints = {0, 1, 2, 3, 5};
  static const std::vector<std::string> texts = {"",
                                                 "plain",
                                                 "quote \" and \\ back",
                                                 "tab\tnew\nline\r",
                                                 std::string("\x01 control \x1f"),
                                                 "caf\xc3\xa9 \xe7\x8c\xab",
                                                 "/"};
  std::size_t n = 0;
  auto each_row = [&](nlohmann::json& row) {
    for (auto& [key, value] : row.items()) {
      if (key == "index") continue;
      ++n;
      if (value.is_number_float())
        value = reals[n % reals.size()];
      else if (value.is_number_integer())
        value = ints[n % ints.size()];
      else if (value.is_string())
        value = texts[n % texts.size()];
    }
  };
  if (rows.is_array())
    for (auto& row : rows) each_row(row);
  else
    each_row(rows);
}

TEST_F(SaveTextTest, EveryTablesTextIsTheJsonWritersOwnOnShippedAndAwkwardRows) {
  SavedTables tables(env);
  tables.load_all_new_game();
  ASSERT_EQ(tables.all().size(), 26u);
  for (SavedTable* t : tables.all()) {
    const std::string name(t->info().resource_name);
    EXPECT_EQ(t->save_text(), t->save_content().dump()) << name << ": shipped rows";
    EXPECT_EQ(saved_text(name), t->save_content().dump()) << name << ": the file a new game writes";
  }
  int reals_seen = 0;
  for (SavedTable* t : tables.all()) {
    const std::string name(t->info().resource_name);
    nlohmann::json rows = nlohmann::json::parse(t->save_content().dump());
    make_awkward(rows);
    t->Load_From_Cloud(nlohmann::json{{std::string(t->cloud_key()), rows}});
    const std::string text = t->save_text();
    EXPECT_EQ(text, t->save_content().dump()) << name << ": awkward rows";
    EXPECT_EQ(saved_text(name), text) << name << ": the file of the awkward rows";
    if (text.find("3630.9999999969878") != std::string::npos) ++reals_seen;
  }
  EXPECT_GT(reals_seen, 0) << "a real of seventeen digits reached some table";
  for (SavedTable* t : tables.all()) EXPECT_EQ(t->failed_saves(), 0u) << t->info().resource_name;
}

}  // namespace
}  // namespace pawspa::test
