#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/buffs/BuffBase.h"

namespace player {
class Health;
}

namespace effects {

class PetController;
class PetHealth;

// Pets that follow their hero across scenes: the pets stay behind at a scene change, their hit
// points are carried, and the hero's owning client summons them again in the next level or the
// hub. It ends when its last pet dies.
class PetSummonBuff final : public BuffBase {
 public:
  std::string petPrefab;  // networked pet template
  std::int32_t petsCount = 1;
  float minDistance = 2;
  float maxDistance = 4;
  float summonDelay = 1;  // seconds until a fresh pet shows
  std::string fx;         // networked effect template where a fresh pet appears

  PetSummonBuff() = default;
  // The authored fields; a copy tracks no pets.
  PetSummonBuff(const PetSummonBuff& other);
  ~PetSummonBuff() override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("petPrefab", &PetSummonBuff::petPrefab),
        engine::Opt("petsCount", &PetSummonBuff::petsCount),
        engine::Opt("minDistance", &PetSummonBuff::minDistance),
        engine::Opt("maxDistance", &PetSummonBuff::maxDistance),
        engine::Opt("summonDelay", &PetSummonBuff::summonDelay),
        engine::Opt("fx", &PetSummonBuff::fx),
    };
  }

  std::size_t trackedPets() const { return pets_.size(); }
  const std::optional<std::vector<std::int32_t>>& curHealthsValues() const { return curHealthsValues_; }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<PetSummonBuff>(*this); }
  void OnStart() override;

 private:
  struct TrackedPet {
    engine::Ref<PetController> controller;
    engine::Ref<PetHealth> health;
    std::uint64_t dieHandler = 0;
  };

  void Summon();
  engine::Vector3 PickPosition(engine::Vector3 around) const;
  void OnSceneChange();
  void OnHeroArrive();
  void OnPetDie(player::Health* health);
  void Untrack(TrackedPet& pet);
  bool IsTargetOwned() const;

  std::vector<TrackedPet> pets_;
  std::optional<std::vector<std::int32_t>> curHealthsValues_;
  core::Subscriptions subs_;
  bool subscribed_ = false;
};

}  // namespace effects
