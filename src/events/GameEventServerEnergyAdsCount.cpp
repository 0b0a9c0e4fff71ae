/*
 * Asks for one integer through SendInt, which fails a reply whose "data" is anything else.
 */
#include "src/events/GameEventServerEnergyAdsCount.h"

#include <utility>

namespace events {
namespace {

// With TextOnly an error reply logs just this text, without code or message.
constexpr GameEventServerTexts kEnergyAdsCountTexts{"getMoreFreeAdsEnergyCount", "OnGetAdsCountFail",
                                                    ErrorReplyShape::TextOnly,
                                                    "Something went wrong in get ads count, code: "};

}  // namespace

void GameEventServerEnergyAdsCount::Get() { SendInt(kEnergyAdsCountTexts, std::move(onSuccess_)); }

}  // namespace events
