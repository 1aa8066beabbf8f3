#pragma once
// The asset preload at the end of the loading scene: nine groups of sprite atlases and animation
// controllers, loaded by path one group at a time so the loading bar advances. Kept for the whole
// run, so the atlases stay loaded.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

// An asset found by path; an empty file means the asset is missing.
struct AssetRef {
  std::string path;
  std::string file;
  bool loaded() const { return !file.empty(); }
};

class AssetsManager final : public engine::Singleton<AssetsManager> {
 public:
  static constexpr int kGroups = 9;

  AssetRef spriteAtlas_Staff_Business;
  AssetRef spriteAtlas_StaffFeeling;
  AssetRef spriteAtlas_Staff_Massage;
  std::vector<AssetRef> Anim_Staff_Massage;
  AssetRef spriteAtlas_Staff_Massage_Rest;
  std::vector<AssetRef> Anim_Staff_Massage_Rest;
  AssetRef spriteAtlas_Staff_Hair;
  std::vector<AssetRef> Anim_Staff_Hair;
  AssetRef spriteAtlas_Staff_Hair_Rest;
  std::vector<AssetRef> Anim_Staff_Hair_Rest;
  AssetRef spriteAtlas_Objects_Massage;
  std::vector<AssetRef> Anim_Objects_Massage_Pond;
  AssetRef spriteAtlas_Objects_Hair;
  std::vector<AssetRef> Anim_Objects_Hair_Train;
  AssetRef spriteAtlas_Objects_Restroom;
  AssetRef spriteAtlas_MassageSkill;
  AssetRef spriteAtlas_Tutorial;
  AssetRef spriteAtlas_Story;
  AssetRef spriteAtlas_Report;

  // Starts the preload; each group adds 1 to the table manager's load counter.
  void AssetsLoad();
  int groups_done() const { return groups_done_; }

  // Every asset the preload asked for so far, loaded or missing (the art list reads it).
  std::vector<const AssetRef*> all_assets() const;

  // "path01" .. "pathNN" (two digits).
  static std::vector<std::string> numbered_paths(const std::string& path, int count);

 protected:
  void on_awake() override;

 private:
  engine::Routine Preload();
  void load_group(int group);
  AssetRef load(const std::string& path);
  std::vector<AssetRef> load_list(const std::string& path, int count);

  int groups_done_ = 0;
  int missing_ = 0;
};

}  // namespace pawspa
