/*
 * Loads the worlds asset once per client and keeps the player's world progress in key-value
 * stores. Reading turns each pool set into a template whose pools are registered only when it is
 * copied; GetPool and GetEmptyPool pick a set by the chosen world. The progress setters clamp,
 * skip unchanged values and then write, and the two for the unlocked and the hard-mode world also
 * notify the group. The "can switch" flag lives in the device settings, the other numbers in the
 * account's store.
 */
#include "src/progression/WorldsData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/pools/PoolsManager.h"
#include "src/social/GroupController.h"

namespace core {

namespace {
constexpr const char* kWorldNumberKey = "WorldNumber";
constexpr const char* kCurrentWorldKey = "CurrentLevelNumber";
constexpr const char* kHardmodeMapKey = "HardmodeMapNumber";
constexpr const char* kNewHardmodeMapKey = "NewHardmodeMap";
constexpr const char* kCanSwitchToNextMapKey = "CanSwitchToNextMap";
// Worlds count from 0, so with 8 worlds the last is 7.
constexpr int kLastWorld = WorldsData::worldsCount - 1;

struct WorldsDataPoolEntry {
  std::string prefab;
  int count = 1;
};

// The pooled templates are looked up when the set is copied, in the client being built: the
// level's templates are registered per client and per world.
engine::TemplateRef ReadWorldsPoolSet(const engine::DataReader& reader) {
  const std::string name = reader.Required<std::string>("name");
  if (name.empty()) reader.Fail("name", "expected a template name");
  const engine::DataReader list = reader.Child("pools");
  std::vector<WorldsDataPoolEntry> entries;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader item = list.At(i);
    // A left-out count means 1, and 0 is accepted; a negative count or an empty prefab name fails
    // the read.
    WorldsDataPoolEntry entry{item.Required<std::string>("prefab"), item.Optional("count", 1)};
    if (entry.prefab.empty()) item.Fail("prefab", "expected a template name");
    if (entry.count < 0) item.Fail("count", "expected 0 or more");
    entries.push_back(std::move(entry));
  }
  // The name and entries are captured by value because the template outlives this function's
  // locals.
  return std::make_shared<const engine::Template>(name, [name, entries](engine::GameObject& root) {
    auto& manager = root.AddComponent<PoolsManager>();
    for (const WorldsDataPoolEntry& entry : entries) {
      engine::TemplateRef templ = engine::TemplateRegistry::Get().Find(entry.prefab);
      if (!templ) {
        // A missing template costs only its own pool; the remaining entries are still registered.
        engine::Log::Error(name + ": no template named " + entry.prefab + "; its pool is left out");
        continue;
      }
      manager.RegisterPrefabInPool(templ, entry.count);
    }
  });
}

// One per client: asset points either to the loaded data or to the empty fallback beside it.
struct WorldsDataAsset {
  const WorldsData* asset = nullptr;
  WorldsData fallback;
};
}  // namespace

WorldsData::WorldData WorldsData::WorldData::FromData(const engine::DataReader& reader) {
  WorldData world;
  world.pool = ReadWorldsPoolSet(reader.Child("pool"));
  world.poolAndroid = ReadWorldsPoolSet(reader.Child("poolAndroid"));
  world.worldName = reader.Optional<std::string>("worldName", {});
  world.sprite = reader.Optional<std::string>("sprite", {});
  world.levelImage = reader.Optional<std::string>("levelImage", {});
  world.mapData = reader.Optional<MapData>("mapData", {});
  world.perks = reader.Optional<std::vector<core::LevelUpEffect>>("perks", {});
  world.loadingScreensPath = reader.Optional<std::string>("loadingScreensPath", {});
  world.loadingBgPath = reader.Optional<std::string>("loadingBgPath", {});
  return world;
}

const WorldsData& WorldsData::Get() {
  WorldsDataAsset& slot = engine::ClientStatic<WorldsDataAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<WorldsData>("worlds/WorldsData.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Worlds data not read, no pools are prepared: ") + error.what());
      // Pointing at the fallback makes the slot count as filled, so a failed load isn't tried
      // again. Its list of worlds is empty, so CurrentWorld then returns nullptr.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

