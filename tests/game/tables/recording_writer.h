#pragma once
// A save writer for the table tests: it writes through to the disk and remembers each file's name
// and JSON, in the order written.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/cipher.h"
#include "game/save/save_writer.h"

namespace pawspa {

class RecordingWriter final : public SaveWriter {
 public:
  explicit RecordingWriter(std::string key) : key_(std::move(key)) {}
  void write(std::filesystem::path path, std::string text, Done done, BackupRule backup) override {
    names.push_back(path.stem().string());
    contents.push_back(nlohmann::json::parse(engine::open_text(key_, text).text, nullptr, false));
    disk_->write(std::move(path), std::move(text), std::move(done), backup);
  }
  void flush() override { disk_->flush(); }
  void when_written(std::function<void()> done) override { disk_->when_written(std::move(done)); }

  // The JSON of the last write of a file (null when it was not written).
  nlohmann::json last(const std::string& name) const {
    for (std::size_t i = names.size(); i-- > 0;)
      if (names[i] == name) return contents[i];
    return nlohmann::json();
  }

  std::vector<std::string> names;
  std::vector<nlohmann::json> contents;

 private:
  std::string key_;
  std::unique_ptr<SaveWriter> disk_ = make_direct_save_writer();
};

}  // namespace pawspa
