#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/ChestData.h"
#include "src/core/data/InteractPoint.h"
#include "src/core/data/RoomChance.h"

namespace engine {
class DataReader;
}

namespace core {

// One generated dungeon level of a world. Templates, themes and pictures are named by their assets;
// colours are "#RRGGBB(AA)" texts, empty for none.
struct LevelDefinition {
  enum class ChestRoomCount : std::int32_t { none = 0, one = 1, two = 2 };

  std::string levelName;
  std::string levelImage;
  bool isAdvanced = false;
  int advancedDifficult = 1;
  int numCells = 8;
  int minCellSize = 6;
  int maxCellSize = 7;
  float spannongTreeLoop = 0.15f;
  float initialRoomRadius = 10.0f;
  float wellRoomChance = 0.0f;
  float additionalVendorRoomChance = 0.0f;
  float hostageRoomChance = 0.0f;
  float boundersSecretChance = 0.1f;
  ChestRoomCount chestRoomsCount = ChestRoomCount::two;
  std::string endGamePoint;
  std::string ambianceMusicName;
  std::string fightMusicName;
  float healRuneDropChanceCoef = 1.0f;
  std::vector<ChestData> chests;
  std::string vendor;
  std::vector<std::string> additionalVendors;
  std::vector<std::string> randomVendors;
  float randomVendorAppearChance = 0.0f;
  std::vector<std::string> wells;
  std::vector<std::string> bosses;
  std::string bossChest;
  std::string hostageCage;
  int distanceFromEdge = 2;
  std::vector<std::string> dungeonThemes;
  std::vector<float> dungeonThemesChanses;
  std::string dungeonBossTheme;
  std::string dungeonStartRoomTheme;
  std::string cookie;
  float cookieSize = 0.0f;
  std::string baseLightColor;
  std::string skyColor;
  std::string equatorColor;
  std::string groundColor;
  // The fog's colour gradient, near to far, its keys evenly spread.
  std::vector<std::string> fog;
  std::string door;
  std::string bossDoor;
  std::vector<RoomChance> roomDefinitions;
  std::string fireFloor;
  // Where the level's ores and its chest may stand.
  std::vector<InteractPoint> interactPoints;
  // Where its power-ups may lie, and the power-up templates they are drawn from.
  std::vector<InteractPoint> powerupPoints;
  std::vector<std::string> powerups;
  // The girl who gives free perks, where the level has one: her template and where she stands.
  std::string girl;
  InteractPoint girlPoint;
  // Where the level's jinns stand, each with its number.
  std::vector<InteractPoint> jinnPoints;

  // The first of several equal maxima; needs at least one chest (the data guarantees it).
  const ChestData& GetMaximumChanceChest() const;
  // Draws uniformly from [0, 1]; the first chest is the frozen one that isSkipfrozenChest skips.
  const std::string& GetRandomChest(bool isSkipfrozenChest) const;
  // The same choice for a given draw.
  const std::string& ChooseChest(bool isSkipfrozenChest, float draw) const;
  // The frozen chest heads a list of two or more; empty otherwise.
  std::string FrozenChest() const { return chests.size() > 1 ? chests.front().chest : std::string(); }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("levelName", &LevelDefinition::levelName),
        engine::Opt("levelImage", &LevelDefinition::levelImage),
        engine::Opt("isAdvanced", &LevelDefinition::isAdvanced),
        engine::Opt("advancedDifficult", &LevelDefinition::advancedDifficult),
        engine::Opt("numCells", &LevelDefinition::numCells),
        engine::Opt("minCellSize", &LevelDefinition::minCellSize),
        engine::Opt("maxCellSize", &LevelDefinition::maxCellSize),
        engine::Opt("spannongTreeLoop", &LevelDefinition::spannongTreeLoop),
        engine::Opt("initialRoomRadius", &LevelDefinition::initialRoomRadius),
        engine::Opt("wellRoomChance", &LevelDefinition::wellRoomChance),
        engine::Opt("additionalVendorRoomChance", &LevelDefinition::additionalVendorRoomChance),
        engine::Opt("hostageRoomChance", &LevelDefinition::hostageRoomChance),
        engine::Opt("boundersSecretChance", &LevelDefinition::boundersSecretChance),
        engine::Opt("chestRoomsCount", &LevelDefinition::chestRoomsCount, ReadChestRoomCount),
        engine::Opt("endGamePoint", &LevelDefinition::endGamePoint),
        engine::Opt("ambianceMusicName", &LevelDefinition::ambianceMusicName),
        engine::Opt("fightMusicName", &LevelDefinition::fightMusicName),
        engine::Opt("healRuneDropChanceCoef", &LevelDefinition::healRuneDropChanceCoef),
        engine::Opt("chests", &LevelDefinition::chests),
        engine::Opt("vendor", &LevelDefinition::vendor),
        engine::Opt("additionalVendors", &LevelDefinition::additionalVendors),
        engine::Opt("randomVendors", &LevelDefinition::randomVendors),
        engine::Opt("randomVendorAppearChance", &LevelDefinition::randomVendorAppearChance),
        engine::Opt("wells", &LevelDefinition::wells),
        engine::Opt("bosses", &LevelDefinition::bosses),
        engine::Opt("bossChest", &LevelDefinition::bossChest),
        engine::Opt("hostageCage", &LevelDefinition::hostageCage),
        engine::Opt("distanceFromEdge", &LevelDefinition::distanceFromEdge),
        engine::Opt("dungeonThemes", &LevelDefinition::dungeonThemes),
        engine::Opt("dungeonThemesChanses", &LevelDefinition::dungeonThemesChanses),
        engine::Opt("dungeonBossTheme", &LevelDefinition::dungeonBossTheme),
        engine::Opt("dungeonStartRoomTheme", &LevelDefinition::dungeonStartRoomTheme),
        engine::Opt("cookie", &LevelDefinition::cookie),
        engine::Opt("cookieSize", &LevelDefinition::cookieSize),
        engine::Opt("baseLightColor", &LevelDefinition::baseLightColor),
        engine::Opt("skyColor", &LevelDefinition::skyColor),
        engine::Opt("equatorColor", &LevelDefinition::equatorColor),
        engine::Opt("groundColor", &LevelDefinition::groundColor),
        engine::Opt("fog", &LevelDefinition::fog),
        engine::Opt("door", &LevelDefinition::door),
        engine::Opt("bossDoor", &LevelDefinition::bossDoor),
        engine::Opt("roomDefinitions", &LevelDefinition::roomDefinitions),
        engine::Opt("fireFloor", &LevelDefinition::fireFloor),
        engine::Opt("interactPoints", &LevelDefinition::interactPoints),
        engine::Opt("powerupPoints", &LevelDefinition::powerupPoints),
        engine::Opt("powerups", &LevelDefinition::powerups),
        engine::Opt("girl", &LevelDefinition::girl),
        engine::Opt("girlPoint", &LevelDefinition::girlPoint),
        engine::Opt("jinnPoints", &LevelDefinition::jinnPoints),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;

 private:
  static ChestRoomCount ReadChestRoomCount(const engine::DataReader& value);
};

}  // namespace core
