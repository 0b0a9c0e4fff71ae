/*
 * Plays a timed barrage on every client from one call that carries only the first projectile id.
 * StartCast reserves the ids, StartCastBarrage replaces a running coroutine, and Casting launches
 * the rows. Damage, spacing and timing come from each client's own values_, and Rows serves both
 * the reservation and the loop so that the two agree.
 */
#include "src/mobskills/MobCastProjectileBarrage.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills {

void MobCastProjectileBarrage::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartCastBarrage", &MobCastProjectileBarrage::StartCastBarrage, engine::Sender::Owner());
}

int MobCastProjectileBarrage::Rows(const mobs::MobSkillValues& values) {
  if (values.duration <= 0) return 0;
  if (values.castDelay <= 0) return 1;
  // Rounded up to count the row at time 0: duration 5 and castDelay 2 give 3 rows, at 0, 2 and 4
  // seconds.
  return static_cast<int>(std::ceil(values.duration / values.castDelay));
}

void MobCastProjectileBarrage::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastProjectileBarrage::StartCast() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  const int perRow = values_.count > 0 ? values_.count : 0;
  const std::int32_t firstID = MobSkillCast::ReserveIds(*controller, Rows(values_) * perRow);
  view->RPC<&MobCastProjectileBarrage::StartCastBarrage>(realtime::RpcTarget::All, firstID);
}

void MobCastProjectileBarrage::StartCastBarrage(std::int32_t projectileID) {
  if (casting_) StopCoroutine(casting_);
  casting_ = StartCoroutine(Casting(projectileID));
}

engine::Routine MobCastProjectileBarrage::Casting(std::int32_t firstID) {
  // Rotation and start are read once, so a caster that moves later does not carry the start point
  // along.
  const engine::Quaternion rotation = transform().rotation();
  const engine::Vector3 start = transform().position() + transform().up() +
                                transform().right() * (static_cast<float>(values_.count) * 0.5f) + values_.offset;
  const float endTime = engine::Time::time() + values_.duration;
  const int rows = Rows(values_);
  std::int32_t id = firstID;
  // The row count keeps the ids within the reserved range; the clock ends the barrage sooner when
  // waits run long.
  for (int r = 1; r <= rows && engine::Time::time() < endTime; ++r) {
    mobs::MobController* controller = mobController_.get();
    if (!controller) break;
    // Odd rows shift and even rows do not: with a projectileDistance of 2, row 1 moves by 1 and
    // row 2 by 0.
    engine::Vector3 point = start + engine::Vector3(values_.projectileDistance * static_cast<float>(r % 2) * 0.5f, 0, 0);
    for (int i = 0; i < values_.count; ++i) {
      skills::Projectile* projectile =
          MobSkillCast::Launch(*controller, MobSkillCast::ProjectileOf(*controller, values_), point, rotation, id, values_.damage);
      if (!projectile) co_return;
      // The id runs on across rows: with 4 shots a row, row 2 starts 4 after firstID.
      id = MobSkillCast::IdAt(id, 1);
      projectile->SetLifetimeOffset(values_.lifetimeOffset);
      projectile->Run();
      point -= transform().right() * values_.projectileDistance;
    }
    co_await engine::WaitForSeconds{values_.castDelay};
  }
  casting_ = {};
}

}  // namespace mobskills
