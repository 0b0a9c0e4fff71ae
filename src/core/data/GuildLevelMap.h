#pragma once
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// Points that complete each guild level, by level index.
struct GuildLevelMap {
  int maxLevel = 59;
  std::vector<int> level;  // maxLevel + 1 entries or more, each above 0

  static const GuildLevelMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("maxLevel", &GuildLevelMap::maxLevel),
        engine::Req("level", &GuildLevelMap::level),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
