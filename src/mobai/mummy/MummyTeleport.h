#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MummyTeleportEffect;
}
namespace player {
class MobHealth;
}

namespace mobai {

// Master: the mummy vanishes on every client, moves to teleportPoint while away and reappears.
// Runs while its teleport does and then fails, so the tree moves on; a finished teleport writes
// lastTimeTeleport, an interrupted one (a control effect at the end of the wind-up) leaves it.
class MummyTeleport : public engine::bt::ActionTask {
 public:
  ~MummyTeleport() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  bool isTeleporting() const { return running_; }

 private:
  void OnStartEffectsDone();
  void OnEndEffectsDone();
  void EndTeleport();
  void UnsubscribePhases();

  engine::bt::SharedVector3 teleportPoint_;
  engine::bt::SharedFloat lastTimeTeleport_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<mobskills::MummyTeleportEffect> effect_;
  std::uint64_t deathListener_ = 0;
  std::uint64_t interruptListener_ = 0;
  std::uint64_t startListener_ = 0;
  std::uint64_t endListener_ = 0;
  bool running_ = false;
};

}  // namespace mobai
