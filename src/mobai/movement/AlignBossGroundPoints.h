#pragma once
#include <cstdint>
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Pushes points apart that lie closer than two radii, correctingTries times over, and with
// checkPoints moves those off the named area onto its edge. Succeeds.
class AlignBossGroundPoints : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3List points_;
  std::int32_t correctingTries_{20};
  float radius_{1};
  float radiusPercent_{0.5f};
  bool checkPoints_{false};
  std::string navMeshAreaName_;
};

}  // namespace mobai
