/*
 * Keeps a list of turret healths, each with the token of its onDie subscription, so the count
 * drops by itself when a turret dies. AddTurret subscribes and appends, OnTurretDie removes one
 * entry, and OnMechanicDie empties the list. Entries leave the list only after Forget has ended
 * their subscription.
 */
#include "src/mobskills/MechanicBotTurrets.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void MechanicBotTurrets::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* own = mobHealth_.get()) {
    mechanicListener_ = own->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnMechanicDie(); });
  }
}

void MechanicBotTurrets::OnDestroy() {
  if (player::MobHealth* own = mobHealth_.get(); own && mechanicListener_ != 0) own->onDie.Unsubscribe(mechanicListener_);
  mechanicListener_ = 0;
  // Turrets can outlive this component and their handlers capture this, so they are unsubscribed
  // here too.
  OnMechanicDie();
}

void MechanicBotTurrets::AddTurret(player::Health& turret) {
  // A second entry would count the turret twice and subscribe to its death twice.
  const bool known = std::any_of(turretsHealths_.begin(), turretsHealths_.end(),
                                 [&turret](const Turret& t) { return t.health.get() == &turret; });
  if (known) {
    engine::Log::Error("That turret already exists: " + turret.gameObject().name() + " (GameObject)");
    return;
  }
  const std::uint64_t listener = turret.onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnTurretDie(dead); });
  turretsHealths_.push_back({engine::Ref<player::Health>(&turret), listener});
}

void MechanicBotTurrets::OnTurretDie(player::Health* turret) {
  const auto it = std::find_if(turretsHealths_.begin(), turretsHealths_.end(),
                               [turret](const Turret& t) { return t.health.get() == turret; });
  if (it == turretsHealths_.end()) return;
  // Forget comes before the erase because it needs the token in the entry.
  Forget(*it);
  turretsHealths_.erase(it);
}

void MechanicBotTurrets::OnMechanicDie() {
  for (Turret& turret : turretsHealths_) Forget(turret);
  turretsHealths_.clear();
}

void MechanicBotTurrets::Forget(Turret& turret) {
  if (player::Health* health = turret.health.get()) health->onDie.Unsubscribe(turret.listener);
  turret.listener = 0;
}

}  // namespace mobskills
