/*
 * Drives a zone that hurts heroes standing in it. Set stores the numbers and the damager, then Run
 * books the return to the pool, sizes the visual and lists voidData_ with MobsVoids. From then on
 * Update deals the damage until OnDespawned clears running_ and takes the entry off the list.
 */
#include "src/skills/attackobjects/PlagueZone.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/PlayerHealth.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace skills {

void PlagueZone::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &PlagueZone::OnDespawned); }

void PlagueZone::Set(const Values& values, engine::GameObject* owner) {
  values_ = values;
  owner_ = owner;
}

void PlagueZone::Run() {
  core::PoolsManager::Despawn(&gameObject(), values_.duration);
  // The first child is the visual: a radius of 5.6 against kModelRadius 2.8 scales it by 2.
  if (transform().childCount() > 0) {
    transform().GetChild(0).set_localScale(engine::Vector3(values_.radius / kModelRadius));
  }
  voidData_.position = transform().position();
  voidData_.damageDistance = values_.radius;
  // A second Run before the despawn would otherwise list the same address twice.
  Unlist();
  mobskills::MobsVoids::AddVoid(&voidData_);
  currentCd_ = 0;
  running_ = true;
}

void PlagueZone::Update() {
  if (!running_) return;
  HitHero();
  HitBots();
}

void PlagueZone::HitHero() {
  player::PlayerHealth* hero = HeroesInReach::LocalHero(transform().position(), values_.radius);
  if (!hero) {
    // The next entry hits at once.
    currentCd_ = 0;
    return;
  }
  if (currentCd_ > 0) {
    currentCd_ -= engine::Time::deltaTime();
    return;
  }
  hero->Damage(values_.damage, -1, owner_.get(), engine::Vector3(0), false, false, nullptr);
  currentCd_ = values_.damageDelay;
}

void PlagueZone::HitBots() {
  const float now = engine::Time::time();
  for (player::PlayerHealth* bot : HeroesInReach::Bots(transform().position(), values_.radius)) {
    // A bot's first sighting hits at once. With a damageDelay of 1, one first seen at 10 s is hit
    // again on the first frame past 11 s. The entry outlives an exit, so stepping out and back in
    // does not shorten the wait, unlike for the hero.
    auto [next, first] = botsCd_.try_emplace(bot, now);
    if (!first && !(next->second < now)) continue;
    next->second = now + values_.damageDelay;
    bot->Damage(values_.damage, -1, owner_.get(), engine::Vector3(0), false, false, nullptr);
  }
}

void PlagueZone::Unlist() { mobskills::MobsVoids::RemoveVoid(&voidData_); }

void PlagueZone::OnDespawned() {
  running_ = false;
  Unlist();
}

// The list was given the address of a member, so the entry has to go before this component does.
void PlagueZone::OnDestroy() { Unlist(); }

}  // namespace skills
