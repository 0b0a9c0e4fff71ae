#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Walks outward from the mob in random steps of pointMult until the mob sees the point (10 steps,
// else the mob's position), corrected onto the mesh.
class GetNearRandomPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 point_;
  float pointMult_{3};
};

}  // namespace mobai
