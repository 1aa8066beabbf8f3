/*
 * Seals one JSON object per record and queues it on the manager's writer, while a read goes
 * straight to the file.
 */
#include "game/save/pending_record.h"

#include "engine/storage/cipher.h"
#include "game/save/save_file.h"

namespace pawspa {

namespace {
constexpr std::string_view kPrefix = "Pending_";
constexpr std::string_view kSuffix = ".json";
}  // namespace

bool is_pending_record_file(std::string_view file_name) {
  // Strictly longer, so the name part cannot be empty: "Pending_.json" has 13 characters and
  // fails, "Pending_a.json" has 14 and passes.
  return file_name.size() > kPrefix.size() + kSuffix.size() && file_name.starts_with(kPrefix) &&
         file_name.ends_with(kSuffix);
}

std::filesystem::path PendingRecord::path() const {
  return std::filesystem::path(env_.manager->SavePath) / (std::string(kPrefix) + name_ + std::string(kSuffix));
}

nlohmann::json PendingRecord::read() const {
  const SaveReadResult read = read_save_file(path(), env_.save_key, SaveShape::object);
  if (read.status == SaveReadStatus::unreadable && env_.warn)
    env_.warn("Pending record " + name_ + ": cannot be read (" + read.problem + "); dropped");
  // A missing record gives null without a warning; only an unreadable one is reported.
  const bool opened = read.status == SaveReadStatus::ok || read.status == SaveReadStatus::from_backup;
  return opened ? read.json : nlohmann::json();
}

void PendingRecord::write(const nlohmann::ordered_json& record) {
  std::string sealed = engine::seal_text(env_.save_key, record.dump());
  if (sealed.empty() || !env_.writer) {
    if (env_.warn) env_.warn("Pending record " + name_ + ": cannot be written");
    return;
  }
  // The callback holds copies of the warning function and the name rather than this object, so it
  // does not need the PendingRecord to outlive the write.
  env_.writer->write(path(), std::move(sealed), [warn = env_.warn, name = name_](const SaveWriteResult& r) {
    if (!r.ok && warn) warn("Pending record " + name + ": not written (" + r.error + ")");
  });
}

void PendingRecord::remove() {
  if (env_.writer) env_.writer->remove(path(), nullptr);
}

}  // namespace pawspa
