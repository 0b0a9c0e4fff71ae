#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dungeon {

class FireFloorCell;

// One column of the fire floor's tiles, in the template's order.
class FireFloorColumn final : public engine::Component {
 public:
  std::vector<engine::Ref<FireFloorCell>> cells;
};

}  // namespace dungeon
