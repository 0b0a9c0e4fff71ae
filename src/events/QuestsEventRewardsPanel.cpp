/*
 * Builds the reward slots of the points track once from the event data, then repaints them for a
 * given total. Both the exact update and the step for landed coins store the total through
 * ShowTotal and then run Walk over the slots; they differ in how a reached slot is marked.
 * InstantiateSlots has to come first, since Walk has nothing to paint without slots.
 */
#include "src/events/QuestsEventRewardsPanel.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/QuestEventRewardSlot.h"
#include "src/events/QuestsGameEventData.h"

namespace events {

void QuestsEventRewardsPanel::BindWidgets(engine::WidgetTable& t) {
  using P = QuestsEventRewardsPanel;
  t.Widget("total/coin", &P::coinImage_);
  t.Widget("total/value", &P::totalPointsText_);
  t.Widget("content", &P::content_);
}

engine::Transform& QuestsEventRewardsPanel::coinTransform() const { return coinImage_->transform(); }

void QuestsEventRewardsPanel::InstantiateSlots(const std::shared_ptr<QuestsGameEventData>& data) {
  if (!data || built_) return;
  // Set before the loop, so a later call adds no second row of slots.
  built_ = true;
  for (std::size_t i = 0; i < data->rewards.size(); ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate(slotPrefab_, content_.get());
    auto* slot = made ? made->GetComponent<QuestEventRewardSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error("QuestsEventRewardsPanel: no " + slotPrefab_ + " layout with its slot");
      return;
    }
    slot->SetReward(data->rewards[i]);
    slot->SetPoints(data->rewards[i].points);
    // The last slot has no next one for a bar to lead to.
    if (i + 1 == data->rewards.size()) slot->HideProgressBar();
    slots_.emplace_back(*slot);
  }
  if (!data->coinImage.empty()) coinImage_->set_sprite(data->coinImage);
}

// A bar leads from its slot to the next: full once the next is reached, else the share of the way.
template <class F>
void QuestsEventRewardsPanel::Walk(float points, F markReached) {
  float lastReached = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    QuestEventRewardSlot* slot = slots_[i].get();
    if (!slot) continue;
    const float need = static_cast<float>(slot->pointsNeed());
    if (points >= need) {
      lastReached = need;
      markReached(*slot, i);
      slot->SetProgress(1.0f);
      continue;
    }
    // No bar leads to the first slot, so below its points nothing is filled.
    if (i == 0) break;
    QuestEventRewardSlot* previous = slots_[i - 1].get();
    const float from = previous ? static_cast<float>(previous->pointsNeed()) : 0.0f;
    // With slots at 10 and 30 and 15 points, the first slot was just set full; here its bar
    // becomes (15 - 10) / 20 = 0.25. Equal needs give a span of 0, which must not divide.
    const float span = need - from;
    if (previous) previous->SetProgress(span > 0 ? (points - lastReached) / span : 0.0f);
    break;
  }
}

void QuestsEventRewardsPanel::UpdateUI(const std::shared_ptr<QuestsGameEventData>& data) {
  if (!data) return;
  ShowTotal(static_cast<float>(data->points));
  Walk(totalPoints_, [&](QuestEventRewardSlot& slot, std::size_t i) {
    if (i < data->rewards.size() && data->rewards[i].isReceived) {
      slot.SetReceived();
    } else {
      slot.AllowPickReward();
    }
  });
}

void QuestsEventRewardsPanel::AddProgressUI(float price) {
  ShowTotal(totalPoints_ + price);
  Walk(totalPoints_, [](QuestEventRewardSlot& slot, std::size_t) {
    // No event data at hand here, so the slot's own state tells whether it was received.
    if (!slot.isReceived()) slot.AllowPickReward();
  });
}

void QuestsEventRewardsPanel::ShowTotal(float total) {
  // The fraction is kept here and cut only in the text: four steps of 2.5 show 2, 5, 7 and 10.
  totalPoints_ = total;
  totalPointsText_->set_text(std::to_string(static_cast<int>(total)));
}

}  // namespace events
