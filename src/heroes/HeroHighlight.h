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

// On a display model: a short flash laid over its shapes' colours when the hero is picked or shown
// anew. The flash brightens at 1000 a second on a 0 to 255 scale for highlightTime, then clears.
class HeroHighlight final : public engine::Component {
 public:
  static constexpr float highlightTime = 0.1f;  // seconds
  static constexpr float kRisePerSecond = 1000.0f;
  static constexpr float kChannelTop = 255.0f;

  // Starts a flash; one already running goes on beside it.
  void StartHighLight();
  bool isGlowing() const { return running_ > 0; }

  void OnDisable() override;

 private:
  struct Lit {
    engine::Ref<engine::MeshShape> shape;
    engine::Color own;
  };
  engine::Routine HighLight();
  // The flash's colour (0 to 255) added to each shape's own colour.
  void Apply(float colour);

  std::vector<Lit> renderers_;
  int running_ = 0;
};

}  // namespace heroes
