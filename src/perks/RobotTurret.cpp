/*
 * Takes one turret from its network creation to its removal. The creation data names the hero's
 * view, and through it Perk() reaches the config and the damage. OnPhotonInstantiate starts the
 * appearing look, while Run() starts a second coroutine that counts down the life, searches for
 * targets and sends each shot as an RPC. A received shot carries only a projectile id and a mob
 * id: the receiving copy turns its own top, works out the damage and launches its own pooled
 * projectile. The parts given to SetLook may be empty, and the code works around those.
 */
#include "src/perks/RobotTurret.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroPerkRobotTurret.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "src/ui/TimerBar.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace perks {

namespace {
// Gates the aura, the appearing effect and the muzzle flash. The folding effect at the end of the
// turret's life plays at any quality.
bool HighFx() { return settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality; }
}  // namespace

void RobotTurret::BindMethods(engine::MethodTable& t) {
  t.Rpc("RobotTurretShoot", &RobotTurret::RobotTurretShoot, engine::Sender::Owner());
}

void RobotTurret::SetLook(const Look& look) {
  fx_ = engine::Ref<engine::GameObject>(look.fx);
  turretTop_ = engine::Ref<engine::GameObject>(look.turretTop);
  turretBot_ = engine::Ref<engine::GameObject>(look.turretBot);
  firePoint_ = engine::Ref<engine::GameObject>(look.firePoint);
  shootMuzzleFx_ = engine::Ref<engine::GameObject>(look.shootMuzzleFx);
  turretAuraFx_ = engine::Ref<engine::GameObject>(look.turretAuraFx);
  projectile_ = look.projectile;
}

void RobotTurret::SetActive(const engine::Ref<engine::GameObject>& part, bool active) {
  if (part) part->SetActive(active);
}

void RobotTurret::ShowHalves(bool shown) {
  SetActive(turretTop_, shown);
  SetActive(turretBot_, shown);
}

// The first creation value is the hero's view id. Without it, or when no such view is found,
// owner_ stays empty and Perk() gives null: the turret still appears, but neither the shooting
// loop nor a received shot gets past its perk check.
void RobotTurret::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // One bit per layer: only colliders on Default and Walls can hide a mob from the turret.
  obstaclesLayerMask_ = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  const auto* view = GetComponent<realtime::NetworkView>();
  const std::int32_t* heroId = view && !view->instantiationData().empty() ? view->instantiationData()[0].as<std::int32_t>() : nullptr;
  owner_ = engine::Ref<realtime::NetworkView>(heroId ? realtime::RealtimeClient::Get().FindView(*heroId) : nullptr);
  if (!owner_) engine::Log::Error("RobotTurret: no hero view in the creation data; the turret does not shoot");
  StartCoroutine(WaitAndAppear());
}

HeroPerkRobotTurret* RobotTurret::Perk() const { return owner_ ? owner_->GetComponent<HeroPerkRobotTurret>() : nullptr; }

engine::Routine RobotTurret::WaitAndAppear() {
  ShowHalves(false);
  // Off first, so that below high quality the effect stays hidden whatever state the template left
  // it in.
  SetActive(fx_, false);
  const bool high = HighFx();
  if (high) SetActive(fx_, true);
  SetActive(turretAuraFx_, high);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("RobotCannonAppear", transform().position());
  co_await engine::WaitForSeconds{kAppearDelay};
  ShowHalves(true);
}

void RobotTurret::Run() {
  // running_ is not cleared again, so a turret lives and folds once; a second loop would send
  // double shots and destroy the view twice.
  if (running_) return;
  running_ = true;
  StartCoroutine(AppearAndShooting());
}

