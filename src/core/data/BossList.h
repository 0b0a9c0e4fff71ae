#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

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

  static BossListItem FromData(const engine::DataReader& reader);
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
