#pragma once
// The records that pass over the channel SDK bridge, and the bridge's constant holders.
//
// Each record goes over the bridge as one JSON object whose members are its fields, in the
// declared order, under their own names; an unset text is written as null. Callback texts come
// from outside the game: they are read strictly (a JSON object of at most kMaxCallbackBytes, every
// member of the right type, numbers within 32 bits) and anything else reads as nothing. `Print`
// writes a record to the debug log; a real-name record's uid and age are never written out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace pawspa {

// Longest callback text the bridge reads; longer texts are refused unread.
inline constexpr std::size_t kMaxCallbackBytes = 4096;
// Longest text a record member may hold.
inline constexpr std::size_t kMaxMemberBytes = 512;

struct VideoMessage {
  std::optional<std::string> videoType;
  std::int32_t videoId = 0;
  std::optional<std::string> itemDesc;
  std::optional<std::string> um_Str;
  std::int32_t result = 0;

  std::string to_json() const;
  static std::optional<VideoMessage> parse(std::string_view text);
  void Print(engine::Log& log) const;
};

struct PayMessage {
  std::optional<std::string> payProductId;
  std::optional<std::string> payDesc;
  std::int32_t result = 0;

  std::string to_json() const;
  static std::optional<PayMessage> parse(std::string_view text);
  void Print(engine::Log& log) const;
};

struct UserMessage {
  std::optional<std::string> uid;
  std::optional<std::string> age;
  bool realName = false;
  bool resumeGame = false;
  bool other = false;

  std::string to_json() const;
  static std::optional<UserMessage> parse(std::string_view text);
  // The age as a whole number (decimal digits only, at most three); none otherwise.
  std::optional<int> age_years() const;
  void Print(engine::Log& log) const;
};

// The products the channel could sell; no part of the game offers them.
struct PayConsts {
  static constexpr const char* productId_1 = "Pay01";
  static constexpr const char* productId_2 = "Pay02";
  static constexpr const char* productId_3 = "Pay03";
  static constexpr const char* productId_4 = "Pay04";
  static constexpr const char* productId_5 = "Pay05";
};

// The analytics event groups; callers of the analytics hook pass one of them.
struct Consts {
  static constexpr std::array<const char*, 5> strId = {"Beginner's_guide", "view_show", "NoAdBtn_Click", "AdBtn_Vclick",
                                                       "Achievement"};
};

// An interstitial placement and its probability; a group of them. No operation reads them.
struct RandomItem {
  std::string intersName;
  std::int32_t intersProb = 0;
};
struct RandomItemGroup {
  std::vector<RandomItem> randomItem;
};

// One analytics event, described; nothing builds one.
struct YouMengStr {
  std::string strId;
  std::string message_Str;
};

}  // namespace pawspa
