/*
 * Runs the shared timing of the weaving projectile casts. A family calls BeginCast to reserve ids
 * and pack the yaw, sends its own call, and passes the received values to Play, which starts
 * Stream; Stream then calls the family's LaunchStep at each step. The style decides whether a new
 * cast replaces the running one and where steps start.
 */
#include "src/mobskills/MobCastStream.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastStream::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastStream::OnPhotonInstantiate(const realtime::MessageInfo&) {
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

std::optional<MobCastStream::Cast> MobCastStream::BeginCast() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return std::nullopt;
  // A negative count reserves nothing. Five steps of two ids reserve 10.
  const int steps = values_.count > 0 ? values_.count : 0;
  // Reserved before the call: the master plays its own cast inside it.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, steps * IdsPerStep());
  return Cast{controller, view, startID, MobSkillCast::PackYaw(transform())};
}

void MobCastStream::Play(int damage, std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  MobSkillCast::PlayAttack(gameObject());
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  const engine::Vector3 castPoint = transform().position() + engine::Vector3(0, 1.5f, 0);
  if (style_ == Style::FromCastPoint) {
    StartCoroutine(Stream(damage, startID, yaw, castPoint));
    return;
  }
  // Two streams following the caster must not overlap, so the old one stops before its handle is
  // overwritten.
  if (running_) StopCoroutine(running_);
  running_ = StartCoroutine(Stream(damage, startID, yaw, castPoint));
}

engine::Routine MobCastStream::Stream(int damage, std::int32_t startID, float yaw, engine::Vector3 castPoint) {
  const int perStep = IdsPerStep();
  for (int k = 0; k < values_.count; ++k) {
    // Looked up again at each step, since the mob may have gone during the wait.
    mobs::MobController* controller = mobController_.get();
    if (!controller) break;
    const engine::Vector3 at = style_ == Style::FromCastPoint ? castPoint : transform().position();
    // Each step owns a block of ids: with two per step, step 3 starts at offset 6.
    LaunchStep(*controller, at, yaw, MobSkillCast::IdAt(startID, k * perStep), damage);
    co_await engine::WaitForSeconds{values_.delay};
  }
  // Casts from a fixed point don't store a handle, so they have none to clear.
  if (style_ == Style::FollowsCaster) running_ = {};
}

}  // namespace mobskills
