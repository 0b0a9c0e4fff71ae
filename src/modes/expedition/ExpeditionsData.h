#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Json.h"
#include "src/dungeon/build/DungeonGeneratorData.h"
#include "src/modes/expedition/DungeonThemeData.h"

namespace core {
struct Chest;
}

namespace modes {

// One authored expedition dungeon, named for the expeditions document to pick it.
struct ExpeditionDungeonConfig {
  std::string name;
  dungeon::DungeonGeneratorData dungeon;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &ExpeditionDungeonConfig::name),
        engine::Req("dungeon", &ExpeditionDungeonConfig::dungeon),
    };
  }
};

// From this expedition number on, the player holds this rank.
struct ExpeditionRanks {
  int level = 0;
  int rank = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("level", &ExpeditionRanks::level), engine::Req("rank", &ExpeditionRanks::rank)};
  }
};

// The authored expedition content, data/modes/Expeditions.json.
struct ExpeditionsData {
  std::vector<ExpeditionDungeonConfig> dungeonsConfigs;
  // Elite templates that never join a boss fight.
  std::vector<std::string> bossIgnoreElites;
  std::vector<DungeonThemeData> themesData;
  std::vector<ExpeditionRanks> ranks;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("dungeonsConfigs", &ExpeditionsData::dungeonsConfigs),
        engine::Opt("bossIgnoreElites", &ExpeditionsData::bossIgnoreElites),
        engine::Req("themesData", &ExpeditionsData::themesData),
        engine::Req("ranks", &ExpeditionsData::ranks),
    };
  }
  // The first configuration of that name; none without one.
  const ExpeditionDungeonConfig* GetDungeonConfig(const std::string& name) const;
  // None, logged, when the file cannot be read.
  static const ExpeditionsData* Get();
};

// A stage's reward: exactly one of gold, ingots or a chest (none when the chest does not load).
struct ExpeditionReward {
  const core::Chest* chest = nullptr;
  std::string chestName;
  int gold = 0;
  int ingots = 0;
};

// One expedition of the expeditions document. A configuration name with no authored dungeon keeps
// its place (stored progress indexes the list) but leaves dungeonConfig empty: unplayable.
struct ExpeditionData {
  std::string dungeonConfigName;
  const dungeon::DungeonGeneratorData* dungeonConfig = nullptr;
  float mobsDamageCoef = 1;
  float mobsHealthCoef = 1;
  float bossDamageCoef = 1;
  float bossHealthCoef = 1;
  // One per stage.
  std::vector<ExpeditionReward> rewards;

  int StageCount() const { return static_cast<int>(rewards.size()); }
};

// The "expeditions" object of the server's expeditions document.
struct ExpeditionsDocument {
  float bossHpDifficultCoef = 1;
  float damageDifficultCoef = 1;
  int mobHealth = 0;
  int mobAddHealth = 0;
  int mobDamage = 0;
  int mobAddDamage = 0;
  int bossHealth = 0;
  int bossDamage = 0;
  std::vector<ExpeditionData> expeditions;

  // The whole document's "expeditions" object, dungeons looked up in the asset; none, logged, when
  // a key is missing or holds another kind of value.
  static std::optional<ExpeditionsDocument> Parse(const engine::Json& document, const ExpeditionsData& asset);
};

}  // namespace modes
