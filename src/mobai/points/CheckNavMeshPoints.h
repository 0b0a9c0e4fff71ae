#pragma once
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Moves every point of points off the named area onto its closest edge (or the mob). Succeeds.
class CheckNavMeshPoints : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3List points_;
  std::string navMeshAreaName_;
};

}  // namespace mobai
