#pragma once
#include "engine/Component.h"

namespace engine {
class MethodTable;
}

namespace player {

// On a hero's model: the run animation's two footfalls sound a step where the model stands, heard
// only near the local hero.
class StepSoundController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void step();
  void step2() { step(); }
};

}  // namespace player
