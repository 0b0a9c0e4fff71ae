/*
 * Converts a hero's progress to its stored text and back. Of takes a snapshot of HeroData and
 * turns skin models into names, and ToJson writes it out. Parse goes the other way in two stages,
 * first the shape and types of the values, then their ranges, and stops at the first failure with
 * the reason in error. It does not check skin names against the configuration.
 */
#include "src/player/roster/HeroRecord.h"

#include <cstdint>

#include "engine/Json.h"
#include "src/player/roster/HeroData.h"
#include "src/player/roster/HeroesConfigs.h"

namespace player {

namespace {
// The stored value's low 32 bits, as the readers have always kept them.
std::optional<int> ReadInt(const engine::Json& object, const char* key, std::string& error) {
  // A number written with a fraction, such as 3.0, is refused too, because the JSON library types
  // it as a float.
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) {
    error = std::string("\"") + key + "\" is not an integer";
    return std::nullopt;
  }
  // Unsigned values are read as such because they may exceed the signed 64-bit range. The casts
  // then drop the high bits: 4294967301 (2^32 + 5) becomes 5, and -1 stays -1.
  const std::uint64_t bits = it->is_number_unsigned() ? it->get<std::uint64_t>() : static_cast<std::uint64_t>(it->get<std::int64_t>());
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Both bounds are inclusive, and error is left untouched on success.
bool InRange(int value, int low, int high, const char* key, std::string& error) {
  if (value >= low && value <= high) return true;
  error = std::string("\"") + key + "\" " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
          std::to_string(high);
  return false;
}
}  // namespace

HeroRecord HeroRecord::Of(const HeroData& data, int isOnPlayer, bool withPlayTime) {
  HeroRecord record;
  record.level = data.powerLevel;
  record.power = data.power;
  record.perk1Level = data.perk1Level;
  record.perk2Level = data.perk2Level;
  record.points = data.heroPoints;
  record.isOnPlayer = isOnPlayer;
  if (withPlayTime) record.playTime = data.playTime;
  std::vector<std::string> unlocked;
  // Skins open to all are left out, since the configuration already tells of them. A model shared
  // by two locked skins puts both names in the record, and a model the configuration lacks puts
  // none.
  for (const std::string& model : data.openSkins) {
    for (const HeroSkinConfig& skin : data.config->skins) {
      if (skin.skin == model && !skin.isOpen) unlocked.push_back(skin.skinName);
    }
  }
  record.openSkins = std::move(unlocked);
  // With no model chosen, this stores the default skin's name.
  record.currentSkin = data.config->GetSkinName(data.currentSkin);
  return record;
}

std::string HeroRecord::ToJson() const {
  engine::Json json = {{"level", level}, {"power", power}, {"perk1Level", perk1Level},
                       {"perk2Level", perk2Level}, {"points", points}, {"isOnPlayer", isOnPlayer}};
  // Added between isOnPlayer and openSkins to keep the stored key order.
  if (playTime) json["playTime"] = *playTime;
  // An absent list is written as an empty one, so the difference between the two does not survive
  // being written and parsed again.
  json["openSkins"] = openSkins.value_or(std::vector<std::string>{});
  json["currentSkin"] = currentSkin.value_or("");
  return json.dump();
}

std::optional<HeroRecord> HeroRecord::Parse(std::string_view text, const HeroesConfigs& configs, std::string& error) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which fails
  // the object test below.
  const engine::Json json = engine::Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  HeroRecord record;
  // Each key is paired with a pointer to its field in record, so one loop reads them all and a
  // missing key rejects the whole record.
  const std::pair<const char*, int*> always[] = {{"level", &record.level},           {"power", &record.power},
                                                 {"perk1Level", &record.perk1Level}, {"perk2Level", &record.perk2Level},
                                                 {"points", &record.points},         {"isOnPlayer", &record.isOnPlayer}};
  for (const auto& [key, field] : always) {
    const std::optional<int> value = ReadInt(json, key, error);
    if (!value) return std::nullopt;
    *field = *value;
  }
  // The key may be absent, but once present it must hold an integer; even null fails.
  if (json.contains("playTime")) {
    record.playTime = ReadInt(json, "playTime", error);
    if (!record.playTime) return std::nullopt;
  }
  if (const auto skins = json.find("openSkins"); skins != json.end()) {
    if (!skins->is_array()) {
      error = "\"openSkins\" is not a list";
      return std::nullopt;
    }
    // Created before the loop so that an empty stored list stays distinct from a missing key.
    record.openSkins.emplace();
    for (const engine::Json& name : *skins) {
      if (!name.is_string()) {
        error = "\"openSkins\" holds a value that is not a name";
        return std::nullopt;
      }
      record.openSkins->push_back(name.get<std::string>());
    }
  }
  if (const auto skin = json.find("currentSkin"); skin != json.end()) {
    if (!skin->is_string()) {
      error = "\"currentSkin\" is not a name";
      return std::nullopt;
    }
    record.currentSkin = skin->get<std::string>();
  }
  const int intMax = 2147483647;
  // The chain stops at the first failure, so error names that key. With maxPowerLevel 25, level 24
  // passes and 25 is refused as outside 0..24. Values that turned negative when cut to 32 bits are
  // caught here as well.
  const bool valid = InRange(record.level, 0, configs.maxPowerLevel - 1, "level", error) &&
                     InRange(record.power, 0, intMax, "power", error) &&
                     InRange(record.perk1Level, 0, configs.maxPerkLevel - 1, "perk1Level", error) &&
                     InRange(record.perk2Level, 0, configs.maxPerkLevel - 1, "perk2Level", error) &&
                     InRange(record.points, 0, intMax, "points", error) &&
                     InRange(record.isOnPlayer, 0, 1, "isOnPlayer", error) &&
                     InRange(record.playTime.value_or(0), 0, intMax, "playTime", error);
  if (!valid) return std::nullopt;
  return record;
}

}  // namespace player

