#include "src/mobs/Loot.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "src/run/GameManager.h"

namespace mobs {

Loot Loot::FromData(const engine::DataReader& reader) {
  Loot l;
  l.lootObject = reader.Required<std::string>("lootObject");
  l.count = reader.Optional("count", l.count);
  l.chance = reader.Required<float>("chance");
  if (l.lootObject.empty()) reader.Fail("lootObject", "a row names its pickup");
  if (l.count < 1) reader.Fail("count", "a row drops at least one pickup");
  if (!(l.chance >= 0.0f && l.chance <= 1.0f)) reader.Fail("chance", "a chance lies in [0, 1]");
  return l;
}

float Loot::GetChance() const {
  if (lootObject != "Key") return chance;
  // An empty registry (before the heroes are registered) counts as one player, not as a division by zero.
  const int players = std::max(1, run::GameManager::Get().GetPlayersCount());
  return chance / static_cast<float>(players);
}

}  // namespace mobs
