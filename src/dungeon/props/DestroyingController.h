#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Collider;
}

namespace dungeon {

// The scene's explosion service, called by the skills and attack objects of heroes, mobs and
// bosses on the client that runs them: it pushes loose pieces away and breaks the destroyable
// props within a radius.
class DestroyingController final : public engine::Component {
 public:
  // Callers without their own numbers break props with these, the piece radius being the radius.
  static constexpr float kDefaultForce = 50.0f;
  static constexpr float kDefaultPeaceForce = 100.0f;

  // The scene's one service, found on first use (and made when the scene has none).
  static DestroyingController& Get();

  void ExplodeArea(engine::Vector3 center, float radius, float force, float peaceRadius, float peaceForce);
  // The callers' common form: force 50, the same radius for the pieces and piece force 100.
  void ExplodeArea(engine::Vector3 center, float radius) {
    ExplodeArea(center, radius, kDefaultForce, radius, kDefaultPeaceForce);
  }

 private:
  void PushPieces(engine::Vector3 center, float peaceRadius, float peaceForce);
  void BreakProps(engine::Vector3 center, float radius, float force);

  // Overlap results, reused from one explosion to the next.
  std::vector<engine::Collider*> hits_;
};

}  // namespace dungeon
