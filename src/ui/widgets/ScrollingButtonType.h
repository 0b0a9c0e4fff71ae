#pragma once
#include <cstdint>

namespace ui {

// The axis a scroll list moves its buttons along.
enum class ScrollingButtonType : std::int32_t { horizontal = 0, vertical = 1 };

}  // namespace ui
