/*
 * Binds ABTestOfferBg to the hero upgrade offer's names and state.
 */
#include "src/backend/abtests/ABTestHeroUpgradeOfferBg.h"

#include "engine/Context.h"

namespace backend {
namespace {

// A type of its own gives ClientStatic a separate object, so this number and the hero unlock
// offer's don't overwrite each other.
struct HeroUpgradeOfferBgStatics final : ABTestOfferBg::Statics {};

constexpr ABTestOfferBg::Names kHeroUpgradeOfferBgNames{
    "abTestHeroUpgradeOfferBG", "heroUpgradeOfferBgNumber", "HeroUpgradeOfferBgABTest", "hero_upgrade_offer_bg_ab_test",
    "[AB-TEST MANAGER] Hero upgrade offer bg ab test enable: "};

}  // namespace

ABTestHeroUpgradeOfferBg::ABTestHeroUpgradeOfferBg()
    : ABTestOfferBg(kHeroUpgradeOfferBgNames, engine::ClientStatic<HeroUpgradeOfferBgStatics>()) {}

int ABTestHeroUpgradeOfferBg::GetBgNumber() { return engine::ClientStatic<HeroUpgradeOfferBgStatics>().currentBgNumber; }

}  // namespace backend
