/*
 * Checks mob template values after they are read, keeps the loaded table in a client's slot and
 * answers lookups by name. The AfterRead methods report bad values through the reader; Get caches
 * either the loaded asset or an empty fallback, and Find scans that table, so callers get a
 * template either way.
 */
#include "src/mobs/MobTemplates.h"

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace mobs {
namespace {
struct MobTemplatesAsset {
  const MobTemplates* asset = nullptr;
  // Holds no entries, so Find then builds default values for every name.
  MobTemplates fallback;
};
}  // namespace

void MobTemplate::AfterRead(const engine::DataReader& reader) const {
  if (health < 1) reader.Fail("health", "a mob has some health");
  if (healthAdd < 0 || damage < 0 || damageAdd < 0) reader.Fail("healthAdd", "stats and increases are not negative");
  if (type < 0 || type > 2) reader.Fail("type", "common 0, elite 1 or miniboss 2");
  // The negated comparisons here and below also catch NaN, which a plain < 0 would let through.
  if (!(agroRange >= 0)) reader.Fail("agroRange", "a range is not negative");
  if (!(speed >= 0)) reader.Fail("speed", "a speed is not negative");
  if (!(destroyDelay >= 0)) reader.Fail("destroyDelay", "a delay is not negative");
  if (!(spawnAfterDeathDelay >= 0)) reader.Fail("spawnAfterDeathDelay", "a delay is not negative");
  if (castOnHitCount < 0 || castOnHitCount > 36) reader.Fail("castOnHitCount", "0 to 36 shots");
  if (!(castOnHitCd >= 0)) reader.Fail("castOnHitCd", "a cooldown is not negative");
  if (!appear.empty() && appear != "rise" && appear != "tentacle") reader.Fail("appear", "\"rise\", \"tentacle\" or empty");
  if (!mechanic.empty() && mechanic != "beholder" && mechanic != "cobold" && mechanic != "flame" && mechanic != "mummy" &&
      mechanic != "iceGolem" && mechanic != "failArea") {
    reader.Fail("mechanic", "\"beholder\", \"cobold\", \"flame\", \"mummy\", \"iceGolem\", \"failArea\" or empty");
  }
}

void MobVoice::AfterRead(const engine::DataReader& reader) const {
  // An empty kind fails here as well.
  if (kind != "Boss" && kind != "Aoszru" && kind != "Hastur" && kind != "Ananshi" && kind != "Velizar" &&
      kind != "Mechagolem") {
    reader.Fail("kind", "\"Boss\", \"Aoszru\", \"Hastur\", \"Ananshi\", \"Velizar\" or \"Mechagolem\"");
  }
  if (!(middleHpPercent >= 0 && middleHpPercent <= 1)) reader.Fail("middleHpPercent", "a share of health, 0 to 1");
  if (!(lowHpPercent >= 0 && lowHpPercent <= 1)) reader.Fail("lowHpPercent", "a share of health, 0 to 1");
}

const MobTemplates& MobTemplates::Get() {
  MobTemplatesAsset& slot = engine::ClientStatic<MobTemplatesAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<MobTemplates>("mobs/MobTemplates.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Mob templates not read, every mob has the default stats: ") + error.what());
      // Pointing the slot at its own fallback also means that later calls neither try the failed
      // load again nor repeat the log line.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

// Names must match exactly, and the first of two entries with the same name wins. Returns a copy,
// since the fallback is a local.
MobTemplate MobTemplates::Find(std::string_view mob) const {
  for (const MobTemplate& entry : templates) {
    if (entry.mob == mob) return entry;
  }
  MobTemplate fallback;
  fallback.mob = std::string(mob);
  return fallback;
}

}  // namespace mobs
