#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// The pets' summon effects (data/heroes/PetFxMap.json).
struct PetFxMap {
  std::vector<std::string> petFxs;  // template names

  const std::string& Item(int index) const { return petFxs.at(static_cast<std::size_t>(index)); }

  static const PetFxMap& Get();
  static PetFxMap FromData(const engine::DataReader& reader);
};

}  // namespace core
