#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobVisibleController;
}
namespace player {
class MobHealth;
class PlayerAnimator;
class PlayerParams;
class PlayerPerks;
}  // namespace player
namespace skills {
class TrenchController;
}

namespace mobai {

// The cobold dives and digs a trench towards where its target is heading, then surfaces at the
// trench's end. A caster dead or stunned after the wind-up digs nothing.
class CastTranch : public engine::bt::ActionTask {
 public:
  static constexpr float kWindUp = 1.5f;
  static constexpr float kRecovery = 0.4f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Cast();
  engine::Routine Surface(engine::Vector3 end);

  engine::bt::SharedObject target_;
  engine::bt::SharedString tranch_;
  engine::bt::SharedInt damage_;
  float preemptiveOffset_ = 1;

  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<mobskills::MobVisibleController> visible_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<skills::TrenchController> trenchController_;
  std::uint64_t endListener_ = 0;
  bool isRun_ = false;
};

}  // namespace mobai
