#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/MobsWave.h"
#include "src/core/data/MobPacks.h"

namespace engine {
class DataReader;
}

namespace dungeon {

// An authored room kind with the packs it fights (data/dungeon/RoomDefinitions.json).
struct RoomDefinition {
  enum class RoomType : std::int32_t { start = 0, fight = 1, angel = 2, boss = 3 };

  std::string name;
  RoomType roomType = RoomType::fight;
  std::vector<std::string> sceneNames;
  std::int32_t minGuildLevel = 0;
  std::int32_t maxGuildLevel = 0;  // 0: no upper bound
  std::string spawnSoundName;      // "bossMusic" marks the boss definition
  float goldChestSpawnChance = 0.0f;
  std::vector<mobs::MobPacks> packsGroup;
  std::vector<core::MobsWave> mobsWaves;  // alternative wave sets

  // One of mobsWaves, drawn from a generator seeded with the whole seconds of the network time, so
  // clients asking in the same second draw alike; nullptr when there are none.
  const core::MobsWave* GetRandomWave() const;

  // Whether a level may draw it at location level a.
  bool IsOpenAt(int a) const { return a >= minGuildLevel && (maxGuildLevel == 0 || a <= maxGuildLevel); }

  // The end room's definition of a level with bosses; its pack is built by the room.
  static RoomDefinition Boss();
  // The authored definition of that name, or nullptr.
  static const RoomDefinition* Find(std::string_view name);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &RoomDefinition::name),
        engine::Opt("roomType", &RoomDefinition::roomType, ReadRoomType),
        engine::Opt("sceneNames", &RoomDefinition::sceneNames),
        engine::Opt("minGuildLevel", &RoomDefinition::minGuildLevel),
        engine::Opt("maxGuildLevel", &RoomDefinition::maxGuildLevel),
        engine::Opt("spawnSoundName", &RoomDefinition::spawnSoundName),
        engine::Opt("goldChestSpawnChance", &RoomDefinition::goldChestSpawnChance),
        engine::Opt("packsGroup", &RoomDefinition::packsGroup),
        engine::Opt("mobsWaves", &RoomDefinition::mobsWaves),
    };
  }

 private:
  static RoomType ReadRoomType(const engine::DataReader& value);
};

}  // namespace dungeon
