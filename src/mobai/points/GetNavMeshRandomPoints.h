#pragma once
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Refills points with pointsCount random points of the named area around the mob, at its height;
// after 10 failed samples in one call every further point is the closest edge from the one before.
class GetNavMeshRandomPoints : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3List points_;
  engine::bt::SharedInt pointsCount_;
  engine::bt::SharedFloat maxDistance_;
  std::string navMeshAreaName_;
};

}  // namespace mobai
