/*
 * Drops a series of meteor zones from a coroutine that outlives the task's own run: OnStart
 * launches it and OnUpdate reports success without waiting for it. Before each drop the series
 * asks AimPoint for a fresh spot, creates a networked zone there and hands it the caster and the
 * damage. The shared flag is held for the length of the series, and OnStart checks it to keep a
 * later start from overlapping.
 */
#include "src/mobai/meteor/CastMeteorRain.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::Vector3;
using engine::bt::TaskStatus;

void CastMeteorRain::Load(engine::bt::TaskReader& reader) {
  reader.Field("meteorsCount", meteorsCount_);
  reader.Field("meteor", meteor_);
  reader.Field("meteorDamage", meteorDamage_);
  reader.Field("meteorDelay", meteorDelay_);
  reader.Field("preemptiveCoef", preemptiveCoef_);
  reader.Field("isMeteorRainActive", isMeteorRainActive_);
}

void CastMeteorRain::OnAwake() { params_ = player::PlayerParams::GetPlayerParams(&gameObject()); }

void CastMeteorRain::OnStart() {
  if (isMeteorRainActive_.Value()) return;
  StartCoroutine(Series());
}

TaskStatus CastMeteorRain::OnUpdate() { return TaskStatus::Success; }

engine::Routine CastMeteorRain::Series() {
  isMeteorRainActive_.SetValue(true);
  const player::PlayerParams* params = params_.get();
  // Worked out once, so the meteors of one series hurt alike even if skill power changes
  // meanwhile. The cast drops the fraction: a damage of 20 with skill power 7.9 gives 27.
  const int damage = meteorDamage_.Value() + (params ? static_cast<int>(params->skillPower.GetValue()) : 0);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (int n = 0; n < meteorsCount_.Value(); ++n) {
    // Master no more: the new master's tree calls its own rain.
    if (n > 0 && !client.isMasterClient()) break;
    const Vector3 at = AimPoint();
    engine::GameObject* zone = client.InstantiateSceneObject(meteor_.Value(), at, transform().rotation());
    if (auto* controller = zone ? zone->GetComponent<MeteorZoneController>() : nullptr) {
      controller->Run(gameObject(), damage);
    } else if (zone) {
      engine::Log::Error(gameObject().name() + ": meteor zone \"" + meteor_.Value() + "\" has no MeteorZoneController");
    }
    // The wait follows the last meteor too, so the flag outlasts it by one delay: 3 meteors 0.5
    // seconds apart are called at 0, 0.5 and 1, and the flag clears at 1.5.
    co_await engine::WaitForSeconds{meteorDelay_.Value()};
  }
  isMeteorRainActive_.SetValue(false);
}

Vector3 CastMeteorRain::AimPoint() {
  run::GameManager& director = run::GameManager::Get();
  director.FillAllPlayers(heroes_);
  if (heroes_.empty()) {
    if (engine::GameObject* own = director.GetCurrentPlayer()) heroes_.push_back(own);
  }
  if (heroes_.empty()) return transform().position();
  living_.clear();
  for (engine::GameObject* hero : heroes_) {
    const player::Health* health = hero ? player::Health::GetHealth(hero) : nullptr;
    if (health && !health->isDead()) living_.push_back(hero);
  }
  // With nobody alive the first listed hero stays the target, dead or not. Its entry may be null,
  // hence the check further down.
  engine::GameObject* target = heroes_.front();
  // A draw only when there is a choice, so that a lone hero's fight leaves the stream alone.
  if (living_.size() == 1) target = living_.front();
  if (living_.size() > 1) target = living_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(living_.size())))];
  if (!target) return transform().position();
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(target);
  const float speed = params ? params->speed.GetValue() : 0.0f;
  const player::PlayerController* mover = player::PlayerController::GetPlayerController(target);
  const Vector3 heading = mover ? mover->MoveDiretion() : target->transform().forward();
  // The lead is heading times speed times seconds: speed 4 and a coefficient of 0.5 aim 2 units
  // ahead. Without stats the speed counts as 0 and the aim is the hero's present position.
  return target->transform().position() + heading * speed * preemptiveCoef_.Value();
}

}  // namespace mobai
