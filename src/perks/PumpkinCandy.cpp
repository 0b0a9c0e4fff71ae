/*
 * Moves a candy along its path and then watches for its hero to come close. Run resets the state
 * and starts Fly; Fly sets isCandyActive_ on landing, which lets Update test for expiry and
 * pickup, and Finish clears it and gives the object back. SetFlight has to come before Run, which
 * derives the flight time from the speed. The buff and pickup sound happen only where the hero is
 * local.
 */
#include "src/perks/PumpkinCandy.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/BuffTag.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/player/stats/PlayerParams.h"

namespace perks {

namespace {
// A hero without cast speed gets this share of the candy's factor instead.
constexpr float kCandyNoCastSpeedShare = 0.5f;
}  // namespace

void PumpkinCandy::SetFlight(float speed, engine::AnimationCurve yCurve, float yCurveIntencity) {
  speed_ = speed;
  yCurve_ = std::move(yCurve);
  yCurveIntencity_ = yCurveIntencity;
}

void PumpkinCandy::SetEffects(engine::GameObject* trailFx, engine::GameObject* glowFx) {
  trailFx_ = engine::Ref<engine::GameObject>(trailFx);
  glowFx_ = engine::Ref<engine::GameObject>(glowFx);
}

bool PumpkinCandy::OwnHero() const {
  const realtime::NetworkView* hero = playerPhotonView_.get();
  return hero && hero->isMine();
}

void PumpkinCandy::Run(const Throw& thrown) {
  throw_ = thrown;
  // Later code reads the hero through this Ref, which can turn empty; the raw pointer kept in
  // throw_ cannot.
  playerPhotonView_ = engine::Ref<realtime::NetworkView>(thrown.hero);
  if (engine::GameObject* glow = glowFx_.get()) glow->SetActive(false);
  if (engine::GameObject* trail = trailFx_.get()) trail->SetActive(OwnHero());
  isCandyActive_ = false;
  const engine::Vector3 path = throw_.endPoint - throw_.startPoint;
  const float dist = std::sqrt(path.x * path.x + path.y * path.y + path.z * path.z);
  // A distance of 20 at speed 10 takes 2 s. A speed of zero or less gives 0, so Fly skips its loop
  // and the candy lands at once.
  flightTime_ = speed_ > 0.0f ? dist / speed_ : 0.0f;
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flightTime_;
  direction_ = dist > 0.00001f ? path / dist : engine::Vector3(0);
  ySpeed_ = flightTime_ > 0.0f ? path.y / flightTime_ : 0.0f;
  // A reused candy could still have an older Fly running, and two would fight over the position.
  StopAllCoroutines();
  StartCoroutine(Fly());
}

engine::Routine PumpkinCandy::Fly() {
  while (engine::Time::time() < endTime_) {
    const float t = engine::Time::time() - startTime_;
    // At 0.5 s of a 2 s flight the curve is read at 0.25. Scaling by flight time makes longer
    // flights arc higher. The loop is entered only with a positive flightTime_, so the division
    // holds.
    const float arc = yCurve_.Evaluate(t / flightTime_) * yCurveIntencity_ * flightTime_;
    transform().set_position(throw_.startPoint + direction_ * speed_ * t + engine::Vector3(0, ySpeed_ * t + arc, 0));
    co_await engine::NextFrame{};
  }
  // Frames rarely fall exactly on the end time, so the candy is put on its end point here. Its
  // lifetime counts from landing, not from the throw.
  transform().set_position(throw_.endPoint);
  isCandyActive_ = true;
  despawnTime_ = engine::Time::time() + throw_.lifeTime;
  if (engine::GameObject* glow = glowFx_.get()) glow->SetActive(OwnHero());
}

void PumpkinCandy::Update() {
  if (!isCandyActive_) return;
  // Expiry comes before pickup, so a hero arriving on the final frame gets nothing.
  if (engine::Time::time() >= despawnTime_) {
    Finish();
    return;
  }
  realtime::NetworkView* hero = playerPhotonView_.get();
  if (!hero) return;
  const engine::Vector3 at = transform().position();
  const engine::Vector3 heroAt = hero->transform().position();
  // Height is ignored. Offsets of 0.9 on both axes count as a pickup, while exactly 1.0 on either
  // does not.
  if (std::abs(at.x - heroAt.x) >= kPickUpHalfSize || std::abs(at.z - heroAt.z) >= kPickUpHalfSize) return;
  if (!throw_.buffFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(throw_.buffFx, at, engine::Quat::identity()), kBuffFxLife);
  }
  if (hero->isMine()) {
    ApplyBuff(hero->gameObject());
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("PumpkinCandyPickup", at);
  }
  Finish();
}

void PumpkinCandy::ApplyBuff(engine::GameObject& hero) const {
  const auto* params = hero.GetComponent<player::PlayerParams>();
  if (!params) return;
  effects::ChangeBaseParamsBuff boost;
  boost.name = "PumpkinCandyBoost";
  boost.buffTag = effects::BuffTag::improve;
  boost.infinityDuration = false;
  boost.isSingle = true;
  boost.useStacks = true;
  boost.useMaxStacks = false;
  boost.isEndOnZeroStack = true;
  boost.maxStacks = 1;
  boost.tickTime = 0.0f;
  boost.duration = throw_.buffDuration;
  boost.icon = throw_.buffIcon;
  boost.speedAdd = params->speed.baseValue * throw_.mooveSpeedCoef;
  const float castSpeed = params->castSpeed().GetValue();
  // With a coefficient of 0.3, a cast speed of 2 adds 0.6 and a cast speed of 0 adds 0.15.
  boost.castSpeedAdd = castSpeed != 0.0f ? castSpeed * throw_.castSpeedCoef : throw_.castSpeedCoef * kCandyNoCastSpeedShare;
  effects::BuffBase::AddBuff(boost, hero, &gameObject(), &gameObject());
}

void PumpkinCandy::Finish() {
  isCandyActive_ = false;
  if (engine::GameObject* trail = trailFx_.get()) trail->SetActive(false);
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

}  // namespace perks
