#include "src/core/data/LevelDefinition.h"

#include <stdexcept>

#include "engine/DataAssets.h"
#include "engine/Random.h"

namespace core {

const ChestData& LevelDefinition::GetMaximumChanceChest() const {
  if (chests.empty()) throw std::logic_error("Level " + levelName + " has no chests");
  const ChestData* best = &chests.front();
  for (const ChestData& entry : chests) {
    if (entry.chance > best->chance) best = &entry;
  }
  return *best;
}

const std::string& LevelDefinition::GetRandomChest(bool isSkipfrozenChest) const {
  return ChooseChest(isSkipfrozenChest, engine::Random::value());
}

const std::string& LevelDefinition::ChooseChest(bool isSkipfrozenChest, float draw) const {
  const ChestData* best = &GetMaximumChanceChest();
  for (const ChestData& entry : chests) {
    if (draw <= entry.chance && entry.chance < best->chance) best = &entry;
  }
  if (isSkipfrozenChest && best->chest == chests.front().chest && chests.size() > 1) best = &chests[1];
  return best->chest;
}

LevelDefinition LevelDefinition::FromData(const engine::DataReader& reader) {
  LevelDefinition d;
  d.levelName = reader.Required<std::string>("levelName");
  d.levelImage = reader.Optional("levelImage", d.levelImage);
  d.isAdvanced = reader.Optional("isAdvanced", d.isAdvanced);
  d.advancedDifficult = reader.Optional("advancedDifficult", d.advancedDifficult);
  d.numCells = reader.Optional("numCells", d.numCells);
  d.minCellSize = reader.Optional("minCellSize", d.minCellSize);
  d.maxCellSize = reader.Optional("maxCellSize", d.maxCellSize);
  d.spannongTreeLoop = reader.Optional("spannongTreeLoop", d.spannongTreeLoop);
  d.initialRoomRadius = reader.Optional("initialRoomRadius", d.initialRoomRadius);
  d.wellRoomChance = reader.Optional("wellRoomChance", d.wellRoomChance);
  d.additionalVendorRoomChance = reader.Optional("additionalVendorRoomChance", d.additionalVendorRoomChance);
  d.hostageRoomChance = reader.Optional("hostageRoomChance", d.hostageRoomChance);
  d.boundersSecretChance = reader.Optional("boundersSecretChance", d.boundersSecretChance);
  const int rooms = reader.Optional("chestRoomsCount", static_cast<int>(d.chestRoomsCount));
  if (rooms < 0 || rooms > 2) throw engine::DataError(reader.file(), "chestRoomsCount", "expected 0, 1 or 2");
  d.chestRoomsCount = static_cast<ChestRoomCount>(rooms);
  d.endGamePoint = reader.Optional("endGamePoint", d.endGamePoint);
  d.ambianceMusicName = reader.Optional("ambianceMusicName", d.ambianceMusicName);
  d.fightMusicName = reader.Optional("fightMusicName", d.fightMusicName);
  d.healRuneDropChanceCoef = reader.Optional("healRuneDropChanceCoef", d.healRuneDropChanceCoef);
  d.chests = reader.Optional("chests", d.chests);
  if (d.chests.empty()) throw engine::DataError(reader.file(), "chests", "a level needs at least one chest");
  d.vendor = reader.Optional("vendor", d.vendor);
  d.additionalVendors = reader.Optional("additionalVendors", d.additionalVendors);
  d.randomVendors = reader.Optional("randomVendors", d.randomVendors);
  d.randomVendorAppearChance = reader.Optional("randomVendorAppearChance", d.randomVendorAppearChance);
  d.wells = reader.Optional("wells", d.wells);
  d.bosses = reader.Optional("bosses", d.bosses);
  d.bossChest = reader.Optional("bossChest", d.bossChest);
  d.hostageCage = reader.Optional("hostageCage", d.hostageCage);
  d.distanceFromEdge = reader.Optional("distanceFromEdge", d.distanceFromEdge);
  d.dungeonThemes = reader.Optional("dungeonThemes", d.dungeonThemes);
  d.dungeonThemesChanses = reader.Optional("dungeonThemesChanses", d.dungeonThemesChanses);
  if (d.dungeonThemesChanses.size() != d.dungeonThemes.size()) {
    throw engine::DataError(reader.file(), "dungeonThemesChanses", "expected one weight per theme");
  }
  d.dungeonBossTheme = reader.Optional("dungeonBossTheme", d.dungeonBossTheme);
  d.dungeonStartRoomTheme = reader.Optional("dungeonStartRoomTheme", d.dungeonStartRoomTheme);
  d.cookie = reader.Optional("cookie", d.cookie);
  d.cookieSize = reader.Optional("cookieSize", d.cookieSize);
  d.baseLightColor = reader.Optional("baseLightColor", d.baseLightColor);
  d.skyColor = reader.Optional("skyColor", d.skyColor);
  d.equatorColor = reader.Optional("equatorColor", d.equatorColor);
  d.groundColor = reader.Optional("groundColor", d.groundColor);
  d.door = reader.Optional("door", d.door);
  d.bossDoor = reader.Optional("bossDoor", d.bossDoor);
  d.roomDefinitions = reader.Optional("roomDefinitions", d.roomDefinitions);
  d.fireFloor = reader.Optional("fireFloor", d.fireFloor);
  return d;
}

}  // namespace core
