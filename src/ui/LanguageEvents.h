#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// The player chose another interface language; texts re-render.
struct OnLanguageChangeEvent final : core::GlobalEvent<> {};

}  // namespace ui
