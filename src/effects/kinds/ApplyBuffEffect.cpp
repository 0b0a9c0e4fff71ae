#include "src/effects/kinds/ApplyBuffEffect.h"

#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/player/health/PlayerHealth.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

namespace {

bool IsCritical(const std::any& data) {
  if (const bool* critical = std::any_cast<bool>(&data)) return *critical;
  if (const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data)) return hit->isCritical;
  return false;
}

}  // namespace

void ApplyBuffEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                            engine::GameObject* owner, const std::any& data) const {
  if (!buffSound.empty()) engine::AudioManager::Get().Play(buffSound, &affectedObject.transform(), 1, soundDelay);
  if (bots::BotsController::IsBot(&affectedObject)) {
    if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  } else if (!player::PlayerHealth::GetCurrentPlayerHealth()) {
    return;
  }
  if (critHitBuff && IsCritical(data)) {
    BuffBase::AddBuff(*critHitBuff, affectedObject, affectingObject, owner, data);
    return;
  }
  if (buff) BuffBase::AddBuff(*buff, affectedObject, affectingObject, owner, data);
  SpawnFx(affectedObject);
}

}  // namespace effects
