#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class Rng;
}  // namespace engine

namespace shop {

// One pooled icon of a currency fly-in: it fades in while popping out in a random direction,
// pauses, flies to its destination and reports its value there. Arrival deactivates the object,
// which hands it back to its animator's pool; moving it allocates nothing.
class FlyingIcon : public engine::Component {
 public:
  // Durations in seconds; distances in canvas units.
  struct Timing {
    float appearTime = 1.0f;
    float appearDistance = 10.0f;
    float appearDistanceOffset = 2.0f;
    float moveDelayTime = 0.25f;
    float moveTime = 0.25f;
    engine::Ease appearEase = engine::Ease::OutSine;
    engine::Ease endMoovingEase = engine::Ease::InSine;
  };

  void SetDestination(engine::Vector3 destination) { destination_ = destination; }
  void SetPrice(int price) { price_ = price; }
  int price() const { return price_; }
  void set_timing(const Timing& timing) { timing_ = timing; }
  // Starts from the icon's current position; the pop-out direction and distance come from rng.
  void Run(engine::Rng& rng);
  bool isFlying() const { return flying_; }
  // An interface sound by name, when the audio toolkit is up.
  static void PlaySound(const char* name);

  void Awake() override;
  void Update() override;

 protected:
  // Runs once the flight (or the fade-out) ended; the object is already inactive.
  virtual void Arrive() = 0;
  // The icon only pops out, then fades over kFadeOutTime instead of flying.
  void set_fadesOut() { fadesOut_ = true; }
  static constexpr float kFadeOutTime = 0.25f;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  Timing timing_;
  engine::Vector3 destination_{};
  engine::Vector3 start_{};
  engine::Vector3 popped_{};
  float elapsed_ = 0;
  int price_ = 0;
  bool flying_ = false;
  bool fadesOut_ = false;
};

}  // namespace shop
