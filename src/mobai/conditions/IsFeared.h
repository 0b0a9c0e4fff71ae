#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace player {
class PlayerPerks;
}

namespace mobai {

// Succeeds while the mob is NOT feared or horrified, as the authored trees expect; fails while it is.
class IsFeared : public engine::bt::ConditionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerPerks> perks_;
};

}  // namespace mobai
