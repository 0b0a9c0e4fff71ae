/*
 * Resolves a buff by name and gives it to the target, choosing between the critical and the normal
 * one. The sound comes first, then a check of whether this client may act, then the buff, and for
 * a normal hit the hint and visual effect.
 */
#include "src/core/data/ApplyBuffEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/HitData.h"
#include "src/player/health/PlayerHealth.h"

namespace effects {

namespace {

// The catalogue's buff of that name; an unknown one is logged and gives nothing.
const BuffBase* Resolve(const GameEffect& effect, const std::string& name) {
  // An empty name means no buff is configured, so it is not logged.
  if (name.empty()) return nullptr;
  const BuffBase* found = BuffAssets::Get().Find(name);
  if (!found) engine::Log::Error("ApplyBuffEffect " + effect.name + ": no buff named \"" + name + "\"");
  return found;
}

}  // namespace

void ApplyBuffEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                            engine::GameObject* owner, const std::any& data) const {
  if (!buffSound.empty()) engine::AudioManager::Get().Play(buffSound, &affectedObject.transform(), 1, soundDelay);
  // A bot's buff is applied on the master client alone; for other targets this client needs a
  // current player health. The sound above has played either way.
  if (bots::BotsController::IsBot(&affectedObject)) {
    if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  } else if (!player::PlayerHealth::GetCurrentPlayerHealth()) {
    return;
  }
  if (!critHitBuff.empty() && IsCriticalHit(data)) {
    if (const BuffBase* critical = Resolve(*this, critHitBuff)) {
      BuffBase::AddBuff(*critical, affectedObject, affectingObject, owner, data);
    }
    // A critical hit ends here even if its buff was not found: no normal buff, hint or visual
    // effect follows.
    return;
  }
  if (const BuffBase* given = Resolve(*this, buff)) {
    // A positive buffData replaces the caller's data: 3 hands the buff 3, while 0 passes the hit
    // data through.
    BuffBase::AddBuff(*given, affectedObject, affectingObject, owner, buffData > 0 ? std::any(buffData) : data);
  }
  ShowHint(&affectedObject, hintDescription);
  SpawnFx(affectedObject);
}

}  // namespace effects
