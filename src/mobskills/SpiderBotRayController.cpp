/*
 * Plays a ray from a pooled line: Run aims for the charge time, then blasts and fades, while
 * RunOnlyBlast goes straight to the blast. The two points drawn on the line are also where the
 * damage falls, since Blast reads them back, so Draw must come first. During the aim Update can
 * call the shot off, and a Safety coroutine runs beside both paths to return the line if nothing
 * else does. MobsRays holds the address of rayData_ while the ray charges.
 */
#include "src/mobskills/SpiderBotRayController.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobsRays.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/settings/fx/ParticleController.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

namespace {
// Seconds between later tries to return the ray, once kLifeTime has passed.
constexpr float kSafetyRepeat = 1.0f;
}  // namespace

void SpiderBotRayController::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &SpiderBotRayController::OnDespawned);
}

void SpiderBotRayController::Awake() {
  line_ = GetComponent<engine::LineRenderer>();
  try {
    settings_ = core::SpiderBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Spider bot settings not read, the ray keeps its defaults: ") + error.what());
  }
  SetWidth(0);
}

void SpiderBotRayController::Begin(engine::GameObject* owner, int damage) {
  // Must come before the new Safety starts: a Fade or Safety left from an earlier use would send
  // this one back to the pool too soon.
  StopAllCoroutines();
  owner_ = owner;
  damage_ = damage;
  SetWidth(0);
  StartCoroutine(Safety());
}

void SpiderBotRayController::Run(engine::Vector3 start, engine::Vector3 end, engine::GameObject* owner, int damage) {
  Begin(owner, damage);
  playerAnimator_ = player::PlayerAnimator::GetPlayerAnimator(owner);
  playerPerks_ = owner ? owner->GetComponent<player::PlayerPerks>() : nullptr;
  ownerHealth_ = player::Health::GetHealth(owner);
  ownerParticleController_ = owner ? owner->GetComponent<settings::ParticleController>() : nullptr;
  if (!settings_.lazerAimSound.empty() && engine::AudioManager::Exists()) {
    aimSound_ = engine::AudioManager::Get().Play(settings_.lazerAimSound, &transform());
  }
  if (player::PlayerAnimator* animator = playerAnimator_.get()) {
    animator->SetAnimatorSpeed(kAimAnimatorSpeed);
    animator->AttackAnim(1);
  }
  OwnerParticles(true);
  Draw(start, end, settings_.rayChargeMaterial, kAimWidth);
  aiming_ = true;
  blastCoroutine_ = StartCoroutine(BlastLater());
  rayData_.startPoint = start;
  rayData_.endPoint = end;
  // The listed times span the charge: starting at 10 with a charge time of 1.5, the blast is due
  // at 11.5.
  rayData_.startTime = engine::Time::time();
  rayData_.endTime = rayData_.startTime + settings_.rayChargeTime;
  // Clears a listing left by an earlier run, so the same address is not added twice.
  Unlist();
  MobsRays::AddRay(&rayData_);
  listed_ = true;
}

void SpiderBotRayController::RunOnlyBlast(engine::Vector3 start, engine::Vector3 end, engine::GameObject* owner, int damage) {
  Begin(owner, damage);
  Draw(start, end, settings_.rayExplodeMaterial, kBlastWidth);
  // Pushes the hit forward and up, where the charged blast passes no force. This path has no aim,
  // so it leaves the owner's animator and particles alone and lists no ray.
  Blast(true, transform().forward() * kPush + engine::Vector3(0, kLift, 0));
  StartCoroutine(Fade());
}

std::pair<engine::Vector3, engine::Vector3> SpiderBotRayController::GetLineCoordinates() const {
  if (!line_ || line_->positionCount() < 2) return {engine::Vector3(0), engine::Vector3(0)};
  return {line_->GetPosition(0), line_->GetPosition(1)};
}

void SpiderBotRayController::Update() {
  if (!aiming_) return;
  const player::PlayerPerks* perks = playerPerks_.get();
  const player::Health* health = ownerHealth_.get();
  // The aim holds while the owner has health, is alive and is not stunned. Missing perks count as
  // not stunned, but missing health calls the shot off.
  if (!(perks && perks->IsInStun()) && health && !health->isDead()) return;
  aiming_ = false;
  // Stopping the waiting coroutine is what prevents the blast; with aiming_ already false, the
  // next Update does not cancel a second time.
  if (blastCoroutine_) StopCoroutine(blastCoroutine_);
  blastCoroutine_ = {};
  OwnerParticles(false);
  StopSound();
  Unlist();
  StartCoroutine(ReturnNextFrame());
}

