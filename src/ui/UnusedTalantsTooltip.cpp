/*
 * Shows or hides a reminder about unspent talent points, using a stored counter and a device-local
 * first-time flag. Each card load runs UpdateTooltip, which decides from the points, the flag and
 * the counter in that order. Clicking the bubble hides it and restarts the count.
 */
#include "src/ui/UnusedTalantsTooltip.h"

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/AtlasEvents.h"

namespace ui {

void UnusedTalantsTooltip::BindWidgets(engine::WidgetTable& t) { t.Click("bubble", &UnusedTalantsTooltip::CheckAndHideTooltip); }

void UnusedTalantsTooltip::Awake() {
  tooltipCanvasGr_ = GetComponent<engine::CanvasGroup>();
  if (!tooltipCanvasGr_) tooltipCanvasGr_ = &gameObject().AddComponent<engine::CanvasGroup>();
  HideTooltip();
}

void UnusedTalantsTooltip::Start() { subs_.Add<core::CardsEndLoadEvent>(this, &UnusedTalantsTooltip::OnCardsLoad); }

void UnusedTalantsTooltip::OnDestroy() { subs_.Clear(); }

void UnusedTalantsTooltip::OnCardsLoad(core::CardsEndLoadEventArgs* const&) {
  // A missing counter marks a first run: the flag is armed so the reminder need not wait for the
  // count.
  if (!backend::NetworkPrefs::HasKey(kCounterKey)) {
    engine::DeviceSettings::SetInt(kFirstKey, 1);
    backend::NetworkPrefs::SetInt(kCounterKey, 0);
  }
  UpdateTooltip();
}

void UnusedTalantsTooltip::UpdateTooltip() {
  const int counter = backend::NetworkPrefs::GetInt(kCounterKey);
  // Returns before the flag is read, so a first reminder stays armed until there are points to
  // spend.
  if (backend::NetworkPrefs::GetInt(kPointsKey) < 1) {
    backend::NetworkPrefs::SetInt(kCounterKey, 0);
    HideTooltip();
    return;
  }
  if (engine::DeviceSettings::GetInt(kFirstKey, 0) == 1) {
    engine::DeviceSettings::SetInt(kFirstKey, 0);
    // The counter is set to the threshold so that later checks still show the reminder until it is
    // dismissed.
    backend::NetworkPrefs::SetInt(kCounterKey, gameCount_);
    ShowTooltip();
    return;
  }
  if (counter >= gameCount_) {
    ShowTooltip();
  } else {
    HideTooltip();
  }
}

void UnusedTalantsTooltip::CheckAndHideTooltip() {
  if (backend::NetworkPrefs::GetInt(kPointsKey) < 1) {
    backend::NetworkPrefs::SetInt(kCounterKey, 0);
    HideTooltip();
    return;
  }
  HideTooltip();
  // Restarts at 1, not 0: with the default threshold of 3, the counter has to rise by two before
  // the reminder returns.
  backend::NetworkPrefs::SetInt(kCounterKey, 1);
}

void UnusedTalantsTooltip::ShowTooltip() {
  if (engine::CanvasGroup* group = tooltipCanvasGr_.get()) group->SetShown(true);
}

void UnusedTalantsTooltip::HideTooltip() {
  if (engine::CanvasGroup* group = tooltipCanvasGr_.get()) group->SetShown(false);
}

bool UnusedTalantsTooltip::isShown() const { return tooltipCanvasGr_ && tooltipCanvasGr_->shown(); }

}  // namespace ui
