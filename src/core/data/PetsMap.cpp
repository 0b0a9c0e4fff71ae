/*
 * Builds the pet list by hand instead of through a field table, because an entry's class decides
 * which type is created. The position in the list is the pet's index, used by Item and returned by
 * GetPetIndex.
 */
#include "src/core/data/PetsMap.h"

#include "engine/DataAssets.h"
#include "src/core/data/AnimalDescription.h"

namespace core {

const PetsMap& PetsMap::Get() { return engine::DataAssets::Load<PetsMap>("heroes/PetsMap.json"); }

PetsMap PetsMap::FromData(const engine::DataReader& reader) {
  PetsMap map;
  const engine::DataReader list = reader.Child("pets");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    std::shared_ptr<PetDescription> pet;
    // An entry without a class, or with any other class name, becomes a plain PetDescription.
    if (entry.Optional<std::string>("class", "PetDescription") == "AnimalDescription") {
      auto animal = std::make_shared<AnimalDescription>();
      // Passing the member's current value as the default keeps the type's own number when the key
      // is absent.
      animal->hpCoef = entry.Optional("hpCoef", animal->hpCoef);
      animal->attackDmgCoef = entry.Optional("attackDmgCoef", animal->attackDmgCoef);
      pet = animal;
    } else {
      pet = std::make_shared<PetDescription>();
    }
    pet->prefab = entry.Required<std::string>("prefab");
    // File order is kept, so reordering entries changes the pets' indices.
    map.pets.push_back(std::move(pet));
  }
  return map;
}

int PetsMap::GetPetIndex(const PetDescription* petDescription) const {
  for (std::size_t i = 0; i < pets.size(); ++i) {
    // Compares addresses, so an equal copy of a pet is not found.
    if (pets[i].get() == petDescription) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace core