WorldsData WorldsData::FromData(const engine::DataReader& reader) {
  WorldsData data;
  data.chestsData = reader.Optional<ChestsData>("chestsData", {});
  data.tutorialMapData = reader.Optional<MapData>("tutorialMapData", {});
  data.tutorAndroidPool = ReadWorldsPoolSet(reader.Child("tutorAndroidPool"));
  data.worlds = reader.List<WorldData>("worlds");
  if (data.worlds.size() != static_cast<std::size_t>(worldsCount)) reader.Fail("worlds", "expected 8 worlds");
  return data;
}

// The stored number is read unclamped, so it is checked against the list here: with 8 worlds 0 to
// 7 pass, and with the empty fallback even 0 gives nullptr.
const WorldsData::WorldData* WorldsData::CurrentWorld() const {
  const int world = GetCurrentWorldNumber();
  if (world < 0 || world >= static_cast<int>(worlds.size())) return nullptr;
  return &worlds[static_cast<std::size_t>(world)];
}

// GetPool hands out the full set, poolAndroid, while GetEmptyPool hands out the light one, pool.
engine::TemplateRef WorldsData::GetPool() const {
  const WorldData* world = CurrentWorld();
  return world ? world->poolAndroid : nullptr;
}

engine::TemplateRef WorldsData::GetEmptyPool() const {
  const WorldData* world = CurrentWorld();
  return world ? world->pool : nullptr;
}

int WorldsData::GetWorldNumber() { return backend::NetworkPrefs::GetInt(kWorldNumberKey); }

void WorldsData::SetWorldNumber(int val) {
  val = std::clamp(val, 0, kLastWorld);
  if (val == GetWorldNumber()) return;
  engine::Log::Info("SetWorldNumber: " + std::to_string(val));
  backend::NetworkPrefs::SetInt(kWorldNumberKey, val);
  // Must follow the write above, since the chosen world is capped at the stored unlocked one:
  // going from 2 to 3 in the other order would select 2. Lowering the unlocked world moves the
  // choice down too.
  SetCurrentWorldNumber(val);
  social::GroupController::SendUpdateNormalMapNumber();
}

int WorldsData::GetCurrentWorldNumber() { return backend::NetworkPrefs::GetInt(kCurrentWorldKey); }

// With world 3 unlocked, 9 becomes 3 and -1 becomes 0.
void WorldsData::SetCurrentWorldNumber(int val) {
  const int unlocked = GetWorldNumber();
  if (val < 0) val = 0;
  if (val >= unlocked) val = unlocked;
  if (val == GetCurrentWorldNumber()) return;
  engine::Log::Info("SetCurrentWorldNumber: " + std::to_string(val));
  backend::NetworkPrefs::SetInt(kCurrentWorldKey, val);
}

// The key's presence is what unlocks hard mode, so a stored 0 means world 0 is open, not that it
// is locked.
int WorldsData::GetHardmodeMapNumber() {
  if (!backend::NetworkPrefs::HasKey(kHardmodeMapKey)) return -1;
  return std::min(backend::NetworkPrefs::GetInt(kHardmodeMapKey), kLastWorld);
}

void WorldsData::SetHardmodeMapNumber(int val) {
  val = std::clamp(val, 0, kLastWorld);
  // While locked the getter gives -1, which no clamped value equals, so the first call always
  // writes, even for 0.
  if (val == GetHardmodeMapNumber()) return;
  engine::Log::Info("SetHardmodeMapNumber: " + std::to_string(val));
  backend::NetworkPrefs::SetInt(kHardmodeMapKey, val);
  social::GroupController::SendUpdateHardMapNumber();
}

// Only a stored 1 counts as new; any other number reads as false.
bool WorldsData::IsNewHardmodeMap() { return backend::NetworkPrefs::GetInt(kNewHardmodeMapKey) == 1; }

void WorldsData::SetNewHardmodeMap(int val) {
  if (val != backend::NetworkPrefs::GetInt(kNewHardmodeMapKey)) backend::NetworkPrefs::SetInt(kNewHardmodeMapKey, val);
}

void WorldsData::SetCanSwitchToNextMap(int val) { engine::DeviceSettings::SetInt(kCanSwitchToNextMapKey, val); }

bool WorldsData::CanSwitchToNextMap() { return engine::DeviceSettings::GetInt(kCanSwitchToNextMapKey) == 1; }

// Looks at the chosen world, not the unlocked one: a player with world 7 unlocked who has chosen 3
// gets false.
bool WorldsData::IsLastLevel() { return GetCurrentWorldNumber() == kLastWorld; }

}  // namespace core
