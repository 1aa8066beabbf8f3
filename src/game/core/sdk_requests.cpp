/*
 * Forwards ad, event and analytics requests to the sdk object in the world's core hooks; the three
 * ad functions differ only in the kind they pass to Show_Ad.
 */
#include "game/core/sdk_requests.h"

#include "game/core/core_hooks.h"

namespace pawspa {

void sdk_interstitial(engine::World& world, int request) {
  core_hooks(world).sdk->Show_Ad(world, SdkHooks::Ad::Interstitial, request);
}

void sdk_native(engine::World& world, int request) {
  core_hooks(world).sdk->Show_Ad(world, SdkHooks::Ad::Native, request);
}

void sdk_hide_native(engine::World& world, int request) {
  core_hooks(world).sdk->Show_Ad(world, SdkHooks::Ad::HideNative, request);
}

void sdk_you_meng(engine::World& world, const std::string& id, const std::string& name) {
  core_hooks(world).sdk->You_Meng(world, id, name);
}

// Here the world only locates the hooks and isn't passed on.
std::string sdk_analytics_id(engine::World& world, int position) {
  return core_hooks(world).sdk->Analytics_Id(position);
}

}  // namespace pawspa
