#pragma once
// A saved-table world in miniature: shipped resources in memory, a temporary save folder, a
// direct writer, a fake backend and a captured log.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/cipher.h"
#include "game/save/json_manager.h"
#include "game/save/save_file.h"
#include "game/save/save_writer.h"
#include "game/save/table_env.h"
#include "legacy_store_fake.h"

namespace pawspa::test {

inline constexpr const char* kTestKey = "TestSaveKeyAbCdE";  // 16 letters

class TableFixture : public ::testing::Test {
 protected:
  TableFixture() {
    folder = std::filesystem::temp_directory_path() /
             ("pawspa-tables-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    manager.SavePath = folder.string();
    env.manager = &manager;
    env.save_key = kTestKey;
    env.read_resource = [this](const std::string& path) -> std::optional<std::string> {
      auto it = resources.find(path);
      if (it == resources.end()) return std::nullopt;
      return it->second;
    };
    env.log = [this](const std::string& line) { log.push_back(line); };
    env.legacy_read = [this](const std::string& key, LegacyStoreFake::OnData ok, LegacyStoreFake::OnError err) {
      backend.read(key, std::move(ok), std::move(err));
    };
    env.writer = writer.get();
    env.toast = [this](const std::string& key) { toasts.push_back(key); };
  }
  ~TableFixture() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The JSON inside a table's save file (null when it cannot be opened).
  nlohmann::json saved(const std::string& name) const {
    auto r = read_save_file(folder / (name + ".json"), kTestKey, SaveShape::array);
    return r.status == SaveReadStatus::ok ? r.json : nlohmann::json();
  }
  // The plain text inside a table's save file ("" when it cannot be opened).
  std::string saved_text(const std::string& name) const {
    std::ifstream in(folder / (name + ".json"));
    const std::string sealed((std::istreambuf_iterator<char>(in)), {});
    return engine::open_text(kTestKey, sealed).text;
  }
  // Writes a save file holding `content`, sealed with the test key.
  void write_saved(const std::string& name, const nlohmann::json& content) {
    ASSERT_TRUE(write_save_file(folder / (name + ".json"), engine::seal_text(kTestKey, content.dump())).ok);
  }
  bool logged(const std::string& needle) const {
    for (const auto& l : log)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path folder;
  std::map<std::string, std::string> resources;  // "00_Json/JsonData_15_Report" -> text
  std::vector<std::string> log;
  std::vector<std::string> toasts;
  JsonManager manager;
  LegacyStoreFake backend;
  std::unique_ptr<SaveWriter> writer = make_direct_save_writer();
  TableEnv env;
};

}  // namespace pawspa::test
