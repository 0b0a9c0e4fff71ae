/*
 * Builds heroic challenge records from configuration entries and holds the mode's unlock and
 * looks. AddEvent is the way in: it wraps the entry in a reader, runs the shared challenge readers
 * and the heroic ones over a new record, and turns a failed read into a logged nullptr. The record
 * is handed out only when every step has passed, so callers never see a half-read one.
 */
#include "src/eventmodes/HeroicChallengeGameEvent.h"

#include <memory>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/GameModeLooks.h"
#include "src/eventmodes/ChallengeEventEntry.h"
#include "src/events/EventEntryValues.h"

namespace eventmodes {
namespace {

using engine::DataReader;
using events::RequiredInt;

void ReadKillSteps(const DataReader& entry, HeroicChallengeGameEventData& data) {
  data.timeFromMobs = RequiredInt(entry, "timeFromMobs");
  // The configuration gives whole percents: 15 becomes 0.15.
  data.timeFromMobsChance = static_cast<float>(RequiredInt(entry, "timeFromMobsChance")) / 100.0f;
  data.canSpawnElites = RequiredInt(entry, "spawnElites") == 1;
  data.startLevelTime = RequiredInt(entry, "startLevelTime");
  const DataReader steps = entry.Child("tokensForMobs");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const DataReader step = steps.At(i);
    // A step is a pair such as [10, 5], 10 kills for 5 points; any other length fails the entry.
    if (step.size() != 2) step.Fail("expected [kills, points]");
    const auto value = [&](std::size_t at) {
      const DataReader number = step.At(at);
      // A number written as 10.0 is refused here instead of being cut to an integer.
      if (!number.json().is_number_integer()) number.Fail("expected a JSON integer (no decimal point)");
      return number.As<int>();
    };
    // Braces evaluate from left to right, so of two bad values the kills are reported first.
    data.mobsAndTokens.push_back({value(0), value(1)});
  }
}

std::shared_ptr<HeroicChallengeGameEventData> BuildHeroicChallenge(const DataReader& entry) {
  auto data = std::make_shared<HeroicChallengeGameEventData>();
  challenge_entry::ReadHeader(entry, *data);
  data->eventType = events::GameEventType::heroic_challenge;
  // While the event does not stand, the record keeps its default coin pictures.
  if (const HeroicChallengeGameEvent* mode = HeroicChallengeGameEvent::Get()) {
    data->coinSprite = mode->coinSprite();
    data->coinSpritePass = mode->coinSpritePass();
  }
  data->eventName = "tkHeroicChallenge";
  // Also whole percents: 150 becomes 1.5.
  data->difficult = static_cast<float>(RequiredInt(entry, "difficult")) / 100.0f;
  // The kill steps and their timer settings come as one group or not at all.
  if (entry.Has("timeFromMobs")) ReadKillSteps(entry, *data);
  // Has to follow ReadHeader, which sets the event number the state is stored under.
  challenge_entry::ReadPassState(*data);
  data->lastHeroName.clear();
  challenge_entry::ReadHeroConfig(entry.Child("heroConfig"), *data);
  data->mobsWavesNames = entry.List<std::string>("mobsWavesNames");
  data->elitesNames = entry.List<std::string>("elitesNames");
  challenge_entry::ReadRewards(entry, *data);
  return data;
}

}  // namespace

HeroicChallengeGameEvent* HeroicChallengeGameEvent::Get() { return engine::Singleton<HeroicChallengeGameEvent>::Get(); }

void HeroicChallengeGameEvent::Awake() {
  // A second instance leaves before it listens, so a mode unlock is handled and stored by the
  // first one only.
  if (!engine::Singleton<HeroicChallengeGameEvent>::KeepFirst(*this)) return;
  unlock_.Listen(subs_);
}

const std::string& HeroicChallengeGameEvent::eventIcon() const { return core::GameModeLooks::Get().heroicChallenge.icon; }

std::string HeroicChallengeGameEvent::GetEventName() const { return engine::Localization::Translate(core::GameModeLooks::Get().heroicChallenge.name); }

std::shared_ptr<HeroicChallengeGameEventData> HeroicChallengeGameEvent::AddEvent(const engine::Json& entry) {
  try {
    return BuildHeroicChallenge(DataReader(entry, "events configuration", "heroic_challenge"));
  } catch (const engine::DataError& error) {
    // Only data errors end here, so one bad entry is skipped; other exceptions pass on to the
    // caller.
    engine::Log::Error(std::string("Heroic challenge entry skipped: ") + error.what());
    return nullptr;
  }
}

}  // namespace eventmodes