// Distances are compared from the turret's own position, but the sight ray starts at the muzzle,
// or at the turret when there is no fire point. The ray runs level because its y is zeroed, and a
// mob on the very same spot gets a zero direction instead of a division by zero.
player::MobHealth* RobotTurret::GetNearestVisibleMob(const std::vector<player::MobHealth*>& mobs) const {
  const engine::Vector3 muzzle = firePoint_ ? firePoint_->transform().position() : transform().position();
  player::MobHealth* taken = nullptr;
  float takenDistance = 0.0f;
  for (player::MobHealth* mob : mobs) {
    if (!mob) continue;
    const engine::Vector3 offset = mob->transform().position() - transform().position();
    const float d = glm::length(offset);
    const engine::Vector3 direction = d > 0.00001f ? engine::Vector3(offset.x / d, 0.0f, offset.z / d) : engine::Vector3(0.0f);
    if (engine::Physics::Raycast(muzzle, direction, d, obstaclesLayerMask_)) continue;
    if (!taken || d < takenDistance) {
      taken = mob;
      takenDistance = d;
    }
  }
  return taken;
}

// Narrows the room's mobs to the living ones in range first, so that raycasts are spent only on
// those that could be shot. Null when none is left or walls hide them all.
player::MobHealth* RobotTurret::FindTarget(float castRadius) {
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  const engine::Vector3 at = transform().position();
  // Squares are compared to avoid a root per mob: with a radius of 5 a mob stays while its squared
  // distance is at most 25, so one exactly on the edge still counts.
  const float radiusSqr = castRadius * castRadius;
  std::erase_if(mobs_, [&](const player::MobHealth* mob) {
    const engine::Vector3 d = mob->transform().position() - at;
    return mob->isDead() || glm::dot(d, d) > radiusSqr;
  });
  return GetNearestVisibleMob(mobs_);
}

// The turret's whole life on the client that called Run(): wait, shoot until the life runs out,
// fold, destroy. Without a config or a view the loop is skipped, but the folding steps still run.
engine::Routine RobotTurret::AppearAndShooting() {
  // The same delay as in WaitAndAppear, so the life starts to count about when the halves become
  // visible.
  co_await engine::WaitForSeconds{kAppearDelay};
  const HeroPerkRobotTurret* perk = Perk();
  const HeroPerkConfigRobotTurret* config = perk ? perk->config() : nullptr;
  realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  if (config && view) {
    timerBar_ = engine::Ref<ui::TimerBar>(ui::WorldCanvasDrawer::Get().AddTimerBar(kTimerBarLayout, gameObject()));
    if (timerBar_) timerBar_->SetFillValue(1.0f);
    float lastShot = engine::Time::time();
    float life = config->turretLifeTime;
    while (life > 0.0f) {
      life -= engine::Time::deltaTime();
      // With a life time of 10 and 2.5 left the bar shows 0.25. The last step can take life below
      // zero, which max turns into an empty bar.
      if (timerBar_) timerBar_->SetFillValue(config->turretLifeTime > 0.0f ? std::max(life, 0.0f) / config->turretLifeTime : 0.0f);
      // lastShot starts at the current time, so the first shot also waits a full cast delay. It
      // moves only when a shot is sent: with no target in sight the search repeats every frame,
      // and the turret fires as soon as one shows up.
      if (engine::Time::time() > lastShot + config->turretCastDelay) {
        player::MobHealth* mob = FindTarget(config->castRadius);
        const auto* mobView = mob ? mob->GetComponent<realtime::NetworkView>() : nullptr;
        // An id of 32767 still passes and 32768 is refused, before the counter or lastShot is
        // touched.
        if (mobView && mobView->viewID() > std::numeric_limits<std::int16_t>::max()) {
          engine::Log::Error("RobotTurret: mob view id " + std::to_string(mobView->viewID()) + " does not fit a shot");
        } else if (mobView) {
          lastShot = engine::Time::time();
          skills::ProjectileIdCounter& counter = skills::ProjectileIdCounter::Get();
          // With the counter at 10 the shot gets id 11 and the counter is left at 12. The id
          // travels in the RPC so that every client's copy of the projectile has the same one.
          const std::int32_t old = counter.value();
          view->RPC<&RobotTurret::RobotTurretShoot>(realtime::RpcTarget::All, old + 1, mobView->viewID());
          counter.set_value(old + 2);
        }
      }
      co_await engine::NextFrame{};
    }
  }
  if (timerBar_) timerBar_->gameObject().SetActive(false);
  timerBar_ = {};
  // Off for one frame and then on again, so that the effect starts anew for the folding even if it
  // was still on from the appearing.
  SetActive(fx_, false);
  co_await engine::NextFrame{};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("RobotCannonHide", transform().position());
  SetActive(fx_, true);
  co_await engine::WaitForSeconds{kFoldDelay};
  ShowHalves(false);
  co_await engine::WaitForSeconds{kVanishDelay};
  SetActive(fx_, false);
  // Runs last, after the effect has had its time, because destroying the view ends the turret and
  // the coroutines on it.
  if (view) realtime::RealtimeClient::Get().Destroy(*view);
}

