/*
 * Runs a cast as a chain of steps: CastRays draws the wave's angle, Spawning places the thin
 * lines, WaitAndBlast widens them and deals the damage, and RayFading shrinks them and gives them
 * back to the pool. The fade of a wave's last line calls WaveEnded, which starts the next wave or
 * reports the cast as over. The random values come from one seed in a fixed order, so clients with
 * the same walls get the same layout. Lines still out are kept in allRays_, so that a despawn in
 * the middle of a cast can return them.
 */
#include "src/mobskills/BossSkillLaserGrating.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

namespace {
constexpr std::uint32_t kWalls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
// A shorter span has no usable direction; dividing by its length would blow up.
constexpr float kMinSpan = 1e-5f;
}  // namespace

void BossSkillLaserGrating::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastLaserGradingRPC", &BossSkillLaserGrating::CastLaserGradingRPC, engine::Sender::Master());
  t.Method("OnDespawned", &BossSkillLaserGrating::OnDespawned);
}

void BossSkillLaserGrating::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void BossSkillLaserGrating::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Overwrites the damage inside values_, so a SetValues call after this one would discard the
  // result.
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void BossSkillLaserGrating::Cast(std::function<void()> onComplete) {
  // Stored before the RPC goes out, because this client receives it as well and its run of the
  // cast takes the callback.
  onComplete_ = std::move(onComplete);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&BossSkillLaserGrating::CastLaserGradingRPC>(realtime::RpcTarget::All, MobSkillCast::DrawByteSeed());
}

void BossSkillLaserGrating::CastLaserGradingRPC(std::uint8_t seed) {
  if (MobSkillCast::IsPauseDelay()) {
    // This client shows nothing of the cast; a master's task still hears that it is over.
    if (auto complete = std::exchange(onComplete_, nullptr)) complete();
    return;
  }
  curCastNumber_ = 0;
  seed_ = seed;
  CastRays();
}

void BossSkillLaserGrating::CastRays() {
  engine::Rng rng(seed_);
  // The order of draws is part of what clients agree on: first the seed for the next wave, then
  // the angle, then the gap in LayOut. Chaining the seeds this way lets one byte from the master
  // cover all the waves.
  seed_ = static_cast<std::uint8_t>(MobSkillCast::DrawInt(rng, 0, 255));
  const float angle = MobSkillCast::Draw(rng, 0.0f, 360.0f);
  StartCoroutine(Spawning(rng, angle));
}

// For a flat length of 20 and a distance of 3, the gap is drawn with the bounds 1 and 6 - 1 = 5,
// and the loop runs for k = 0 to 6. The cursor moves before it is stored, so the seven stops lie
// 3, 6 and so on up to 21 from a: none at a itself, and the last may lie beyond b.
BossSkillLaserGrating::Layout BossSkillLaserGrating::LayOut(engine::Vector3 a, engine::Vector3 b, float lasersDistance,
                                                            engine::Rng& rng) {
  Layout layout;
  engine::Vector3 span = b - a;
  span.y = 0;
  const float length = glm::length(span);
  const engine::Vector3 u = length > kMinSpan ? span / length : engine::Vector3(0);
  // A distance of zero would divide by zero and keep the loop below from ending. The negated test
  // catches NaN too; the empty layout makes the caller end the wave.
  if (!(lasersDistance > 0)) {
    engine::Log::Error("BossSkillLaserGrating: lasersDistance " + std::to_string(lasersDistance) + " lays no line");
    return layout;
  }
  layout.gap = MobSkillCast::DrawInt(rng, 1, static_cast<int>(length / lasersDistance) - 1);
  engine::Vector3 cursor(a.x, kLineHeight, a.z);
  for (int k = 0; length - static_cast<float>(k) * lasersDistance > 0; ++k) {
    cursor += u * lasersDistance;
    layout.stops.push_back(cursor);
  }
  return layout;
}

