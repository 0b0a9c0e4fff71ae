/*
 * Redraws the bar, the mark and the tooltip from LevelRewardsController at Start and at each
 * change of the rewards. The tooltip's pop-up takes two coroutines: WaitAndPlayAnimation raises
 * canPlayAnimation_ shortly after the tokens' animation ends, and WaitForTokensAnimation, started
 * by UpdateUI, polls that flag frame by frame.
 */
#include "src/ui/menu/WorldProgress.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/RewardTooltip.h"

namespace ui {

namespace {
constexpr float kStep = 0.25f;  // a reward number's share of the bar
constexpr float kAfterTokensDelay = 0.5f;
}  // namespace

void WorldProgress::BindWidgets(engine::WidgetTable& t) {
  t.Widget("rewardBg", &WorldProgress::rewardBg_);
  t.Widget("bar/progressBar", &WorldProgress::progressBar_);
}

void WorldProgress::set_getRewardTooltip(shop::RewardTooltip* tooltip) { getRewardTooltip_ = tooltip; }

void WorldProgress::Awake() {
  subs_.Add<progression::OnLevelsRewardsChangeEvent>(this, &WorldProgress::OnLevelsRewardChange);
  subs_.Add<shop::TokenAnimationEndEvent>(this, &WorldProgress::OnTokensAnimationFinish);
}

void WorldProgress::Start() { UpdateUI(); }

void WorldProgress::OnLevelsRewardChange(const bool&) { UpdateUI(); }

void WorldProgress::OnTokensAnimationFinish() {
  // If the tokens land while the widget is inactive, no wait starts and the flag stays as it was.
  if (gameObject().activeInHierarchy()) StartCoroutine(WaitAndPlayAnimation());
}

engine::Routine WorldProgress::WaitAndPlayAnimation() {
  co_await engine::WaitForSeconds{kAfterTokensDelay};
  canPlayAnimation_ = true;
}

void WorldProgress::SetFill(float fill) {
  // The clamp covers numbers outside the bar: reward number 0 as the next one gives -0.25, drawn
  // as 0.
  if (engine::Image* bar = progressBar_.get()) bar->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// Tries three cases in order: everything collected, a reward ready to collect, a next reward to
// reach. With none of them the bar, mark and tooltip stay as they are.
void WorldProgress::UpdateUI() {
  const progression::LevelRewardsController* pass = progression::LevelRewardsController::Get();
  // An unbuilt track has no entries, which would read as all done.
  if (!pass || !pass->isLoaded()) return;
  shop::RewardTooltip* tooltip = getRewardTooltip_.get();
  engine::GameObject* mark = rewardBg_.get();
  // A wait left from an earlier call belongs to a state that is being redrawn, so it ends before a
  // new one can start.
  if (waitForTokens_) StopCoroutine(waitForTokens_);
  waitForTokens_ = {};
  if (pass->IsAllRewardsGot()) {
    if (tooltip) tooltip->Hide();
    if (mark) mark->SetActive(false);
    SetFill(1);
    return;
  }
  if (const core::ProgressReward* current = pass->GetCurrentReward()) {
    if (tooltip) {
      tooltip->Hide();
      tooltip->ChooseChest();
    }
    const int number = pass->GetRewardNumber(current->ID);
    // A reward ready to collect fills its own quarter too: number 3 gives 0.75.
    SetFill(static_cast<float>(number) * kStep);
    // A new map fills the bar but gets neither the mark nor the pop-up.
    if (current->rewardType == core::ProgressRewardType::newMap) {
      if (mark) mark->SetActive(false);
      return;
    }
    if (mark) mark->SetActive(true);
    if (number != 0 && gameObject().activeInHierarchy()) waitForTokens_ = StartCoroutine(WaitForTokensAnimation());
    return;
  }
  if (const core::ProgressReward* next = pass->GetNextReward()) {
    if (tooltip) tooltip->Hide();
    if (mark) mark->SetActive(false);
    // The quarter of a reward not reached yet stays empty: number 3 as the next one gives 0.5.
    SetFill(static_cast<float>(pass->GetRewardNumber(next->ID) - 1) * kStep);
  }
}

engine::Routine WorldProgress::WaitForTokensAnimation() {
  while (!canPlayAnimation_) co_await engine::NextFrame{};
  // The routine is about to end, so UpdateUI must not find its handle and stop it later.
  waitForTokens_ = {};
  engine::GameObject* mark = rewardBg_.get();
  shop::RewardTooltip* tooltip = getRewardTooltip_.get();
  // Looked at after the wait, since the mark may have been hidden or the tooltip gone in the
  // meantime.
  if (mark && mark->activeSelf() && tooltip) tooltip->ShowGetRewardAnimation();
}

}  // namespace ui
