/*
 * Converts an event's pass state between stored JSON text and typed values. Read fetches the text
 * by Key and falls back field by field to defaults, while the record builders work from
 * GameEventChallengeData and leave storing the result to their caller.
 */
#include "src/events/HeroicPassRecord.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/events/GameEventChallengeData.h"

namespace events::heroic_pass_record {
namespace {

// Numbers, not JSON booleans: Read accepts integers alone, so a stored true would read as false.
int PassFlag(bool value) { return value ? 1 : 0; }

}  // namespace

std::string Key(int eventNumber) { return "heroicPass_" + std::to_string(eventNumber); }

HeroicPassData Read(int eventNumber) {
  HeroicPassData data;
  const std::string text = backend::NetworkPrefs::GetString(Key(eventNumber));
  if (text.empty()) return data;
  // Parsing with exceptions off turns broken text into a discarded value, which fails the object
  // check below instead of throwing.
  const engine::Json record = engine::Json::parse(text, nullptr, false);
  if (!record.is_object()) {
    engine::Log::Error(Key(eventNumber) + " is no JSON object; read as a new event");
    return data;
  }
  const auto number = [&](const char* key) -> std::optional<int> {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
  };
  // A missing or non-integer value is nullopt, which never equals 1, so the flag reads false.
  const auto flag = [&](const char* key) { return number(key) == 1; };
  data.isSpecialTicketsOfferBought = flag("isSpecialTicketsOfferBought");
  data.isHeroicPassActive = flag("isHeroicPassActive");
  data.points = number("points").value_or(0);
  data.freeRewardNumber = number("freeRewardNumber").value_or(-1);
  data.heroicPassRewardNumber = number("heroicPassRewardNumber").value_or(-1);
  data.isNewEvent = flag("isNewEvent");
  data.winStreakGameState = number("winStreakGameState");
  data.winStreakCount = number("winStreakCount");
  return data;
}

engine::Json Current(const GameEventChallengeData& data) {
  return {{"isSpecialTicketsOfferBought", PassFlag(data.isSpecialTicketsOfferBought)},
          {"isHeroicPassActive", PassFlag(data.isHeroicPassActive)},
          {"points", data.points},
          {"freeRewardNumber", data.freeRewardNumber},
          {"heroicPassRewardNumber", data.heroicPassRewardNumber},
          {"isNewEvent", PassFlag(data.isNewEvent)}};
}

// The streak keys are left out for other events, so Read returns nullopt for them rather than a
// count of 0.
engine::Json Full(const GameEventChallengeData& data) {
  engine::Json record = Current(data);
  record["eventNumber"] = data.eventNumber;
  if (data.isWinStreak) {
    record["winStreakGameState"] = static_cast<int>(data.winStreakGameState);
    record["winStreakCount"] = std::max(data.winStreakCount, 0);
  }
  return record;
}

// The raised total goes into the record while data stays as it was: 120 points and 50 pass points
// give 170. Pass data from before the purchase, or the pass points count twice.
engine::Json AfterPassBought(const GameEventChallengeData& data, int passPoints) {
  return {{"isHeroicPassActive", 1},
          {"points", data.points + passPoints},
          {"freeRewardNumber", data.freeRewardNumber},
          {"heroicPassRewardNumber", data.heroicPassRewardNumber},
          {"isNewEvent", PassFlag(data.isNewEvent)}};
}

// Takes the state from before the purchase too, as passPoints is added here.
engine::Json AfterTicketsOfferBought(const GameEventChallengeData& data, int passPoints) {
  return {{"isSpecialTicketsOfferBought", 1},
          {"isHeroicPassActive", PassFlag(data.isHeroicPassActive)},
          {"points", data.points + passPoints},
          {"freeRewardNumber", data.freeRewardNumber},
          {"heroicPassRewardNumber", data.heroicPassRewardNumber},
          {"isNewEvent", PassFlag(data.isNewEvent)}};
}

}  // namespace events::heroic_pass_record
