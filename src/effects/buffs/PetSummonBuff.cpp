/*
 * Summons networked pets for the target on its owner's client and carries their health from scene
 * to scene. OnStart subscribes and makes the first set; OnSceneChange stores the health values and
 * forgets the pets; OnHeroArrive runs Summon again, which then works from the stored values. Each
 * pet's death goes to OnPetDie, and the buff stops when no tracked pet is left.
 */
#include "src/effects/buffs/PetSummonBuff.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetModelController.h"
#include "src/run/GameManagerEvents.h"

namespace effects {

// A new authored field has to be added here too, or clones silently lose it.
PetSummonBuff::PetSummonBuff(const PetSummonBuff& other)
    : BuffBase(other),
      petPrefab(other.petPrefab),
      petsCount(other.petsCount),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      summonDelay(other.summonDelay),
      fx(other.fx) {}

PetSummonBuff::~PetSummonBuff() {
  for (TrackedPet& pet : pets_) Untrack(pet);
  pets_.clear();
}

bool PetSummonBuff::IsTargetOwned() const {
  const engine::GameObject* target = affectedObject();
  const auto* view = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
  return view && view->isMine();
}

void PetSummonBuff::OnStart() {
  BuffBase::OnStart();
  // Guards the summon as well as the subscriptions: a repeated start makes no further pets.
  if (subscribed_) return;
  subscribed_ = true;
  subs_.Add<core::ReturnToCitadelEvent>(this, &PetSummonBuff::OnHeroArrive);
  subs_.Add<core::HeroEnterLevelEvent>(this, &PetSummonBuff::OnHeroArrive);
  subs_.Add<core::SceneChangeEvent>(this, &PetSummonBuff::OnSceneChange);
  if (IsTargetOwned()) Summon();
}

engine::Vector3 PetSummonBuff::PickPosition(engine::Vector3 around) const {
  const float x = engine::Random::Range(-10.0f, 10.0f);
  const float z = engine::Random::Range(-10.0f, 10.0f);
  engine::Vector3 direction(x, 0, z);
  const float length = glm::length(direction);
  // x and z give only the direction: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8), and a
  // distance of 2.5 then puts the pet (1.5, 0, 2) away from the hero. A near-zero length gives no
  // direction, so the pet appears on the hero.
  direction = length > 0.00001f ? direction / length : engine::Vector3(0);
  return around + direction * engine::Random::Range(minDistance, maxDistance);
}

void PetSummonBuff::Summon() {
  engine::GameObject* target = affectedObject();
  if (!target) return;
  const bool carried = curHealthsValues_.has_value();
  // After a scene change the survivors count, not petsCount: of three pets with one dead, two come
  // back. A negative petsCount makes none.
  const std::size_t count = carried ? curHealthsValues_->size() : static_cast<std::size_t>(std::max(petsCount, 0));
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Vector3 at = PickPosition(target->transform().position());
    engine::GameObject* pet = client.Instantiate(petPrefab, at, target->transform().rotation());
    auto* health = pet ? pet->GetComponent<PetHealth>() : nullptr;
    if (!health) {
      engine::Log::Error("PetSummonBuff " + name + ": \"" + petPrefab + "\" made no pet");
      return;
    }
    TrackedPet& tracked = pets_.emplace_back();
    tracked.controller = pet->GetComponent<PetController>();
    tracked.health = health;
    // The weak pointer keeps the pet from holding the buff alive; the lock keeps the buff alive
    // while OnPetDie may stop it.
    tracked.dieHandler = health->onDie.Subscribe([self = weak_from_this()](player::Health* h, engine::Vector3) {
      if (const std::shared_ptr<BuffBase> buff = self.lock()) static_cast<PetSummonBuff&>(*buff).OnPetDie(h);
    });
    if (tracked.controller) tracked.controller->SetOwner(target);
    auto* model = pet->GetComponent<PetModelController>();
    if (carried) {
      if (model) model->ShowModelForNet(0);
      health->SetHealth((*curHealthsValues_)[i]);
    } else {
      if (model) model->ShowModelForNet(summonDelay);
      if (!fx.empty()) client.Instantiate(fx, at, engine::Quat::identity());
    }
  }
}

void PetSummonBuff::OnSceneChange() {
  std::vector<std::int32_t> healths;
  for (TrackedPet& pet : pets_) {
    if (const PetHealth* health = pet.health.get()) healths.push_back(health->health());
    // Unsubscribed at the scene change, so that losing the old pets cannot count as deaths and end
    // the buff.
    Untrack(pet);
  }
  pets_.clear();
  curHealthsValues_ = std::move(healths);
}

void PetSummonBuff::OnHeroArrive() {
  // Only the hero's owner makes the pets again; every client holding the buff hears the arrival.
  if (IsTargetOwned()) Summon();
}

void PetSummonBuff::OnPetDie(player::Health* health) {
  for (auto it = pets_.begin(); it != pets_.end(); ++it) {
    if (it->health.get() != health) continue;
    Untrack(*it);
    // The erase invalidates the iterator, so the loop must end here.
    pets_.erase(it);
    break;
  }
  if (pets_.empty()) BuffBase::ForceStop();
}

void PetSummonBuff::Untrack(TrackedPet& pet) {
  if (PetHealth* health = pet.health.get(); health && pet.dieHandler) health->onDie.Unsubscribe(pet.dieHandler);
  pet.dieHandler = 0;
}

}  // namespace effects
