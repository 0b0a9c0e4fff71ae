/*
 * Flies a bottle from start to end point in a precomputed time, then breaks it into an effect, a
 * sound and a damage zone. Run derives the flight values from the speed, so SetFlight has to come
 * first for its speed to count. Update moves the bottle while running_ is set; landing or a
 * despawn clears the flag, which keeps a pooled bottle still until its next Run.
 */
#include "src/perks/AlchemistPoisonBottle.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/perks/AlchemistBottleVoidZone.h"

namespace perks {

namespace {
constexpr float kFxTime = 3.0f;
constexpr float kMinFlight = 0.00001f;
}  // namespace

void AlchemistPoisonBottle::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &AlchemistPoisonBottle::OnDespawned); }

void AlchemistPoisonBottle::SetFlight(float speed, engine::AnimationCurve yCurve, float yCurveIntencity) {
  speed_ = speed;
  yCurve_ = std::move(yCurve);
  yCurveIntencity_ = yCurveIntencity;
}

void AlchemistPoisonBottle::Run(const Throw& thrown, realtime::NetworkView* owner) {
  throw_ = thrown;
  owner_ = owner;
  const engine::Vector3 d = throw_.endPoint - throw_.startPoint;
  const float length = glm::length(d);
  // A length of 20 at speed 10 takes 2 s; the speed must not be 0.
  flightTime_ = length / speed_;
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flightTime_;
  // A throw of almost no length gets a zero direction, which avoids dividing by zero.
  direction_ = length > kMinFlight ? d / length : engine::Vector3(0);
  ySpeed_ = flightTime_ > 0.0f ? d.y / flightTime_ : 0.0f;
  transform().set_position(throw_.startPoint);
  running_ = true;
}

void AlchemistPoisonBottle::Update() {
  if (!running_) return;
  const float now = engine::Time::time();
  // Tested before the move, so a throw with zero flight time lands here and never reaches the
  // division by flightTime_ below.
  if (now >= endTime_) {
    running_ = false;
    Land();
    return;
  }
  const float t = now - startTime_;
  // The arc grows with flight time: a curve value of 1, intensity 2 and a 1.5 s flight lift the
  // bottle by 3.
  const float arc = yCurve_.Evaluate(t / flightTime_) * yCurveIntencity_ * flightTime_;
  // The drop along the line counts twice: once in direction and once in ySpeed.
  transform().set_position(throw_.startPoint + (direction_ * speed_ + engine::Vector3(0, ySpeed_, 0)) * t +
                           engine::Vector3(0, arc, 0));
}

void AlchemistPoisonBottle::Land() {
  // Everything spawns at the end point itself, not at the bottle's last position.
  const engine::Vector3 at = throw_.endPoint;
  if (!throw_.explosionFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(throw_.explosionFx, at, engine::Quaternion(1, 0, 0, 0)), kFxTime);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("AlchemistAcidBombExplode", at);
  engine::GameObject* zoneObject = throw_.voidZone.empty()
                                       ? nullptr
                                       : core::PoolsManager::Inst(throw_.voidZone, at, engine::Quaternion(1, 0, 0, 0));
  // With no template name, or no zone component on the spawned object, the bottle breaks without
  // leaving a zone and still despawns.
  if (auto* zone = zoneObject ? zoneObject->GetComponent<AlchemistBottleVoidZone>() : nullptr) {
    zone->Set(throw_.damage, throw_.tickTime, throw_.voidZoneDuration, owner_.get());
    zone->Run();
  }
  core::PoolsManager::Despawn(&gameObject());
}

}  // namespace perks
