#pragma once
// UI_Popup_Ranking: the leaderboard window "UI-Popup_Rank": the best 50 players of the statistic
// "Ranking Honor", over everyone or over the player's friends, built one row at a time (0.02 s
// before and after each), and under each list the player's own row: the list's row when the
// player is in it (main scene only), else the player's profile with rank "51+" and the current
// honor. Backend errors are only logged.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "platform/game_backend.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class List_RankData;

class UI_Popup_Ranking final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Rank";
  static constexpr const char* kStatistic = "Ranking Honor";
  static constexpr int kMaxRows = 50;
  static constexpr double kRowWait = 0.02;
  static constexpr double kBannerDelay = 0.5;
  static constexpr double kRowHeight = 110;

  engine::GameObject* Row_Template = nullptr;
  engine::Button* Btn_Rank_Global = nullptr;
  std::array<std::string, 2> Sprite_Rank_Global{"UI/Tab_On", "UI/Tab_Off"};
  engine::GameObject* Field_Rank_Global = nullptr;
  engine::GameObject* Panel_Rank_Global = nullptr;
  std::vector<engine::GameObject*> List_RankData_Global;
  List_RankData* RankData_Global_MyRanking = nullptr;
  engine::Button* Btn_Rank_Friends = nullptr;
  std::array<std::string, 2> Sprite_Rank_Friends{"UI/Tab_On", "UI/Tab_Off"};
  engine::GameObject* Field_Rank_FB_Friends = nullptr;
  engine::GameObject* Panel_Rank_FB_Friends = nullptr;
  std::vector<engine::GameObject*> List_RankData_FB_Friends;
  List_RankData* RankData_Friends_MyRanking = nullptr;
  int select_menu = -1;
  bool loadBanner = false;

  void Select_Rank(int id);
  void GetLeaderboard_Global();
  void GetLeaderboard_FB_Friends();
  void GetLeaderboard_Global_Complete(const platform::Leaderboard& reply);
  void GetLeaderboard_FB_Friends_Complete(const platform::Leaderboard& reply);
  void GetPlayerProfile();
  void GetPlayerProfileComplete(const platform::PlayerProfile& reply);
  void OnError(const platform::BackendError& error);
  void Show_Banner();
  void Hide_Banner();

  // Whether a tab's rows are still being made.
  bool building(int tab) const;

 protected:
  void awake() override;
  void start() override;
  void on_destroy() override { *alive_ = false; }

 private:
  engine::Routine Build_Rows(int tab, platform::Leaderboard reply);
  void fetch(int tab);
  // A reply handler that does nothing once the window is gone.
  template <class F>
  auto guarded(F fn) {
    return [alive = alive_, fn = std::move(fn)](const auto& reply) {
      if (*alive) fn(reply);
    };
  }
  std::vector<engine::GameObject*>& rows(int tab) { return tab == 0 ? List_RankData_Global : List_RankData_FB_Friends; }
  void clear_rows(int tab);
  engine::GameObject* make_row(int tab);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::array<int, 2> fetches_{0, 0};
};

void register_ranking_components(engine::ComponentFactory& factory);

}  // namespace pawspa
