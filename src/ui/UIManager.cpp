/*
 * Hides and restores the HUD's layers as overlays open and close. Start ties each overlay event to
 * a handler; an opening one passes a HideSet to Hide, which applies one cell to each layer, and
 * most closing ones call Restore. The objectives and level-up alphas are saved on the first hide
 * and kept until Restore, so overlapping overlays share one saved state. The level panel's events
 * bypass all this and change only the end game layer.
 */
#include "src/ui/UIManager.h"

#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/hud/PausePanelEvents.h"
#include "src/hud/PlayersPanelEvents.h"
#include "src/hud/map/Map.h"
#include "src/progression/endofrun/StatisticPanelEvents.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/JihnInteractEvents.h"

namespace ui {


// Columns in layer order: map, objectives, hero control, shop, buttons, level-up, blessing, ifrit,
// pause, experience, players, end game.
const UIManager::HideSet UIManager::kSetA{
    Fold::afterMap,
    {Cell::zero, Cell::saveZero, Cell::zero, Cell::one, Cell::zero, Cell::saveZero, Cell::keep, Cell::keep, Cell::keep, Cell::zero, Cell::zero, Cell::keep}};
// Unlike kSetA, this hides the shop, ifrit and pause layers too, and takes input away from the
// players layer.
const UIManager::HideSet UIManager::kSetJ{
    Fold::first,
    {Cell::zero, Cell::saveZero, Cell::zero, Cell::zero, Cell::zero, Cell::saveZero, Cell::keep, Cell::zero, Cell::zero, Cell::zero, Cell::zeroOff, Cell::keep}};
// Leaves the pause layer alone, since this set is applied when the pause panel shows.
const UIManager::HideSet UIManager::kSetP{
    Fold::none,
    {Cell::zero, Cell::saveZero, Cell::zero, Cell::zero, Cell::zero, Cell::saveZero, Cell::keep, Cell::zero, Cell::keep, Cell::zero, Cell::zero, Cell::keep}};
// The same as kSetP except that the players layer is kept, as it is the one opening.
const UIManager::HideSet UIManager::kSetQ{
    Fold::none,
    {Cell::zero, Cell::saveZero, Cell::zero, Cell::zero, Cell::zero, Cell::saveZero, Cell::keep, Cell::zero, Cell::keep, Cell::zero, Cell::keep, Cell::keep}};
// Saves no alphas: objectives and level-up are simply zeroed, and only the end game layer is left
// as it was.
const UIManager::HideSet UIManager::kSetS{
    Fold::first,
    {Cell::zero, Cell::zero, Cell::zero, Cell::zeroOff, Cell::zero, Cell::zeroOff, Cell::zeroOff, Cell::zeroOff, Cell::zeroOff, Cell::zero, Cell::zeroOff,
     Cell::keep}};

namespace {
void UiManagerFoldMap() {
  if (hud::Map* map = hud::Map::Get()) map->ShowMiniMap();
}
}  // namespace

void UIManager::SetLayer(LayerId id, Layer groups) { layers_[id] = std::move(groups); }

void UIManager::Start() {
  subs_.Add<eventmodes::OnRandomHeroAnimationStartEvent>(this, &UIManager::OnOverlayWithShop);
  subs_.Add<eventmodes::OnRandomHeroAnimationFinishEvent>(this, &UIManager::OnOverlayClose);
  subs_.Add<OnIfritPanelOpenEvent>(this, &UIManager::OnOverlayWithShop);
  subs_.Add<OnIfritInteractEndEvent>(this, &UIManager::OnOverlayClose);
  subs_.Add<OnJihnInteractStartEvent>(this, &UIManager::OnJihnInteractStart);
  subs_.Add<OnJihnInteractEndEvent>(this, &UIManager::OnOverlayClose);
  subs_.Add<hud::OnPausePanelShowEvent>(this, &UIManager::OnPausePanelShow);
  subs_.Add<hud::OnPausePanelHideEvent>(this, &UIManager::OnOverlayClose);
  subs_.Add<hud::OnPlayersPanelOpenEvent>(this, &UIManager::OnPlayersPanelOpen);
  subs_.Add<hud::OnPlayersPanelHideEvent>(this, &UIManager::OnPlayersPanelHide);
  subs_.Add<progression::OnStatisticPanelOpenEvent>(this, &UIManager::OnStatisticPanelOpen);
  subs_.Add<backend::OpenLevelPanelEvent>(this, &UIManager::OnOpenLevelPanel);
  subs_.Add<backend::CloseLevelPanelEvent>(this, &UIManager::OnCloseLevelPanel);
}

// The first live group speaks for the whole layer; an empty layer, or one whose groups are all
// gone, reads as 0.
float UIManager::Alpha(LayerId id) const {
  for (const engine::Ref<engine::CanvasGroup>& group : layers_[id]) {
    if (group) return group->alpha();
  }
  return 0.0f;
}

void UIManager::SetAlpha(LayerId id, float alpha) {
  for (const engine::Ref<engine::CanvasGroup>& group : layers_[id]) {
    if (group) group->set_alpha(alpha);
  }
}

void UIManager::Hide(const HideSet& set) {
  if (set.fold == Fold::first) UiManagerFoldMap();
  // Read once before the loop, because saving the objectives sets saved_ and the level-up layer
  // comes later in the same pass. With objectives at 1 and level-up at 0, the first hide stores 1
  // and 0; a second hide before Restore finds both at 0 and stores nothing.
  const bool save = !saved_;
  for (std::size_t i = 0; i < kLayerCount; ++i) {
    const auto id = static_cast<LayerId>(i);
    // Cells that continue skip the zeroing below the switch; those that break reach it.
    switch (set.cells[i]) {
      case Cell::keep:
        continue;
      case Cell::one:
        SetAlpha(id, 1.0f);
        continue;
      case Cell::saveZero:
        if (save) {
          (id == lvlUpCanvas ? lvlUpPanelState_ : objectivesState_) = Alpha(id);
          saved_ = true;
        }
        break;
      case Cell::zeroOff:
        for (const engine::Ref<engine::CanvasGroup>& group : layers_[id]) {
          if (!group) continue;
          group->set_interactable(false);
          group->set_blocksRaycasts(false);
        }
        break;
      case Cell::zero:
        break;
    }
    SetAlpha(id, 0.0f);
    // The map's alpha is already 0 here, so the fold happens after the layer is hidden.
    if (id == mapCanvas && set.fold == Fold::afterMap) UiManagerFoldMap();
  }
}

// Layers not named here, such as the shop and pause ones, keep the alpha the last hide gave them.
void UIManager::Restore() {
  SetAlpha(mapCanvas, 1.0f);
  SetAlpha(objectivesCanvas, objectivesState_);
  SetAlpha(heroControlCanvas, 1.0f);
  SetAlpha(buttonsCanvas, 1.0f);
  SetAlpha(lvlUpCanvas, lvlUpPanelState_);
  SetAlpha(experienceCanvas, 1.0f);
  saved_ = false;
}

void UIManager::OnPlayersPanelHide() {
  Restore();
  // The level-up window may have opened or closed under the players panel: it shows exactly when
  // it takes input.
  bool blocks = false;
  for (const engine::Ref<engine::CanvasGroup>& group : layers_[lvlUpCanvas]) {
    if (group) {
      blocks = group->blocksRaycasts();
      break;
    }
  }
  // Replaces the saved alpha that Restore has just put back, which may be out of date by now.
  SetAlpha(lvlUpCanvas, blocks ? 1.0f : 0.0f);
}

}  // namespace ui
