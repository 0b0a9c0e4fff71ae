#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobType.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// A mob's controller: its kind, level and damage scaling, and its place in the live-mob registry.
class MobController : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  // A freshly spawned mob's tree: no main target at once, enabled and sent "Agro" 0.85 s later.
  static engine::Routine WakeAfterSpawn(engine::Ref<engine::GameObject> mob);

  MobType type() const { return type_; }
  void SetType(MobType type) { type_ = type; }
  int currlevel() const { return currlevel_; }
  // A mob's damage = damageCoef × base + skill power × addDamageCoef.
  float damageCoef() const { return damageCoef_; }
  float addDamageCoef() const { return addDamageCoef_; }
  bool isIgnoreForPets() const { return isIgnoreForPets_; }
  void SetIsIgnoreForPets(bool ignore) { isIgnoreForPets_ = ignore; }
  bool isBoss() const { return isBoss_; }
  void SetIsBoss(bool boss) { isBoss_ = boss; }
  // The template the mob was created from; set by the room or spawner that spawned it.
  const std::string& MobPrefab() const { return MobPrefab_; }
  void SetMobPrefab(const std::string& templateName) { MobPrefab_ = templateName; }

  // Every client registers the new mob's health with the live-mob registry.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Back in its pool: the mob leaves the registry.
  void OnDespawned();

  void SetIsInCombat(bool inCombat) { isInCombat_ = inCombat; }
  bool isInCombat() const { return isInCombat_; }
  // The controller's or the health's boss flag.
  bool IsBoss() const;
  // Creation-data item 2 (the boss room number the spawner writes as an int), else 0.
  int GetBossNumber() const;
  // Stops the mob's behaviour.
  void DisableBehavior() { behaviourOn_ = false; }
  bool behaviourOn() const { return behaviourOn_; }

  // Local: a higher level replaces the current one.
  void UpdateLevel(std::int32_t level);
  // The others run UpdateLevel with it.
  void SetLevelNoMaster(std::int32_t level);
  void SetLevelNoMasterRPC(std::int32_t level);
  // Every client scales the maximum health by the chosen difficulty's rate and refills the health.
  void ApplyRates();
  void ApplyRatesRPC();
  // Every client shows or hides the mob (its appearance reads isVisible).
  void SetBossVisibility(bool visible);
  void SetBossVisibilityRPC(bool visible);
  bool isVisible() const { return isVisible_; }

 private:
  MobType type_ = MobType::common;
  int currlevel_ = 1;
  bool isIgnoreForPets_ = false;
  bool isBoss_ = false;
  std::string MobPrefab_;
  bool isInCombat_ = false;
  bool behaviourOn_ = true;
  bool isVisible_ = true;
  float damageCoef_ = 1;
  float addDamageCoef_ = 0;
};

}  // namespace mobs
