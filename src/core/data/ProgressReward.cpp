#include "src/core/data/ProgressReward.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/ItemsMap.h"

namespace core {

ProgressReward ProgressReward::FromData(const engine::DataReader& reader) {
  ProgressReward r;
  r.ID = reader.Optional("ID", 0);
  r.rewardType = reader.Has("rewardType") ? ReadProgressRewardType(reader, "rewardType") : ProgressRewardType::empty;
  r.gold = reader.Optional("gold", 0);
  r.crystals = reader.Optional("crystals", 0);
  r.chest = reader.Optional<std::string>("chest", "");
  r.worldNum = reader.Optional("worldNum", 0);
  r.modeType = reader.Optional("modeType", 0);
  r.item = ReadRef<core::Item>(reader, "item", [](const std::string& name) { return ItemsMap::Get().GetByName(name); });
  r.itemsCount = reader.Optional("itemsCount", 0);
  r.heroName = reader.Optional<std::string>("heroName", "");
  if (reader.Has("task")) r.task = reader.Child("task").As<core::Task>();
  if (r.rewardType == ProgressRewardType::items && !r.item) reader.Fail("item", "an items reward names its item");
  return r;
}

}  // namespace core
