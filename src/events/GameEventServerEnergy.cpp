/*
 * Asks for one integer and hands it to the success callback.
 */
#include "src/events/GameEventServerEnergy.h"

#include <utility>

namespace events {
namespace {

// Shape P adds no closing tag, as this text opens none.
constexpr GameEventServerTexts kEnergyTexts{"getEventEnergy", "GET ENERGY ERROR: Code: ", ErrorReplyShape::P,
                                            "Something went wrong in get event energy, code: "};

}  // namespace

void GameEventServerEnergy::Get() { SendInt(kEnergyTexts, std::move(onSuccess_)); }

}  // namespace events
