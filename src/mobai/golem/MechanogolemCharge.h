#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {
struct GameEffect;
}
namespace engine {
class Collider;
}
namespace mobs {
class MobController;
}
namespace mobskills {
class MechagolemVoice;
class SpherePointController;
}  // namespace mobskills
namespace player {
class AnimationEventsController;
class MobHealth;
class PlayerAnimator;
}  // namespace player
namespace settings {
class ParticleController;
}

namespace mobai {

// The golem's charge: it winds up turning to its target, and when the wind-up clip ends rushes
// straight at it, chargeMaxDistance in chargeTime, through walls and its own spheres, striking
// each hero in front of it with hitEffect at most once a second. The turn and the rush run on the
// scene's director, so they go on when the tree moves past; only the boss's death ends them
// early. Runs until the rush is over.
class MechanogolemCharge : public engine::bt::ActionTask {
 public:
  static constexpr float kTurnRate = 9.0f;
  static constexpr float kHitRadius = 2.0f;
  static constexpr float kHitAhead = 1.0f;
  static constexpr float kStrikeAgain = 1.0f;
  static constexpr float kSettle = 0.5f;

  ~MechanogolemCharge() override;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  bool isRun() const { return isRun_; }

 private:
  struct Strike {
    engine::Ref<engine::GameObject> hero;
    float at = 0;
  };

  engine::Routine Turn();
  engine::Routine Rush(engine::Vector3 direction);
  void OnWindUpEnd();
  void OnDeath();
  void StrikeAhead();
  bool StruckLately(const engine::GameObject& hero, float now);
  void NoteStrike(engine::GameObject& hero, float now);
  void Unhook();
  void StopRoutines();
  // Boss and spheres solid again.
  void Restore();
  mobskills::SpherePointController* Spheres() const;

  engine::bt::SharedObject model_;
  engine::bt::SharedObject target_;
  engine::bt::SharedFloat chargeTime_;
  engine::bt::SharedFloat chargeMaxDistance_;
  engine::bt::SharedObject spherePoint_;
  std::string hitEffectName_;
  std::string chargeSound_;

  const effects::GameEffect* hitEffect_ = nullptr;
  engine::Ref<mobskills::MechagolemVoice> voice_;
  engine::Ref<settings::ParticleController> particles_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::AnimationEventsController> events_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::MobHealth> health_;
  std::uint64_t windUpHook_ = 0;
  std::uint64_t deathHook_ = 0;
  engine::Coroutine turning_;
  engine::Coroutine rushing_;
  bool isRun_ = false;
  // The heroes struck within the last second, each with its time; kept, never grown per frame.
  std::array<Strike, 8> struck_{};
  std::vector<engine::Collider*> inReach_;
};

}  // namespace mobai
