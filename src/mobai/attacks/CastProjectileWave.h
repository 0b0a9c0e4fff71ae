#pragma once
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// One volley spread evenly over spreadAngle around angleOffset, from the mob's second fire point.
class CastProjectileWave : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Cast();

  engine::bt::SharedInt projectileCount_;
  engine::bt::SharedFloat spreadAngle_;
  engine::bt::SharedFloat angleOffset_;
  engine::bt::SharedInt atackDamage_;
  engine::bt::SharedFloat castDelay_;
  bool done_ = false;
};

}  // namespace mobai
