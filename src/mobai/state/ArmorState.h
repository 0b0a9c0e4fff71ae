#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {
class CurrentBuffs;
}
namespace player {
class AnimationEventsController;
class MobHealth;
class PlayerAnimator;
}  // namespace player

namespace mobai {

// The mob takes the armour pose: no damage and none of its ignored buffs for at least stateTime
// seconds, and until the model's defence clip reaches its end. Entered during an armour it starts
// nothing new. Runs until the armour is over, then succeeds.
class ArmorState : public engine::bt::ActionTask {
 public:
  ~ArmorState() override { Unsubscribe(); }

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Armour();
  void OnDefenceEnd();
  void Unsubscribe();
  void SetPose(bool armour);

  engine::bt::SharedFloat stateTime_;
  // The mob's model; the mob itself when unset.
  engine::bt::SharedObject model_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<effects::CurrentBuffs> buffs_;
  engine::Ref<player::AnimationEventsController> events_;
  std::uint64_t subscription_ = 0;
  bool isComplete_ = true;
  bool isAnimEnd_ = false;
};

}  // namespace mobai
