#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace settings {

// The frames-per-second read-out: a smoothed frame time, shown as "FPS: 60".
class bl_FramesPerSecondsPro final : public engine::Component {
 public:
  void set_FPSText(engine::Text* text);

  void Update() override;

 private:
  engine::Ref<engine::Text> FPSText_;
  float deltaTime_ = 0;
};

}  // namespace settings