// Damage is worked out when the shot arrives, from the perk level this client sees then, and is
// fixed before the turn begins. A shot whose perk, config or mob is not found here is dropped.
void RobotTurret::RobotTurretShoot(std::int32_t projectileID, std::int32_t targetID) {
  const HeroPerkRobotTurret* perk = Perk();
  if (!perk || !perk->config()) return;
  player::MobHealth* mob = PerkMobIds::Find(targetID);
  if (!mob) return;
  StartCoroutine(RotateAndShoot(engine::Ref<engine::GameObject>(&mob->gameObject()), projectileID,
                                perk->config()->GetFullDamage(perk->hero().PerkLevel(2))));
}

// Turns the top for half a second, then fires. At 720 degrees a second a half turn of 180 takes
// 0.25 seconds, so the top can face the mob well before the shot. The mob is held by a Ref because
// it may vanish during the turn.
engine::Routine RobotTurret::RotateAndShoot(engine::Ref<engine::GameObject> mob, std::int32_t projectileID, int damage) {
  for (float turned = 0.0f; turned < kTurnTime; turned += engine::Time::deltaTime()) {
    // Without a top there is nothing to turn and the shot goes at once; a lost mob ends the turn,
    // and the check below then cancels the shot.
    if (!mob || !turretTop_) break;
    const engine::Vector3 offset = mob->transform().position() - transform().position();
    const float d = glm::length(offset);
    if (d > 0.00001f) {
      const engine::Quaternion wanted = engine::Quat::LookRotation(engine::Vector3(offset.x / d, transform().position().y, offset.z / d));
      turretTop_->transform().set_rotation(
          engine::Quat::RotateTowards(turretTop_->transform().rotation(), wanted, kTurnSpeed * engine::Time::deltaTime()));
    }
    co_await engine::NextFrame{};
  }
  if (!mob) co_return;
  Shoot(*mob, projectileID, damage);
  co_await engine::WaitForSeconds{kMuzzleFxLife};
  SetActive(shootMuzzleFx_, false);
}

void RobotTurret::Shoot(engine::GameObject& mob, std::int32_t projectileID, int damage) {
  if (HighFx()) SetActive(shootMuzzleFx_, true);
  const engine::Vector3 muzzle = firePoint_ ? firePoint_->transform().position() : transform().position();
  const engine::Quaternion rotation = turretTop_ ? turretTop_->transform().rotation() : transform().rotation();
  engine::GameObject* go = core::PoolsManager::Inst(projectile_, muzzle, rotation);
  auto* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("RobotTurret: " + projectile_ + " makes no projectile");
    // An object without a Projectile goes back to its pool rather than staying in the scene with
    // nothing to remove it.
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  // The object comes from a pool and may carry values of an earlier flight, so the reset precedes
  // the setters; after them it would wipe them. Run() comes last because the flight needs the id,
  // the owner, the damage and the target.
  projectile->ResetProjectile();
  projectile->SetID(projectileID);
  projectile->SetOwner(owner_.get());
  projectile->SetPlayerOwner(true);
  projectile->SetStartPosition(muzzle);
  projectile->SetNonCritDamage(damage);
  projectile->SetHitDamage(damage);
  projectile->SetCritical(false);
  projectile->SetCheckWallPoint(transform().position() + engine::Vector3(0, 2, 0));
  projectile->SetTarget(&mob);
  projectile->SetHoming(true);
  projectile->Run();
}

}  // namespace perks
