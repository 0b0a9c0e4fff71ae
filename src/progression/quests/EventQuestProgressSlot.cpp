/*
 * Shows one ladder step by switching its objects on and off. Apart from the last-step flag no
 * state is stored: the getters read the objects themselves.
 */
#include "src/progression/quests/EventQuestProgressSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace progression {

void EventQuestProgressSlot::BindWidgets(engine::WidgetTable& t) {
  using P = EventQuestProgressSlot;
  t.Widget("progressBarBg", &P::progressBarBg_);
  t.Widget("progressBarBg/progressBar", &P::progressBar_);
  t.Widget("rewardGettedImage", &P::rewardGettedImage_);
  t.Widget("rewardNextImage", &P::rewardNextImage_);
  t.Widget("number", &P::number_);
}

void EventQuestProgressSlot::SetNumber(int number) { number_->set_text(std::to_string(number)); }

// The next mark goes off first, since a claimed step may have been waiting. SetAsLast has to come
// earlier, or the last step would get a bar.
void EventQuestProgressSlot::SetAsGetted() {
  rewardNextImage_->SetActive(false);
  rewardGettedImage_->SetActive(true);
  if (!isLast_) progressBar_->SetActive(true);
}

void EventQuestProgressSlot::SetAsNext() { rewardNextImage_->SetActive(true); }

void EventQuestProgressSlot::SetAsLast() {
  progressBar_->SetActive(false);
  progressBarBg_->SetActive(false);
  isLast_ = true;
}

bool EventQuestProgressSlot::isGetted() const { return rewardGettedImage_->activeSelf(); }
bool EventQuestProgressSlot::isNext() const { return rewardNextImage_->activeSelf(); }
// Looks at the whole hierarchy, because the bar lies inside its background and is hidden with it.
bool EventQuestProgressSlot::isBarShown() const { return progressBar_->activeInHierarchy(); }

}  // namespace progression
