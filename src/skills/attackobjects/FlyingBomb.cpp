/*
 * Flies a bomb from where it stands to a marked end point and settles its landing. SetLook gives
 * the template values and Set those of one throw; Run fixes the flight from both and lists
 * bombData_ with MobsBombs. Update places the bomb by elapsed time until Land deals the damage,
 * leaves the zone, calls the hook and despawns the object. Despawning or destroying it takes
 * bombData_ off the list.
 */
#include "src/skills/attackobjects/FlyingBomb.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobsBombs.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/PlagueZone.h"

namespace skills {

namespace {
void ScaleFirstChild(engine::GameObject& go, float scale) {
  if (go.transform().childCount() > 0) go.transform().GetChild(0).set_localScale(engine::Vector3(scale));
}
}  // namespace

void FlyingBomb::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &FlyingBomb::OnDespawned); }

void FlyingBomb::SetLook(Look look) {
  look_ = std::move(look);
  distance_ = look_.distance;
}

void FlyingBomb::Set(Throw thrown, engine::GameObject* owner) {
  throw_ = std::move(thrown);
  distance_ = throw_.distance > 0 ? throw_.distance : look_.distance;
  owner_ = owner;
}

void FlyingBomb::Run() {
  if (!look_.alertZone.empty()) {
    engine::GameObject* mark = core::PoolsManager::Inst(look_.alertZone, throw_.endPoint, engine::Quaternion(1, 0, 0, 0));
    // The mark is made for the default radius of 2, so a reach of 3 scales it by 1.5.
    if (mark) ScaleFirstChild(*mark, distance_ / kDefaultRadius);
    alertZone_ = mark;
  }
  const engine::Vector3 d = throw_.endPoint - transform().position();
  const float length = glm::length(d);
  // 24 units at speed 12 take 2 s. Without speed the time is 0 and the bomb lands on its next
  // Update.
  flightTime_ = look_.speed > 0 ? length / look_.speed : 0.0f;
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flightTime_;
  startPosition_ = transform().position();
  direction_ = length > 0.00001f ? d / length : engine::Vector3(0);
  ySpeed_ = flightTime_ > 0 ? d.y / flightTime_ : 0.0f;
  bombData_.damageDistance = distance_;
  bombData_.position = throw_.endPoint;
  // Taken off before being added, so a repeated Run doesn't list the same bomb twice.
  Unlist();
  mobskills::MobsBombs::AddBomb(&bombData_);
  flying_ = true;
}

void FlyingBomb::Update() {
  if (!flying_) return;
  const float now = engine::Time::time();
  // Checked before the curve is read: a flight time of 0 always ends here, so the division by
  // flightTime_ below never sees zero.
  if (now >= endTime_) {
    Land();
    return;
  }
  const float t = now - startTime_;
  // The curve is read over 0 to 1 of the flight and its height grows with the flight time, so a 2
  // s lob rises twice as high as a 1 s one.
  const float lift = look_.yCurve.Evaluate(t / flightTime_) * look_.yCurveIntencity * flightTime_;
  transform().set_position(startPosition_ + (direction_ * look_.speed + engine::Vector3(0, ySpeed_, 0)) * t +
                           engine::Vector3(0, lift, 0));
}

void FlyingBomb::Land() {
  flying_ = false;
  // On its mark, as every client shows it, whatever the last frame's step left.
  transform().set_position(throw_.endPoint);
  engine::Vector3 at = throw_.endPoint;
  // An end point below zero is lifted to 0.25 for the effect, the damage and the zone; the bomb
  // itself and its mark keep the given point.
  if (at.y < 0) at.y = 0.25f;
  if (engine::GameObject* mark = alertZone_.get()) core::PoolsManager::Despawn(mark);
  alertZone_ = nullptr;
  if (throw_.damage > 0) {
    if (!look_.explosionFx.empty()) {
      if (engine::GameObject* fx = core::PoolsManager::Inst(look_.explosionFx, at, engine::Quaternion(1, 0, 0, 0))) {
        // At half the mark's scale: a reach of 3 gives 0.75.
        ScaleFirstChild(*fx, 0.5f * distance_ / kDefaultRadius);
        core::PoolsManager::Despawn(fx, kFxSeconds);
      }
    }
    HeroesInReach::Damage(at, distance_, throw_.damage, owner_.get());
  }
  if (throw_.voidZone && !throw_.voidZone->templateName.empty()) {
    engine::GameObject* zone = core::PoolsManager::Inst(throw_.voidZone->templateName, at, engine::Quaternion(1, 0, 0, 0));
    if (auto* plague = zone ? zone->GetComponent<PlagueZone>() : nullptr) {
      PlagueZone::Values values;
      values.damage = throw_.voidZone->damage;
      values.duration = throw_.voidZone->duration;
      values.damageDelay = throw_.voidZone->delay;
      // A radius of 0 keeps the one the zone's template came with.
      values.radius = throw_.voidZone->radius > 0 ? throw_.voidZone->radius : plague->radius();
      plague->Set(values, owner_.get());
      plague->Run();
    }
  }
  if (throw_.playSound) HeroesInReach::PlayNearHero("rocketExplode", transform().position());
  // Called while the bomb is still out of the pool, and before the despawn, since OnDespawned
  // clears the hook.
  if (throw_.onExplode) throw_.onExplode(*this);
  core::PoolsManager::Despawn(&gameObject());
}

void FlyingBomb::Unlist() { mobskills::MobsBombs::RemoveBomb(&bombData_); }

void FlyingBomb::OnDespawned() {
  flying_ = false;
  // Drops whatever the hook captured, so a pooled bomb doesn't hold on to its last thrower's
  // objects.
  throw_.onExplode = nullptr;
  Unlist();
}

// Covers a bomb destroyed without a despawn; MobsBombs would otherwise keep the address of a dead
// member.
void FlyingBomb::OnDestroy() { Unlist(); }

}  // namespace skills
