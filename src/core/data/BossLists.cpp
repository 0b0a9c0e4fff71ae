/*
 * Loads the boss lists, finds one by name and refuses a boss without a configuration.
 */
#include "src/core/data/BossLists.h"

#include "engine/DataAssets.h"

namespace core {

void BossListItem::AfterRead(const engine::DataReader& reader) const {
  // The field table marks bossConfig optional, so its absence is caught here.
  if (!bossConfig) reader.Fail("bossConfig", "a boss names its configuration");
}

const BossLists& BossLists::Get() { return engine::DataAssets::Load<BossLists>("bosses/BossLists.json"); }

const BossList* BossLists::Find(std::string_view name) const {
  for (const BossList& list : lists_) {
    if (list.name == name) return &list;
  }
  return nullptr;
}

}  // namespace core
