/*
 * Binds the shared manual-or-remote rule to the premium pass names and lets a stored 1 override
 * the document.
 */
#include "src/backend/abtests/ABTestPremiumProgressPass.h"

#include "src/backend/store/NetworkPrefs.h"

namespace backend {
namespace {

constexpr ABTestManualOrRemote::Names kPremiumProgressPassNames{
    "abTestPremiumProgressPass", "PremiumPassTestValue", "PremiumProgressTest", "premium_progress_test", false};

}  // namespace

ABTestPremiumProgressPass::ABTestPremiumProgressPass() : ABTestManualOrRemote(kPremiumProgressPassNames) {}

void ABTestPremiumProgressPass::SetTestParams(const engine::Json& doc) {
  ABTestManualOrRemote::SetTestParams(doc);
  // Must follow the base call, which overwrites the flag. A stored 0 changes nothing here.
  if (NetworkPrefs::HasKey("PremiumPassTestValue") && NetworkPrefs::GetInt("PremiumPassTestValue") == 1) set_flag(true);
}

bool ABTestPremiumProgressPass::IsPremium() const { return flag(); }

}  // namespace backend
