/*
 * Runs the collecting of a track reward: the press is checked, the derived slot grants its own
 * content, the pass is told, and only then does the slot look collected. Derived slots supply
 * ShowReward and Grant and choose which optional widgets to bind. The looping pulse and glow mark
 * the current reward, while a separate short tween on the get button marks the next one.
 */
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/progresspass/LevelRewardData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/PopupAnimation.h"
#include "src/ui/widgets/SButton.h"

namespace progression {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseGrow = 0.2f;
constexpr float kPulseShrink = 0.1f;

}  // namespace

void ProgressPassRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassRewardSlot;
  ProgressPassTaskSlot::BindWidgets(t);
  t.Widget("getButton", &S::getButton_);
  t.Click("getButton", &S::OnGetClick);
  t.Widget("checker", &S::checker_);
  t.Widget("content", &S::changeScaleAnimation_);
}

// A derived slot that does not call this or the two binders below leaves those references empty,
// which is why their uses are guarded.
void ProgressPassRewardSlot::BindInfoButton(engine::WidgetTable& t) {
  using S = ProgressPassRewardSlot;
  t.Widget("infoButton", &S::infoButton_);
  t.Click("infoButton", &S::OnInfoClick);
}

void ProgressPassRewardSlot::BindGlow(engine::WidgetTable& t) { t.Widget("glow", &ProgressPassRewardSlot::glow_); }

void ProgressPassRewardSlot::BindTip(engine::WidgetTable& t) { t.Widget("tip", &ProgressPassRewardSlot::tipAnimation_); }

void ProgressPassRewardSlot::ToggleTip() {
  if (tipAnimation_) tipAnimation_->ShowAnimation();
}

// The pulse waits for the slot to become the current reward, the tip for the info button.
void ProgressPassRewardSlot::Awake() {
  // The base finds the premium element here; without this call HideObjective and SetRewardData
  // would never reach it.
  ProgressPassSlot::Awake();
  if (changeScaleAnimation_) changeScaleAnimation_->set_enabled(false);
  if (tipAnimation_) tipAnimation_->transform().set_localScale(engine::Vector3(0.0f));
}

void ProgressPassRewardSlot::ShowChecker() { SetShown(checker_, true); }

void ProgressPassRewardSlot::ChangeLanguage() {
  ShowCondition();
  if (reward()) ChangeRewardLanguage();
}

void ProgressPassRewardSlot::UpdateSlotUI() {
  ShowCondition();
  // ShowReward may dereference the reward, so it runs only once the slot has its entry.
  if (reward()) ShowReward();
  ProgressPassSlot::UpdateSlotUI();
}

void ProgressPassRewardSlot::ActivateGetButton() {
  if (getButton_) getButton_->SetInteractable(true);
}

void ProgressPassRewardSlot::DeactivateGetButton() {
  if (getButton_) getButton_->SetInteractable(false);
}

void ProgressPassRewardSlot::PlayNextRewardAnimation() {
  if (!getButton_) return;
  // A pulse still running is stopped first, or two sequences would drive the button's scale at the
  // same time.
  if (nextRewardPulse_ && nextRewardPulse_->IsActive()) nextRewardPulse_->Kill();
  engine::Transform& button = getButton_->transform();
  nextRewardPulse_ = engine::Tweens::NewSequence();
  nextRewardPulse_->Append(engine::Tweens::Scale(button, kPulseScale, kPulseGrow));
  nextRewardPulse_->Append(engine::Tweens::Scale(button, 1.0f, kPulseShrink));
  nextRewardPulse_->SetLink(button);
}

void ProgressPassRewardSlot::PlayCurrentRewardAnimation() {
  SetShown(glow_, true);
  if (changeScaleAnimation_) changeScaleAnimation_->set_enabled(true);
}

void ProgressPassRewardSlot::StopCurrentRewardAnimation() {
  SetShown(glow_, false);
  if (changeScaleAnimation_) changeScaleAnimation_->set_enabled(false);
}

void ProgressPassRewardSlot::OnGetClick() {
  // Collected already, maybe from the rewards window: granting again would pay twice.
  if (!IsCollectable()) return;
  // The button goes off before the grant, so a further press cannot start another one, and it
  // stays off when Grant returns false.
  DeactivateGetButton();
  if (!Grant()) return;
  // IsCollectable has already proved the entry and its reward non-null. The event follows the
  // grant, so a reward that gave nothing is not reported.
  core::GlobalEventManager::Get().GetEvent<GetRewardEvent>().Publish(rewardData_->reward);
  ShowNumerGoldBg();
  ShowChecker();
  // Besides hiding the objective, this reaches the base, which makes the premium reward
  // collectable.
  HideObjective();
}

}  // namespace progression
