/*
 * Chains lightning from mob to mob after the hero's main skill ends. OnMainSkillCastEnd applies
 * the combat, cooldown and chance checks, then a bot casts directly while a player must first
 * collect a sphere, whose callback leads to the same CastLightning. The chain is worked out once,
 * on the deciding client, using mobs_ and struck_ as working lists that GetNearestMob reads. Only
 * the ordered view ids are sent, and RobotLightningPerkCast turns them back into damage and
 * visible links.
 */
#include "src/perks/HeroPerkRobotLightning.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMesh.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroPerkSkillSphere.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/run/PlayersCombatState.h"
#include "src/skills/projectiles/LightningPoints.h"

namespace perks {

void HeroPerkRobotLightning::BindMethods(engine::MethodTable& t) {
  t.Rpc("RobotLightningPerkCast", &HeroPerkRobotLightning::RobotLightningPerkCast, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkRobotLightning::OnDespawned);
}

void HeroPerkRobotLightning::OnMainSkillCastEnd() {
  if (!config_ || !hero_.IsDecider()) return;
  const bool fighting = IsBotPerk() ? hero_.bot() && hero_.bot()->IsInArea() : run::PlayersCombatState::IsLocalPlayerInCombat();
  const float now = engine::Time::time();
  if (!fighting || now <= lastTimeCast_ + config_->cd) return;
  // A failed draw leaves the cooldown as it was.
  if (engine::Random::value() > config_->chance) return;
  // The cooldown runs from the drop, not the pickup, and is spent even if the sphere cannot be
  // made.
  lastTimeCast_ = now;
  if (IsBotPerk()) {
    CastLightning();
  } else {
    SpawnSphere();
  }
}

engine::Vector3 HeroPerkRobotLightning::GetRandomPosition() const {
  engine::Vector3 direction(engine::Random::Range(-kDirectionRange, kDirectionRange), 0.0f,
                            engine::Random::Range(-kDirectionRange, kDirectionRange));
  const float length = glm::length(direction);
  // Two draws near zero have no usable direction; the zero vector then puts the sphere at the hero
  // instead of dividing by zero.
  direction = length > 0.00001f ? direction / length : engine::Vector3(0.0f);
  // The distance is drawn evenly, not the area, so spheres gather near the hero: with a radius of
  // 6, half of them land within 3.
  return transform().position() + direction * engine::Random::Range(0.0f, config_->sphereFlyRadius);
}

// Looks for a heading with walkable ground near a point kProbeDistance ahead of the sphere. If
// every try fails, the last random heading is returned, so the caller gets a rotation in any case.
engine::Quaternion HeroPerkRobotLightning::GetRandomRotation(engine::Vector3 point) const {
  engine::Quaternion rotation = engine::Quat::identity();
  for (int i = 0; i < kRotationTries; ++i) {
    rotation = engine::Quat::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point + rotation * engine::Vector3(0, 0, kProbeDistance), hit, kProbeReach,
                                        engine::NavMesh::AllAreas)) {
      break;
    }
  }
  return rotation;
}

HeroPerkSkillSphere* HeroPerkRobotLightning::sphere() const {
  HeroPerkSkillSphere* live = sphere_.get();
  return live && live->gameObject().activeInHierarchy() && live->isWaiting() ? live : nullptr;
}

void HeroPerkRobotLightning::SpawnSphere() {
  // A new sphere replaces one still waiting. The old one must go before sphere_ is overwritten, or
  // nothing here could remove it later.
  if (HeroPerkSkillSphere* waiting = sphere()) core::PoolsManager::DespawnOrDestroy(waiting->gameObject());
  engine::Vector3 point = GetRandomPosition();
  // This is a fixed world height, not an offset from the hero's own.
  point.y = kSphereHeight;
  engine::GameObject* go = core::PoolsManager::Inst(config_->spherePrefab, point, GetRandomRotation(point));
  auto* dropped = go ? go->GetComponent<HeroPerkSkillSphere>() : nullptr;
  if (!dropped) {
    engine::Log::Error(config_->name + ": " + config_->spherePrefab + " makes no perk sphere");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  sphere_ = engine::Ref<HeroPerkSkillSphere>(dropped);
  dropped->Run(gameObject(), engine::Time::time() + config_->sphereLifeTime, [this] { PickUpSphere(); });
}

void HeroPerkRobotLightning::PickUpSphere() {
  // The position is read before the reference is dropped, because the effect belongs where the
  // sphere was; the sound plays at the hero.
  const engine::Vector3 at = sphere_ ? sphere_->transform().position() : transform().position();
  sphere_ = {};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("RobotSphereHide", transform().position());
  if (!config_->spherePickUpFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->spherePickUpFx, at, transform().rotation()), kPickUpFxLife);
  }
  CastLightning();
}

