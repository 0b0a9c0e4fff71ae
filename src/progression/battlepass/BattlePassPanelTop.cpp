/*
 * Keeps the season caption, the countdown and the token bar of the pass window up to date. The bar
 * works on its own copy of the progress, curTokens_ and curTirNumber_: UpdateProgress loads it
 * from the pass, OnTokenFlyEnd moves it on as tokens land, and both draw through DrawBar. A data
 * update refreshes the caption and countdown but leaves that copy alone, so bringing the bar back
 * in step with the pass takes a call to UpdateProgress. The countdown is a single coroutine that
 * reads the units_ member.
 */
#include "src/progression/battlepass/BattlePassPanelTop.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/battlepass/LowerCaseText.h"
#include "src/progression/battlepass/PassTimeLeftText.h"
#include "src/shop/Tokens.h"
#include "src/ui/LanguageEvents.h"

namespace progression {

void BattlePassPanelTop::BindWidgets(engine::WidgetTable& t) {
  t.Widget("seasonText", &BattlePassPanelTop::seasonText_);
  t.Widget("seasonTime", &BattlePassPanelTop::seasonTime_);
  t.Widget("explorerPassText", &BattlePassPanelTop::explorerPassText_);
  t.Widget("progress/bar", &BattlePassPanelTop::progressBar_);
  t.Widget("progress/text", &BattlePassPanelTop::progressBarText_);
  t.Widget("progress/level", &BattlePassPanelTop::progressLevelText_);
  t.Widget("progress/tokenPoint", &BattlePassPanelTop::tokenPointTransform_);
}

BattlePassPanelTop* BattlePassPanelTop::Get() { return engine::Singleton<BattlePassPanelTop>::Get(); }

void BattlePassPanelTop::Awake() {
  engine::Singleton<BattlePassPanelTop>::Remembered() = this;
  subs_.Add<OnBattlePassDataUpdatedEvent>(this, &BattlePassPanelTop::OnDataUpdated);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &BattlePassPanelTop::OnLanguageChange);
}

void BattlePassPanelTop::Start() {
  ShowExplorerCaption();
  SetSeasonText();
  UpdateProgress();
  RestartTimer();
}

void BattlePassPanelTop::OnDataUpdated() {
  SetSeasonText();
  ShowExplorerCaption();
  RestartTimer();
}

void BattlePassPanelTop::OnLanguageChange() {
  // The running countdown reads units_ on each pass, so replacing it here is enough and the
  // coroutine need not restart. WriteTimeLeft then shows the new language at once, not up to a
  // second later.
  units_ = shop::CountdownUnits::Load();
  SetSeasonText();
  WriteTimeLeft();
}

void BattlePassPanelTop::SetSeasonText() {
  const BattlePass* pass = BattlePass::Get();
  const int season = pass ? pass->GetSeasonNumber() : 0;
  seasonText_->set_text(engine::Localization::Translate("tkBattlePass") + " <color=#92FF1CFF>" +
                        LowerCaseText(engine::Localization::Translate("tkSeason")) + " " + std::to_string(season) +
                        "</color>");
}

void BattlePassPanelTop::ShowExplorerCaption() {
  const bool explorer = BattlePass::IsExplorerPass();
  // The explorer caption and the season texts exclude each other. The countdown goes on writing to
  // seasonTime_ while it is hidden.
  explorerPassText_->SetActive(explorer);
  seasonText_->gameObject().SetActive(!explorer);
  seasonTime_->gameObject().SetActive(!explorer);
}

void BattlePassPanelTop::RestartTimer() {
  // Without the stop, each data update would add one more endless loop writing the same text.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(TimeLeftRoutine());
}

engine::Routine BattlePassPanelTop::TimeLeftRoutine() {
  units_ = shop::CountdownUnits::Load();
  while (true) {
    WriteTimeLeft();
    co_await engine::WaitForSeconds{1.0f};
  }
}

void BattlePassPanelTop::WriteTimeLeft() {
  const BattlePass* pass = BattlePass::Get();
  // Empty both without a pass and when the pass reports no remaining time; either way the line is
  // cleared, not left at an old value.
  const std::optional<engine::TimeSpan> left = pass ? pass->GetTimeRemain() : std::nullopt;
  if (!left) {
    seasonTime_->set_text("");
    return;
  }
  seasonTime_->set_text("<color=#2ACEF0FF>" + engine::Localization::Translate("tkSeasonEnds") + "</color> " +
                        PassTimeLeftText(*left, units_));
}

void BattlePassPanelTop::UpdateProgress() {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  curTokens_ = shop::Tokens::GetSimpleTokens();
  curTirNumber_ = pass->GetTirNumber();
  const bool last = pass->IsLastTier();
  DrawBar(last ? pass->GetBonusReward().tokensCost : pass->GetTokensToNextReward(), "Max", last);
}

void BattlePassPanelTop::DrawBar(int cost, const char* maxText, bool isMax) {
  progressLevelText_->set_text(isMax ? std::string(maxText) : std::to_string(curTirNumber_));
  progressBarText_->set_text(std::to_string(curTokens_) + "/" + std::to_string(cost));
  // With 30 tokens of 120 the text is "30/120" and the fill 0.25; the casts keep integer division
  // from making that 0. A cost of zero or less gives an empty bar and avoids dividing by zero.
  progressBar_->set_fillAmount(cost > 0 ? static_cast<float>(curTokens_) / static_cast<float>(cost) : 0.0f);
}

void BattlePassPanelTop::PlayNewTokensAnimation(int rewardTokensCount, engine::Vector3 position) {
  StartGetTokensAnimation(rewardTokensCount, position, {});
}

void BattlePassPanelTop::StartGetTokensAnimation(int tokensGetted, engine::Vector3 spawnPoint,
                                                 std::function<void()> onSpawnEnd) {
  auto* flights = offers::RewardsUIAnimationController::Get();
  if (!flights) return;
  flights->PlayBattlePassTokensAnimation(tokensGetted, spawnPoint, tokenPointTransform_->position(),
                                         std::move(onSpawnEnd),
                                         [this](int price, bool isLast) { OnTokenFlyEnd(price, isLast); });
}

void BattlePassPanelTop::OnTokenFlyEnd(int price, bool) {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  curTokens_ += price;
  const bool last = pass->IsLastTier();
  if (!last) {
    // The cost is asked for the bar's own tier, since the pass has not moved yet. At 90 tokens and
    // a cost of 100, a landing of 25 gives 115, so the bar goes on to the next tier with 15. The
    // cost > 0 test keeps a tier without a cost from being passed on every landing.
    const int cost = pass->GetTokensToReward(curTirNumber_);
    if (cost > 0 && curTokens_ >= cost) {
      curTokens_ -= cost;
      ++curTirNumber_;
    }
  }
  DrawBar(last ? pass->GetTokensToNextReward() : pass->GetTokensToReward(curTirNumber_), "MAX", last);
}

}  // namespace progression
