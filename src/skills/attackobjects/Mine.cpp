/*
 * Detects locally that a mine is stepped on, and shows its blast separately. Set fills in the
 * values, Init arms and lists the mine, and Update polls until CheckTrigger reports a hit and then
 * tells the layer through onExplode_. Damage is dealt in CheckTrigger; Explode only shows the
 * blast and returns the mine to its pool, which disarms and unlists it.
 */
#include "src/skills/attackobjects/Mine.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobsBombs.h"
#include "src/player/health/PlayerHealth.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace skills {

void Mine::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &Mine::OnDespawned); }

void Mine::Set(Values values) {
  damage_ = values.damage;
  radius_ = values.radius;
  id_ = values.id;
  owner_ = values.owner;
  onExplode_ = std::move(values.onExplode);
}

void Mine::Init() {
  if (transform().childCount() > 0) transform().GetChild(0).set_localScale(engine::Vector3(radius_));
  // The bomb entry takes its position and radius once, here, so Set and the mine's placement must
  // come first.
  bombData_.position = transform().position();
  bombData_.damageDistance = radius_;
  // Taking the entry out first keeps a repeated Init from listing the same mine twice.
  Unlist();
  mobskills::MobsBombs::AddBomb(&bombData_);
  listed_ = true;
  armed_ = true;
}

void Mine::Update() {
  if (!armed_ || !CheckTrigger()) return;
  // Hurts once: the blast for everyone follows when the layer's call comes back.
  armed_ = false;
  if (onExplode_) onExplode_(*this);
}

// Hurts every hero in reach that this client answers for, not just the first one found.
bool Mine::CheckTrigger() {
  const engine::Vector3 at = transform().position();
  bool triggered = false;
  if (player::PlayerHealth* hero = HeroesInReach::LocalHero(at, radius_)) {
    hero->Damage(damage_, -1, owner_.get(), engine::Vector3(0), false, false, nullptr);
    triggered = true;
  }
  for (player::PlayerHealth* bot : HeroesInReach::Bots(at, radius_)) {
    bot->Damage(damage_, -1, owner_.get(), engine::Vector3(0), false, false, nullptr);
    triggered = true;
  }
  if (triggered || !realtime::RealtimeClient::Get().isMasterClient()) return triggered;
  // The owner only sets the mine off and takes no damage from it. Only the master tests this, and
  // only when no hero has triggered it.
  const engine::GameObject* owner = owner_.get();
  if (!owner) return false;
  const engine::Vector3 d = owner->transform().position() - at;
  // Compares squares, edge included: with radius 2, an owner off by (1, 0, 1.5) gives 3.25 against
  // 4 and triggers it.
  return glm::dot(d, d) <= radius_ * radius_;
}

void Mine::Explode() {
  // Once the mine has been unlisted, a repeated call shows no second blast and despawns nothing.
  if (!listed_) return;
  const engine::Vector3 at = transform().position();
  if (!explosionFx_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(explosionFx_, at, engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kFxSeconds);
    }
  }
  HeroesInReach::PlayNearHero("rocketExplode", at);
  core::PoolsManager::Despawn(&gameObject());
}

// The bomb list is given the address of a member, so the entry has to be out before this object is
// destroyed or goes back to the pool.
void Mine::Unlist() {
  mobskills::MobsBombs::RemoveBomb(&bombData_);
  listed_ = false;
}

void Mine::OnDespawned() {
  armed_ = false;
  onExplode_ = nullptr;
  Unlist();
}

void Mine::OnDestroy() { Unlist(); }

}  // namespace skills
