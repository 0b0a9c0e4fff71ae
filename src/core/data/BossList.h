#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"

namespace engine {
class DataReader;
}

namespace core {

class BossConfig;

struct BossListItem {
  bool isNewbieBoss = false;
  bool canSpawn = true;
  std::string bossPrefab;  // template name
  const BossConfig* bossConfig = nullptr;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isNewbieBoss", &BossListItem::isNewbieBoss),
        engine::Opt("canSpawn", &BossListItem::canSpawn),
        engine::Req("bossPrefab", &BossListItem::bossPrefab),
        engine::Opt("bossConfig", &BossListItem::bossConfig, ReadBossConfigRef),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

// The bosses a room may spawn; also built at run time by the expedition and the last-stand event.
struct BossList {
  std::string name;
  std::vector<BossListItem> bosses;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &BossList::name),
        engine::Req("bosses", &BossList::bosses),
    };
  }
};

}  // namespace core
