/*
 * Fires a row of single projectiles over time on every client, started by one RPC from the master.
 * Each of the two casts stores the end callback, reserves one id per shot and sends the first id;
 * the receivers then run Firing, which takes ids in order from there. The targeted cast also runs
 * Turning beside it, so shots follow the caster's changing facing, while the other sends a seed
 * from which all clients draw equal yaw offsets. A new cast stops the Firing routine still held in
 * cast_, and Finish hands back the callback when a queue ends by itself.
 */
#include "src/mobskills/MobSkillCastQueueProjectiles.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Rng.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameModeController.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills {

void MobSkillCastQueueProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastQueueOfProjectilesAfterTargetRPC", &MobSkillCastQueueProjectiles::CastQueueOfProjectilesAfterTargetRPC,
        engine::Sender::Owner());
  t.Rpc("CastQueueOfProjectilesRPC", &MobSkillCastQueueProjectiles::CastQueueOfProjectilesRPC, engine::Sender::Owner());
}

// The mode's adjustment comes first and the boss's player share is applied to its result. The sum
// is done once by the sender, so receivers use the damage as it arrives.
int MobSkillCastQueueProjectiles::CastDamage(int damage) const {
  const mobs::MobController* controller = caster();
  return controller ? MobSkillCast::WithBossPlayers(*controller, MobSkillCast::ModeAdjustedDamage(*controller, damage))
                    : damage;
}

void MobSkillCastQueueProjectiles::CastQueueOfProjectilesAfterTarger(std::function<void()> onCastEnd, int damage,
                                                                     engine::GameObject* target) {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  const auto* targetView = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
  if (!controller || !network || !targetView) {
    // Nothing will be fired, so the callback is run here; otherwise whoever waits for the end of
    // the cast would wait on.
    if (onCastEnd) onCastEnd();
    return;
  }
  // Stored before the RPC goes out, so that a queue which starts and ends within that call still
  // finds its callback.
  onCastEnd_ = std::move(onCastEnd);
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, Count(values_.count));
  network->RPC<&MobSkillCastQueueProjectiles::CastQueueOfProjectilesAfterTargetRPC>(
      realtime::RpcTarget::All, CastDamage(damage), startID,
      static_cast<std::int32_t>(static_cast<std::int16_t>(targetView->viewID())));
}

void MobSkillCastQueueProjectiles::CastQueueOfProjectiles(std::function<void()> onCastEnd, int damage) {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) {
    if (onCastEnd) onCastEnd();
    return;
  }
  onCastEnd_ = std::move(onCastEnd);
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, Count(values_.count));
  network->RPC<&MobSkillCastQueueProjectiles::CastQueueOfProjectilesRPC>(realtime::RpcTarget::All, CastDamage(damage),
                                                                         startID, MobSkillCast::DrawShortSeed());
}

void MobSkillCastQueueProjectiles::CastQueueOfProjectilesAfterTargetRPC(std::int32_t damage, std::int32_t startID,
                                                                        std::int32_t targetID) {
  if (MobSkillCast::IsPauseDelay()) return;
  if (cast_) StopCoroutine(cast_);
  if (rotate_) StopCoroutine(rotate_);
  rotate_ = StartCoroutine(Turning(static_cast<std::int16_t>(targetID)));
  cast_ = StartCoroutine(Firing(damage, startID, std::nullopt));
}

void MobSkillCastQueueProjectiles::CastQueueOfProjectilesRPC(std::int32_t damage, std::int32_t startID,
                                                             std::int32_t randomRotationSeed) {
  if (MobSkillCast::IsPauseDelay()) return;
  // A turn of an earlier targeted queue goes on.
  if (cast_) StopCoroutine(cast_);
  // Going through 16 unsigned bits gives every client the same non-negative seed: -1 becomes
  // 65535.
  const auto seed = static_cast<std::uint32_t>(static_cast<std::uint16_t>(randomRotationSeed));
  cast_ = StartCoroutine(Firing(damage, startID, seed));
}

bool MobSkillCastQueueProjectiles::LongerEachShot() const {
  const mobs::MobController* controller = caster();
  const run::GameModeType mode = run::GameModeController::gameMode();
  return controller && controller->IsBoss() &&
         (mode == run::GameModeType::expedition || mode == run::GameModeType::trials);
}

