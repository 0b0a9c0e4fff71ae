#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

// The developer tools' hold on the whole user interface: hiding it takes the root canvas's object
// out of the scene, showing it puts it back, and a reset lays the interface out anew. It listens
// while the object is inactive, so that the canvases can come back.
class RootCanvas final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnHideCanvasesCheat(bool hide);
  void OnResetCanvases();
  engine::Routine ResetCanvases();

  core::Subscriptions subs_;
};

}  // namespace ui
