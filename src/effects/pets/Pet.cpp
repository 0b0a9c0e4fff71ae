/*
 * Keeps a hero's networked pet on the client that owns the hero. OnPhotonInstantiate subscribes to
 * the level events and makes the starting pet, and SpawnAnimal swaps it for another. The level
 * events lead to EndTeleport, which makes the current entry again. These paths meet in CreatePet,
 * which spawns through the realtime client and then runs the virtual hooks. curPetIndex_ says
 * which pet is wanted, while curPet_ and isSpawned_ say whether one was made; Forget clears the
 * latter two.
 */
#include "src/effects/pets/Pet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/PetDescription.h"
#include "src/core/data/PetsMap.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/effects/pets/PetFxController.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/PetTeleportController.h"
#include "src/run/GameManagerEvents.h"

namespace effects {

void Pet::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &Pet::OnDespawned); }

// The room subscription lasts until OnDestroy, while the level subscriptions are dropped by each
// Forget and added again at the next network creation.
void Pet::Awake() { roomSubs_.Add<core::PlayerLeftRoomEvent>(this, &Pet::Forget); }

void Pet::OnDestroy() {
  roomSubs_.Clear();
  Forget();
  CleanUp();
}

void Pet::OnDespawned() {
  Forget();
  CleanUp();
}

bool Pet::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// The offset runs along the world z axis, whatever way the hero faces: a hero at (10, 0, 4) gets
// its pet at (10, 0, 5).
void Pet::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!IsOwned()) return;
  curPetIndex_ = startPetIndex_;
  levelSubs_.Add<core::ReturnToCitadelEvent>(this, &Pet::EndTeleport);
  levelSubs_.Add<core::HeroEnterLevelEvent>(this, &Pet::OnHeroEnterLevel);
  if (curPetIndex_ >= 0) CreatePet(transform().position() + engine::Vector3(0, 0, kStartOffset));
}

// The description is set before the spawn, so the later hooks can rely on it. Owner, Init, health
// and skill power follow in that order, and only when an object was made.
bool Pet::CreatePet(engine::Vector3 position) {
  if (!pets_ || curPetIndex_ < 0 || curPetIndex_ >= static_cast<int>(pets_->pets.size())) {
    engine::Log::Error("Pet: pet " + std::to_string(curPetIndex_) + " of " + gameObject().name() + " is not in the pets list");
    return false;
  }
  SetDescription(pets_->Item(curPetIndex_));
  engine::GameObject* pet = Spawn(curPetIndex_, position);
  if (!pet) return false;
  SetOwner(*pet);
  Init(*pet);
  SetHp();
  SetSkillPower();
  return true;
}

engine::GameObject* Pet::Spawn(int index, engine::Vector3 position) {
  if (!pets_ || index < 0 || index >= static_cast<int>(pets_->pets.size())) {
    engine::Log::Error("Pet: no pet " + std::to_string(index) + " in the pets list");
    return nullptr;
  }
  engine::GameObject* pet = realtime::RealtimeClient::Get().Instantiate(pets_->Item(index).prefab, position, transform().rotation());
  curPet_ = pet;
  // A failed spawn also clears the flag, so later level changes do not try again.
  isSpawned_ = pet != nullptr;
  return pet;
}

void Pet::OnHeroEnterLevel() { StartCoroutine(EndTeleportLater()); }

// EndTeleport tests isSpawned_ after the wait, so a hero despawned meanwhile gets no pet.
engine::Routine Pet::EndTeleportLater() {
  co_await engine::WaitForSeconds{kEnterLevelDelay};
  EndTeleport();
}

void Pet::EndTeleport() {
  if (!isSpawned_ || !CreatePet(transform().position())) return;
  if (engine::GameObject* pet = curPet_.get()) {
    if (auto* teleport = pet->GetComponent<PetTeleportController>()) teleport->OnPlayerAppear();
  }
}

void Pet::SpawnAnimal(int index) {
  // The hero's owner makes its pets; the others see them arrive.
  if (!IsOwned() || index == curPetIndex_) return;
  if (!pets_ || index < 0 || index >= static_cast<int>(pets_->pets.size())) {
    engine::Log::Error("Pet: no pet " + std::to_string(index) + " to switch " + gameObject().name() + " to");
    return;
  }
  curPetIndex_ = index;
  // Without a pet to take the place of, the new one stands at the hero's side.
  engine::Vector3 position = transform().position() + engine::Vector3(kSideOffset, 0, 0);
  if (engine::GameObject* previous = curPet_.get()) {
    if (auto* fx = previous->GetComponent<PetFxController>()) fx->ShowSummonFxForNet(0);
    // The position is read before Destroy, while the old pet still stands there.
    position = previous->transform().position();
    // The previous pet leaves every client, not only this one's reference.
    if (auto* view = previous->GetComponent<realtime::NetworkView>(); view && view->isMine()) {
      realtime::RealtimeClient::Get().Destroy(*view);
    }
  }
  // Clearing first means that a failed CreatePet leaves no reference to the old pet.
  RemoveCurPet();
  if (!CreatePet(position)) return;
  engine::GameObject* pet = curPet_.get();
  if (auto* fx = pet->GetComponent<PetFxController>()) fx->ShowSummonFxForNet(0);
  StartCoroutine(WaitAndPlaySound(kSwitchShowDelay));
  if (auto* model = pet->GetComponent<PetModelController>()) model->ShowModelForNet(kSwitchShowDelay);
}

void Pet::RemoveCurPet() {
  curPet_ = nullptr;
  isSpawned_ = false;
}

// The pet is looked up after the delay: one swapped in meanwhile gives the sound its place, and
// with none left nothing plays.
engine::Routine Pet::WaitAndPlaySound(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (engine::GameObject* pet = curPet_.get()) engine::AudioManager::Get().PlayAt(petSpwanSound_, pet->transform().position());
}

void Pet::Forget() {
  levelSubs_.Clear();
  curPet_ = nullptr;
  isSpawned_ = false;
}

}  // namespace effects
