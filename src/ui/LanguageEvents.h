#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// The player chose another interface language; texts re-render.
struct OnLanguageChangeEvent final : core::GlobalEvent<> {};
// The settings window's language button: the language list opens.
struct OnLanguageButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace ui
