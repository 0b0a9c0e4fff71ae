/*
 * Keeps a model of the current chest in front of a camera and hides the view once that chest's
 * summary is closed. OnOpenNextChest swaps the model and clears summaryOpen_, OnSummaryOpen sets
 * it, and OnRewardsGot turns the camera off only if it is still set.
 */
#include "src/shop/chests/ChestPlace.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/ChestAnimation.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace shop {

void ChestPlace::BindWidgets(engine::WidgetTable& t) { t.Widget("camera", &ChestPlace::chestCamera_); }

void ChestPlace::Awake() {
  if (chestCamera_) chestCamera_->SetActive(false);
  subs_.Add<OnOpenNextChestEvent>(this, &ChestPlace::OnOpenNextChest);
  subs_.Add<OpenFullChestItemsEvent>(this, &ChestPlace::OnSummaryOpen);
  subs_.Add<OnChestRewardsGotEvent>(this, &ChestPlace::OnRewardsGot);
}

bool ChestPlace::cameraShown() const { return chestCamera_ && chestCamera_->activeSelf(); }

void ChestPlace::OnOpenNextChest(const core::Chest* const& chest) {
  summaryOpen_ = false;
  engine::GameObject* camera = chestCamera_.get();
  // A null chest leaves the view and the old model as they are, though the flag above is already
  // cleared.
  if (!camera || !chest) return;
  camera->SetActive(true);
  if (ChestAnimation* old = curChest_.get()) engine::Destroy(old->gameObject());
  // Emptied before the new model is made, so curChest returns null if making it fails.
  curChest_ = nullptr;
  engine::GameObject* model = engine::Layouts::Instantiate("ChestModel", &camera->transform());
  ChestAnimation* animation = model ? model->GetComponent<ChestAnimation>() : nullptr;
  if (!animation) return;
  animation->SetLook(chest->chestModel, chest->chestNameColor);
  curChest_ = animation;
}

void ChestPlace::OnSummaryOpen(const ChestReward&) { summaryOpen_ = true; }

// The panel may have moved on to the next chest before this runs; then the view stays on.
void ChestPlace::OnRewardsGot() {
  if (!summaryOpen_) return;
  summaryOpen_ = false;
  if (chestCamera_) chestCamera_->SetActive(false);
}

}  // namespace shop
