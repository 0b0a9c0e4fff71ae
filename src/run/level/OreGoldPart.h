#pragma once
#include "src/run/level/OrePartModels.h"

namespace run {

// The pick-up an ore breaks into, in one of its models.
class OreGoldPart final : public OrePartModels {};

}  // namespace run
