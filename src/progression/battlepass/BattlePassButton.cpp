/*
 * Draws the pass from its own copies of tier, tokens and reward count, so the button can lag
 * behind the real pass while tokens fly. UpdateButtonUI copies the pass's values at once;
 * PlayNewTokensAnimation sets earlier ones and OnTokenFlyEnd moves them on with each landing. Both
 * paths draw through UpdateUI, which asks the pass only for its tier list and costs. The token
 * routes finish in EndAnimation, which tells the rest of the game outside expedition mode. Quest
 * events switch the alert marks separately.
 */
#include "src/progression/battlepass/BattlePassButton.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/QuestController.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/SceneChanger.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Tokens.h"
#include "src/ui/LanguageEvents.h"

namespace progression {

void BattlePassButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &BattlePassButton::bg_);
  t.Click("content", &BattlePassButton::OpenPanel);
  t.Widget("content/glow", &BattlePassButton::glow_);
  t.Widget("content/ticket", &BattlePassButton::ticket_);
  t.Widget("content/season", &BattlePassButton::season_);
  t.Widget("content/level", &BattlePassButton::level_);
  t.Widget("content/progressBar/fill", &BattlePassButton::progressBar_);
  t.Widget("content/progressBar/text", &BattlePassButton::progress_);
  t.Widget("content/tokenPoint", &BattlePassButton::tokenPointTransform_);
  t.Widget("content/alert", &BattlePassButton::alert_);
  t.Widget("content/alert/number", &BattlePassButton::alertNumber_);
  t.Widget("content/questsAlert", &BattlePassButton::questsAlert_);
  t.Widget("content/completeQuestAlert", &BattlePassButton::completeQuestAlert_);
  t.Widget("tokensSpawnPoint", &BattlePassButton::tokensSpawnPoint_);
}

BattlePassButton* BattlePassButton::Get() { return engine::Singleton<BattlePassButton>::Get(); }

void BattlePassButton::Awake() {
  engine::Singleton<BattlePassButton>::Remembered() = this;
  subs_.Add<OnBattlePassActivateEvent>(this, &BattlePassButton::OnBattlePassActivate);
  subs_.Add<OnBattlePassSeasonUpdateEvent>(this, &BattlePassButton::OnSeasonUpdate);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &BattlePassButton::SetSeasonName);
  subs_.Add<OnCloseBattlePassPanelClickEvent>(this, &BattlePassButton::OnClosePanel);
  subs_.Add<OnNewQuestGenerateEvent>(this, &BattlePassButton::OnNewQuestGenerate);
  alert_->SetActive(false);
  completeQuestAlert_->SetActive(false);
  questsAlert_->SetActive(false);
  parent_ = transform().parent();
  // Both sprites are read before Start or any update can swap in the explorer or gold one;
  // UpdateButtonUI and UpdateUI go back to these names.
  bgSprite_ = bg_->sprite();
  batllePassTicketSprite_ = ticket_->sprite();
  canPlayTokensAnimation_ = false;
}

void BattlePassButton::Start() {
  subs_.Add<OnQuestPanelOpenEvent>(this, &BattlePassButton::OnQuestPanelOpen);
  subs_.Add<OnQuestsDataUpdateEvent>(this, &BattlePassButton::OnQuestsDataUpdate);
  if (BattlePass::IsExplorerPass()) ticket_->set_sprite(kExplorerSprite);
  // Before the pass's first update its tier is unknown; the update then shows it.
  const BattlePass* pass = BattlePass::Get();
  if (pass && pass->GetTirNumber() >= 0) {
    UpdateButtonUI();
  } else {
    SetSeasonName();
  }
}

void BattlePassButton::OpenPanel() {
  core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassPanelClickEvent>().Publish();
}

void BattlePassButton::SetSeasonName() {
  const BattlePass* pass = BattlePass::Get();
  if (BattlePass::IsExplorerPass()) {
    season_->set_text(engine::Localization::Translate("tkExplorerPass"));
  } else {
    season_->set_text(engine::Localization::Translate("tkSeason") + " " +
                      std::to_string(pass ? pass->GetSeasonNumber() : 0));
  }
}

