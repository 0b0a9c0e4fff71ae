#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MeshShape;
}

namespace heroes {

// On a display model: a short glow over its shapes when the hero is picked or shown anew.
class HeroHighlight final : public engine::Component {
 public:
  static constexpr float kGlowSeconds = 0.6f;

  // Restarts the glow; the shapes' own colours come back at its end (or when the model hides).
  void StartHighLight();
  bool isGlowing() const { return !lit_.empty(); }

  void OnDisable() override;

 private:
  struct Lit {
    engine::Ref<engine::MeshShape> shape;
    engine::Color own;
  };
  engine::Routine Glow();
  void Restore();

  std::vector<Lit> lit_;
  engine::Coroutine glow_;
};

}  // namespace heroes
