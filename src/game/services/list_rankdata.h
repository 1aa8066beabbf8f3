#pragma once
// List_RankData: one row of the leaderboard: rank (a medal for 1 to 3), avatar, name and score.
// Names come from other players and show as plain text. An avatar other than the marker "guest"
// is downloaded (https only, at most 1 MiB, a PNG or JPEG of a usable size) and shown at scale
// 1.2; the marker and any failure show the built-in guest avatar at scale 1.5.
#include <array>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "platform/game_backend.h"

namespace pawspa {

class List_RankData final : public engine::Component {
 public:
  static constexpr const char* kGuest = "guest";
  static constexpr double kGuestScale = 1.5;
  static constexpr double kPictureScale = 1.2;

  int rank_no = 0;
  engine::Label* T_Rank_no = nullptr;
  engine::Image* Rank_Icon = nullptr;
  std::array<std::string, 3> Rank_Icon_Sprites{"UI/Rank_Medal_Gold", "UI/Rank_Medal_Silver", "UI/Rank_Medal_Bronze"};
  std::string avataUrl;
  std::string Guest_Avata = "UI/Rank_Guest";
  engine::Image* Rank_avata = nullptr;
  std::string rank_name;
  engine::Label* T_Rank_name = nullptr;
  int rank_honor = 0;
  engine::Label* T_Rank_honor = nullptr;
  std::string backendId;
  std::string FB_Id;

  void Set_RankData();
  void GetFBPicture();
  void GetAccountInfo(const std::string& player_id);
  void Accountinforesult(const platform::AccountInfo& info);
  void OnError(const platform::BackendError& error);

  // Copies the five shown values of another row.
  void Copy_From(const List_RankData& other);
  // Whether an avatar download is running, and what the avatar shows now.
  bool downloading() const { return downloading_; }
  const std::string& picture_key() const { return picture_key_; }

 protected:
  void on_destroy() override;

 private:
  void show_avatar(const std::string& sprite, double scale);
  void show_guest();
  void release_picture();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool downloading_ = false;
  int download_ = 0;
  std::string picture_key_;
};

}  // namespace pawspa
