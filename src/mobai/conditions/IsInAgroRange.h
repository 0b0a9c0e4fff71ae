#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}

namespace mobai {

// With an empty target, takes the nearest hero or bot; succeeds while the target is within range of
// where the mob started, else clears it.
class IsInAgroRange : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
  float rangeSquared_ = 0;
  std::vector<engine::GameObject*> heroes_;  // reused by every search
  engine::bt::SharedObject target_;
  engine::bt::SharedFloat range_;
};

}  // namespace mobai
