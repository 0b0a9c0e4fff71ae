/*
 * Keeps world progress in the account's NetworkPrefs, apart from the switch-map flag, which lives
 * in DeviceSettings. Setters bring world numbers into range before comparing them with the stored
 * value, so an out-of-range request that changes nothing writes nothing.
 */
#include "src/core/data/stored/WorldsData.h"

#include <algorithm>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"

namespace core {

namespace {
constexpr const char* kWorldNumberKey = "WorldNumber";
constexpr const char* kCurrentWorldKey = "CurrentLevelNumber";
constexpr const char* kHardmodeMapKey = "HardmodeMapNumber";
constexpr const char* kNewHardmodeMapKey = "NewHardmodeMap";
constexpr const char* kCanSwitchToNextMapKey = "CanSwitchToNextMap";
// Worlds count from 0, so 8 worlds end at 7.
constexpr int kLastWorld = WorldsData::worldsCount - 1;
}  // namespace

int WorldsData::GetWorldNumber() { return backend::NetworkPrefs::GetInt(kWorldNumberKey); }

void WorldsData::SetWorldNumber(int val) {
  val = std::clamp(val, 0, kLastWorld);
  if (val == GetWorldNumber()) return;
  engine::Log::Info("SetWorldNumber: " + std::to_string(val));
  // Must be stored before the selection, which is capped at the unlocked world. Going from 2 to 5
  // the other way round would cap the selection at 2.
  backend::NetworkPrefs::SetInt(kWorldNumberKey, val);
  SetCurrentWorldNumber(val);
}

int WorldsData::GetCurrentWorldNumber() { return backend::NetworkPrefs::GetInt(kCurrentWorldKey); }

void WorldsData::SetCurrentWorldNumber(int val) {
  const int unlocked = GetWorldNumber();
  if (val < 0) val = 0;
  // With world 3 unlocked, a request for 5 selects 3.
  if (val >= unlocked) val = unlocked;
  if (val == GetCurrentWorldNumber()) return;
  engine::Log::Info("SetCurrentWorldNumber: " + std::to_string(val));
  backend::NetworkPrefs::SetInt(kCurrentWorldKey, val);
}

int WorldsData::GetHardmodeMapNumber() {
  if (!backend::NetworkPrefs::HasKey(kHardmodeMapKey)) return -1;
  return std::min(backend::NetworkPrefs::GetInt(kHardmodeMapKey), kLastWorld);
}

void WorldsData::SetHardmodeMapNumber(int val) {
  val = std::clamp(val, 0, kLastWorld);
  // While locked the getter gives -1, which no clamped value equals, so even a first 0 is written
  // and unlocks hard mode.
  if (val == GetHardmodeMapNumber()) return;
  engine::Log::Info("SetHardmodeMapNumber: " + std::to_string(val));
  backend::NetworkPrefs::SetInt(kHardmodeMapKey, val);
}

// Only exactly 1 counts as new; any other stored number reads as false.
bool WorldsData::IsNewHardmodeMap() { return backend::NetworkPrefs::GetInt(kNewHardmodeMapKey) == 1; }

void WorldsData::SetNewHardmodeMap(int val) {
  if (val != backend::NetworkPrefs::GetInt(kNewHardmodeMapKey)) backend::NetworkPrefs::SetInt(kNewHardmodeMapKey, val);
}

void WorldsData::SetCanSwitchToNextMap(int val) { engine::DeviceSettings::SetInt(kCanSwitchToNextMapKey, val); }

bool WorldsData::CanSwitchToNextMap() { return engine::DeviceSettings::GetInt(kCanSwitchToNextMapKey) == 1; }

// Looks at the chosen world, not the unlocked one: with 7 unlocked but 3 chosen this is false.
bool WorldsData::IsLastLevel() { return GetCurrentWorldNumber() == kLastWorld; }

}  // namespace core
