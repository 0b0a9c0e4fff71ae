/*
 * Moves points between a remaining and a selected count while a button is held. A press starts the
 * adding or the removing coroutine, which shifts a step, publishes the new selection and waits
 * before the next pass; letting go stops it. ItemUpgradePanel listens to those events and
 * recomputes its preview, and the adding loop reads that preview's maximum state back to know when
 * to stop.
 */
#include "src/items/upgrade/ItemResourceSlot.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/items/upgrade/ItemUpgradePanel.h"
#include "src/ui/widgets/SButton.h"

namespace items {

namespace {

bool UpgradeAtMaximum() {
  // Without a panel there is no maximum to respect, so adding is allowed.
  const ItemUpgradePanel* panel = ItemUpgradePanel::Get();
  return panel && panel->IsMaxLevel();
}

}  // namespace

void ItemResourceSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("resourceCountText", &ItemResourceSlot::resourceCountText_);
  t.Widget("resourceSelectText", &ItemResourceSlot::resourceSelectText_);
  t.Widget("minusButton", &ItemResourceSlot::minusButton_);
  t.Widget("plusButton", &ItemResourceSlot::plusButton_);
}

void ItemResourceSlot::Awake() {
  for (ui::SButton* button : {plusButton_.get(), minusButton_.get()}) {
    if (button) button->SetHoldDown(true);
  }
  // The handlers live in the buttons and may outlast this component, so they hold a Ref and test
  // it before the call.
  const engine::Ref<ItemResourceSlot> self(this);
  const auto call = [self](void (ItemResourceSlot::*method)()) {
    return [self, method] {
      if (ItemResourceSlot* slot = self.get()) (slot->*method)();
    };
  };
  if (ui::SButton* plus = plusButton_.get()) {
    plus->OnButtonClicked().Subscribe(call(&ItemResourceSlot::OnPlusButtonClick));
    plus->OnButtonUp().Subscribe(call(&ItemResourceSlot::OnPlusButtonUp));
  }
  if (ui::SButton* minus = minusButton_.get()) {
    minus->OnButtonClicked().Subscribe(call(&ItemResourceSlot::OnMinusButtonClick));
    minus->OnButtonUp().Subscribe(call(&ItemResourceSlot::OnMinusButtoUp));
  }
}

void ItemResourceSlot::Fill(int points) {
  // Stops a hold still in progress, which would otherwise move points of the old amount into the
  // new one.
  StopAllCoroutines();
  if (points < 1) {
    gameObject().SetActive(false);
    return;
  }
  // No event goes out for this reset, so a listener that remembers the selection has to clear its
  // own copy, as ItemUpgradePanel does with resource_ in Open and TryUpgrade.
  selectedResource_ = 0;
  gameObject().SetActive(true);
  if (minusButton_) minusButton_->gameObject().SetActive(false);
  resource_ = points;
  if (resourceSelectText_) resourceSelectText_->set_text("");
  if (resourceCountText_) resourceCountText_->set_text(std::to_string(resource_));
}

void ItemResourceSlot::WriteTexts(bool selectedShown) {
  if (resourceSelectText_) resourceSelectText_->set_text(selectedShown ? std::to_string(selectedResource_) : "");
  if (resourceCountText_) resourceCountText_->set_text(std::to_string(resource_));
}

int ItemResourceSlot::StepFor(double held, int step) {
  // The limits are strict and tested from the longest down: 3.5 seconds gives 2, 5.5 gives 25, 7.5
  // gives 50 and 9.5 gives 100. Up to 3 seconds the step passed in is kept, which is still the
  // initial 1.
  if (held > 9) return 100;
  if (held > 7) return 50;
  if (held > 5) return 25;
  if (held > 3) return 2;
  return step;
}

void ItemResourceSlot::OnPlusButtonClick() {
  // Only plus is blocked at the maximum; minus has no such test, so points can be taken back from
  // there.
  if (UpgradeAtMaximum()) return;
  // Leaves one coroutine at a time moving points, even if the other button is still held.
  StopAllCoroutines();
  StartCoroutine(AddingResource());
}

void ItemResourceSlot::OnMinusButtonClick() {
  StopAllCoroutines();
  StartCoroutine(RemovingResource());
}

engine::Routine ItemResourceSlot::AddingResource() {
  double held = 0;
  int step = 1;
  // The button is first read a frame after the press; if it is no longer held by then, no point
  // moves.
  co_await engine::NextFrame{};
  for (;;) {
    // Once the preview reaches the maximum no more points are taken.
    if (!plusButton_ || !plusButton_->IsPressed() || UpgradeAtMaximum()) co_return;
    // Caps the step at what is left: with 7 points and a step of 25, 7 move. After that the passes
    // move 0 until the button is released.
    const int moved = std::min(step, resource_);
    resource_ -= moved;
    selectedResource_ += moved;
    WriteTexts(true);
    if (minusButton_) minusButton_->gameObject().SetActive(true);
    // Carries the whole selection, not the step, because the panel overwrites its amount with it.
    // The panel's maximum state must be updated by this before the next pass tests it.
    core::GlobalEventManager::Get().GetEvent<OnAddItemResourceSlotCickEvent>().Publish(selectedResource_);
    const double stepAt = engine::Time::realtimeSinceStartup();
    // The first pass waits a second, so a short tap moves a single point; later passes follow the
    // physics tick.
    if (held < 1) {
      co_await engine::WaitForSeconds{1};
    } else {
      co_await engine::WaitForFixedUpdate{};
    }
    // The step is taken from the time before this wait was added, so it grows one pass after a
    // limit is crossed.
    step = StepFor(held, step);
    held += engine::Time::realtimeSinceStartup() - stepAt;
  }
}

engine::Routine ItemResourceSlot::RemovingResource() {
  double held = 0;
  int step = 1;
  co_await engine::NextFrame{};
  for (;;) {
    if (!minusButton_ || !minusButton_->IsPressed()) co_return;
    // A full step goes back if the selection covers it, otherwise the remainder does. With 30
    // selected and a step of 25, the first pass leaves 5 and the next returns those 5 and hides
    // the minus button. Both branches add to one count what they take from the other.
    if (selectedResource_ >= step) {
      selectedResource_ -= step;
      resource_ += step;
      if (resourceSelectText_) resourceSelectText_->set_text(std::to_string(selectedResource_));
    } else if (selectedResource_ > 0) {
      resource_ += selectedResource_;
      selectedResource_ = 0;
      if (resourceSelectText_) resourceSelectText_->set_text("");
      minusButton_->gameObject().SetActive(false);
    }
    if (resourceCountText_) resourceCountText_->set_text(std::to_string(resource_));
    core::GlobalEventManager::Get().GetEvent<OnReduceItemResourceSlotCickEvent>().Publish(selectedResource_);
    const double stepAt = engine::Time::realtimeSinceStartup();
    if (held < 1) {
      co_await engine::WaitForSeconds{1};
    } else {
      co_await engine::WaitForFixedUpdate{};
    }
    step = StepFor(held, step);
    held += engine::Time::realtimeSinceStartup() - stepAt;
  }
}

}  // namespace items
