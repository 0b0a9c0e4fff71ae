#include "src/effects/kinds/ApplyBuffEffect.h"

#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/HitData.h"
#include "src/player/health/PlayerHealth.h"

namespace effects {

void ApplyBuffEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                            engine::GameObject* owner, const std::any& data) const {
  if (!buffSound.empty()) engine::AudioManager::Get().Play(buffSound, &affectedObject.transform(), 1, soundDelay);
  if (bots::BotsController::IsBot(&affectedObject)) {
    if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  } else if (!player::PlayerHealth::GetCurrentPlayerHealth()) {
    return;
  }
  if (critHitBuff && IsCriticalHit(data)) {
    BuffBase::AddBuff(*critHitBuff, affectedObject, affectingObject, owner, data);
    return;
  }
  if (buff) BuffBase::AddBuff(*buff, affectedObject, affectingObject, owner, data);
  SpawnFx(affectedObject);
}

}  // namespace effects
