#pragma once
#include <memory>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

class PetDescription;

// The pets (data/heroes/PetsMap.json); the summon effect passes a pet's index to the pet.
class PetsMap {
 public:
  static const PetsMap& Get();
  static PetsMap FromData(const engine::DataReader& reader);

  std::vector<std::shared_ptr<const PetDescription>> pets;

  const PetDescription& Item(int index) const { return *pets.at(static_cast<std::size_t>(index)); }
  // By identity; -1 when absent.
  int GetPetIndex(const PetDescription* petDescription) const;
};

}  // namespace core
