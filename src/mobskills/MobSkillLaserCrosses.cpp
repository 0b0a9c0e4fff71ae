/*
 * Casts volleys of laser crosses that come out alike on the clients from one byte sent by the
 * master. CastLaserCrossesRPC stores the seed and CastRays starts a volley: Spawning draws the
 * points and starts a Crossing for each, spaced by a delay. The last Crossing calls VolleyEnded,
 * which either waits for another CastRays through NextVolley or runs the master's callback.
 * Clients stay in step because they make the same draws in the same order, so adding, removing or
 * moving a draw must happen on all of them alike.
 */
#include "src/mobskills/MobSkillLaserCrosses.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobSkillLaserCrosses::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastLaserCrossesRPC", &MobSkillLaserCrosses::CastLaserCrossesRPC, engine::Sender::Master());
  t.Method("OnDespawned", &MobSkillLaserCrosses::OnDespawned);
}

void MobSkillLaserCrosses::SetValues(const mobs::MobSkillValues& values) {
  values_ = values;
  look_.ray = values.prefab;
  look_.aimWidth = values.aimRayWidth;
  look_.blastWidth = values.blastRayWidth;
  look_.fadingTime = values.fadingTime;
}

void MobSkillLaserCrosses::SetMaterials(engine::Color charge, engine::Color explode) {
  look_.charge = charge;
  look_.explode = explode;
}

void MobSkillLaserCrosses::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobSkillLaserCrosses::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // SetValues has to come before this, since a later call would put its own damage back.
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobSkillLaserCrosses::Cast(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&MobSkillLaserCrosses::CastLaserCrossesRPC>(realtime::RpcTarget::All, MobSkillCast::DrawByteSeed());
}

void MobSkillLaserCrosses::CastLaserCrossesRPC(std::uint8_t seed) {
  if (MobSkillCast::IsPauseDelay()) {
    // This client shows nothing of the cast; a master's task still hears that it is over.
    if (auto complete = std::exchange(onComplete_, nullptr)) complete();
    return;
  }
  castNumber_ = 0;
  seed_ = seed;
  CastRays();
}

void MobSkillLaserCrosses::CastRays() {
  engine::Rng rng(seed_);
  // The next volley's seed is the first draw, ahead of the points, so it does not depend on how
  // many crosses this volley has.
  seed_ = static_cast<std::uint8_t>(MobSkillCast::DrawInt(rng, 0, 255));
  StartCoroutine(Spawning(rng));
}

std::vector<engine::Vector3> MobSkillLaserCrosses::Points(engine::Rng& rng, engine::Vector3 center, int count, float radius) {
  std::vector<engine::Vector3> points;
  points.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // A point takes three draws in a fixed order: a, b, then the distance. With a 0.3 and b 0.4
    // the length is 0.5 and the direction (0.6, 0, 0.8); a distance of 5 then puts the point at
    // (3, 0, 4) from the center.
    const float a = MobSkillCast::Draw(rng, -1.0f, 1.0f);
    const float b = MobSkillCast::Draw(rng, -1.0f, 1.0f);
    engine::Vector3 direction(a, 0, b);
    const float length = glm::length(direction);
    // Too short a direction cannot be normalized, so the point falls on the center; the distance
    // is drawn all the same, which keeps later points in step.
    direction = length > kMinDirection ? direction / length : engine::Vector3(0);
    const float r = MobSkillCast::Draw(rng, 0.0f, radius);
    points.push_back(center + direction * r);
  }
  return points;
}

engine::Routine MobSkillLaserCrosses::Spawning(engine::Rng rng) {
  const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  const engine::Vector3 center = arena ? arena->GetCenterPointPosition() : transform().position();
  const std::vector<engine::Vector3> points = Points(rng, center, values_.crossesCount, values_.radius);
  if (points.empty()) {
    // No cross of this volley will fade to end it.
    VolleyEnded();
    co_return;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    // One cross carries the last flag, so a volley of three ends once, when its third cross has
    // faded.
    StartCoroutine(Crossing(points[i], i + 1 == points.size()));
    co_await engine::WaitForSeconds{values_.spawnRayDelay};
  }
}

engine::Routine MobSkillLaserCrosses::Crossing(engine::Vector3 at, bool last) {
  engine::Ref<engine::PlayingSound> aimSound;
  std::vector<engine::Ref<engine::LineRenderer>> rays =
      LaserCross::Build(look_, at, engine::Quaternion(1, 0, 0, 0), values_.maxDistance, LaserCross::kMaxRays,
                        transform().position(), aimSound);
  // A newer cross replaces this list, while the local rays let an older one still blast and fade
  // its own.
  allRays_ = rays;
  ++crossesShown_;
  co_await engine::WaitForSeconds{values_.chargeTime};
  if (engine::PlayingSound* sound = aimSound.get()) sound->Stop();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(LaserCross::kShootSound, transform().position());
  const mobs::MobController* caster = mobController_.get();
  // Damage is worked out when the charge ends, not when the cast begins; without a controller the
  // plain value is used.
  const int damage = caster ? MobSkillCast::ModeAdjustedDamage(*caster, values_.damage) : values_.damage;
  for (const engine::Ref<engine::LineRenderer>& ray : rays) {
    if (engine::LineRenderer* line = ray.get()) LaserCross::Blast(*line, look_, damage, &gameObject());
  }
  co_await LaserCross::Fade(rays, look_);
  // Takes out this cross's rays alone, so the live rays of a newer cross stay listed.
  std::erase_if(allRays_, [&rays](const engine::Ref<engine::LineRenderer>& shown) {
    return std::any_of(rays.begin(), rays.end(), [&shown](const auto& ray) { return ray.get() == shown.get(); });
  });
  if (last) VolleyEnded();
}

engine::Routine MobSkillLaserCrosses::NextVolley() {
  co_await engine::WaitForSeconds{values_.castDelay};
  CastRays();
}

void MobSkillLaserCrosses::VolleyEnded() {
  ++castNumber_;
  // With castsCount 3 the count reaches 1 and 2, which start another volley, then 3, which ends
  // the cast. A castsCount of 0 still gives one volley.
  if (castNumber_ < values_.castsCount) {
    StartCoroutine(NextVolley());
    return;
  }
  // Emptied before the call, so the callback may start a new cast and its callback is not wiped
  // here.
  if (auto complete = std::exchange(onComplete_, nullptr)) complete();
  allRays_.clear();
}

void MobSkillLaserCrosses::OnDespawned() {
  for (const engine::Ref<engine::LineRenderer>& ray : allRays_) {
    if (engine::LineRenderer* line = ray.get()) LaserCross::Release(*line, look_);
  }
  allRays_.clear();
}

}  // namespace mobskills
