/*
 * Converts the bridge's records to and from JSON text. All three parse functions share one path:
 * parse_record opens the object, hands a fresh record and a Members reader to the record's own
 * lambda, and returns the record only if the reader's ok flag is still true, so a half-read record
 * does not get out. The size limits apply to reading; to_json does not check them.
 */
#include "game/services/sdk_messages.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

ojson text_or_null(const std::optional<std::string>& t) { return t ? ojson(*t) : ojson(nullptr); }

// The object of a callback text, or nothing when it is too long or not a JSON object.
std::optional<nlohmann::json> read_object(std::string_view text) {
  if (text.size() > kMaxCallbackBytes) return std::nullopt;
  // The false argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next line tests.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// Reads the members one by one; `ok` turns false at the first member of a wrong type.
class Members {
 public:
  explicit Members(const nlohmann::json& j) : j_(j) {}
  bool ok = true;

  // Absent and null both leave out as it was and are no error, whereas an empty string counts as
  // set.
  void text(const char* key, std::optional<std::string>& out) {
    auto it = j_.find(key);
    if (it == j_.end() || it->is_null()) return;
    // The limit is in bytes, not characters: 512 pass and 513 fail.
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxMemberBytes) {
      ok = false;
      return;
    }
    out = it->get<std::string>();
  }
  // A missing member fails only when required, but a null fails either way, unlike in text(). A
  // float fails too, even 1.0.
  void int32(const char* key, std::int32_t& out, bool required) {
    auto it = j_.find(key);
    if (it == j_.end()) {
      if (required) ok = false;
      return;
    }
    // Unsigned has to be tested first because the library reports such values as integers as well.
    // Read as int64, 18446744073709551615 would become -1 and pass the range check below.
    if (it->is_number_unsigned()) {
      const auto v = it->get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) ok = false;
      else out = static_cast<std::int32_t>(v);
    } else if (it->is_number_integer()) {
      const auto v = it->get<std::int64_t>();
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) ok = false;
      else out = static_cast<std::int32_t>(v);
    } else {
      ok = false;
    }
  }
  void boolean(const char* key, bool& out) {
    auto it = j_.find(key);
    if (it == j_.end() || it->is_null()) return;
    if (!it->is_boolean()) ok = false;
    else out = it->get<bool>();
  }

 private:
  // Only a reference, so the JSON object must outlive the reader; parse_record keeps both in one
  // scope.
  const nlohmann::json& j_;
};

// A record read from a callback text: `fill` reads its members; nothing when any is wrong.
template <class M, class Fill>
std::optional<M> parse_record(std::string_view text, Fill fill) {
  auto j = read_object(text);
  if (!j) return std::nullopt;
  M m;
  Members r(*j);
  // Reading goes on after a bad member, but nothing sets ok back to true, so one test afterwards
  // covers them all.
  fill(m, r);
  if (!r.ok) return std::nullopt;
  return m;
}

std::string shown(const std::optional<std::string>& t) { return t ? *t : "null"; }
// A private text in the log: whether it is set and how long it is, never the text.
std::string hidden(const std::optional<std::string>& t) {
  return t ? "<hidden, " + std::to_string(t->size()) + " bytes>" : "null";
}

}  // namespace

std::string VideoMessage::to_json() const {
  // The ordered type writes members in the order they are assigned here; the library's default
  // type would sort them by name.
  ojson j;
  j["videoType"] = text_or_null(videoType);
  j["videoId"] = videoId;
  j["itemDesc"] = text_or_null(itemDesc);
  j["um_Str"] = text_or_null(um_Str);
  j["result"] = result;
  return j.dump();
}

std::optional<VideoMessage> VideoMessage::parse(std::string_view text) {
  auto m = parse_record<VideoMessage>(text, [](VideoMessage& m, Members& r) {
    r.text("videoType", m.videoType);
    r.int32("videoId", m.videoId, true);
    r.text("itemDesc", m.itemDesc);
    r.text("um_Str", m.um_Str);
    r.int32("result", m.result, true);
  });
  // The shared reader accepts a message without videoType, but the ad callback dereferences it, so
  // such a message is refused here.
  if (m && !m->videoType) return std::nullopt;
  return m;
}

void VideoMessage::Print(engine::Log& log) const {
  log.debug("VideoMessage videoType=" + shown(videoType) + " videoId=" + std::to_string(videoId) +
            " itemDesc=" + shown(itemDesc) + " um_Str=" + shown(um_Str) + " result=" + std::to_string(result));
}

std::string PayMessage::to_json() const {
  ojson j;
  j["payProductId"] = text_or_null(payProductId);
  j["payDesc"] = text_or_null(payDesc);
  j["result"] = result;
  return j.dump();
}

std::optional<PayMessage> PayMessage::parse(std::string_view text) {
  // Only result is required; a missing product or description stays unset.
  return parse_record<PayMessage>(text, [](PayMessage& m, Members& r) {
    r.text("payProductId", m.payProductId);
    r.text("payDesc", m.payDesc);
    r.int32("result", m.result, true);
  });
}

void PayMessage::Print(engine::Log& log) const {
  log.debug("PayMessage payProductId=" + shown(payProductId) + " payDesc=" + shown(payDesc) +
            " result=" + std::to_string(result));
}

std::string UserMessage::to_json() const {
  ojson j;
  j["uid"] = text_or_null(uid);
  j["age"] = text_or_null(age);
  j["realName"] = realName;
  j["resumeGame"] = resumeGame;
  j["other"] = other;
  return j.dump();
}

// No member is required, so "{}" reads as a record holding the defaults.
std::optional<UserMessage> UserMessage::parse(std::string_view text) {
  return parse_record<UserMessage>(text, [](UserMessage& m, Members& r) {
    r.text("uid", m.uid);
    r.text("age", m.age);
    r.boolean("realName", m.realName);
    r.boolean("resumeGame", m.resumeGame);
    r.boolean("other", m.other);
  });
}

std::optional<int> UserMessage::age_years() const {
  // Three digits at most keep the value within 999, so the sum below cannot overflow.
  if (!age || age->empty() || age->size() > 3) return std::nullopt;
  int v = 0;
  for (char c : *age) {
    // One sign, space or point refuses the whole text. "17" runs 1, then 1 * 10 + 7 = 17, and
    // "017" gives 17 as well.
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

void UserMessage::Print(engine::Log& log) const {
  log.debug("UserMessage uid=" + hidden(uid) + " age=" + hidden(age) + " realName=" + (realName ? "true" : "false") +
            " resumeGame=" + (resumeGame ? "true" : "false") + " other=" + (other ? "true" : "false"));
}

}  // namespace pawspa
