/*
 * Supplies ABTestOfferBg with this test's names and state; the constructor and GetBgNumber must
 * use the same Statics type, or the number read would not be the one the base class was given.
 */
#include "src/backend/abtests/ABTestHeroUnlockOfferBg.h"

#include "engine/Context.h"

namespace backend {
namespace {

struct HeroUnlockOfferBgStatics final : ABTestOfferBg::Statics {};

constexpr ABTestOfferBg::Names kHeroUnlockOfferBgNames{
    "abTestHeroUnlockOfferBG", "heroUnlockOfferBgNumber", "HeroUnlockOfferBgABTest", "hero_unlock_offer_bg_ab_test",
    "[AB-TEST MANAGER] Hero unlock offer bg ab test enable: "};

}  // namespace

ABTestHeroUnlockOfferBg::ABTestHeroUnlockOfferBg()
    : ABTestOfferBg(kHeroUnlockOfferBgNames, engine::ClientStatic<HeroUnlockOfferBgStatics>()) {}

int ABTestHeroUnlockOfferBg::GetBgNumber() { return engine::ClientStatic<HeroUnlockOfferBgStatics>().currentBgNumber; }

}  // namespace backend