void BattlePassButton::OnSeasonUpdate() {
  SetSeasonName();
  if (BattlePass::IsExplorerPass()) ticket_->set_sprite(kExplorerSprite);
}

void BattlePassButton::OnBattlePassActivate(bool) { UpdateButtonUI(); }

// Jumps the shown values to the pass's own, dropping any lag left by a token animation. With no
// pass the button keeps what it shows.
void BattlePassButton::UpdateButtonUI() {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return;
  curTirNumber_ = pass->GetTirNumber();
  SetSeasonName();
  ticket_->set_sprite(BattlePass::IsExplorerPass() ? kExplorerSprite : batllePassTicketSprite_);
  curTokens_ = shop::Tokens::GetSimpleTokens();
  rewardsCount_ = pass->GetRewardsCount();
  UpdateUI();
}

// The pass has already banked the run when the tokens fly, so the shown tier, not the pass's,
// says whether the bar measures against the bonus.
bool BattlePassButton::ShownAtLastTier() const {
  const BattlePass* pass = BattlePass::Get();
  return pass && curTirNumber_ >= static_cast<int>(pass->GetRewards().size());
}

// Tokens the shown bar needs to fill: the cost from the shown tier to the next, or the bonus
// reward's cost once the shown tier reaches the number of tiers. With 30 tiers, tier 29 still uses
// GetTokensToReward(29) and tier 30 uses the bonus. 0 means there is no pass.
int BattlePassButton::ShownTierCost() const {
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return 0;
  return ShownAtLastTier() ? pass->GetBonusReward().tokensCost : pass->GetTokensToReward(curTirNumber_);
}

// Redraws from the stored copies and changes none of the counts, so it can run after each landing.
void BattlePassButton::UpdateUI() {
  const int cost = ShownTierCost();
  const bool last = ShownAtLastTier();
  level_->set_text(last ? std::string("Max") : std::to_string(curTirNumber_));
  progress_->set_text(std::to_string(curTokens_) + "/" + std::to_string(cost));
  // 25 tokens of 100 fill 0.25 of the bar; a cost of 0 leaves it empty instead of dividing by
  // zero.
  progressBar_->set_fillAmount(cost > 0 ? static_cast<float>(curTokens_) / static_cast<float>(cost) : 0.0f);
  isAlertActive_ = rewardsCount_ >= 1;
  BattlePassTabs::SetRewardAlertActive(isAlertActive_);
  glow_->SetActive(isAlertActive_);
  // The new-quest mark has priority: while it is up, the rewards mark stays down even with rewards
  // to claim.
  alert_->SetActive(isAlertActive_ && !questsAlert_->activeSelf());
  alertNumber_->set_text(isAlertActive_ ? std::to_string(rewardsCount_) : std::string());
  bg_->set_sprite(isAlertActive_ ? std::string(kBgGoldSprite) : bgSprite_);
}

// Takes the state from before the run, since the pass already holds the new tokens. The old values
// must be drawn before the flight starts, because the landings add to them.
void BattlePassButton::PlayNewTokensAnimation(int prevTir, int prevTokensCount, int newTokensCount,
                                              int prevRewardsCount) {
  curTirNumber_ = prevTir;
  SetSeasonName();
  curTokens_ = prevTokensCount;
  rewardsCount_ = prevRewardsCount;
  UpdateUI();
  // Adventure mode starts from the button's own spawn point and releases the flight here. In other
  // modes WaitAndFly keeps waiting until PlayTokensAnimation gives a point.
  if (run::GameModeController::gameMode() == run::GameModeType::adventure) {
    BackUnderParent();
    tokenSpawnPoint_ = tokensSpawnPoint_->position();
    canPlayTokensAnimation_ = true;
  }
  StartCoroutine(WaitAndFly(newTokensCount));
}

void BattlePassButton::PlayTokensAnimation(engine::Vector3 point) {
  tokenSpawnPoint_ = point;
  canPlayTokensAnimation_ = true;
}

