#pragma once
#include <string>
#include <vector>

#include "src/events/GameEventChallengeData.h"

namespace core {
class Item;
}

namespace eventmodes {

// Mob and boss templates are named as the template registry knows them.
struct LastStandMobsPack {
  std::string mobPrefab;
  int count = 0;
};
struct LastStandMobsWave {
  std::vector<LastStandMobsPack> packs;
};
struct LastStandBoss {
  std::string bossPrefab;
  int health = 0;
  int damage = 0;
};
struct LastStandBosses {
  std::vector<LastStandBoss> bosses;
};

// A last stand (or its win-streak variant): its pass and tickets, and the settings of its arena runs.
struct LastStandGameEventData : events::GameEventChallengeData {
  std::vector<LastStandMobsWave> mobsWaves;  // in configuration order
  LastStandBosses lastStandBosses;
  float difficult = 1.0f;
  int levelTime = 300;  // seconds of the wave phase
  int heroLevel = 0;
  const core::Item* weaponItem = nullptr;
  int weaponItemLevel = 0;
  const core::Item* chestItem = nullptr;
  int chestItemLevel = 0;
  std::string lastHeroName;
};

}  // namespace eventmodes
