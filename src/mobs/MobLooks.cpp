#include "src/mobs/MobLooks.h"

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace mobs {
namespace {
struct MobLooksAsset {
  const MobLooks* asset = nullptr;
  MobLooks fallback;
};
}  // namespace

const MobLooks& MobLooks::Get() {
  MobLooksAsset& slot = engine::ClientStatic<MobLooksAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<MobLooks>("mobs/MobLooks.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Mob looks not read, every mob looks alike: ") + error.what());
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

MobLook MobLooks::Find(std::string_view mob) const {
  for (const MobLook& look : looks) {
    if (look.mob == mob) return look;
  }
  MobLook fallback;
  fallback.mob = std::string(mob);
  return fallback;
}

}  // namespace mobs
