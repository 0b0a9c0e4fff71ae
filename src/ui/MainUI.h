#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The hub's main interface as whole layers that fade in and out together: the hero choice layer,
// the only one kept while the hero choice is up, and the HUD layer with the hub's own controls. A
// fade that is cut short restarts from the far end. Fills the hub's hideHUDMainUI hook.
class MainUI final : public engine::Component {
 public:
  static constexpr float kDefaultFadeTime = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Every layer (only the hero choice layer while the choice is up) fades in, interactable.
  void Show();
  // Every layer stops taking input at once and fades out.
  void Hide();
  void ShowChooseHeroUI();
  // The HUD layer at once: transparent, not interactable, not blocking input.
  void HideHUDMainUI();
  // Fades the layer towards alpha over duration, its input left as it is.
  void TogglePanel(int layer, float alpha, float duration);

  // Authored: the inventory panel, which keeps showing over the trader's shop while the layers fade.
  void set_inventoryPanel(engine::CanvasGroup* panel);

  engine::CanvasGroup* hudLayer() const { return layers_[kHudLayer].group.get(); }
  engine::CanvasGroup* heroChoiceLayer() const { return layers_[kHeroChoiceLayer].group.get(); }
  bool isChoseHeroWindowActive() const { return isChoseHeroWindowActive_; }

 private:
  static constexpr int kHeroChoiceLayer = 0;
  static constexpr int kHudLayer = 1;

  struct ScreenStateParams {
    engine::Ref<engine::CanvasGroup> group;
    engine::Coroutine fade;  // empty once the fade has ended
  };

  void ShowLayer(int layer);
  void StopFade(int layer);
  engine::Routine FadeTo(int layer, float target, float duration);
  engine::Routine RespectParentsAfterFade();
  void OnShopActive(bool active);
  void OnChoseHeroWindowActivity(bool active);

  engine::Ref<engine::CanvasGroup> heroChoiceLayerGroup_;
  engine::Ref<engine::CanvasGroup> hudLayerGroup_;
  std::array<ScreenStateParams, 2> layers_;
  engine::Ref<engine::CanvasGroup> inventoryPanelCnvsGrp_;
  engine::Coroutine inventoryRestore_;
  float fadeTime_ = kDefaultFadeTime;
  bool isChoseHeroWindowActive_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
