#pragma once
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// One screen layer of the hub's main interface.
struct ScreenStateParams {
  engine::Ref<engine::CanvasGroup> screenCnsGrp;
};

}  // namespace ui
