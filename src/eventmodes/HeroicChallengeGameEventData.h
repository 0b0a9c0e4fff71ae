#pragma once
#include <string>
#include <vector>

#include "src/events/GameEventChallengeData.h"

namespace core {
class Item;
}

namespace eventmodes {

// A heroic challenge: its pass and tickets, and the settings of its time-mode runs.
struct HeroicChallengeGameEventData : events::GameEventChallengeData {
  std::vector<std::string> mobsWavesNames;
  std::vector<std::string> elitesNames;
  std::vector<events::PointsForMobs> mobsAndTokens;  // in order, the last one repeats
  bool canSpawnElites = false;
  float difficult = 0;
  int timeFromMobs = 10;
  float timeFromMobsChance = 0.1f;
  int startLevelTime = 120;
  int heroLevel = 0;
  const core::Item* weaponItem = nullptr;
  int weaponItemLevel = 0;
  const core::Item* chestItem = nullptr;
  int chestItemLevel = 0;
  std::string lastHeroName;

  // The device-local "GameEventLastMapName", one value for every heroic event.
  static std::string GetLastMapName();
  static void SetLastMapName(const std::string& mapName);
  static std::string GetSpriteForEventButton(const std::string& mapName) {
    return "GameEvents/EventsButtonsImages/" + mapName;
  }
  static std::string GetMapName(const std::string& mapName);
};

}  // namespace eventmodes
