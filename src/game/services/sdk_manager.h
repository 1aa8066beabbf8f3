#pragma once
// Stand-in for SdkManager: records each call in the world's call trace and does nothing else. The
// publisher SDK bridge replaces this file.
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class SdkManager final : public engine::Singleton<SdkManager> {
 public:
  enum class VideoType { RewardAd, IntersAd, NativeAd, HideNativeAd };
  void ShowAd(VideoType type, std::function<void()> completion, const std::string& label, int videoId) {
    (void)completion;
    (void)label;
    trace_call(world(), "SdkManager.ShowAd(" + std::to_string(static_cast<int>(type)) + "," + std::to_string(videoId) + ")");
  }
  // The analytics hook: one custom event of a category and a label.
  void ShowYouMeng(const std::string& category, const std::string& label) {
    trace_call(world(), "SdkManager.ShowYouMeng(" + category + "," + label + ")");
  }
};

}  // namespace pawspa
