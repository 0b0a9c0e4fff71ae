/*
 * Shows the next payout and how near the kills have come to it. Awake resets the controller's
 * rewards and writes the first payout, then each mob kill refreshes the bar and the number. A
 * points event does not touch either; it only plays the pulse. The figures are read from the
 * controller on each refresh, so the panel keeps none but the last payout written.
 */
#include "src/modes/timemode/TimeModeRewardsPanel.h"

#include <memory>
#include <string>

#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/timemode/TimeModeController.h"

namespace modes {

void TimeModeRewardsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &TimeModeRewardsPanel::content_);
  t.Widget("content/tokensCount", &TimeModeRewardsPanel::tokensCount_);
  t.Widget("content/progressBar/fill", &TimeModeRewardsPanel::progressBar_);
}

void TimeModeRewardsPanel::Awake() {
  progressBar_->set_fillAmount(0.0f);
  // Reset before the first WritePayout, which reads the controller's token count.
  if (TimeModeController* controller = TimeModeController::Get()) controller->ResetRewards();
  WritePayout();
  subs_.Add<OnGameEventMobKilledEvent>(this, &TimeModeRewardsPanel::OnMobKilled);
  subs_.Add<OnPointsGotEvent>(this, &TimeModeRewardsPanel::OnPointsGot);
}

void TimeModeRewardsPanel::WritePayout() {
  const TimeModeController* controller = TimeModeController::Get();
  const int tokens = controller ? controller->GetRewardTokensCount() : 0;
  // The cast drops the fraction: 3 tokens at a coefficient of 1.5 give 4.5, shown as 4.
  const int payout = static_cast<int>(events::GameEventsManager::Get().GetPointsCoef() * static_cast<float>(tokens));
  // Written only when it changes: kills come often and the payout seldom moves.
  if (payout == shownPayout_) return;
  // The field starts at -1, so even a first payout of 0 differs from it and gets written.
  shownPayout_ = payout;
  tokensCount_->set_text("<size=14>x</size>" + std::to_string(payout));
}

void TimeModeRewardsPanel::OnMobKilled() {
  const TimeModeController* controller = TimeModeController::Get();
  // A missing controller gives 0 here, which also keeps the division below from reaching a null
  // pointer. With 30 kills of 40 the bar stands at 0.75.
  const int needed = controller ? controller->GetMobsKillsForReward() : 0;
  // A run without a points table has no payout to fill toward.
  progressBar_->set_fillAmount(needed > 0 ? static_cast<float>(controller->GetMobsKilled()) / static_cast<float>(needed)
                                          : 0.0f);
  WritePayout();
}

void TimeModeRewardsPanel::OnPointsGot(const int&) {
  engine::Transform& part = *content_;
  std::shared_ptr<engine::Sequence> pulse = engine::Tweens::NewSequence();
  pulse->Append(engine::Tweens::Scale(part, kPulseScale, kPulseUp));
  // Runs between the two tweens, so the sound comes at the pulse's largest scale.
  pulse->AppendCallback([] {
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("TimeModeRewardReached");
  });
  pulse->Append(engine::Tweens::Scale(part, 1.0f, kPulseDown));
  pulse->SetLink(part);
}

}  // namespace modes
