#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace mobskills {

class BossSpawner;

// What the boss spawners of one client share: kept in that client's context.
struct BossSpawnerStatics {
  std::vector<engine::Ref<BossSpawner>> spawners;
  // Template names of the bosses the level's spawners chose, so two arenas differ.
  std::vector<std::string> selectedBosses;
  std::vector<int> killedBosses;
  std::string lastBossName;
  bool isPlayerOnBoss = false;
  engine::Ref<BossSpawner> curSpawner;
};

BossSpawnerStatics& Statics();

}  // namespace mobskills
