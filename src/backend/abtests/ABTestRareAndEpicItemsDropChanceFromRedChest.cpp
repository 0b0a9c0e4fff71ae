/*
 * Holds a current and a test pair of rare and epic chances and settles which pair applies.
 * SetTestParams loads both from the document; CheckAndApplyTest then restores the stored pair or
 * draws one and stores it. The getters return the current pair, which is the document's or the
 * initial one while the test is off.
 */
#include "src/backend/abtests/ABTestRareAndEpicItemsDropChanceFromRedChest.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"

namespace backend {
namespace {

constexpr const char* kRareEpicStoreKey = "epicRareItemRedChestDropChance";

// A non-empty text that parses replaces the chance; anything else leaves it.
void ReadRareEpicChance(const engine::Json& value, const char* what, float& chance) {
  // Chances travel as text: a JSON number is skipped here just like a null or an empty string.
  if (!value.is_string() || value.get<std::string>().empty()) return;
  if (const std::optional<float> parsed = ABTestEntry::ParseChance(value.get<std::string>())) {
    chance = *parsed;
  } else {
    engine::Log::Error(std::string("[AB-TEST MANAGER] ") + what + " is not a number");
  }
}

}  // namespace

void ABTestRareAndEpicItemsDropChanceFromRedChest::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find("abTestDropRareEpicItemFromChest");
  if (it == doc.end() || !it->is_object()) return;
  isTestActive_ = ABTestEntry::IsOn(*it, "isActive");
  engine::Log::Info(std::string("[AB-TEST MANAGER] Epic, rare item drop chance from red chest ab test enable: ") +
                    ABTestEntry::BoolText(isTestActive_));
  // A missing key yields this null, which the reader ignores, so the member keeps its earlier
  // value.
  const engine::Json none;
  ReadRareEpicChance(it->value("rareChance", none), "rareChance", rareDropChanceCurrent_);
  ReadRareEpicChance(it->value("epicChance", none), "epicChance", epicDropChanceCurrent_);
  ReadRareEpicChance(it->value("rareChanceTest", none), "rareChanceTest", rareDropChanceTest_);
  ReadRareEpicChance(it->value("epicChanceTest", none), "epicChanceTest", epicDropChanceTest_);
}

void ABTestRareAndEpicItemsDropChanceFromRedChest::ReadStoredChances(const std::string& stored) {
  // With exceptions off, malformed text gives a discarded value, which fails the array check below
  // instead of throwing.
  const engine::Json pair = engine::Json::parse(stored, nullptr, false);
  if (!pair.is_array() || pair.size() < 2) {
    engine::Log::Error("[AB-TEST MANAGER] stored epicRareItemRedChestDropChance is not a pair of chances");
    return;
  }
  // Each half is read on its own: if only the epic text fails to parse, the stored rare chance
  // still applies.
  ReadRareEpicChance(pair[0], "stored rare chance", rareDropChanceCurrent_);
  ReadRareEpicChance(pair[1], "stored epic chance", epicDropChanceCurrent_);
}

void ABTestRareAndEpicItemsDropChanceFromRedChest::CheckAndApplyTest() {
  if (isTestActive_) {
    if (NetworkPrefs::HasKey(kRareEpicStoreKey)) {
      const std::string stored = NetworkPrefs::GetString(kRareEpicStoreKey);
      if (!stored.empty()) ReadStoredChances(stored);
    } else {
      // One draw moves both chances together, so an account never mixes a default chance with a
      // test one here.
      if (engine::Random::Range(0, 2) == 1) {
        rareDropChanceCurrent_ = rareDropChanceTest_;
        epicDropChanceCurrent_ = epicDropChanceTest_;
      }
      const std::string rare = ABTestEntry::ChanceText(rareDropChanceCurrent_);
      const std::string epic = ABTestEntry::ChanceText(epicDropChanceCurrent_);
      // Stored as an array of two strings, rare first, the order and type ReadStoredChances
      // expects. The default pair is stored too, which keeps later runs from drawing again.
      NetworkPrefs::SetString(kRareEpicStoreKey, engine::Json::array({rare, epic}).dump());
      GameAnalytics::SendEvent("RareEpicDropChanceTest", "rare_epic_drop_chance_test",
                               engine::Json{{"rareChance", rare}, {"epicChance", epic}}, true);
    }
  }
  // Logged even when the test is off, with the chances then in force.
  engine::Log::Info("[AB-TEST MANAGER] Set rare item drop chance: " + ABTestEntry::ChanceText(rareDropChanceCurrent_) +
                    " Set epic item drop chance: " + ABTestEntry::ChanceText(epicDropChanceCurrent_));
}

float ABTestRareAndEpicItemsDropChanceFromRedChest::GetRareItemDropChance() const { return rareDropChanceCurrent_; }

float ABTestRareAndEpicItemsDropChanceFromRedChest::GetEpicItemDropChance() const { return epicDropChanceCurrent_; }

}  // namespace backend
