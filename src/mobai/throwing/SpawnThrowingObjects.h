#pragma once
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Lobs one throwingObject from 1.5 above the mob to each of points, after pushing crowded points
// apart (each pass moves a point closer than 2 × radius to another by radius × radiusPercent) and,
// with checkPoints, keeping them on the mesh. The list is corrected in place. Succeeds.
class SpawnThrowingObjects : public engine::bt::ActionTask {
 public:
  static constexpr float kLaunchHeight = 1.5f;
  static constexpr float kOnMeshDistance = 2.0f;

  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;
  // The separation passes, toward mob where two points coincide.
  static void Separate(engine::bt::Vector3List& points, engine::Vector3 mob, int tries, float radius, float radiusPercent);

 private:
  engine::Vector3 DropPoint(engine::Vector3 point, int mask) const;

  engine::bt::SharedString throwingObject_;
  engine::bt::SharedVector3List points_;
  engine::bt::SharedInt damage_;
  int correctingTries_ = 20;
  float radius_ = 1;
  float radiusPercent_ = 0.5f;
  bool checkPoints_ = false;
  std::string navMeshAreaName_;
};

}  // namespace mobai
