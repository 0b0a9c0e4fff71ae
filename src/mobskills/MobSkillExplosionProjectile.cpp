/*
 * Fires one main projectile on every client and breaks it into fragments when it ends. The master
 * reserves a block of ids and sends its first id, the damage and its own yaw, so each client
 * launches the same shot. The main projectile takes the first id, and projectileID_ and
 * fullDamage_ carry the rest over to Burst, which runs locally on each client from the
 * projectile's listeners without a further RPC.
 */
#include "src/mobskills/MobSkillExplosionProjectile.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills {

void MobSkillExplosionProjectile::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastExplosionProjectileRPC", &MobSkillExplosionProjectile::CastExplosionProjectileRPC,
        engine::Sender::Owner());
}

void MobSkillExplosionProjectile::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobSkillExplosionProjectile::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The stored damage is replaced at each network spawn, so values set after this would bring back
  // the unadjusted damage.
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobSkillExplosionProjectile::CastProjectile() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  // The boss's player share only: its base damage is already the mode's.
  const int damage = MobSkillCast::WithBossPlayers(*controller, values_.damage);
  // One id is for the main projectile and one for each fragment: count 6 reserves 7, and a zero or
  // negative count reserves 1.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, 1 + (values_.count > 0 ? values_.count : 0));
  view->RPC<&MobSkillExplosionProjectile::CastExplosionProjectileRPC>(realtime::RpcTarget::All, damage, startID,
                                                                      MobSkillCast::Yaw(transform()));
}

void MobSkillExplosionProjectile::CastExplosionProjectileRPC(std::int32_t damage, std::int32_t startID, float yRotation) {
  mobs::MobController* controller = mobController_.get();
  // A NaN or infinite yaw would make a useless rotation, so such a cast is dropped before anything
  // is played or launched.
  if (!controller || !std::isfinite(yRotation)) return;
  fullDamage_ = damage;
  MobSkillCast::PlayAttack(gameObject());
  projectileID_ = startID;
  // The shot leaves 1.5 above the mob's position, not from a configured cast point.
  const engine::Vector3 firePoint = transform().position() + engine::Vector3(0, 1.5f, 0);
  skills::Projectile* main = MobSkillCast::Launch(*controller, MobSkillCast::ProjectileOf(*controller, values_), firePoint,
                                                  MobSkillCast::YawRotation(yRotation), projectileID_, fullDamage_);
  if (!main) return;
  // Moved on only after a successful launch. From a startID of 100 the main shot has 100 and the
  // fragments begin at IdAt(100, 1).
  projectileID_ = MobSkillCast::IdAt(projectileID_, 1);
  main->SetLifetimeOffset(values_.mainProjectilelifetimeOffset);
  main->SetVelocityOffset(values_.mainProjectileVelosityOffset);
  main->SetFxScale(MobSkillCast::kMainFxScale);
  // The listeners may fire after the mob is gone, so they hold a Ref and do nothing once it is
  // empty.
  const engine::Ref<MobSkillExplosionProjectile> self(this);
  // Builds one listener per way of ending. The text is kept as a bare pointer, which is fine for
  // string literals because they live as long as the program.
  const auto listen = [self](const char* endedBy) {
    return [self, endedBy](skills::Projectile& shot) {
      if (MobSkillExplosionProjectile* skill = self.get()) skill->Burst(shot, endedBy);
    };
  };
  // All three are set before Run, so an end that comes at once is not missed.
  main->SetOnProjectileHit(listen("OnProjectileHit"));
  main->SetOnProjectileTimeOver(listen("OnProjectileTimeOver"));
  main->SetOnProjectileDestroy(listen("OnProjectileDestroy"));
  main->Run();
}

void MobSkillExplosionProjectile::Burst(skills::Projectile& main, const char* endedBy) {
  // It bursts once, whichever listener comes first.
  main.SetOnProjectileHit(nullptr);
  // A hit may be followed by the projectile's destruction, and a listener left in place would then
  // throw a second set of fragments with further ids.
  main.SetOnProjectileTimeOver(nullptr);
  main.SetOnProjectileDestroy(nullptr);
  engine::Log::Info(endedBy);
  mobs::MobController* controller = mobController_.get();
  // With no fragments configured the main projectile just ends, and its listeners are cleared all
  // the same.
  if (!controller || values_.count < 1) return;
  // Fragments use the skill's own prefab if it names one, otherwise the mob's usual projectile.
  const std::string& fragment = values_.projectilePrefab.empty() ? controller->projectile() : values_.projectilePrefab;
  // The fragments start from the id left after the main shot and carry the full damage, not a
  // share of it. The returned id is stored for what follows.
  projectileID_ = MobSkillCast::Burst(*controller, fragment, main, values_.count, values_.spreadAngle, projectileID_, fullDamage_,
                                      values_.projectilesLifetimeOffset, values_.projectilesVelosityOffset);
}

}  // namespace mobskills
