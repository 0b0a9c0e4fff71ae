#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace dungeon {

// A fall volume under the level: the local hero falling into it is put back on the nearest walkable
// point; a mob falling into it dies.
class DesintegratorController final : public engine::Component {
 public:
  static constexpr const char* kTemplate = "FallVolume";

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Rescue(engine::Ref<engine::GameObject> hero);
};

}  // namespace dungeon
