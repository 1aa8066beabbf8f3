/*
 * Turns a resource path into a file on disk, one path part at a time, and reads its text.
 * load_text goes through resolve, which has find_entry match the names and remembers the outcome
 * in cache_. The cache keeps misses as well as hits, so a file added to disk after a failed lookup
 * stays unfound until set_data_dir empties the cache.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/files.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool equal_ignore_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void Resources::set_data_dir(fs::path dir) {
  data_dir_ = std::move(dir);
  // Cached paths were found under the old folder and would still be handed out if they stayed.
  cache_.clear();
}

std::optional<fs::path> Resources::find_entry(const fs::path& folder, std::string_view name) const {
  std::error_code ec;
  const fs::path exact = folder / fs::path(name);
  // An exact match wins without a scan, which also settles the choice when two names differ only
  // in case.
  if (fs::exists(exact, ec)) return exact;
  // A folder that can't be opened sets ec, so the loop ends without a match instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (equal_ignore_case(it->path().filename().string(), name)) return it->path();
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::resolve(std::string_view resource, std::string_view extension) const {
  std::string key(resource);
  key += '|';
  key += extension;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;

  std::optional<fs::path> found;
  // Reject absolute paths and any step out of the data folder.
  const bool safe = !resource.empty() && resource.front() != '/' && resource.find("..") == std::string_view::npos;
  // The data folder first, then the art set the build renders into its Art folder.
  for (const fs::path& root : {data_dir_, data_dir_ / "Art"}) {
    if (found || !safe || data_dir_.empty()) break;
    fs::path at = root;
    std::string_view rest = resource;
    bool ok = true;
    while (ok && !rest.empty()) {
      const auto slash = rest.find('/');
      std::string part(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
      if (part.empty()) continue;
      // Only the last part gets the extension: "ui/Main" looks for "ui", then for "Main.json"
      // inside it.
      if (rest.empty()) part += extension;
      auto next = find_entry(at, part);
      if (!next) ok = false;
      else at = *next;
    }
    std::error_code ec;
    if (ok && fs::is_regular_file(at, ec)) found = at;
  }
  cache_[key] = found;
  return found;
}

std::optional<std::string> Resources::load_text(std::string_view resource, std::string_view extension) const {
  auto file = resolve(resource, extension);
  if (!file) {
    if (log_) log_->warning("resource not found: " + std::string(resource) + std::string(extension));
    return std::nullopt;
  }
  auto text = read_file(*file);
  if (!text && log_) log_->warning("resource unreadable: " + file->string());
  return text;
}

}  // namespace engine
