#include "src/core/data/BossLists.h"

#include "engine/DataAssets.h"
#include "src/core/data/BossConfigs.h"
#include "src/core/data/DataRef.h"

namespace core {

BossListItem BossListItem::FromData(const engine::DataReader& reader) {
  BossListItem item;
  item.isNewbieBoss = reader.Optional("isNewbieBoss", false);
  item.canSpawn = reader.Optional("canSpawn", true);
  item.bossPrefab = reader.Required<std::string>("bossPrefab");
  item.bossConfig = ReadRef<BossConfig>(reader, "bossConfig",
                                        [](const std::string& name) { return BossConfigs::Get().Find(name); });
  if (!item.bossConfig) reader.Fail("bossConfig", "a boss names its configuration");
  return item;
}

const BossLists& BossLists::Get() { return engine::DataAssets::Load<BossLists>("bosses/BossLists.json"); }

BossLists BossLists::FromData(const engine::DataReader& reader) {
  BossLists result;
  result.lists_ = reader.List<BossList>("lists");
  return result;
}

const BossList* BossLists::Find(std::string_view name) const {
  for (const BossList& list : lists_) {
    if (list.name == name) return &list;
  }
  return nullptr;
}

}  // namespace core
