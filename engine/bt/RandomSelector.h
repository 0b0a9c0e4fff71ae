#pragma once
#include "engine/bt/Selector.h"

namespace engine::bt {

// A selector that tries its children in a new random order on each entry (the engine's generator).
class RandomSelector : public Selector {
 public:
  void OnStart() override;
};

}  // namespace engine::bt
