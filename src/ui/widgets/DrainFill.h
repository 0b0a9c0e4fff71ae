#pragma once
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace ui {

// Drains the bar from full to empty by endTime on the engine's clock (an invitation's countdown).
// The bar must outlive the routine: its owner runs it and stops it.
engine::Routine DrainFill(engine::Image& bar, float endTime);

}  // namespace ui
