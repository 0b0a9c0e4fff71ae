#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/PotionInfo.h"

namespace engine {
class DataReader;
}

namespace core {

// The potions the inventory knows (data/traders/Potions.json).
struct Potions {
  std::vector<PotionInfo> elements;

  // A consistency check when a potion is used: logs an error when the effect is a stronger level of
  // an element that has no main potion.
  void UpdatePotionInAtlas(const effects::GameEffect* gameEffect) const;

  static const Potions& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("elements", &Potions::elements),
    };
  }
};

}  // namespace core
