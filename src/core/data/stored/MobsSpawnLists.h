#pragma once
#include <string_view>
#include <vector>

#include "src/core/data/stored/MobsSpawnList.h"

namespace core {

// The authored spawn lists of data/mobs/MobsSpawnLists.json, by name.
class MobsSpawnLists {
 public:
  static const MobsSpawnLists& Get();
  static MobsSpawnLists FromData(const engine::DataReader& reader);

  // nullptr when no list has that name.
  const MobsSpawnList* Find(std::string_view name) const;
  const std::vector<MobsSpawnList>& all() const { return lists_; }

 private:
  std::vector<MobsSpawnList> lists_;
};

}  // namespace core
