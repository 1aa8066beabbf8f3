// The desktop's rewarded-ad panel: its title, message and buttons are the game's texts of the
// current language, and the placement asked for goes to the log, never onto the panel.
#include "desktop/ad_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace desktop {
namespace {

std::vector<DrawLabel> labels(const DrawList& list) {
  std::vector<DrawLabel> out;
  for (const auto& item : list)
    if (const auto* l = std::get_if<DrawLabel>(&item)) out.push_back(*l);
  return out;
}

TEST(AdPanel, ShowsItsTextsInTheLanguageAndLogsThePlacement) {
  std::map<std::string, std::string> korean = {{RewardedAdPanel::kTitleKey, "보상형 광고"},
                                               {RewardedAdPanel::kMessageKey, "광고를 끝까지 보면 보상을 받아요."},
                                               {RewardedAdPanel::kWatchedKey, "다 봤어요"},
                                               {RewardedAdPanel::kCloseKey, "닫기"}};
  std::vector<std::string> log;
  RewardedAdPanel panel([&](const std::string& key) { return korean.at(key); },
                        [] { return std::string("TMP_Fonts/BinggraeSamanco_ttf SDF"); },
                        [&](const std::string& line) { log.push_back(line); });
  panel.show("Store_Apple_0", [](platform::RewardedAdOutcome) {});
  DrawList list;
  panel.add_to(list);
  std::vector<std::string> shown;
  for (const auto& l : labels(list)) {
    shown.push_back(l.text);
    EXPECT_EQ(l.font, "TMP_Fonts/BinggraeSamanco_ttf SDF");
    EXPECT_FALSE(l.rich);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"보상형 광고", "광고를 끝까지 보면 보상을 받아요.", "다 봤어요", "닫기"}));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("Store_Apple_0"), std::string::npos) << log[0];

  // The labels of the two buttons lie on them.
  const auto l = labels(list);
  EXPECT_EQ(l[2].rect.x, RewardedAdPanel::watched_rect().x);
  EXPECT_EQ(l[3].rect.x, RewardedAdPanel::closed_rect().x);
  EXPECT_TRUE(panel.back());
  list.clear();
  panel.add_to(list);
  EXPECT_TRUE(list.empty()) << "nothing drawn once answered";
}

}  // namespace
}  // namespace desktop
