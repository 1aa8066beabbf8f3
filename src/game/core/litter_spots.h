#pragma once
// Where a litter pile may lie in the massage room and the hair salon (world units; the rest
// room's spots are the item manager's `TrashPos_Restroom`). The layout check keeps them clear of
// the HUD.
namespace pawspa {

struct LitterArea {
  double x0, x1, y0, y1;
};

inline constexpr LitterArea kMassageLitter{-2.5, -0.3, -4.5, -4};
// The salon's area is used also before the salon is bought.
inline constexpr LitterArea kHairLitter{-11, -9, -5.5, -5};

// A pile's side in world units: the litter pool's scale on the picture's unit square.
inline constexpr double kTrashPileSize = 1;

}  // namespace pawspa
