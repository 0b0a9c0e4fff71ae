/*
 * Keeps one button per offer kind under content_ and announces additions and removals through
 * global events, from which the offer frame builds its tabs. Both also ask for a layout pass on
 * the next frame, which decides whether the more-offers button is needed and which places are
 * visible. A routine begun in Start refreshes the timers every kExpiryPeriod seconds and sends
 * ended offers through RemoveButton.
 */
#include "src/ui/offers/OffersButtons.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/offers/OfferButton.h"
#include "src/ui/offers/PopupOffersEvents.h"

namespace ui {

void OffersButtons::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Content", &OffersButtons::content_);
  t.Widget("Content/MoreOffersButton", &OffersButtons::offersButton_);
  t.Click("Content/MoreOffersButton", &OffersButtons::OnMoreOffersClick);
}

OffersButtons* OffersButtons::Get() { return engine::Singleton<OffersButtons>::Get(); }

void OffersButtons::Start() { StartCoroutine(ExpiryPasses()); }

void OffersButtons::AddButton(const std::string& icon, engine::DateTime creationDate, engine::TimeSpan duration,
                              std::function<void()> action, offers::PopUpOfferType offerType) {
  if (Find(offerType) || !backend::TutorialManager::IsPassed()) return;
  engine::GameObject* made = engine::Layouts::Instantiate("OfferButton", content_.get());
  OfferButton* button = made ? made->GetComponent<OfferButton>() : nullptr;
  if (!button) {
    engine::Log::Error("OffersButtons: the offer button layout has no OfferButton");
    return;
  }
  // Setup comes before the button joins buttons_ and before the event, because Find reads its
  // offer type and the event carries its timer text.
  button->Setup(icon, creationDate, duration, offerType, std::move(action));
  buttons_.emplace_back(button);
  UpdateButtons();
  core::GlobalEventManager::Get().GetEvent<OnPopupOfferButtonAddEvent>().Publish(
      PopupOfferButtonAdded{icon, button->timerText(), button, offerType});
}

void OffersButtons::RemoveButton(offers::PopUpOfferType offerType) {
  const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                  [&](const engine::Ref<OfferButton>& b) { return b && b->offerType() == offerType; });
  if (found == buttons_.end()) return;
  (*found)->ClearAction();
  // Out of the bar at once, so the layout to come counts it no more.
  (*found)->gameObject().SetActive(false);
  engine::Destroy((*found)->gameObject());
  buttons_.erase(found);
  UpdateButtons();
  // Goes out once the button has left buttons_, so a listener calling Find no longer gets it.
  core::GlobalEventManager::Get().GetEvent<OnPopupOfferButtonRemoveEvent>().Publish(offerType);
}

OfferButton* OffersButtons::Find(offers::PopUpOfferType offerType) const {
  for (const engine::Ref<OfferButton>& b : buttons_) {
    if (b && b->offerType() == offerType) return b.get();
  }
  return nullptr;
}

bool OffersButtons::isMoreOffersShown() const { return offersButton_ && offersButton_->activeSelf(); }

int OffersButtons::PlaceOf(offers::PopUpOfferType offerType) const {
  const OfferButton* button = Find(offerType);
  return button ? button->transform().GetSiblingIndex() : -1;
}

void OffersButtons::UpdateButtons() {
  // A pass still waiting is replaced, so several changes in one frame lead to a single LayOut.
  if (layout_) StopCoroutine(layout_);
  layout_ = StartCoroutine(LayOutNextFrame());
}

engine::Routine OffersButtons::LayOutNextFrame() {
  co_await engine::NextFrame{};
  // Cleared before the layout, so a later UpdateButtons does not stop a routine that has run its
  // course.
  layout_ = {};
  LayOut();
}

void OffersButtons::LayOut() {
  int active = 0;
  std::vector<engine::Transform*> inactive;
  for (int i = 0; i < content_->childCount(); ++i) {
    engine::Transform& child = content_->GetChild(i);
    if (child.gameObject().activeSelf()) {
      ++active;
    } else {
      inactive.push_back(&child);
    }
  }
  // Moved only after the loop, as shifting siblings while indexing them would skip some.
  for (engine::Transform* child : inactive) child->SetAsLastSibling();
  // The count includes the more-offers button while it is on, so 5 then means four other entries
  // are left and it goes off. While it is off, 5 means five offers: it takes index 3, the first
  // three keep 0 to 2, and the other two move to 4 and 5, beyond the shown places.
  if (offersButton_->activeSelf() && active == kShownPlaces + 1) {
    offersButton_->SetActive(false);
  } else if (!offersButton_->activeSelf() && active >= kShownPlaces + 1) {
    offersButton_->transform().SetSiblingIndex(kMoreOffersPlace);
    offersButton_->SetActive(true);
  }
  // Places past the shown ones stay in the bar, unseen and untouchable.
  for (int i = 0; i < content_->childCount(); ++i) {
    engine::GameObject& child = content_->GetChild(i).gameObject();
    if (engine::CanvasGroup* group = child.GetComponent<engine::CanvasGroup>()) group->SetShown(i < kShownPlaces);
  }
}

void OffersButtons::OnMoreOffersClick() {
  core::GlobalEventManager::Get().GetEvent<OnHiddenOffersButtonCickEvent>().Publish();
}

engine::Routine OffersButtons::ExpiryPasses() {
  RemoveEnded();
  while (true) {
    co_await engine::WaitForSeconds{kExpiryPeriod};
    UpdateButtons();
    RemoveEnded();
  }
}

void OffersButtons::RemoveEnded() {
  // Ended kinds are gathered first, because RemoveButton erases from buttons_ and would invalidate
  // the loop over it.
  std::vector<offers::PopUpOfferType> ended;
  for (const engine::Ref<OfferButton>& b : buttons_) {
    if (!b || !b->isActiveAndEnabled()) continue;
    b->UpdateTime();
    if (b->isOfferEnd()) ended.push_back(b->offerType());
  }
  for (offers::PopUpOfferType type : ended) RemoveButton(type);
}

}  // namespace ui
