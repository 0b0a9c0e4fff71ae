/*
 * Fades the hub's interface layers with one coroutine per layer, whose handle is kept beside the
 * layer's canvas group. Show, Hide and TogglePanel stop a fade still running, then start FadeTo,
 * which empties the handle at its end. Shop events free the inventory panel from its parents'
 * groups for a while, and hero choice events hide the HUD and later bring the layers back. Awake
 * has to run first, as it fills in the groups that the other methods dereference.
 */
#include "src/ui/MainUI.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/items/SelectHeroEvents.h"
#include "src/ui/SceneScreensForHub.h"

namespace ui {

void MainUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("HeroChoiceLayer", &MainUI::heroChoiceLayerGroup_);
  t.Widget("HudLayer", &MainUI::hudLayerGroup_);
}

void MainUI::Awake() {
  // Widgets bind through pointers to members, which cannot name an array element, so the bound
  // groups are copied into the array here.
  layers_[kHeroChoiceLayer].group = heroChoiceLayerGroup_;
  layers_[kHudLayer].group = hudLayerGroup_;
  SceneScreensForHub::Install();
  subs_.Add<core::ShopActiveEvent>(this, &MainUI::OnShopActive);
  subs_.Add<core::ChoseHeroWindowActivityEvent>(this, &MainUI::OnChoseHeroWindowActivity);
}

void MainUI::Show() {
  if (isChoseHeroWindowActive_) {
    ShowChooseHeroUI();
    return;
  }
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) ShowLayer(layer);
}

void MainUI::ShowChooseHeroUI() { ShowLayer(kHeroChoiceLayer); }

void MainUI::ShowLayer(int layer) {
  engine::CanvasGroup& group = *layers_[static_cast<std::size_t>(layer)].group;
  if (layers_[static_cast<std::size_t>(layer)].fade) {
    StopFade(layer);
    // Only a fade that was cut short is put back to 0; a layer at rest starts from its present
    // alpha, so one already at 1 does not flicker.
    group.set_alpha(0);
  }
  group.set_interactable(true);
  group.set_blocksRaycasts(true);
  layers_[static_cast<std::size_t>(layer)].fade = StartCoroutine(FadeTo(layer, 1, fadeTime_));
}

void MainUI::Hide() {
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    engine::CanvasGroup& group = *layers_[static_cast<std::size_t>(layer)].group;
    if (layers_[static_cast<std::size_t>(layer)].fade) {
      StopFade(layer);
      group.set_alpha(1);
    }
    group.set_interactable(false);
    group.set_blocksRaycasts(false);
    layers_[static_cast<std::size_t>(layer)].fade = StartCoroutine(FadeTo(layer, 0, fadeTime_));
  }
}

void MainUI::HideHUDMainUI() {
  engine::CanvasGroup& hud = *layers_[kHudLayer].group;
  hud.set_alpha(0);
  hud.set_interactable(false);
  hud.set_blocksRaycasts(false);
}

void MainUI::TogglePanel(int layer, float alpha, float duration) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
  if (layers_[static_cast<std::size_t>(layer)].fade) {
    StopFade(layer);
    // A target of 1 or 0.5 restarts from 0, and a target of 0 restarts from 1.
    layers_[static_cast<std::size_t>(layer)].group->set_alpha(alpha > 0 ? 0.0f : 1.0f);
  }
  layers_[static_cast<std::size_t>(layer)].fade = StartCoroutine(FadeTo(layer, alpha, duration));
}

void MainUI::set_inventoryPanel(engine::CanvasGroup* panel) { inventoryPanelCnvsGrp_ = panel; }

void MainUI::StopFade(int layer) {
  StopCoroutine(layers_[static_cast<std::size_t>(layer)].fade);
  layers_[static_cast<std::size_t>(layer)].fade = {};
}

engine::Routine MainUI::FadeTo(int layer, float target, float duration) {
  engine::CanvasGroup& group = *layers_[static_cast<std::size_t>(layer)].group;
  const float start = group.alpha();
  float t = 0;
  group.set_alpha(start);
  // At least one frame passes before the handle is emptied below; otherwise a zero duration could
  // empty it before the caller has stored it.
  co_await engine::NextFrame{};
  while (true) {
    // With 0.2 s and a frame of 0.05 s, t grows by 0.25. A duration of 0 or less adds 1 and ends
    // the fade without dividing by it.
    t += duration > 0 ? engine::Time::deltaTime() / duration : 1.0f;
    if (t >= 1) break;
    group.set_alpha(start + std::clamp(t, 0.0f, 1.0f) * (target - start));
    co_await engine::NextFrame{};
  }
  group.set_alpha(target);
  layers_[static_cast<std::size_t>(layer)].fade = {};
}

// The inventory stays out of the layers' fading until the fade the shop started has ended.
void MainUI::OnShopActive(bool active) {
  if (!inventoryPanelCnvsGrp_) return;
  // A restore still waiting from the last closing would otherwise put the panel back under its
  // parents while the shop is open again.
  if (inventoryRestore_) StopCoroutine(inventoryRestore_);
  inventoryRestore_ = {};
  if (active) inventoryPanelCnvsGrp_->set_ignoreParentGroups(true);
  else inventoryRestore_ = StartCoroutine(RespectParentsAfterFade());
}

engine::Routine MainUI::RespectParentsAfterFade() {
  co_await engine::WaitForSeconds{fadeTime_};
  if (inventoryPanelCnvsGrp_) inventoryPanelCnvsGrp_->set_ignoreParentGroups(false);
  inventoryRestore_ = {};
}

void MainUI::OnChoseHeroWindowActivity(bool active) {
  // Set before Show, which reads it to choose between the hero choice layer alone and all layers.
  isChoseHeroWindowActive_ = active;
  if (active) HideHUDMainUI();
  else Show();
}

}  // namespace ui
