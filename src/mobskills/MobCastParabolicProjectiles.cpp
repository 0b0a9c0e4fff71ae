/*
 * Throws a series of bombs at landing points that the caster's side draws and all clients receive.
 * Both CastProjectiles overloads only choose a centre; CastAround scatters the points and sends
 * their x and z, SpawnBombs rebuilds them, and Casting throws one bomb per point with a pause
 * between. Damage is not sent: each client works it out from its own values_.
 */
#include "src/mobskills/MobCastParabolicProjectiles.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/attackobjects/FlyingBomb.h"

namespace mobskills {

namespace {
// Landing height for both the scatter and the rebuilt points, since the call carries no y.
constexpr float kGroundHeight = 0.25f;
}  // namespace

void MobCastParabolicProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnBombs", &MobCastParabolicProjectiles::SpawnBombs, engine::Sender::Owner());
}

void MobCastParabolicProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

// Needs Awake to have filled mobController_. The result replaces the damage in values_, so a
// SetValues after this would undo it.
void MobCastParabolicProjectiles::OnPhotonInstantiate(const realtime::MessageInfo&) {
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobCastParabolicProjectiles::CastProjectiles() {
  const mobs::MobController* controller = mobController_.get();
  if (!controller || !controller->IsBoss()) return;
  const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  if (!arena) return;
  CastAround(arena->GetCenterPointPosition());
}

void MobCastParabolicProjectiles::CastProjectiles(const engine::GameObject* target) {
  const mobs::MobController* controller = mobController_.get();
  if (!controller || !target) return;
  // Checked before the boss case, so a boss too needs its target in range; a target at exactly
  // distance still counts.
  if (glm::distance(target->transform().position(), transform().position()) > values_.distance) return;
  if (controller->IsBoss()) {
    // A boss for which no arena is found falls through to the target's own position, while the
    // overload without a target throws nothing.
    if (const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position())) {
      CastAround(arena->GetCenterPointPosition());
      return;
    }
  }
  CastAround(target->transform().position());
}

void MobCastParabolicProjectiles::CastAround(engine::Vector3 center) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  const MobSkillCast::PackedPoints points = MobSkillCast::ScatterAround(center, values_.radius, values_.count, kGroundHeight);
  view->RPC<&MobCastParabolicProjectiles::SpawnBombs>(realtime::RpcTarget::All, points.x, points.z);
}

void MobCastParabolicProjectiles::SpawnBombs(const std::vector<std::int32_t>& xPos,
                                             const std::vector<std::int32_t>& zPos) {
  if (MobSkillCast::IsPauseDelay()) return;
  if (xPos.size() != zPos.size()) {
    engine::Log::Error("SpawnBombs with " + std::to_string(xPos.size()) + " x and " + std::to_string(zPos.size()) +
                       " z positions; the extra ones are dropped");
  }
  std::vector<engine::Vector3> points;
  // Pairs run to the end of the shorter list: 5 x and 4 z values give 4 landings.
  for (std::size_t i = 0; i < std::min(xPos.size(), zPos.size()); ++i) {
    points.emplace_back(MobSkillCast::Unpack(static_cast<std::int16_t>(xPos[i])), kGroundHeight,
                        MobSkillCast::Unpack(static_cast<std::int16_t>(zPos[i])));
  }
  StartCoroutine(Casting(std::move(points)));
}

// The points are taken by value because the coroutine outlives SpawnBombs and must own them across
// its waits.
engine::Routine MobCastParabolicProjectiles::Casting(std::vector<engine::Vector3> points) {
  for (const engine::Vector3& point : points) {
    // Looked up again for each bomb, as the mob may have gone during the wait; the bombs left are
    // then dropped.
    mobs::MobController* controller = mobController_.get();
    if (!controller) break;
    skills::FlyingBomb* bomb = MobSkillCast::LaunchBomb(gameObject(), values_.prefab);
    if (!bomb) break;
    skills::FlyingBomb::Throw thrown;
    thrown.endPoint = point;
    thrown.damage = MobSkillCast::ModeAdjustedDamage(*controller, values_.damage);
    thrown.distance = values_.explodeRadius;
    if (!values_.voidZone.empty()) {
      thrown.voidZone = skills::VoidZoneParams{values_.voidZone, values_.voidZoneDamage, values_.voidZoneDamageTick,
                                               values_.voidZoneDuration, values_.voidZoneradius};
    }
    bomb->Set(std::move(thrown), &gameObject());
    bomb->Run();
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("rocketCast", transform().position());
    // Five bombs leave at about 0, 0.2, 0.4, 0.6 and 0.8 seconds.
    co_await engine::WaitForSeconds{kThrowDelay};
  }
}

}  // namespace mobskills
