/*
 * Turns "last_stand" entries of the events configuration into records and answers for the mode's
 * look and lock. AddEvent runs BuildLastStand, which fills the common challenge fields first and
 * then the waves and bosses, checking each name against the mob catalogue. Unknown names cost only
 * their own pack or boss, while a DataError costs the whole record.
 */
#include "src/eventmodes/LastStandGameEvent.h"

#include <memory>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/GameModeLooks.h"
#include "src/eventmodes/ChallengeEventEntry.h"
#include "src/events/EventEntryValues.h"
#include "src/mobs/MobTemplates.h"

namespace eventmodes {
namespace {

using engine::DataReader;
using events::RequiredInt;

// The boss flag is part of the match, so a boss named in a wave is not found, nor a common mob in
// the boss list. The pointer leads into the catalogue and is not the caller's to free.
const mobs::MobTemplate* FindKind(std::string_view name, bool boss) {
  for (const mobs::MobTemplate& kind : mobs::MobTemplates::Get().templates) {
    if (kind.boss == boss && kind.mob == name) return &kind;
  }
  return nullptr;
}

void ReadWaves(const DataReader& entry, LastStandGameEventData& data) {
  const DataReader waves = entry.Child("wavesData");
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const DataReader packs = waves.At(i);
    if (!packs.json().is_array()) packs.Fail("expected a list of packs");
    // A wave stays even when none of its packs is known.
    LastStandMobsWave& wave = data.mobsWaves.emplace_back();
    for (std::size_t p = 0; p < packs.size(); ++p) {
      const DataReader pack = packs.At(p);
      const std::string name = pack.Required<std::string>("name");
      // Read before the lookup, so even a pack whose mob is unknown has to carry a count.
      const int count = RequiredInt(pack, "count");
      if (const mobs::MobTemplate* mob = LastStandGameEvent::GetMobByName(name)) {
        wave.packs.push_back({mob->mob, count});
      } else {
        engine::Log::Warning("Last stand " + std::to_string(data.eventNumber) + ": no mob " + name + "; its pack is dropped");
      }
    }
  }
}

void ReadBosses(const DataReader& entry, LastStandGameEventData& data) {
  const DataReader bosses = entry.Child("bossesData");
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    const DataReader boss = bosses.At(i);
    const std::string name = boss.Required<std::string>("name");
    const int health = RequiredInt(boss, "health");
    const int damage = RequiredInt(boss, "damage");
    if (const mobs::MobTemplate* kind = LastStandGameEvent::GetBossByName(name)) {
      data.lastStandBosses.bosses.push_back({kind->mob, health, damage});
    } else {
      engine::Log::Warning("Last stand " + std::to_string(data.eventNumber) + ": no boss " + name + "; dropped");
    }
  }
}

std::shared_ptr<LastStandGameEventData> BuildLastStand(const DataReader& entry) {
  auto data = std::make_shared<LastStandGameEventData>();
  challenge_entry::ReadHeader(entry, *data);
  data->eventType = events::GameEventType::last_stand;
  // Without the controller the record is still built; its coin pictures are just not set here.
  if (const LastStandGameEvent* mode = LastStandGameEvent::Get()) {
    data->coinSprite = mode->coinSprite();
    data->coinSpritePass = mode->coinSpritePass();
  }
  data->eventName = "tkLastStand";
  // It is given only the record, not the entry, so it can use nothing but the fields already
  // filled. Keep the header, type and name above it.
  challenge_entry::ReadPassState(*data);
  challenge_entry::ReadRewards(entry, *data);
  data->lastHeroName.clear();
  challenge_entry::ReadHeroConfig(entry.Child("heroConfig"), *data);
  // The entry holds a percentage: 150 becomes 1.5. The cast comes first, since whole-number
  // division would make it 1.
  data->difficult = static_cast<float>(RequiredInt(entry, "difficult")) / 100.0f;
  data->levelTime = RequiredInt(entry, "startLevelTime");
  ReadWaves(entry, *data);
  ReadBosses(entry, *data);
  return data;
}

}  // namespace

LastStandGameEvent* LastStandGameEvent::Get() { return engine::Singleton<LastStandGameEvent>::Get(); }

void LastStandGameEvent::Awake() {
  // A second instance stops here and does not listen for the unlock.
  if (!engine::Singleton<LastStandGameEvent>::KeepFirst(*this)) return;
  unlock_.Listen(subs_);
}

const std::string& LastStandGameEvent::eventIcon() const { return core::GameModeLooks::Get().lastStand.icon; }

std::string LastStandGameEvent::GetEventName() const { return engine::Localization::Translate(core::GameModeLooks::Get().lastStand.name); }

std::shared_ptr<LastStandGameEventData> LastStandGameEvent::AddEvent(const engine::Json& entry) {
  // Only a DataError becomes nullptr, so callers must check the result; other exceptions pass
  // through to them.
  try {
    return BuildLastStand(DataReader(entry, "events configuration", "last_stand"));
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Last stand entry skipped: ") + error.what());
    return nullptr;
  }
}

const mobs::MobTemplate* LastStandGameEvent::GetMobByName(std::string_view name) { return FindKind(name, false); }

const mobs::MobTemplate* LastStandGameEvent::GetBossByName(std::string_view name) { return FindKind(name, true); }

}  // namespace eventmodes