// Relies on CastLightning having filled mobs_ and struck_ first.
player::MobHealth* HeroPerkRobotLightning::GetNearestMob(engine::Vector3 point, float radius) const {
  player::MobHealth* nearest = nullptr;
  float best = radius * radius;
  for (player::MobHealth* mob : mobs_) {
    if (!mob || mob->isDead() || std::find(struck_.begin(), struck_.end(), mob) != struck_.end()) continue;
    const engine::Vector3 d = mob->transform().position() - point;
    const float distance = glm::dot(d, d);
    // Distances are squared, so a radius of 5 is compared as 25. The second test admits a first
    // mob exactly on the edge, at 25; after that only a strictly nearer one wins, which keeps the
    // earlier mob on a tie.
    if (distance < best || (!nearest && distance <= best)) {
      nearest = mob;
      best = distance;
    }
  }
  return nearest;
}

void HeroPerkRobotLightning::CastLightning() {
  realtime::NetworkView* view = hero_.view();
  if (!config_ || !view) return;
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  struck_.clear();
  engine::Vector3 point = transform().position();
  // The count is a float and a fraction adds a whole pass: 2.5 gives passes 0, 1 and 2.
  for (int i = 0; static_cast<float>(i) < config_->lightningCount; ++i) {
    player::MobHealth* mob = GetNearestMob(point, i == 0 ? config_->firstLightningRadius : config_->lightningRadius);
    // A pass that finds no mob leaves point where it was. If the first one fails, the second
    // searches from the hero again, now with lightningRadius.
    if (!mob) continue;
    struck_.push_back(mob);
    // The next search starts at the mob just struck, so the chain can travel far beyond the first
    // radius.
    point = mob->transform().position();
  }
  PerkMobIds::Pack(struck_, ids_);
  struck_.clear();
  view->RPC<&HeroPerkRobotLightning::RobotLightningPerkCast>(realtime::RpcTarget::All, ids_);
}

void HeroPerkRobotLightning::RobotLightningPerkCast(const std::vector<std::int32_t>& mobsIDs) {
  if (!config_) return;
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  // A link whose previous mob is gone here starts at the last one still here.
  engine::GameObject* from = &gameObject();
  // With ids for A, B and C and no B on this client, the links run from the hero to A and from A
  // to C.
  for (std::int32_t id : mobsIDs) {
    player::MobHealth* mob = PerkMobIds::Find(id);
    if (!mob) continue;
    mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, hero_.DamageIsHeroSkill(), nullptr);
    ShowLink(*from, mob->gameObject());
    from = &mob->gameObject();
  }
}

void HeroPerkRobotLightning::ShowLink(engine::GameObject& from, engine::GameObject& to) {
  if (config_->lightningPrefab.empty()) return;
  engine::GameObject* link = core::PoolsManager::Inst(config_->lightningPrefab, from.transform().position(), from.transform().rotation());
  if (!link) return;
  if (auto* points = link->GetComponent<skills::LightningPoints>()) points->ApplyFx(from, to);
  // The removal is delayed by kLinkLife, so the link is still there for the sound's position
  // below, and it goes away even without LightningPoints.
  core::PoolsManager::Despawn(link, kLinkLife);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("LightingFxAppear", link->transform().position());
}

void HeroPerkRobotLightning::OnDespawned() {
  // A waiting sphere holds a callback into this perk, so it is removed before the perk is
  // destroyed.
  if (HeroPerkSkillSphere* waiting = sphere()) core::PoolsManager::DespawnOrDestroy(waiting->gameObject());
  sphere_ = {};
  engine::Destroy(*this);
}

}  // namespace perks
