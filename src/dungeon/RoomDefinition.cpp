/*
 * Looks up authored room definitions by name in a JSON catalogue and picks one of a definition's
 * wave sets by network time.
 */
#include "src/dungeon/RoomDefinition.h"

#include "engine/DataAssets.h"
#include "engine/Rng.h"
#include "realtime/RealtimeClient.h"

namespace dungeon {

namespace {
struct RoomDefinitionCatalogue {
  std::vector<RoomDefinition> definitions;
  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("definitions", &RoomDefinitionCatalogue::definitions)};
  }
};
}  // namespace

const core::MobsWave* RoomDefinition::GetRandomWave() const {
  if (mobsWaves.empty()) return nullptr;
  // Going through int64 drops the fraction, so 12.3 and 12.9 both seed 12, and larger times wrap
  // into 32 bits.
  engine::Rng rng(static_cast<std::uint32_t>(static_cast<std::int64_t>(realtime::RealtimeClient::Get().time())));
  return &mobsWaves[static_cast<std::size_t>(rng.Range(0, static_cast<int>(mobsWaves.size())))];
}

// roomType keeps its default, fight; the sound name is what marks this definition.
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

RoomDefinition::RoomType RoomDefinition::ReadRoomType(const engine::DataReader& value) {
  const int type = value.As<int>();
  // The bounds mirror RoomType, start to boss, and must grow with it.
  if (type < 0 || type > 3) value.Fail("expected 0 to 3");
  return static_cast<RoomType>(type);
}

}  // namespace dungeon
