/*
 * Makes energy and free tokens exclude each other: ApplyVariant sets both in one call to opposite
 * states, so variant true means tokens on and energy off. The active flag sits in a ClientStatic
 * struct for the static IsTestActive.
 */
#include "src/backend/abtests/ABTestFreeTokens.h"

#include "engine/Context.h"
#include "src/backend/account/Energy.h"
#include "src/progression/FreeTokens.h"

namespace backend {
namespace {
struct FreeTokensTestStatics {
  bool isTestActive = false;
};
}  // namespace

ABTestFreeTokens::ABTestFreeTokens() : ABTestRemoteSwitch("abTestFreeTokens", "isFreeTokensActive") {}

bool ABTestFreeTokens::IsTestActive() { return engine::ClientStatic<FreeTokensTestStatics>().isTestActive; }

void ABTestFreeTokens::SetTestActive(bool active) { engine::ClientStatic<FreeTokensTestStatics>().isTestActive = active; }

void ABTestFreeTokens::ApplyVariant(bool variant) {
  Energy::SetActive(!variant);
  progression::FreeTokens::SetActive(variant);
}

}  // namespace backend
