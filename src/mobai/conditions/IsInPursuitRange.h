#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}

namespace mobai {

// The mob may keep chasing: it is within range of its spawn area, or of where it started when it
// has none. Mobs of a boss room, and elites on a boss arena with no area, always may; in survival
// the range is a thousand times longer.
class IsInPursuitRange : public engine::bt::ConditionTask {
 public:
  static constexpr float kSurvivalRangeScale = 1000.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat range_;
  engine::bt::SharedBool isNoTargets_;
  float rangeSquared_ = 0;
  engine::Ref<mobs::MobController> controller_;
};

}  // namespace mobai
