/*
 * Picks the enemy a bot should shoot, by distance and a sphere cast in ordinary fights and by
 * distance alone in boss fights. The ordinary search shares one remembered target among the
 * client's bots: it reads the memory to set that enemy aside and overwrites it with each answer.
 * Set must run before either search, as it supplies the bot and the layer mask.
 */
#include "src/bots/BotVisibleTarget.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/player/health/MobHealth.h"

namespace bots {

namespace {
float SightDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

struct VisibleMemory {
  engine::Ref<engine::GameObject> visibleTarget;
};
}  // namespace

void BotVisibleTarget::Set(engine::GameObject& bot) {
  bot_ = &bot;
  mask_ = engine::Layers::GetMask({"Default", "Walls", "Mob"});
}

engine::GameObject* BotVisibleTarget::GetNearestVisibleTarget(const std::vector<player::MobHealth*>& enemies,
                                                              float attackRange) {
  engine::Ref<engine::GameObject>& remembered = engine::ClientStatic<VisibleMemory>().visibleTarget;
  engine::GameObject* best = nullptr;
  engine::GameObject* fallback = nullptr;
  float bestDistance = 0;
  const engine::Vector3 position = bot_->transform().position();
  const engine::Vector3 origin = position + engine::Vector3(0, 1, 0);
  for (player::MobHealth* enemy : enemies) {
    engine::GameObject& go = enemy->gameObject();
    // The remembered enemy is neither measured nor cast at, and serves only if no other qualifies.
    // With two visible enemies at 4 and 6 the answers run 4, 6, 4.
    if (&go == remembered.get()) {
      fallback = &go;
      continue;
    }
    const engine::Vector3 target = go.transform().position();
    const float dx = target.x - position.x;
    const float dz = target.z - position.z;
    const float flat = std::sqrt(dx * dx + dz * dz);
    // An enemy right above or below the bot has no flat direction; the zero vector avoids a
    // division by zero.
    const engine::Vector3 u = flat > 0.00001f ? engine::Vector3(dx / flat, 0, dz / flat) : engine::Vector3(0);
    if (dx * dx + dz * dz > attackRange * attackRange) continue;
    const float d = SightDistance(position, target);
    engine::RaycastHit hit;
    // The sphere starts one unit behind the bot, so with the target 8 away on level ground its
    // centre stops at 7 and its front reaches 8.
    const bool cast = engine::Physics::SphereCast(origin - u, 1.0f, u, hit, d, mask_, engine::Physics::QTI::Collide);
    if (!cast || d >= attackRange || !hit.collider || hit.collider->gameObject().layer() != kTargetLayer) continue;
    if (!best || d < bestDistance) {
      best = &go;
      bestDistance = d;
    }
  }
  engine::GameObject* answer = best ? best : fallback;
  // An empty answer is stored too, so the next search sets no enemy aside.
  remembered = engine::Ref<engine::GameObject>(answer);
  return answer;
}

engine::GameObject* BotVisibleTarget::GetBossNearestVisibleTarget(const std::vector<player::Health*>& combatants,
                                                                  float attackRange) const {
  engine::GameObject* best = nullptr;
  float bestSquare = 0;
  const engine::Vector3 at = bot_->transform().position();
  for (player::Health* combatant : combatants) {
    const engine::Vector3 d = combatant->transform().position() - at;
    const float square = d.x * d.x + d.y * d.y + d.z * d.z;
    // Squares are compared to spare the root; on a tie the earlier combatant stays.
    if (square < attackRange * attackRange && (!best || square > bestSquare)) {
      best = &combatant->gameObject();
      bestSquare = square;
    }
  }
  return best;
}

}  // namespace bots
