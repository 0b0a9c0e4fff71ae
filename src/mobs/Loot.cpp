#include "src/mobs/Loot.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "src/run/GameManager.h"

namespace mobs {

void Loot::AfterRead(const engine::DataReader& reader) const {
  if (lootObject.empty()) reader.Fail("lootObject", "a row names its pickup");
  if (count < 1) reader.Fail("count", "a row drops at least one pickup");
  if (!(chance >= 0.0f && chance <= 1.0f)) reader.Fail("chance", "a chance lies in [0, 1]");
}

float Loot::GetChance() const {
  if (lootObject != "Key") return chance;
  // An empty registry (before the heroes are registered) counts as one player, not as a division by zero.
  const int players = std::max(1, run::GameManager::Get().GetPlayersCount());
  return chance / static_cast<float>(players);
}

}  // namespace mobs
