#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class LensAberrations;
}

namespace ui {

class MainUI;

// The screen effect behind a book-like window over the hub: the main camera's lens effect darkens
// and blurs the picture over actionTime while the window is open, and lifts again when it closes;
// the hub's main interface on the same object fades out meanwhile. One open mark serves every
// such window; a second Open while open does nothing.
class OpenWindowEffectsController final : public engine::Component {
 public:
  // Null when the scene has none.
  static OpenWindowEffectsController* Get();

  void Open();
  void Close();
  // Flips the mark and runs the matching fade, without stopping the other one.
  void Toggle();
  bool IsSpellBookOpen() const { return isSpellBookOpen_; }

  // Takes the main camera's lens effect, adding it switched off when the camera has none, and the
  // main interface on its object, if any.
  void Awake() override;

 private:
  engine::Routine Opening();
  engine::Routine Closing();
  void StopRoutine(engine::Coroutine& routine);

  engine::Ref<engine::LensAberrations> lensAberrations_;
  engine::Ref<MainUI> mainUI_;
  float actionTime_ = 0.5f;
  float darkIntencity_ = 1.2f;
  bool isSpellBookOpen_ = false;
  engine::Coroutine opening_;
  engine::Coroutine closing_;
};

}  // namespace ui
