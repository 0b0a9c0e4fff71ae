/*
 * Loads the account level table and rejects unusable values as it is read, which lets lookups
 * accept any level number.
 */
#include "src/core/data/AccountLevelData.h"

#include <algorithm>

#include "engine/DataAssets.h"

namespace core {

void AccountProgressData::AfterRead(const engine::DataReader& reader) const {
  if (experience < 1) reader.Fail("experience", "a level takes some experience");
}

const AccountLevelData& AccountLevelData::Get() {
  return engine::DataAssets::Load<AccountLevelData>("account/AccountLevelData.json");
}

void AccountLevelData::AfterRead(const engine::DataReader& reader) const {
  // An empty list would make GetLastLevel() -1, and the std::clamp in Item() needs an upper bound
  // of at least 0.
  if (list.empty()) reader.Fail("list", "the table needs at least one level");
}

const AccountProgressData& AccountLevelData::Item(int index) const {
  // With 3 levels, index 7 reads entry 2 and index -4 reads entry 0.
  return list[static_cast<std::size_t>(std::clamp(index, 0, GetLastLevel()))];
}

}  // namespace core
