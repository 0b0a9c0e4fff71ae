#pragma once
#include <cstdint>

namespace hud {

// A room's chest mark on the map; the run maps grow its images around the state.
class MapChestController {
 public:
  enum class State : std::int32_t { unknown = 0, open = 1, block = 2 };
};

}  // namespace hud
