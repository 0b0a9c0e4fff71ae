/*
 * Reads the authored expedition asset and turns the server's expeditions document into typed
 * values. Parse walks the document through small readers that check a key's presence and kind and
 * throw BadDocument; Parse catches it, so one bad key rejects the whole document. A dungeon or
 * chest name that finds nothing is milder: it is logged and leaves a null pointer in its place.
 * Parsed expeditions point into the asset given to Parse, so that asset must outlive them with its
 * dungeon list unchanged.
 */
#include "src/modes/expedition/ExpeditionsData.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/Chest.h"

namespace modes {
namespace {
// Turns the loader's DataError into a logged null, so callers test a pointer instead of catching.
template <class T>
const T* LoadLogged(const char* path) {
  try {
    return &engine::DataAssets::Load<T>(path);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Mode data not read: ") + error.what());
    return nullptr;
  }
}

// A malformed document: the message names the key.
struct BadDocument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reference points into object and is good only as long as that lives. The kind is checked
// first, so a wrong container and an absent key get different messages.
const engine::Json& Member(const engine::Json& object, const char* key) {
  if (!object.is_object()) throw BadDocument(std::string("an object was expected around \"") + key + "\"");
  const auto found = object.find(key);
  if (found == object.end()) throw BadDocument(std::string("\"") + key + "\" is missing");
  return *found;
}

int Integer(const engine::Json& object, const char* key) {
  const engine::Json& value = Member(object, key);
  // Refuses a number with a fraction part, even 5.0, instead of cutting it to an int.
  if (!value.is_number_integer()) throw BadDocument(std::string("\"") + key + "\" is no integer");
  return value.get<int>();
}

// The document writes its coefficients as decimal texts with '.'.
float Decimal(const engine::Json& object, const char* key) {
  const engine::Json& value = Member(object, key);
  if (!value.is_string()) throw BadDocument(std::string("\"") + key + "\" is no decimal text");
  const std::string& text = value.get_ref<const std::string&>();
  float result = 0;
  // from_chars ignores the locale, so '.' stays the decimal point on a device set to a comma
  // language.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Parsing stops at the first character that does not fit, so the end is compared too: "1,5"
  // would otherwise pass as 1 and "1.5x" as 1.5.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw BadDocument(std::string("\"") + key + "\" is no decimal: \"" + text + "\"");
  }
  return result;
}

const engine::Json& Array(const engine::Json& object, const char* key) {
  const engine::Json& value = Member(object, key);
  if (!value.is_array()) throw BadDocument(std::string("\"") + key + "\" is no list");
  return value;
}

// Gold wins over ingots, ingots over a chest.
ExpeditionReward ReadReward(const engine::Json& entry) {
  if (!entry.is_object()) throw BadDocument("a reward is no object");
  ExpeditionReward reward;
  // Only the first key found is read: with both gold and ingots in the entry, the ingots value is
  // not even checked.
  if (entry.contains("gold")) {
    reward.gold = Integer(entry, "gold");
  } else if (entry.contains("ingots")) {
    reward.ingots = Integer(entry, "ingots");
  } else if (entry.contains("chest")) {
    const engine::Json& name = Member(entry, "chest");
    if (!name.is_string()) throw BadDocument("\"chest\" is no name");
    reward.chestName = name.get<std::string>();
    reward.chest = core::Chest::Get(reward.chestName);
    // The empty reward still goes into the list, so later rewards keep their stage: three entries
    // with a bad middle one still make three stages.
    if (!reward.chest) engine::Log::Error("Expedition: no chest \"" + reward.chestName + "\"; the stage reward is empty");
  } else {
    throw BadDocument("a reward names neither gold, ingots nor a chest");
  }
  return reward;
}

}  // namespace

// The pointer leads into dungeonsConfigs and dangles once that vector is changed.
const ExpeditionDungeonConfig* ExpeditionsData::GetDungeonConfig(const std::string& name) const {
  for (const ExpeditionDungeonConfig& config : dungeonsConfigs) {
    if (config.name == name) return &config;
  }
  return nullptr;
}

std::optional<ExpeditionsDocument> ExpeditionsDocument::Parse(const engine::Json& document, const ExpeditionsData& asset) {
  try {
    const engine::Json& root = Member(document, "expeditions");
    ExpeditionsDocument parsed;
    parsed.bossHpDifficultCoef = Decimal(root, "bossHpDifficultCoef");
    parsed.damageDifficultCoef = Decimal(root, "damageDifficultCoef");
    parsed.mobHealth = Integer(root, "mobHealth");
    parsed.mobAddHealth = Integer(root, "mobAddHealth");
    parsed.mobDamage = Integer(root, "mobDamage");
    parsed.mobAddDamage = Integer(root, "mobAddDamage");
    parsed.bossHealth = Integer(root, "bossHealth");
    parsed.bossDamage = Integer(root, "bossDamage");
    for (const engine::Json& entry : Array(root, "configs")) {
      ExpeditionData expedition;
      const engine::Json& name = Member(entry, "dungeonConfigName");
      if (!name.is_string()) throw BadDocument("\"dungeonConfigName\" is no name");
      expedition.dungeonConfigName = name.get<std::string>();
      if (const ExpeditionDungeonConfig* config = asset.GetDungeonConfig(expedition.dungeonConfigName)) {
        expedition.dungeonConfig = &config->dungeon;
      } else {
        engine::Log::Error("can't find dungeon config: " + expedition.dungeonConfigName);
      }
      expedition.mobsDamageCoef = Decimal(entry, "mobDamageCoef");
      expedition.mobsHealthCoef = Decimal(entry, "mobHealthCoef");
      expedition.bossDamageCoef = Decimal(entry, "bossDamageCoef");
      expedition.bossHealthCoef = Decimal(entry, "bossHealthCoef");
      // An empty list is accepted and makes an expedition of 0 stages; a missing one rejects the
      // document.
      for (const engine::Json& reward : Array(entry, "rewards")) expedition.rewards.push_back(ReadReward(reward));
      parsed.expeditions.push_back(std::move(expedition));
    }
    return parsed;
  } catch (const BadDocument& error) {
    engine::Log::Error(std::string("Expeditions document not read: ") + error.what());
  } catch (const engine::Json::exception& error) {
    engine::Log::Error(std::string("Expeditions document not read: ") + error.what());
  }
  return std::nullopt;
}

const ExpeditionsData* ExpeditionsData::Get() { return LoadLogged<ExpeditionsData>("modes/Expeditions.json"); }

}  // namespace modes
