#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/MobConfigExpedition.h"
#include "src/core/data/stored/MobsConfigsList.h"

namespace dungeon {

// Mobs of one template in a pack of an expedition wave.
struct MobPackExpedition {
  float spawnTime = 1.0f;  // seconds after each of its mobs
  std::string prefab;      // mob template
  int count = 0;
  modes::MobConfigExpedition config;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("spawnTime", &MobPackExpedition::spawnTime),
        engine::Req("prefab", &MobPackExpedition::prefab),
        engine::Req("count", &MobPackExpedition::count),
        engine::Opt("config", &MobPackExpedition::config),
    };
  }
};

// One pack of a wave: its mobs, after spawnTime seconds.
struct MobGroupExpedition {
  float spawnTime = 0.0f;
  std::vector<MobPackExpedition> pack;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("spawnTime", &MobGroupExpedition::spawnTime),
        engine::Req("pack", &MobGroupExpedition::pack),
    };
  }
};

struct MobWaveExpedition {
  std::vector<MobGroupExpedition> group;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("group", &MobWaveExpedition::group)}; }
};

// One mob kind of a spawner with its alternative waves.
struct MobsDataExpedition {
  std::string prefab;
  int count = 0;  // not read by the generator
  modes::MobConfigExpedition config;
  std::vector<MobWaveExpedition> waves;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("prefab", &MobsDataExpedition::prefab),
        engine::Opt("count", &MobsDataExpedition::count),
        engine::Opt("config", &MobsDataExpedition::config),
        engine::Opt("waves", &MobsDataExpedition::waves),
    };
  }
};

struct MobListExpedition {
  std::vector<MobsDataExpedition> mobList;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("mobList", &MobListExpedition::mobList)}; }
};

struct BossDataExpedition {
  std::string prefab;                        // boss template
  const core::BossConfig* config = nullptr;  // by name in the boss configurations

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("prefab", &BossDataExpedition::prefab),
        engine::Opt("config", &BossDataExpedition::config, core::ReadBossConfigRef),
    };
  }
};

struct ElitMobsListExpedition {
  int cd = 2;
  int minCount = 2;
  int maxCount = 3;
  std::optional<core::MobsConfigsList> elites;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("cd", &ElitMobsListExpedition::cd),
        engine::Opt("minCount", &ElitMobsListExpedition::minCount),
        engine::Opt("maxCount", &ElitMobsListExpedition::maxCount),
        engine::Opt("elites", &ElitMobsListExpedition::elites),
    };
  }
};

}  // namespace dungeon
