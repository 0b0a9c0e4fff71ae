#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

// When to ask for a store rating: after a milestone and an opened hero window, on that window's
// close, at most every three days, never again once rated. The schedule is in the synced store.
class RateUsOpenController final : public engine::Component {
 public:
  static constexpr int kDaysBetweenAsks = 3;

  void Awake() override;

  static void SetFirstMapComplete();
  static void SetOpenCharacterPanel();
  static void AskForRate();
  // The store's own review prompt.
  static void ShowReview();

 private:
  void OnPrefsReady();
  void OnCharWindowChangeState(const bool& open);
  void OnRateNowClick();
  void OnRateLaterClick();

  core::Subscriptions subs_;
};

}  // namespace ui
