#pragma once
#include "engine/DateTime.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/DeviceClock.h"
#include "src/core/time/TimeManager.h"
#include "src/ui/offers/OfferButton.h"
#include "src/ui/offers/OffersButtons.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ShopFixture.h"

namespace testing_support {

// The shop's store and items with the tutorial passed, English texts and the main menu's offer
// bar; Later moves the device clock on.
struct OffersFixture : ShopFixture {
  OffersFixture() {
    engine::Localization::SetCurrentLanguage("English");
    backend::NetworkPrefs::SetInt("TutorialPassed", 1);
    bar = &InstantiatePanel<ui::OffersButtons>("OffersButtons");
  }
  ~OffersFixture() override { engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::Zero); }
  void Later(engine::TimeSpan span) {
    shift += span;
    engine::Singleton<core::DeviceClock>::Get().set_shift(shift);
  }
  static engine::DateTime Now() { return core::TimeManager::GetUtcNow(); }

  ui::OffersButtons* bar = nullptr;
  engine::TimeSpan shift;
};

}  // namespace testing_support
