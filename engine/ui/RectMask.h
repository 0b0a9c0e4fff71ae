#pragma once
#include "engine/Component.h"

namespace engine {

// While enabled, what its object's children draw is cut to its object's rectangle.
class RectMask final : public Component {};

}  // namespace engine
