/*
 * Picks which enemy a bot approaches and the point from which it fights. The mob choice and the
 * approach point are remembered in NextMemory, shared by the client's bots, so that successive
 * requests spread over different mobs and places. The boss choice uses no memory. Set must run
 * before the other methods, as it supplies the bot and the collision mask.
 */
#include "src/bots/BotNextTarget.h"

#include <cmath>
#include <limits>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/player/health/MobHealth.h"

namespace bots {

namespace {
struct NextMemory {
  engine::Ref<engine::GameObject> nearestTarget;
  engine::Vector3 movePoint;
};

float Square(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The cast starts inside the target's own body, which this engine's sweeps report; only other
// colliders block a direction.
bool Blocked(const engine::GameObject& target, const std::vector<engine::RaycastHit>& hits) {
  for (const engine::RaycastHit& hit : hits) {
    if (hit.collider && &hit.collider->gameObject() != &target) return true;
  }
  return false;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

void BotNextTarget::Set(engine::GameObject& bot) {
  bot_ = &bot;
  mask_ = engine::Layers::GetMask({"Default", "Walls", "Mob"});
}

// Finds the nearest mob other than the remembered one. With the remembered mob at distance 2 and
// others at 5 and 9, the one at 5 is chosen; if the remembered mob is alone, it is returned again
// through fallback. An empty list gives null and clears the memory.
engine::GameObject* BotNextTarget::GetNearestTarget(const std::vector<player::MobHealth*>& enemies) {
  NextMemory& memory = engine::ClientStatic<NextMemory>();
  engine::GameObject* best = nullptr;
  engine::GameObject* fallback = nullptr;
  float bestSquare = 0;
  const engine::Vector3 position = bot_->transform().position();
  for (player::MobHealth* mob : enemies) {
    engine::GameObject& go = mob->gameObject();
    const float s = Square(go.transform().position(), position);
    const bool remembered = &go == memory.nearestTarget.get();
    if (!best) {
      if (!remembered) {
        best = &go;
        bestSquare = s;
      } else {
        fallback = &go;
      }
    } else if (s < bestSquare && !remembered) {
      best = &go;
      bestSquare = s;
    }
  }
  engine::GameObject* answer = best ? best : fallback;
  memory.nearestTarget = engine::Ref<engine::GameObject>(answer);
  return answer;
}

engine::Vector3 BotNextTarget::GetPointToTarget(const engine::GameObject& target, engine::Vector3 curMovePoint,
                                                float combatDistance) {
  NextMemory& memory = engine::ClientStatic<NextMemory>();
  engine::Vector3 answer = curMovePoint;
  float bestSquare = std::numeric_limits<float>::max();
  // The fan starts at 0, then 30, then 60 degrees. The fourth request starts at 90, two steps of
  // 45, and so covers the first eight directions again.
  const float firstAngle = static_cast<float>(offsetCounter_) * 30.0f;
  ++offsetCounter_;
  const engine::Vector3 targetPosition = target.transform().position();
  const engine::Vector3 raised = targetPosition + engine::Vector3(0, 1, 0);
  const engine::Vector3 position = bot_->transform().position();
  for (int k = 0; k < 8; ++k) {
    const float angle = (firstAngle + 45.0f * static_cast<float>(k)) * kDegToRad;
    const engine::Vector3 w(std::sin(angle), 0, std::cos(angle));
    const float r = engine::Random::Range(0.1f, 0.6f);
    // With a combatDistance of 10 and r at 0.25, the point lies 7.5 from the target.
    const float length = combatDistance - r * combatDistance;
    // The sweep is raised one unit and begins one unit behind the target, seen along the tested
    // direction, so it passes through the target's own body.
    if (Blocked(target, engine::Physics::SphereCastAll(raised - w, 0.9f, w, length, mask_, engine::Physics::QTI::Collide))) {
      continue;
    }
    const engine::Vector3 candidate = targetPosition + w * length;
    // Skips the point handed out last, within about 0.00001 units, so two requests do not end on
    // the same spot.
    if (Square(candidate, memory.movePoint) < 1e-10f) continue;
    const float s = Square(candidate, position);
    if (s < bestSquare) {
      answer = candidate;
      bestSquare = s;
    }
  }
  // Stored even when no direction qualified; the answer is then curMovePoint.
  memory.movePoint = answer;
  return answer;
}

engine::GameObject* BotNextTarget::GetNearestBossTarget(const std::vector<player::Health*>& combatants) const {
  engine::GameObject* best = nullptr;
  float bestSquare = 0;
  const engine::Vector3 at = bot_->transform().position();
  for (player::Health* combatant : combatants) {
    if (combatant->isDead()) continue;
    const engine::Vector3 d = combatant->transform().position() - at;
    const float square = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || square < bestSquare) {
      best = &combatant->gameObject();
      bestSquare = square;
    }
  }
  return best;
}

}  // namespace bots
