/*
 * Chooses between a default and a test background number by a draw that is made once and stored.
 * SetTestParams loads both numbers and the active switch into the Statics passed by the derived
 * class, and CheckAndApplyTest then settles currentBgNumber there.
 */
#include "src/backend/abtests/ABTestOfferBg.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/abtests/ABTestEntry.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"

namespace backend {

ABTestOfferBg::ABTestOfferBg(const Names& names, Statics& statics) : names_(names), statics_(statics) {}

void ABTestOfferBg::SetTestParams(const engine::Json& doc) {
  const auto it = doc.find(names_.entry);
  if (it == doc.end() || !it->is_object()) return;
  statics_.isTestActive = ABTestEntry::IsOn(*it, "isActive");
  engine::Log::Info(std::string(names_.logText) + ABTestEntry::BoolText(statics_.isTestActive));
  // A missing number falls back to the value already held.
  statics_.currentBgNumber = ABTestEntry::Int(*it, "default", statics_.currentBgNumber);
  statics_.testBgNumber = ABTestEntry::Int(*it, "test", statics_.testBgNumber);
}

void ABTestOfferBg::CheckAndApplyTest() {
  if (!statics_.isTestActive) return;
  if (NetworkPrefs::HasKey(names_.storeKey)) {
    // The stored variant counts only while the document's default is the test background.
    if (statics_.currentBgNumber == statics_.testBgNumber) statics_.currentBgNumber = NetworkPrefs::GetInt(names_.storeKey);
    return;
  }
  // Past this level check there is no draw, so the document's default stays and nothing is stored.
  if (TutorialManager::IsLevelPassed()) return;
  if (engine::Random::Range(0, 2) == 1) statics_.currentBgNumber = statics_.testBgNumber;
  // The background number is stored, not the draw: with default 3 and test 5, a draw of 1 stores 5
  // and a 0 stores 3.
  NetworkPrefs::SetInt(names_.storeKey, statics_.currentBgNumber);
  GameAnalytics::SendEvent(names_.eventName, names_.altName, statics_.currentBgNumber, true);
}

}  // namespace backend
