#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace perks {

class WitchSpider;

// The spider explodes where it stands. Always succeeds.
class WitchSpiderBehaviorExplode final : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<WitchSpider> spider_;
};

}  // namespace perks
