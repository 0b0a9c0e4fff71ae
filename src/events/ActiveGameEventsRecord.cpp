/*
 * Keeps one JSON object in the network prefs, with one member per event, and turns its members
 * back into finished-event data. Add and Without both read the whole object, change it and dump it
 * again; Add stores the result, while Without hands the text to its caller. Reading is lenient
 * with single values: a bad member is skipped and a bad amount counts as 0, so the rest can still
 * be used. RewardPackJson and RewardPackOf mirror each other and must change together.
 */
#include "src/events/ActiveGameEventsRecord.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemQualityNames.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/HeroicPassRecord.h"

namespace events::active_game_events_record {
namespace {

constexpr const char* kFinishedDefaultEventName = "tkHeroicChallenge";

engine::Json ReadActiveRecord() {
  const std::string text = backend::NetworkPrefs::GetString(kKey);
  if (text.empty()) return engine::Json::object();
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // takes the error path below instead of throwing.
  engine::Json record = engine::Json::parse(text, nullptr, false);
  if (record.is_object()) return record;
  engine::Log::Error("activeGameEvents is no JSON object; read as no events");
  return engine::Json::object();
}

engine::Json RewardPackJson(const GameEventRewardPack& pack) {
  engine::Json json{{"minRank", pack.minRank}, {"maxRank", pack.maxRank}};
  // Amounts of 0 are left out; WholeOf gives 0 for a missing key, so they come back unchanged.
  if (pack.gold > 0) json["gold"] = pack.gold;
  if (pack.heroCopies > 0) json["heroCopies"] = pack.heroCopies;
  if (pack.itemQuality != core::ItemQuality::none) json["item"] = core::ItemQualityName(pack.itemQuality);
  if (pack.crystals > 0) json["crystals"] = pack.crystals;
  if (pack.ingots > 0) json["ingots"] = pack.ingots;
  return json;
}

// Anything but a JSON integer counts as 0, so 5.0 and "5" do too.
int WholeOf(const engine::Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
}

GameEventRewardPack RewardPackOf(const engine::Json& json) {
  GameEventRewardPack pack;
  if (!json.is_object()) return pack;
  pack.minRank = WholeOf(json, "minRank");
  pack.maxRank = WholeOf(json, "maxRank");
  pack.gold = WholeOf(json, "gold");
  pack.crystals = WholeOf(json, "crystals");
  pack.heroCopies = WholeOf(json, "heroCopies");
  pack.ingots = WholeOf(json, "ingots");
  if (const auto item = json.find("item"); item != json.end()) {
    const auto quality = item->is_string() ? core::ItemQualityByName(item->get<std::string>()) : std::nullopt;
    if (quality) {
      pack.itemQuality = *quality;
    } else {
      engine::Log::Error("activeGameEvents: a pack's item " + item->dump() + " is no item quality; no item");
    }
  }
  return pack;
}

}  // namespace

bool Add(const GameEventChallengeData& event) {
  engine::Json record = ReadActiveRecord();
  const std::string key = heroic_pass_record::Key(event.eventNumber);
  // An event already kept leaves the store untouched, so its first end date and packs stay.
  if (record.contains(key)) return false;
  engine::Json packs = engine::Json::array();
  for (const GameEventRewardPack& pack : event.rewardsPacks) packs.push_back(RewardPackJson(pack));
  record[key] = {{"endDate", event.endDate.ToUnixSeconds()},
                 {"eventNumber", event.eventNumber},
                 {"eventName", event.eventName},
                 {"rewardsPacks", std::move(packs)}};
  backend::NetworkPrefs::SetString(kKey, record.dump());
  return true;
}

std::vector<FinishedGameEventData> Finished(engine::DateTime now) {
  std::vector<FinishedGameEventData> finished;
  const std::int64_t nowSeconds = now.ToUnixSeconds();
  const engine::Json record = ReadActiveRecord();
  for (const auto& [key, member] : record.items()) {
    const auto end = member.is_object() ? member.find("endDate") : member.end();
    if (!member.is_object() || end == member.end() || !end->is_number_integer()) {
      engine::Log::Error("activeGameEvents: " + key + " has no whole \"endDate\"; skipped");
      continue;
    }
    // An event ending in this very second is not finished yet: with end 100 it is skipped at now
    // 100 and returned at now 101.
    if (end->get<std::int64_t>() >= nowSeconds) continue;
    FinishedGameEventData data;
    data.networkPrefsKey = key;
    data.eventNumber = WholeOf(member, "eventNumber");
    const auto name = member.find("eventName");
    data.eventName = name != member.end() && name->is_string() ? name->get<std::string>() : kFinishedDefaultEventName;
    if (const auto packs = member.find("rewardsPacks"); packs != member.end() && packs->is_array()) {
      for (const engine::Json& pack : *packs) data.rewardsPacks.push_back(RewardPackOf(pack));
    }
    finished.push_back(std::move(data));
  }
  return finished;
}

std::string Without(const std::string& eventKey) {
  engine::Json record = ReadActiveRecord();
  if (record.empty()) return "";
  // Erasing an unknown key changes nothing. Taking out the last member gives "{}", not "", and
  // both read back as no events.
  record.erase(eventKey);
  return record.dump();
}

}  // namespace events::active_game_events_record
