#pragma once
#include "engine/Component.h"

namespace engine {

// Clips the graphics under its object to its rectangle while enabled; what lies wholly outside is
// neither drawn nor recorded.
class RectMask2D final : public Component {};

}  // namespace engine
