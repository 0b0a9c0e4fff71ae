/*
 * Asks the event server for the bought energy, naming the request, its error texts and the reply
 * shape.
 */
#include "src/events/GameEventServerBoughtEnergy.h"

#include <utility>

namespace events {
namespace {

constexpr GameEventServerTexts kBoughtEnergyTexts{"getEventBoughtEnergy",
                                                  "GET BOUGHT ENERGY ERROR: Code: ", ErrorReplyShape::P,
                                                  "Something went wrong in get event energy, code: "};

}  // namespace

// The stored callback is given away here, so each Get needs one set anew.
void GameEventServerBoughtEnergy::Get() { SendInt(kBoughtEnergyTexts, std::move(onSuccess_)); }

}  // namespace events