engine::Routine BossSkillLaserGrating::Spawning(engine::Rng rng, float angle) {
  const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  const engine::Vector3 center = arena ? arena->GetCenterPointPosition() : transform().position();
  const engine::Vector3 direction = engine::Quat::Euler(0.0f, angle, 0.0f) * engine::Vector3(0, 0, 1);
  const engine::Vector3 origin(center.x, kLineHeight, center.z);
  engine::Vector3 a = origin;
  engine::Vector3 b = origin;
  engine::RaycastHit hit;
  // If the first ray meets no wall, both ends stay at the centre, the length is 0 and the wave has
  // no stops. If just the opposite ray misses, the wave runs from the wall to the centre.
  if (engine::Physics::Raycast(origin, direction, hit, kReach, kWalls)) {
    a = hit.point;
    if (engine::Physics::Raycast(origin, -direction, hit, kReach, kWalls)) b = hit.point;
  }
  const Layout layout = LayOut(a, b, values_.lasersDistance, rng);
  engine::Vector3 across(0);
  if (!layout.stops.empty()) {
    const engine::Vector3 u = glm::normalize(layout.stops.front() - engine::Vector3(a.x, kLineHeight, a.z));
    // The sweep direction turned a quarter in the horizontal plane: (0, 0, 1) gives (1, 0, 0), so
    // the lines stand across the sweep.
    across = engine::Vector3(u.z, 0, -u.x);
  }
  Wave wave;
  for (int k = 0; k < static_cast<int>(layout.stops.size()); ++k) {
    // The gap takes no delay either; the next line follows at once.
    if (k == layout.gap) continue;
    const engine::Vector3 at = layout.stops[static_cast<std::size_t>(k)];
    engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, at, engine::Quaternion(1, 0, 0, 0));
    auto* line = go ? go->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) {
      engine::Log::Error("BossSkillLaserGrating: \"" + values_.prefab + "\" makes no line");
      if (go) core::PoolsManager::Despawn(go);
      // The remaining stops use the same prefab, so the wave goes on with the lines it already
      // has.
      break;
    }
    line->set_positionCount(2);
    line->set_startWidth(kAimWidth);
    line->set_endWidth(kAimWidth);
    line->material().set_color(rayChargeMaterial_);
    if (engine::Physics::Raycast(at, across, hit, kReach, kWalls)) {
      line->SetPosition(0, hit.point);
      if (engine::Physics::Raycast(at, -across, hit, kReach, kWalls)) line->SetPosition(1, hit.point);
    }
    wave.lines.emplace_back(line);
    allRays_.emplace_back(line);
    // An empty entry is added even without audio, because WaitAndBlast uses one index for both
    // lists.
    wave.aimSounds.emplace_back(engine::AudioManager::Exists()
                                    ? engine::AudioManager::Get().PlayAt(kAimSound, transform().position())
                                    : engine::Ref<engine::PlayingSound>());
    // WaitAndBlast repeats this delay between blasts, so each line aims equally long: with 6
    // lines, a delay of 0.1 and a charge of 1 second, about 1.6 seconds.
    co_await engine::WaitForSeconds{values_.spawnRayDelay};
  }
  if (wave.lines.empty()) {
    // No line of this wave will fade to end it.
    WaveEnded();
    co_return;
  }
  StartCoroutine(WaitAndBlast(std::move(wave)));
}

engine::Routine BossSkillLaserGrating::WaitAndBlast(Wave wave) {
  co_await engine::WaitForSeconds{values_.chargeTime};
  const mobs::MobController* caster = mobController_.get();
  // Worked out at the blast rather than at the cast; if the controller is gone, the plain damage
  // applies.
  const int damage = caster ? MobSkillCast::ModeAdjustedDamage(*caster, values_.damage) : values_.damage;
  for (std::size_t i = 0; i < wave.lines.size(); ++i) {
    engine::LineRenderer* line = wave.lines[i].get();
    // Judged by position, not by whether the line still exists, so a wave whose last line has
    // vanished still ends.
    const bool last = i + 1 == wave.lines.size();
    if (line) {
      line->material().set_color(rayExplodeMaterial_);
      line->set_startWidth(values_.blastRayWidth);
      line->set_endWidth(values_.blastRayWidth);
      // Release sets the count to 0, so a line given back during the charge hurts nobody.
      if (line->positionCount() >= 2) {
        skills::HeroesInReach::DamageFirstAlong(line->GetPosition(0), line->GetPosition(1), kRadius, damage, &gameObject(),
                                                true);
      }
    }
    if (engine::PlayingSound* sound = wave.aimSounds[i].get()) sound->Stop();
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(kShootSound, transform().position());
    StartCoroutine(RayFading(wave.lines[i], last));
    co_await engine::WaitForSeconds{values_.spawnRayDelay};
  }
}

engine::Routine BossSkillLaserGrating::RayFading(engine::Ref<engine::LineRenderer> line, bool last) {
  float t = 0;
  while (t < 1) {
    // With a fading time of 0.5 and a frame of 0.1 seconds, t grows by 0.2 and the line keeps 80
    // percent of its width. A fading time of 0 or less finishes in one step instead of dividing by
    // it.
    t = values_.fadingTime > 0 ? t + engine::Time::deltaTime() / values_.fadingTime : 1.0f;
    if (engine::LineRenderer* l = line.get()) {
      const float width = values_.blastRayWidth * (1 - std::min(t, 1.0f));
      l->set_startWidth(width);
      l->set_endWidth(width);
    }
    if (t < 1) co_await engine::NextFrame{};
  }
  if (engine::LineRenderer* l = line.get()) {
    // Taken off the list before it is released, so that OnDespawned cannot hand the same object to
    // the pool twice.
    std::erase_if(allRays_, [l](const engine::Ref<engine::LineRenderer>& r) { return r.get() == l; });
    Release(*l);
  }
  if (last) WaveEnded();
}

void BossSkillLaserGrating::WaveEnded() {
  ++curCastNumber_;
  // With a castsCount of 3, the counts 1 and 2 start another wave and 3 ends the cast; a count of
  // 1 or less still gives one wave.
  if (curCastNumber_ < values_.castsCount) {
    CastRays();
    return;
  }
  // The member is emptied before the call, so the callback runs once and may store a new one by
  // casting again. On clients without a callback this does nothing.
  if (auto complete = std::exchange(onComplete_, nullptr)) complete();
  allRays_.clear();
}

// The pool can hand the object out again, so the blast's width, colour and end points are wiped
// before it goes back.
void BossSkillLaserGrating::Release(engine::LineRenderer& line) {
  line.set_startWidth(0);
  line.set_endWidth(0);
  line.material().set_color(rayChargeMaterial_);
  line.set_positionCount(0);
  core::PoolsManager::Despawn(&line.gameObject());
}

void BossSkillLaserGrating::OnDespawned() {
  for (const engine::Ref<engine::LineRenderer>& ray : allRays_) {
    if (engine::LineRenderer* line = ray.get()) Release(*line);
  }
  allRays_.clear();
}

}  // namespace mobskills
