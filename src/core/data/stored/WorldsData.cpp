#include "src/core/data/stored/WorldsData.h"

#include <algorithm>

#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/stored/WorldNumbers.h"

namespace core {

namespace {
constexpr const char* kCurrentWorldKey = "CurrentLevelNumber";
constexpr const char* kHardmodeMapKey = "HardmodeMapNumber";
}  // namespace

int WorldsData::GetCurrentWorldNumber() { return StoredCurrentWorld(); }

void WorldsData::SetCurrentWorldNumber(int world) {
  backend::NetworkPrefs::SetInt(kCurrentWorldKey, std::clamp(world, 0, std::max(0, GetWorldNumber())));
}

int WorldsData::GetWorldNumber() { return StoredUnlockedWorld(); }

int WorldsData::GetHardmodeMapNumber() {
  return backend::NetworkPrefs::HasKey(kHardmodeMapKey) ? backend::NetworkPrefs::GetInt(kHardmodeMapKey) : -1;
}

void WorldsData::SetHardmodeMapNumber(int world) { backend::NetworkPrefs::SetInt(kHardmodeMapKey, world); }

}  // namespace core
