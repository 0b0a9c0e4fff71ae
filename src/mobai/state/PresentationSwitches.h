#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"

namespace player {
class Health;
class PlayerAnimator;
class PlayerPerks;
}  // namespace player
namespace settings {
class ParticleController;
}

namespace mobai {

// Switches the mob's particles off on every client delay seconds later. Succeeds at once.
class DisableParticles : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  static engine::Routine SwitchOffAfter(engine::Ref<settings::ParticleController> particles, float delay);

  float delay_ = 0;
  engine::Ref<settings::ParticleController> particles_;
};

// Restarts the mob's particles on every client (off at start, on at the update); a control effect
// on the mob later switches them off, until the mob dies.
class EnableParticles : public engine::bt::ActionTask {
 public:
  ~EnableParticles() override { Unsubscribe(); }

  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void SwitchOff();
  void Unsubscribe();

  engine::Ref<settings::ParticleController> particles_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::Health> health_;
  std::uint64_t controlHandler_ = 0;
  std::uint64_t deathHandler_ = 0;
};

// Switches the mob's animator off on every client. Succeeds.
class DisableAnimator : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerAnimator> animator_;
};

// Stops the mob's own tree and agent until its controller enables them again. Succeeds.
class DisableBehavior : public engine::bt::ActionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace mobai
