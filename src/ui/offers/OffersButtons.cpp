#include "src/ui/offers/OffersButtons.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/ui/offers/OfferButton.h"

namespace ui {

void OffersButtons::BindWidgets(engine::WidgetTable& t) { t.Widget("Content", &OffersButtons::content_); }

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
  button->Setup(icon, creationDate, duration, offerType, std::move(action));
  buttons_.emplace_back(button);
}

void OffersButtons::RemoveButton(offers::PopUpOfferType offerType) {
  const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                  [&](const engine::Ref<OfferButton>& b) { return b && b->offerType() == offerType; });
  if (found == buttons_.end()) return;
  (*found)->ClearAction();
  engine::Destroy((*found)->gameObject());
  buttons_.erase(found);
}

OfferButton* OffersButtons::Find(offers::PopUpOfferType offerType) const {
  for (const engine::Ref<OfferButton>& b : buttons_) {
    if (b && b->offerType() == offerType) return b.get();
  }
  return nullptr;
}

engine::Routine OffersButtons::ExpiryPasses() {
  while (true) {
    RemoveEnded();
    co_await engine::WaitForSeconds{kExpiryPeriod};
  }
}

void OffersButtons::RemoveEnded() {
  std::vector<offers::PopUpOfferType> ended;
  for (const engine::Ref<OfferButton>& b : buttons_) {
    if (!b || !b->isActiveAndEnabled()) continue;
    b->UpdateTime();
    if (b->isOfferEnd()) ended.push_back(b->offerType());
  }
  for (offers::PopUpOfferType type : ended) RemoveButton(type);
}

}  // namespace ui