// A missing perks or health component does not stop the shots, but a missing caster does; Firing
// relies on that when it dereferences caster().
bool MobSkillCastQueueProjectiles::CanFire() const {
  const auto* perks = GetComponent<player::PlayerPerks>();
  const auto* health = GetComponent<player::MobHealth>();
  return caster() && !(perks && perks->IsInStun()) && !(health && health->isDead());
}

engine::Routine MobSkillCastQueueProjectiles::Turning(std::int32_t targetID) {
  realtime::NetworkView* found = realtime::RealtimeClient::Get().FindView(targetID);
  const engine::Ref<engine::GameObject> target(found ? &found->gameObject() : nullptr);
  // Turning lasts as long as a full queue, since each shot is followed by one castDelay: 5 shots
  // at 0.4 s give 2 s.
  const float until = engine::Time::time() + values_.castDelay * static_cast<float>(Count(values_.count));
  while (target && engine::Time::time() < until) {
    engine::Vector3 toTarget = target->transform().position() - transform().position();
    // Height is dropped so the caster only yaws and does not tip towards a higher or lower target.
    toTarget.y = 0;
    // A target straight above or below leaves no direction to face, so the rotation is kept for
    // that frame.
    if (glm::length(toTarget) > 1e-4f) {
      const engine::Quaternion facing = engine::Quat::LookRotation(toTarget);
      // Each frame covers a share of the angle still left: 0.02 s × 9 is 0.18. The cap at 1 keeps
      // a frame longer than 1/9 s from turning past the target.
      transform().set_rotation(engine::Quat::Lerp(transform().rotation(), facing,
                                                  std::min(1.0f, engine::Time::deltaTime() * kTurnRate)));
    }
    co_await engine::NextFrame{};
  }
  rotate_ = {};
}

engine::Routine MobSkillCastQueueProjectiles::Firing(int damage, std::int32_t startID,
                                                     std::optional<std::uint32_t> seed) {
  // Without a seed the generator is built from 0 but no number is drawn from it.
  engine::Rng rng(seed.value_or(0));
  const bool longer = LongerEachShot();
  // A targeted queue in the longer case gives all its shots the same 5. A seeded one starts at 0
  // and adds 5 before each launch, so its shots get 5, 10, 15 and so on.
  float lifetimeOffset = !seed && longer ? kLifetimeStep : 0.0f;
  // CanFire is asked again after every wait, because the caster may have been stunned, killed or
  // lost in between.
  for (int k = 0; k < Count(values_.count) && CanFire(); ++k) {
    mobs::MobController& controller = *caster();
    engine::Quaternion rotation = transform().rotation();
    if (seed) {
      // One draw is made per shot, in shot order, so equal seeds give equal offsets. The offset is
      // applied to the current facing, so it does not add up from shot to shot.
      rotation = rotation * MobSkillCast::YawRotation(
                                MobSkillCast::Draw(rng, values_.minRotationOffset, values_.maxRotationOffset));
      if (longer) lifetimeOffset += kLifetimeStep;
    }
    skills::Projectile* projectile = MobSkillCast::Launch(controller, controller.projectile(), LaunchPoint(), rotation,
                                                          MobSkillCast::IdAt(startID, k), damage);
    // A failed launch ends the queue, but the code after the loop still runs and the callback is
    // not lost.
    if (!projectile) break;
    projectile->SetLifetimeOffset(lifetimeOffset);
    if (!seed) projectile->SetMobDirection(transform().forward());
    projectile->Run();
    controller.SpawnCastFx(seed ? rotation : engine::Quaternion(1, 0, 0, 0));
    co_await engine::WaitForSeconds{values_.castDelay};
  }
  // Cleared before Finish, so a cast started from the callback finds no old routine to stop and
  // its own handle is not wiped afterwards.
  cast_ = {};
  Finish();
}

// The member is emptied before the call, so the callback runs once and may itself store a new one
// by casting again.
void MobSkillCastQueueProjectiles::Finish() {
  // Only the master was given one.
  if (std::function<void()> onEnd = std::exchange(onCastEnd_, nullptr)) onEnd();
}

}  // namespace mobskills
