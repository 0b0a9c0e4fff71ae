#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// A hint that only means something with a pad: the canvas group on its own object shows while
// Wanted() holds and hides otherwise. It starts hidden and changes the group only when that flips.
class PadHint : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 protected:
  virtual bool Wanted() const = 0;

 private:
  void Apply(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool isSetted_ = false;
};

// A pad's key hint group (a glyph and what the key does): shown while a pad is connected.
class GamepadTooltipVisualiser final : public PadHint {
 protected:
  bool Wanted() const override;
};

// The hint of the pad's way back (its east button): shown while a pad is connected and a window
// has the pad over the main one, which is when the button goes back.
class PreviousMenuGamepadController final : public PadHint {
 protected:
  bool Wanted() const override;
};

// The pad's hint on a button: shown while a pad is connected and the button it sits on (its
// parent's) takes presses.
class GamepadButtonUIController final : public PadHint {
 protected:
  bool Wanted() const override;
};

}  // namespace ui
