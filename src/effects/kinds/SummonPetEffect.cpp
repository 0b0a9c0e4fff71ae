/*
 * Finds the configured pet in the pets map by prefab name and has the hero's Pet component spawn
 * it by index. The first matching description wins; a missing component or an unlisted pet is
 * logged and spawns nothing.
 */
#include "src/core/data/SummonPetEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/PetDescription.h"
#include "src/core/data/PetsMap.h"
#include "src/effects/pets/Pet.h"

namespace effects {

void SummonPetEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*, const std::any&) const {
  auto* hero = affectedObject.GetComponent<Pet>();
  if (!hero) {
    engine::Log::Error("SummonPetEffect: " + affectedObject.name() + " keeps no pet");
    return;
  }
  const core::PetsMap& map = core::PetsMap::Get();
  for (const auto& description : map.pets) {
    if (description && description->prefab == pet) {
      hero->SpawnAnimal(map.GetPetIndex(description.get()));
      return;
    }
  }
  engine::Log::Error("SummonPetEffect: no pet \"" + pet + "\" in the pets list");
}

}  // namespace effects
