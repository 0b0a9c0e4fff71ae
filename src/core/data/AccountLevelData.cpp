#include "src/core/data/AccountLevelData.h"

#include <algorithm>

#include "engine/DataAssets.h"

namespace core {

AccountProgressData AccountProgressData::FromData(const engine::DataReader& reader) {
  AccountProgressData d;
  d.experience = reader.Required<int>("experience");
  if (d.experience < 1) reader.Fail("experience", "a level takes some experience");
  if (reader.Has("reward")) d.reward = reader.Child("reward").As<ProgressReward>();
  return d;
}

const AccountLevelData& AccountLevelData::Get() {
  return engine::DataAssets::Load<AccountLevelData>("account/AccountLevelData.json");
}

AccountLevelData AccountLevelData::FromData(const engine::DataReader& reader) {
  AccountLevelData d;
  d.expForGame = reader.Optional("expForGame", d.expForGame);
  d.list = reader.List<AccountProgressData>("list");
  if (d.list.empty()) reader.Fail("list", "the table needs at least one level");
  return d;
}

const AccountProgressData& AccountLevelData::Item(int index) const {
  return list[static_cast<std::size_t>(std::clamp(index, 0, GetLastLevel()))];
}

}  // namespace core
