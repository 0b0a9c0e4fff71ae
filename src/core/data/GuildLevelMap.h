#pragma once
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// Points that complete each guild level, by level index.
struct GuildLevelMap {
  int maxLevel = 59;
  std::vector<int> level;  // at least maxLevel entries

  static const GuildLevelMap& Get();
  static GuildLevelMap FromData(const engine::DataReader& reader);
};

}  // namespace core
