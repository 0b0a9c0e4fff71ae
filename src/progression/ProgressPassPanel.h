#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace progression {

// The progress pass's part of the main menu's entry sequence: after the resumed-run check it opens
// the rewards window when the furthest reachable reward moved since it last did, and the sequence
// goes on once that window closes (at once when nothing moved). The numbers are device settings.
class ProgressPassPanel final : public engine::Component {
 public:
  static constexpr const char* kRewardNumberKey = "PlayerPrefsRewardNumber";
  static constexpr const char* kLastRewardNumberKey = "PlayerPrefsLastRewardNumber";

  void Awake() override;

 private:
  void OnContinuePlayPanelChecked();
  void OnRewardPanelClose();

  bool isNewRewards_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
