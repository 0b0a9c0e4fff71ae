#pragma once
#include "engine/Component.h"

namespace mobs {

// The tap or click that summons a boss: on the client that owns its hero, a touch that has just
// begun (else a primary click) pointing at an object tagged "SpawnBoss" on the tooltip layer
// publishes that object as the summon click, which the boss rooms hear.
class SpawnBossTriggerChecker final : public engine::Component {
 public:
  static constexpr float kReach = 1000.0f;
  static constexpr const char* kSpawnBossTag = "SpawnBoss";

  void Update() override;
};

}  // namespace mobs
