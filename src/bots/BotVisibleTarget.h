#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}
namespace player {
class Health;
class MobHealth;
}  // namespace player

namespace bots {

// Whom a bot shoots. The last answer of any bot of this client is remembered and skipped while
// another enemy qualifies, so successive choices alternate between visible enemies.
class BotVisibleTarget {
 public:
  // Layer of the colliders a sight cast must reach first.
  static constexpr int kTargetLayer = 12;

  void Set(engine::GameObject& bot);
  // The nearest enemy strictly within attackRange whose sphere cast from the bot first hits a
  // target collider; else the remembered one when it was in the list; else none.
  engine::GameObject* GetNearestVisibleTarget(const std::vector<player::MobHealth*>& enemies, float attackRange);
  // In a boss fight: the farthest combatant within attackRange, with no sight test; nothing remembered.
  engine::GameObject* GetBossNearestVisibleTarget(const std::vector<player::Health*>& combatants, float attackRange) const;

 private:
  engine::GameObject* bot_ = nullptr;
  std::uint32_t mask_ = 0;
};

}  // namespace bots
