#include "src/effects/buffs/ShieldBuff.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace effects {

void ShieldBuff::OnStart() {
  BuffBase::OnStart();
  engine::GameObject* target = affectedObject();
  player::Shield* shield = target ? target->GetComponent<player::Shield>() : nullptr;
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(target);
  if (!shield || !params) return;
  const int start = static_cast<int>(params->maxHp.GetValue() * shieldValuePercent);
  shield->SetHealth(start);
  if (decay_) {
    if (run::GameManager* director = engine::Singleton<run::GameManager>::Get()) director->StopCoroutine(decay_);
  }
  decay_ = run::GameManager::Get().StartCoroutine(Decay(shield, reduceTickTime, static_cast<int>(reduceShieldPercent * start)));
}

engine::Routine ShieldBuff::Decay(engine::Ref<player::Shield> shield, float tickTime, int step) {
  // A step below 1 would never empty the shield: it then stays until damage takes it.
  if (step < 1) co_return;
  while (shield && shield->GetHealth() >= 1) {
    co_await engine::WaitForSeconds{tickTime};
    if (player::Shield* current = shield.get()) current->SetHealth(current->GetHealth() - step);
  }
}

}  // namespace effects
