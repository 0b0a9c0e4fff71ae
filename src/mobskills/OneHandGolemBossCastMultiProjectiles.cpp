/*
 * Fires a boss's volleys in step on all clients from a single message. StartCast reserves the ids
 * for the whole cast and sends the first one with the packed yaw; each receiver then runs Cast,
 * which derives the later ids and angles by itself. Complete hands control back to whoever started
 * the cast, whether it ended normally, could not start or was cut short by death.
 */
#include "src/mobskills/OneHandGolemBossCastMultiProjectiles.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"

namespace mobskills {

namespace {
constexpr const char* kCall = "CastOneHandBossProjectilesRPC";
}  // namespace

void OneHandGolemBossCastMultiProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc(kCall, &OneHandGolemBossCastMultiProjectiles::CastOneHandBossProjectilesRPC, engine::Sender::Master());
}

void OneHandGolemBossCastMultiProjectiles::Awake() {
  mobController_ = GetComponent<mobs::MobController>();
  ownerHealth_ = GetComponent<player::Health>();
  if (player::Health* health = ownerHealth_.get()) {
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      if (cast_) StopCoroutine(cast_);
      cast_ = {};
      Complete();
    });
  }
}

void OneHandGolemBossCastMultiProjectiles::OnDestroy() {
  // The listener captures this, so it must be gone before the component is.
  if (player::Health* health = ownerHealth_.get()) health->onDie.Unsubscribe(deathListener_);
}

int OneHandGolemBossCastMultiProjectiles::ProjectileCount() const {
  // Zero or less becomes 0, which keeps the number of reserved ids from going negative.
  return values_.projectileCount > 0 ? static_cast<int>(values_.projectileCount) : 0;
}

void OneHandGolemBossCastMultiProjectiles::StartCast(std::function<void()> onComplete) {
  // Stored before the checks, so that the early exit can still report completion.
  onComplete_ = std::move(onComplete);
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) {
    Complete();
    return;
  }
  const int volleys = values_.castsCount > 0 ? values_.castsCount : 0;
  const std::int32_t firstID = MobSkillCast::ReserveIds(*controller, ProjectileCount() * volleys);
  view->RPC<&OneHandGolemBossCastMultiProjectiles::CastOneHandBossProjectilesRPC>(
      realtime::RpcTarget::All, firstID, std::int32_t{MobSkillCast::PackYaw(transform())});
}

void OneHandGolemBossCastMultiProjectiles::CastOneHandBossProjectilesRPC(std::int32_t projectileID, std::int32_t yRot) {
  // A master that resumed too late to play its own cast still lets its task move on.
  if (MobSkillCast::IsPauseDelay()) {
    Complete();
    return;
  }
  // A new call replaces a cast still running, so two sweeps never interleave.
  if (cast_) StopCoroutine(cast_);
  cast_ = StartCoroutine(Cast(projectileID, yRot));
}

engine::Routine OneHandGolemBossCastMultiProjectiles::Cast(std::int32_t firstID, std::int32_t yRot) {
  const float yaw = MobSkillCast::UnpackReceived(yRot, kCall);
  const int damage = player::PlayerParams::GetBossDefaulDamage(values_.damage);
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) animator->MoveAnim(0, 0);
  const int count = ProjectileCount();
  // With a spread of 60 and 6 projectiles the step is 10, and the shots run from -30 to 20 degrees
  // round the volley's centre.
  const float step = count > 0 ? values_.spreadAngle / static_cast<float>(count) : 0.0f;
  std::int32_t id = firstID;
  float angleOffset = 0;
  for (int remaining = values_.castsCount; remaining > 0; --remaining) {
    float angle = angleOffset - values_.spreadAngle / 2;
    for (int i = 0; i < count; ++i) {
      mobs::MobController* controller = mobController_.get();
      if (!controller) co_return;
      const engine::Vector3 euler = engine::Quat::EulerAngles(transform().rotation());
      const engine::Quaternion rotation = engine::Quat::Euler(euler.x, yaw + angle, euler.z);
      MobSkillCast::Shoot(*controller, controller->projectile(), controller->firePoint(), rotation, id, damage,
                          values_.lifetimeOffset);
      id = MobSkillCast::IdAt(id, 1);
      angle += step;
    }
    co_await engine::WaitForSeconds{values_.castDelay};
    // With 4 casts the volleys are centred at 0, 3.6, 7.2 and 3.6 degrees.
    angleOffset += remaining > values_.castsCount / 2 ? kSweepStep : -kSweepStep;
  }
  // Cleared before Complete, since the callback may start another cast, which must neither stop
  // this routine nor lose its own handle.
  cast_ = {};
  Complete();
}

void OneHandGolemBossCastMultiProjectiles::Complete() {
  // Only the master was given one; it runs once.
  if (std::function<void()> onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

}  // namespace mobskills
