#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/core/data/MobSpawnConfig.h"

namespace core {

// The authored per-mob configurations of data/mobs/MobSpawnConfigs.json, by mob template name.
class MobSpawnConfigs {
 public:
  static const MobSpawnConfigs& Get();
  static MobSpawnConfigs FromData(const engine::DataReader& reader);

  // nullptr when the mob has none.
  const MobSpawnConfig* Find(std::string_view mob) const;

 private:
  std::vector<std::pair<std::string, MobSpawnConfig>> configs_;
};

}  // namespace core
