#pragma once
#include "src/run/level/OrePartModels.h"

namespace run {

// A loose stone an ore throws, in one of its models.
class OreStonePart final : public OrePartModels {};

}  // namespace run
