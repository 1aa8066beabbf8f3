#pragma once
// Data_Path: a scene path object's component. Its drawn points come from the design; on its first
// frame it keeps a sampled copy of the path (10 points a segment on a Catmull-Rom curve), which
// nothing reads.
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

class Data_Path final : public engine::Component {
 public:
  std::vector<engine::Vec3> points;  // the drawn points
  std::vector<engine::Vec3> path;    // the sampled copy, filled on the first frame

 protected:
  void start() override;
};

}  // namespace pawspa
