#pragma once
#include <string_view>
#include <vector>

#include "src/mobs/MobLoot.h"

namespace core {

// The loot tables of data/mobs/MobLoots.json, by name.
class MobLoots {
 public:
  static const MobLoots& Get();
  static MobLoots FromData(const engine::DataReader& reader);

  // nullptr when no table has that name.
  const MobLoot* Find(std::string_view name) const;
  const std::vector<MobLoot>& all() const { return tables_; }

 private:
  std::vector<MobLoot> tables_;
};

}  // namespace core
