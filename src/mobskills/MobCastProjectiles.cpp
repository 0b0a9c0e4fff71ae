/*
 * Fires a spray whose random angles are not sent but drawn again on each client from a shared
 * seed. CastRandomAngleProjectiles fixes damage, first id and seed, and CastMobProjectilesRPC
 * launches the whole spray within one call. Position and facing are read from the receiver's own
 * copy of the caster.
 */
#include "src/mobskills/MobCastProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Rng.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/run/GameModeController.h"

namespace mobskills {

void MobCastProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMobProjectilesRPC", &MobCastProjectiles::CastMobProjectilesRPC, engine::Sender::Owner());
}

void MobCastProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastProjectiles::CastRandomAngleProjectiles() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  // Worked out once by the sender, so all clients launch with the same number; the mode adjustment
  // comes before the one for players.
  const int damage =
      MobSkillCast::WithBossPlayers(*controller, MobSkillCast::ModeAdjustedDamage(*controller, values_.damage));
  // Reserved before the call: the master plays its own cast inside it.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, values_.count);
  view->RPC<&MobCastProjectiles::CastMobProjectilesRPC>(realtime::RpcTarget::All, damage, startID,
                                                        MobSkillCast::DrawShortSeed());
}

void MobCastProjectiles::CastMobProjectilesRPC(std::int32_t damage, std::int32_t startID,
                                               std::int32_t randomRotationSeed) {
  if (MobSkillCast::IsPauseDelay()) return;
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  const run::GameModeType mode = run::GameModeController::gameMode();
  const bool longerEach = controller->IsBoss() &&
                          (mode == run::GameModeType::expedition || mode == run::GameModeType::trials);
  // The generator is made anew for each cast and drawn from once per shot, in order. An extra or
  // skipped draw on one client would change its later angles.
  engine::Rng rng(static_cast<std::uint32_t>(randomRotationSeed));
  float lifetimeOffset = 0;
  for (int i = 0; i < values_.count; ++i) {
    const float angle = MobSkillCast::Draw(rng, values_.minAngle, values_.maxAngle);
    // The turn is multiplied on the left, so it is applied after the caster's own rotation.
    const engine::Quaternion rotation = MobSkillCast::YawRotation(angle) * transform().rotation();
    // Added before the shot, so the first already gains 5, the second 10 and the third 15.
    if (longerEach) lifetimeOffset += kLifetimeStep;
    if (!MobSkillCast::Shoot(*controller, controller->projectile(), transform().position(), rotation,
                             MobSkillCast::IdAt(startID, i), damage, lifetimeOffset)) {
      return;
    }
  }
}

}  // namespace mobskills
