#pragma once
#include <cstdint>

#include "engine/Signal.h"

namespace core {
class DifficultData;
}
namespace player {
class MobHealth;
}

namespace mobs {

// The scene's live-mob registry; loot, mana, experience and quests listen to its deaths.
class RoomMobsManager {
 public:
  static RoomMobsManager& Get();
  // (dead mob, killer's view id, -1 for the master's kill)
  static engine::Signal<player::MobHealth*, std::int32_t>& onMobDie();
  void SendMobDieEvent(player::MobHealth& health, std::int32_t damagerViewId);
  // The authored coefficients mobs are scaled by.
  const core::DifficultData& difficultData() const;
};

}  // namespace mobs