// Waits for two things in turn: the screen fade to end, then a start point to be set. The point is
// read after both waits, so one set during the fade is used.
engine::Routine BattlePassButton::WaitAndFly(int newTokensCount) {
  while (run::SceneChanger::IsFading()) co_await engine::NextFrame{};
  while (!canPlayTokensAnimation_) co_await engine::NextFrame{};
  StartGetTokensAnimation(newTokensCount, tokenSpawnPoint_, {});
}

void BattlePassButton::StartGetTokensAnimation(int tokensGetted, engine::Vector3 point,
                                               std::function<void()> onSpawnEnd) {
  auto* flights = offers::RewardsUIAnimationController::Get();
  // With no tokens or no animation controller there will be no last landing to end the sequence,
  // so EndAnimation is started directly.
  if (tokensGetted < 1 || !flights) {
    // Nothing flies: the shown values meet the pass at once.
    if (tokensGetted >= 1) UpdateButtonUI();
    StartCoroutine(EndAnimation());
    return;
  }
  flights->PlayMainMenuTokensAnimation(tokensGetted, point, tokenPointTransform_->position(), std::move(onSpawnEnd),
                                       [this](int price, bool isLast) { OnTokenFlyEnd(price, isLast); });
}

void BattlePassButton::OnTokenFlyEnd(int price, bool isLast) {
  curTokens_ += price;
  // EndAnimation waits kEndDelay before it does anything, so the values below are updated and
  // drawn before the end event goes out.
  if (isLast) StartCoroutine(EndAnimation());
  const BattlePass* pass = BattlePass::Get();
  const int cost = ShownTierCost();
  // Moves the shown tier up and carries the rest over: with 95 tokens, a cost of 100 and a landing
  // worth 10, the sum 105 becomes 5 tokens on the next tier.
  if (pass && cost > 0 && curTokens_ >= cost) {
    curTokens_ -= cost;
    ++curTirNumber_;
    // A reached tier adds its free reward and, with the pass active, the premium one too.
    rewardsCount_ += BattlePass::IsBattlePassActive() ? 2 : 1;
  }
  UpdateUI();
}

void BattlePassButton::OnNoNewTokens() { StartCoroutine(WaitScreenChange()); }

// The route without tokens: it still goes through EndAnimation, so the end event is published here
// as well.
engine::Routine BattlePassButton::WaitScreenChange() {
  while (run::SceneChanger::IsFading()) co_await engine::NextFrame{};
  co_await EndAnimation();
}

// Last step of both routes. After the delay it puts the button back in its place, then publishes
// the end event, except in expedition mode, where only the move back happens.
engine::Routine BattlePassButton::EndAnimation() {
  co_await engine::WaitForSeconds{kEndDelay};
  BackUnderParent();
  if (run::GameModeController::gameMode() != run::GameModeType::expedition) {
    core::GlobalEventManager::Get().GetEvent<shop::TokenAnimationEndEvent>().Publish();
  }
}

// Does nothing when the button already sits under the parent stored in Awake.
void BattlePassButton::BackUnderParent() {
  if (parent_ && transform().parent() != parent_.get()) transform().SetParent(parent_.get(), false);
}

void BattlePassButton::OnClosePanel() { questsAlert_->SetActive(false); }

void BattlePassButton::ShowQuestsAlert() {
  questsAlert_->SetActive(true);
  alert_->SetActive(false);
}

void BattlePassButton::OnNewQuestGenerate() {
  ShowQuestsAlert();
  completeQuestAlert_->SetActive(false);
}

// Opening the quests clears both quest marks, so the rewards mark they displaced comes back if
// rewards are still waiting.
void BattlePassButton::OnQuestPanelOpen() {
  questsAlert_->SetActive(false);
  completeQuestAlert_->SetActive(false);
  if (isAlertActive_) alert_->SetActive(true);
}

void BattlePassButton::OnQuestsDataUpdate() {
  // The completed-quest mark appears only while the new-quest mark is down, and it takes the place
  // of the rewards mark.
  if (!questsAlert_->activeSelf() && QuestController::HasCompleteQuest()) {
    completeQuestAlert_->SetActive(true);
    alert_->SetActive(false);
  }
}

}  // namespace progression
