#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
}

namespace effects {

// The rim glow that flashes over a hero's outfit when the hero pick shows the hero: the rim takes
// the flash colour at power 0.5 and eases back to the outfit's own rim over fxDuration. Outfit
// materials without "_RimColor" are left alone.
class HeroSelectFxController final : public engine::Component {
 public:
  static constexpr const char* kRimColor = "_RimColor";
  static constexpr const char* kRimPower = "_RimPower";
  static constexpr float kFlashPower = 0.5f;

  void SetDress(std::vector<engine::Renderer*> dress);
  void set_color(engine::Color color) { color_ = color; }
  void set_fxDuration(float seconds) { fxDuration_ = seconds; }
  float fxDuration() const { return fxDuration_; }

  // Starts the glow.
  void ShowFx();
  // Stops a started glow and puts the outfit's own rim back; nothing before any ShowFx.
  void ForceStopFx();
  bool isGlowing() const { return static_cast<bool>(glow_); }

 private:
  engine::Routine Glow();
  void SetRim(engine::Color color, float power);

  std::vector<engine::Ref<engine::Renderer>> dress_;
  engine::Color color_{1.0f, 0.85f, 0.4f, 1.0f};
  float fxDuration_ = 0.3f;
  engine::Color oldColor_;
  float oldPower_ = 0;
  bool started_ = false;
  engine::Coroutine glow_;
};

}  // namespace effects
