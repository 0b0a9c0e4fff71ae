#pragma once
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes a random point of the named area within maxDistance of the mob (10 tries, else the mob's
// own position), always at the mob's height.
class GetNavMeshRandomPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 point_;
  float maxDistance_{0};
  std::string navMeshAreaName_;
};

}  // namespace mobai
