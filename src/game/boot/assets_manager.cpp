/*
 * Resolves the game's atlases and animation controllers to files, spread over time by a coroutine.
 * AssetsLoad starts Preload, which walks the group numbers in order; load_group names the paths of
 * one group and stores what load and load_list return in the public fields. Progress goes both to
 * groups_done_ and to JsonManager's loadCount, while misses are tallied in missing_ and logged as
 * one total at the end. all_assets reads the same fields back, so its answer grows as the preload
 * advances.
 */
#include "game/boot/assets_manager.h"

#include <cstdio>

#include "game/boot/boot_seams.h"
#include "game/save/json_manager.h"

namespace pawspa {

void AssetsManager::on_awake() {
  object().keep_across_scenes();
  // The loading scene runs at 30 frames a second; the main scene's game manager sets its own.
  world().clock().set_target_frame_rate(30);
}

// Numbering starts at 1: a count of 3 on "M_" gives "M_01", "M_02", "M_03". A count of zero or
// less gives an empty list.
std::vector<std::string> AssetsManager::numbered_paths(const std::string& path, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) {
    char n[16];
    std::snprintf(n, sizeof n, "%02d", i);
    out.push_back(path + n);
  }
  return out;
}

AssetRef AssetsManager::load(const std::string& path) {
  const auto& res = world().resources();
  // The order sets the preference: a path that resolves both ways takes its .json file, and .png
  // is only tried after that fails.
  auto found = res.resolve(path, ".json");
  if (!found) found = res.resolve(path, ".png");
  if (!found) {
    ++missing_;
    // The path is kept on a miss, so the asset is still listed by all_assets and loaded() tells it
    // apart.
    return {path, {}};
  }
  return {path, found->string()};
}

std::vector<AssetRef> AssetsManager::load_list(const std::string& path, int count) {
  std::vector<AssetRef> out;
  // A miss keeps its slot, so index 0 stands for number 01 and the list is as long as count.
  for (const auto& p : numbered_paths(path, count)) out.push_back(load(p));
  return out;
}

void AssetsManager::load_group(int group) {
  engine::World& w = world();
  switch (group) {
    case 0:
      spriteAtlas_Staff_Business = load("SpriteAtlas/Business/Sprite Atlas - Staff Business");
      spriteAtlas_StaffFeeling = load("SpriteAtlas/Popup/Sprite Atlas - Popup_Staff");
      break;
    case 1:
      spriteAtlas_Staff_Massage = load("SpriteAtlas/Massage/Sprite Atlas - Massage Staff");
      Anim_Staff_Massage = load_list("Animation/Massage/Working/massage_", 20);
      spriteAtlas_Staff_Massage_Rest = load("SpriteAtlas/Massage/Sprite Atlas - Massage Staff Rest");
      Anim_Staff_Massage_Rest = load_list("Animation/Massage/Rest/M_", 20);
      break;
    case 2:
      spriteAtlas_Staff_Hair = load("SpriteAtlas/Hair/Sprite Atlas - Hair Staff");
      Anim_Staff_Hair = load_list("Animation/Hair/Working/hair_staff_", 20);
      spriteAtlas_Staff_Hair_Rest = load("SpriteAtlas/Hair/Sprite Atlas - Hair Staff Rest");
      Anim_Staff_Hair_Rest = load_list("Animation/Hair/Rest/H_", 20);
      break;
    case 3:
      spriteAtlas_Objects_Massage = load("SpriteAtlas/Massage/Sprite Atlas - Massage Objects");
      // The row count is asked for when this group runs, unlike the fixed 20 of the staff lists.
      Anim_Objects_Massage_Pond = load_list("Animation/Massage/Objects/Pond/Massage_object_pond_", massage_pond_rows(w));
      break;
    case 4:
      spriteAtlas_Objects_Hair = load("SpriteAtlas/Hair/Sprite Atlas - Hair Object");
      Anim_Objects_Hair_Train = load_list("Animation/Hair/Objects/Train/Hair_object_Train_", hair_train_rows(w));
      break;
    case 5: spriteAtlas_Objects_Restroom = load("SpriteAtlas/Restroom/Sprite Atlas - Restroom Object"); break;
    case 6: spriteAtlas_MassageSkill = load("SpriteAtlas/Massage/Sprite Atlas - Massage Skill"); break;
    case 7:
      spriteAtlas_Tutorial = load("SpriteAtlas/Popup/Sprite Atlas - Popup_Tutorial");
      spriteAtlas_Story = load("SpriteAtlas/Popup/Sprite Atlas - Popup_Story");
      break;
    case 8: spriteAtlas_Report = load("SpriteAtlas/Popup/Sprite Atlas - Popup_CutScene"); break;
    // A new group needs a case here and a higher kGroups; a number without a case loads nothing
    // yet still counts as done in Preload.
    default: break;
  }
}

std::vector<const AssetRef*> AssetsManager::all_assets() const {
  std::vector<const AssetRef*> out;
  // An empty path marks a field whose group has not run yet. The pointers lead into this object's
  // own fields, and loading a list again replaces its elements, so don't keep them across another
  // preload.
  for (const AssetRef* one : {&spriteAtlas_Staff_Business, &spriteAtlas_StaffFeeling, &spriteAtlas_Staff_Massage,
                              &spriteAtlas_Staff_Massage_Rest, &spriteAtlas_Staff_Hair, &spriteAtlas_Staff_Hair_Rest,
                              &spriteAtlas_Objects_Massage, &spriteAtlas_Objects_Hair, &spriteAtlas_Objects_Restroom,
                              &spriteAtlas_MassageSkill, &spriteAtlas_Tutorial, &spriteAtlas_Story, &spriteAtlas_Report})
    if (!one->path.empty()) out.push_back(one);
  for (const auto* list : {&Anim_Staff_Massage, &Anim_Staff_Massage_Rest, &Anim_Staff_Hair, &Anim_Staff_Hair_Rest,
                           &Anim_Objects_Massage_Pond, &Anim_Objects_Hair_Train})
    for (const auto& a : *list) out.push_back(&a);
  return out;
}

void AssetsManager::AssetsLoad() {
  // A second run alongside the first would reset the counters midway and add its groups to
  // loadCount twice.
  if (is_routine_running("Preload")) return;
  start_routine(Preload(), "Preload");
}

engine::Routine AssetsManager::Preload() {
  groups_done_ = 0;
  missing_ = 0;
  for (int g = 0; g < kGroups; ++g) {
    load_group(g);
    ++groups_done_;
    // A missing asset leaves its field empty; the count still advances.
    if (auto* jm = JsonManager::instance(world())) jm->loadCount += 1;
    // The pause falls only between groups: nine groups give eight waits, about 0.4 seconds in all.
    if (g + 1 < kGroups) co_await engine::wait_seconds(0.05);
  }
  if (missing_ > 0) world().log().info("asset preload: " + std::to_string(missing_) + " assets not found");
}

}  // namespace pawspa
