/*
 * Keeps an ordered list of template names, filled from data and looked up by position.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The pets' summon effects (data/heroes/PetFxMap.json).
struct PetFxMap {
  std::vector<std::string> petFxs;  // template names

  // A bad index throws std::out_of_range; -1 becomes a huge unsigned value and throws too.
  const std::string& Item(int index) const { return petFxs.at(static_cast<std::size_t>(index)); }

  static const PetFxMap& Get();
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("petFxs", &PetFxMap::petFxs)}; }
};

}  // namespace core
