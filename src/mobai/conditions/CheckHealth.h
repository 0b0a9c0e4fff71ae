#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class MobHealth;
class PlayerParams;
}

namespace mobai {

// The mob has less than healthPercent of its full maximum health left.
class CheckHealth : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<player::PlayerParams> params_;
  engine::bt::SharedFloat healthPercent_;
};

}  // namespace mobai
