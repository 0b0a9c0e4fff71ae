#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}

namespace ui {

// The hub's main interface as two screen layers: the hero choice layer stays while the hero choice
// is up, the HUD layer holds the hub's own controls. Fills the hub's hideHUDMainUI hook.
class MainUI final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // The HUD layer at once: transparent, not interactable, not blocking input.
  void HideHUDMainUI();

  engine::CanvasGroup* hudLayer() const { return hudLayer_.get(); }

 private:
  engine::Ref<engine::CanvasGroup> hudLayer_;
};

}  // namespace ui
