#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace player {
class MobHealth;
}

namespace mobai {

// The mob lies down and may rise again.
class IsResurectable : public engine::bt::ConditionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::MobHealth> mobHealth_;
};

}  // namespace mobai
