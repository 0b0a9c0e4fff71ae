#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class CanvasGroup;
class Image;
}
namespace player {
class Health;
class MobHealth;
}

namespace ui {

// A fill bar on a networked mob or object: from its network creation it fills over prBarFillTime
// on every client and then tells onProgressBarFilled; a mob that dies first hides it untold.
class ProgressBarController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Template values: the image whose fill shows progress and the group that shows the bar.
  void SetBar(engine::Image* progressBarImage, engine::CanvasGroup* canvasGroup, float prBarFillTime);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  engine::Routine StartFillingBar();
  void OnMobDie(player::Health* health, engine::Vector3 hitForce);

  // The behaviour that waits for the bar listens here.
  engine::Signal<> onProgressBarFilled;

  float fill() const;
  bool isShown() const;

 private:
  void StopListening();

  engine::Ref<engine::Image> progressBarImage_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  float prBarFillTime_ = 1;
  engine::Coroutine fillRoutine_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t deathListener_ = 0;
};

}  // namespace ui
