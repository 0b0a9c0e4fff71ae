#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// A point along the horizontal bearing to the target (or endPoint): distance from the mob, or past
// the aim by a random share when distance reaches beyond it; corrected onto the mesh.
class GetPointOnDirection : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 endPoint_;
  engine::bt::SharedFloat distance_;
  engine::bt::SharedVector3 point_;
  float minRandom_{0};
  float maxRandom_{0};
};

}  // namespace mobai
