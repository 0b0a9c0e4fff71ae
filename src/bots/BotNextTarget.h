#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace player {
class Health;
class MobHealth;
}  // namespace player

namespace bots {

// Which mob of its area a bot walks to next and where around it the bot stands. The last choice and
// approach point of any bot of this client are remembered and skipped while others qualify.
class BotNextTarget {
 public:
  void Set(engine::GameObject& bot);
  engine::GameObject* GetNearestTarget(const std::vector<player::MobHealth*>& enemies);
  // Of eight directions around the target (a fan turned 30 degrees further at each request), the
  // free point 40 % to 90 % of combatDistance away nearest to the bot; curMovePoint when all are walled.
  engine::Vector3 GetPointToTarget(const engine::GameObject& target, engine::Vector3 curMovePoint, float combatDistance);
  // The nearest living combatant of a boss fight; the first wins ties.
  engine::GameObject* GetNearestBossTarget(const std::vector<player::Health*>& combatants) const;

 private:
  engine::GameObject* bot_ = nullptr;
  std::uint32_t mask_ = 0;
  int offsetCounter_ = 0;
};

}  // namespace bots
