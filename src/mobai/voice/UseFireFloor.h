#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace dungeon {
class FireFloor;
}
namespace settings {
class VelizarVoice;
}

namespace mobai {

// The boss lights the end room's fire floor, announcing it, unless a pattern burns already.
class UseFireFloor : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void FindFloor();

  engine::Ref<settings::VelizarVoice> voice_;
  engine::Ref<dungeon::FireFloor> floor_;
};

}  // namespace mobai
