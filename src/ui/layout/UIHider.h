#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// Hides its element, through the canvas group on its object, for good once the end-of-run panel
// opens.
class UIHider final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OpenEndPanelShow();

  engine::CanvasGroup* canvasGroup_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace ui
