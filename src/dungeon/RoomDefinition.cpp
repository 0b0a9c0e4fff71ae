#include "src/dungeon/RoomDefinition.h"

#include "engine/DataAssets.h"
#include "engine/Rng.h"
#include "realtime/RealtimeClient.h"

namespace dungeon {

namespace {
struct RoomDefinitionCatalogue {
  std::vector<RoomDefinition> definitions;
  static RoomDefinitionCatalogue FromData(const engine::DataReader& reader) {
    return {reader.List<RoomDefinition>("definitions")};
  }
};
}  // namespace

const core::MobsWave* RoomDefinition::GetRandomWave() const {
  if (mobsWaves.empty()) return nullptr;
  engine::Rng rng(static_cast<std::uint32_t>(static_cast<std::int64_t>(realtime::RealtimeClient::Get().time())));
  return &mobsWaves[static_cast<std::size_t>(rng.Range(0, static_cast<int>(mobsWaves.size())))];
}

RoomDefinition RoomDefinition::Boss() {
  RoomDefinition boss;
  boss.name = "Boss";
  boss.spawnSoundName = "bossMusic";
  return boss;
}

const RoomDefinition* RoomDefinition::Find(std::string_view name) {
  const auto& catalogue = engine::DataAssets::Load<RoomDefinitionCatalogue>("dungeon/RoomDefinitions.json");
  for (const RoomDefinition& definition : catalogue.definitions) {
    if (definition.name == name) return &definition;
  }
  return nullptr;
}

RoomDefinition RoomDefinition::FromData(const engine::DataReader& reader) {
  RoomDefinition d;
  d.name = reader.Required<std::string>("name");
  const int type = reader.Optional<int>("roomType", 1);
  if (type < 0 || type > 3) reader.Fail("roomType", "expected 0 to 3");
  d.roomType = static_cast<RoomType>(type);
  d.sceneNames = reader.Optional<std::vector<std::string>>("sceneNames", {});
  d.minGuildLevel = reader.Optional<std::int32_t>("minGuildLevel", 0);
  d.maxGuildLevel = reader.Optional<std::int32_t>("maxGuildLevel", 0);
  d.spawnSoundName = reader.Optional<std::string>("spawnSoundName", "");
  d.goldChestSpawnChance = reader.Optional<float>("goldChestSpawnChance", 0.0f);
  d.packsGroup = reader.Optional<std::vector<mobs::MobPacks>>("packsGroup", {});
  d.mobsWaves = reader.Optional<std::vector<core::MobsWave>>("mobsWaves", {});
  return d;
}

}  // namespace dungeon
