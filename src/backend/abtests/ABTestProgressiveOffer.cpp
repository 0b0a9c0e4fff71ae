/*
 * Supplies the progressive offer's names to the shared manual-or-remote rule, with step logging
 * on, and exposes the resulting flag as the answer.
 */
#include "src/backend/abtests/ABTestProgressiveOffer.h"

namespace backend {
namespace {

constexpr ABTestManualOrRemote::Names kProgressiveOfferNames{
    "abTestProgressiveOffer", "ProgressiveOfferTestValue", "ProgressiveOfferTest", "progressive_offer_test", true};

}  // namespace

ABTestProgressiveOffer::ABTestProgressiveOffer() : ABTestManualOrRemote(kProgressiveOfferNames) {}

bool ABTestProgressiveOffer::IsOfferActive() const { return flag(); }

}  // namespace backend