engine::Routine SpiderBotRayController::BlastLater() {
  co_await engine::WaitForSeconds{settings_.rayChargeTime};
  // From here Update no longer watches the owner, so a stun or death during the fade does not end
  // the ray early.
  aiming_ = false;
  OwnerParticles(false);
  if (line_) line_->material().set_color(settings_.rayExplodeMaterial);
  SetWidth(kBlastWidth);
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->SetAnimatorSpeed(1);
  // The listing covers the charge only and ends before the damage is dealt.
  Unlist();
  Blast(true, engine::Vector3(0));
  StartCoroutine(Fade());
}

void SpiderBotRayController::Blast(bool withBots, engine::Vector3 force) {
  StopSound();
  if (!settings_.lazerShootSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(settings_.lazerShootSound, transform().position());
  }
  // Taken from the line as drawn, so the damage follows what is shown even if the owner has moved
  // since.
  const auto [start, end] = GetLineCoordinates();
  skills::HeroesInReach::DamageAlong(start, end, kRadius, damage_, owner_.get(), force, withBots);
}

engine::Routine SpiderBotRayController::Fade() {
  // Read once and scaled from there; reading it inside the loop would compound the shrinking. With
  // a fading time of 0.5 and frames of 0.1, t grows by 0.2 and the width goes to 80, 60, 40, 20
  // and 0 percent.
  const float width = line_ ? line_->startWidth() : 0.0f;
  float t = 0;
  while (t < 1) {
    // A fading time of zero or less jumps to the end in one pass instead of dividing by it.
    t = settings_.rayFadingTime > 0 ? t + engine::Time::deltaTime() / settings_.rayFadingTime : 1.0f;
    SetWidth(width * (1 - std::min(t, 1.0f)));
    if (t < 1) co_await engine::NextFrame{};
  }
  SetWidth(0);
  // Draw and BlastLater recolour the material, so the charge colour is put back before the line
  // returns to the pool.
  if (line_) line_->material().set_color(settings_.rayChargeMaterial);
  ReturnToPool();
}

engine::Routine SpiderBotRayController::ReturnNextFrame() {
  co_await engine::NextFrame{};
  // The called-off aim never reaches BlastLater, so the owner's normal animation speed is restored
  // here.
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->SetAnimatorSpeed(1);
  ReturnToPool();
}

engine::Routine SpiderBotRayController::Safety() {
  co_await engine::WaitForSeconds{kLifeTime};
  while (true) {
    // Skips a line that is already inactive. The loop has no end of its own; the StopAllCoroutines
    // in Begin stops it on the next use.
    if (isActiveAndEnabled()) {
      SetWidth(0);
      ReturnToPool();
    }
    co_await engine::WaitForSeconds{kSafetyRepeat};
  }
}

void SpiderBotRayController::Draw(engine::Vector3 start, engine::Vector3 end, engine::Color color, float width) {
  if (!line_) return;
  line_->set_positionCount(2);
  line_->SetPosition(0, start);
  line_->SetPosition(1, end);
  line_->material().set_color(color);
  SetWidth(width);
}

void SpiderBotRayController::SetWidth(float width) {
  if (!line_) return;
  line_->set_startWidth(width);
  line_->set_endWidth(width);
}

void SpiderBotRayController::OwnerParticles(bool on) {
  settings::ParticleController* particles = ownerParticleController_.get();
  if (!particles) return;
  if (on) {
    particles->EnablePaticles();
  } else {
    particles->DisableParticles();
  }
}

void SpiderBotRayController::StopSound() {
  if (engine::PlayingSound* sound = aimSound_.get()) sound->Stop();
  // Dropping the reference makes later calls do nothing, which matters as several endings of a ray
  // stop the sound.
  aimSound_ = nullptr;
}

void SpiderBotRayController::Unlist() {
  if (!listed_) return;
  MobsRays::RemoveRay(&rayData_);
  listed_ = false;
}

void SpiderBotRayController::ReturnToPool() {
  aiming_ = false;
  // Cleared before Despawn, so no listing outlives the ray's time in play.
  Unlist();
  core::PoolsManager::Despawn(&gameObject());
}

void SpiderBotRayController::OnDestroy() {
  // The list holds the address of a member, so it must let go before this component is freed.
  Unlist();
  StopSound();
}

// Covers a despawn that does not come through ReturnToPool, such as one in mid-aim. After
// ReturnToPool it changes nothing more, since Unlist checks listed_ first.
void SpiderBotRayController::OnDespawned() {
  aiming_ = false;
  Unlist();
  StopSound();
}

}  // namespace mobskills
