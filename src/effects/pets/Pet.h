#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class PetDescription;
class PetsMap;
}  // namespace core
namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace effects {

// A hero's own pet: made beside the hero on its owning client, made again after each level change,
// switched by the summon effect.
class Pet : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kDefaultSpawnSound = "spawnAnimal";
  // A new hero's pet stands this far ahead of it; after a level entry the pet follows this late.
  static constexpr float kStartOffset = 1.0f;
  static constexpr float kSideOffset = 1.8f;
  static constexpr float kEnterLevelDelay = 1.5f;
  static constexpr float kSwitchShowDelay = 0.5f;

  static void BindMethods(engine::MethodTable& t);

  // Below 0: the hero brings no pet of its own until one is summoned.
  void set_startPetIndex(int index) { startPetIndex_ = index; }
  void set_pets(const core::PetsMap* pets) { pets_ = pets; }
  void set_petSpwanSound(std::string sound) { petSpwanSound_ = std::move(sound); }
  int curPetIndex() const { return curPetIndex_; }
  engine::GameObject* curPet() const { return curPet_.get(); }
  bool isSpawned() const { return isSpawned_; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Networked pet of entry index at the position, turned as the hero; nullptr (logged) for an
  // index outside the list or an unknown template.
  engine::GameObject* Spawn(int index, engine::Vector3 position);
  // The hero's pet becomes entry index, standing where the previous one stood.
  void SpawnAnimal(int index);
  // After a level change: the pet again beside the hero, when it had one.
  void EndTeleport();
  void RemoveCurPet();

 protected:
  virtual void CleanUp() {}
  virtual void SetDescription(const core::PetDescription&) {}
  virtual void SetOwner(engine::GameObject&) {}
  virtual void Init(engine::GameObject&) {}
  virtual void SetHp() {}
  virtual void SetSkillPower() {}

 private:
  bool CreatePet(engine::Vector3 position);
  void Forget();
  void OnHeroEnterLevel();
  engine::Routine EndTeleportLater();
  engine::Routine WaitAndPlaySound(float delay);
  bool IsOwned() const;

  const core::PetsMap* pets_ = nullptr;
  std::string petSpwanSound_ = kDefaultSpawnSound;
  engine::Ref<engine::GameObject> curPet_;
  core::Subscriptions levelSubs_;
  core::Subscriptions roomSubs_;
  int startPetIndex_ = -1;
  int curPetIndex_ = -1;
  bool isSpawned_ = false;
};

}  // namespace effects
