/*
 * Chooses between a default and a test chance for a second chest item and keeps the choice for the
 * static getter. SetTestParams has to run first, since it reads the chances and the active flag
 * that CheckAndApplyTest decides on. Both write one per-client state object, so GetDropChance
 * needs no instance. A drawn chance is stored as text in NetworkPrefs, and while the test is
 * active later checks reuse it instead of drawing again.
 */
#include "src/backend/abtests/ABTestSecondItemDropChanceFromChest.h"

#include <optional>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"

namespace backend {
namespace {

constexpr const char* kSecondItemStoreKey = "secondItemDropChance";

struct SecondItemDropChanceStatics {
  // Answers GetDropChance until the document or a check replaces it.
  float currentDropChance = 0.25f;
  float defaultDropChance = 0;
  float testDropChance = 0;
  bool isTestActive = false;
};

SecondItemDropChanceStatics& SecondItemStatics() { return engine::ClientStatic<SecondItemDropChanceStatics>(); }

// A value that is not a text counts as empty; a text that is not a number is logged and skipped.
std::optional<float> ReadSecondItemChance(const engine::Json& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  const std::optional<float> chance = ABTestEntry::ParseChance(it->get<std::string>());
  if (!chance) engine::Log::Error(std::string("[AB-TEST MANAGER] ") + key + " is not a number");
  return chance;
}

}  // namespace

void ABTestSecondItemDropChanceFromChest::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find("abTestDropSecondItemFromChest");
  if (it == doc.end() || !it->is_object()) return;
  SecondItemDropChanceStatics& s = SecondItemStatics();
  s.isTestActive = ABTestEntry::IsOn(*it, "isActive");
  engine::Log::Info(std::string("[AB-TEST MANAGER] Second item drop from chest ab test enable: ") +
                    ABTestEntry::BoolText(s.isTestActive));
  // The default also becomes the current chance, so the getter already answers with it before
  // CheckAndApplyTest runs. A missing or unreadable entry leaves both values as they were.
  if (const std::optional<float> chance = ReadSecondItemChance(*it, "dropChance")) {
    s.currentDropChance = *chance;
    s.defaultDropChance = *chance;
  }
  if (const std::optional<float> chance = ReadSecondItemChance(*it, "dropChanceTest")) s.testDropChance = *chance;
}

void ABTestSecondItemDropChanceFromChest::CheckAndApplyTest() {
  SecondItemDropChanceStatics& s = SecondItemStatics();
  if (!s.isTestActive) {
    s.currentDropChance = s.defaultDropChance;
  } else if (NetworkPrefs::HasKey(kSecondItemStoreKey)) {
    // The stored chance wins over the document's: a player with 0.4 in the store keeps it even
    // when dropChanceTest now says 0.5. Empty or unreadable text gives the default, and the key is
    // neither redrawn nor overwritten.
    const std::string stored = NetworkPrefs::GetString(kSecondItemStoreKey);
    const std::optional<float> chance = stored.empty() ? std::nullopt : ABTestEntry::ParseChance(stored);
    if (!stored.empty() && !chance) engine::Log::Error("[AB-TEST MANAGER] stored secondItemDropChance is not a number");
    s.currentDropChance = chance.value_or(s.defaultDropChance);
  } else if (TutorialManager::IsLevelPassed()) {
    // With nothing stored and IsLevelPassed true, the player stays out of the draw: nothing is
    // stored or sent, so a later check decides afresh.
    s.currentDropChance = s.defaultDropChance;
  } else {
    s.currentDropChance = engine::Random::Range(0, 2) == 1 ? s.testDropChance : s.defaultDropChance;
    const std::string text = ABTestEntry::ChanceText(s.currentDropChance);
    NetworkPrefs::SetString(kSecondItemStoreKey, text);
    GameAnalytics::SendEvent("SecondItemDropChanceABTest", "second_item_drop_chance_ab_test", text, true);
  }
  engine::Log::Info("[AB-TEST MANAGER] Set second item drop chance from chest: " + ABTestEntry::ChanceText(s.currentDropChance));
}

float ABTestSecondItemDropChanceFromChest::GetDropChance() { return SecondItemStatics().currentDropChance; }

}  // namespace backend
