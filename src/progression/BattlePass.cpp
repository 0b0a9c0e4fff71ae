/*
 * Converts the tokens earned in runs into reached tiers and keeps progress and claims in
 * NetworkPrefs. Once both the store and the seasons are ready, the season check picks the active
 * pass and resets seasonal progress for a newer season; UpdateBattlePass later spends the tokens
 * tier by tier and announces the result. The tiers-reached count doubles as the index of the next
 * tier, while claims are kept as the highest claimed index, so unclaimed rewards come from
 * subtracting the two. The static methods choose explorer or seasonal keys by the instance's
 * isExplorerPass_.
 */
#include "src/progression/BattlePass.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/Tokens.h"

namespace progression {
namespace {

using backend::NetworkPrefs;

const BPRewardContent& NoTier() {
  static const BPRewardContent none;
  return none;
}

// Zero is a real claim, the first tier's index, so a missing key has to be told apart from a
// stored 0 and reads as -1.
int ReadClaim(const std::string& key) { return NetworkPrefs::HasKey(key) ? NetworkPrefs::GetInt(key) : -1; }

}  // namespace

BattlePass* BattlePass::Get() { return engine::Singleton<BattlePass>::Get(); }

void BattlePass::Awake() {
  if (!engine::Singleton<BattlePass>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &BattlePass::OnLoginNetPrefsReady);
  // The seasons may be read after the store loaded; the check then runs again with them.
  subs_.Add<OnBattlePassDataReadyEvent>(this, &BattlePass::OnLoginNetPrefsReady);
  subs_.Add<shop::OnDailyRewardsCheckEvent>(this, &BattlePass::OnDailyRewardsCheck);
  subs_.Add<OnExplorerPassCompleteEvent>(this, &BattlePass::OnExplorerPassComplete);
  subs_.Add<SkipTierApplyEvent>(this, &BattlePass::OnSkipTierApply);
}

// With the prefix "BPReward_Season_" and season 7 the key is "BPReward_Season_7". Claims of a new
// season thus start under a fresh key and need no reset; without a current season the number in
// the key is 0.
std::string BattlePass::SeasonKey(const char* prefix) {
  return prefix + std::to_string(BattlePassData::GetBattlePassSeasonNumber());
}

bool BattlePass::IsExplorerPass() {
  const BattlePass* pass = Get();
  return pass && pass->isExplorerPass_;
}

bool BattlePass::IsBattlePassActive() {
  return NetworkPrefs::GetInt(IsExplorerPass() ? prefsKeyExplorerPass : prefsKeyBattlePass) == 1;
}

void BattlePass::ActivateBattlePass() {
  const bool explorer = IsExplorerPass();
  engine::Log::Info(explorer ? "ActivateExplorerPass" : "ActivateBattlePass");
  NetworkPrefs::SetInt(explorer ? prefsKeyExplorerPass : prefsKeyBattlePass, 1);
  core::GlobalEventManager::Get().GetEvent<OnBattlePassActivateEvent>().Publish(explorer);
}

void BattlePass::StopBattlePass() {
  NetworkPrefs::SetInt(prefsKeyBattlePass, 0);
  core::GlobalEventManager::Get().GetEvent<OnBattlePassStopEvent>().Publish();
}

void BattlePass::SetExplorerPassAsPassed() {
  // The flag in memory switches the key choice at once; the stored mark makes the next
  // OnLoginNetPrefsReady choose the seasonal pass too.
  if (BattlePass* pass = Get()) pass->isExplorerPass_ = false;
  NetworkPrefs::SetInt(prefsKeyExplorerPassFinished, 1);
}

int BattlePass::GetFreeRewardGetted() {
  return ReadClaim(IsExplorerPass() ? std::string(prefsKeyExplorerFreeReward) : SeasonKey(prefsKeyFreeReward));
}

void BattlePass::SetFreeRewardState(int state) {
  // One number stands for the whole track: storing 5 counts indexes 0 to 5 as claimed, and a later
  // call with 3 or 5 writes nothing.
  if (state <= GetFreeRewardGetted()) return;
  NetworkPrefs::SetInt(IsExplorerPass() ? std::string(prefsKeyExplorerFreeReward) : SeasonKey(prefsKeyFreeReward), state);
}

int BattlePass::GetBPRewardGetted() {
  return ReadClaim(IsExplorerPass() ? std::string(prefsKeyExplorerBPReward) : SeasonKey(prefsKeyBPReward));
}

void BattlePass::SetBPRewardState(int state) {
  if (state <= GetBPRewardGetted()) return;
  NetworkPrefs::SetInt(IsExplorerPass() ? std::string(prefsKeyExplorerBPReward) : SeasonKey(prefsKeyBPReward), state);
}

int BattlePass::GetBonusFreeRewardCount() { return NetworkPrefs::GetInt(prefsKeyBPBonusFreeCount); }
int BattlePass::GetBonusRewardCount() { return NetworkPrefs::GetInt(prefsKeyBPBonusCount); }
void BattlePass::SetBonusFreeRewadCount(int val) { NetworkPrefs::SetInt(prefsKeyBPBonusFreeCount, std::max(val, 0)); }
void BattlePass::SetBonusRewadCount(int val) { NetworkPrefs::SetInt(prefsKeyBPBonusCount, std::max(val, 0)); }

void BattlePass::AddBonusRewards(int val) {
  SetBonusFreeRewadCount(GetBonusFreeRewardCount() + val);
  SetBonusRewadCount(GetBonusRewardCount() + val);
}

void BattlePass::ReduceBonusFreeRewardCount() {
  if (GetBonusFreeRewardCount() > 0) SetBonusFreeRewadCount(GetBonusFreeRewardCount() - 1);
}

void BattlePass::ReduceBonusRewardCount() {
  if (GetBonusRewardCount() > 0) SetBonusRewadCount(GetBonusRewardCount() - 1);
}

int BattlePass::GetSeasonNumber() const { return BattlePassData::GetBattlePassSeasonNumber(); }

int BattlePass::GetNextTirNumber() const {
  return NetworkPrefs::GetInt(isExplorerPass_ ? prefsKeyExplorerNextTir : prefsKeyNextTir);
}

void BattlePass::SetNextTirNumber(int number) const {
  if (number != GetNextTirNumber()) NetworkPrefs::SetInt(isExplorerPass_ ? prefsKeyExplorerNextTir : prefsKeyNextTir, number);
}

const std::vector<BPRewardContent>& BattlePass::GetRewards() const {
  static const std::vector<BPRewardContent> none;
  const BattlePassData* data = BattlePassData::Get();
  return data ? data->GetRewards(isExplorerPass_) : none;
}

const BPRewardContent& BattlePass::GetReward(int num) const {
  const auto& rewards = GetRewards();
  if (num < 0 || num >= static_cast<int>(rewards.size())) return NoTier();
  return rewards[static_cast<std::size_t>(num)];
}

int BattlePass::GetTokensToReward(int rewardNumber) const { return GetReward(rewardNumber).tokensCost; }

int BattlePass::GetTokensToNextReward() const {
  return IsLastTier() ? GetBonusReward().tokensCost : GetTokensToReward(std::max(nextTirNumber_, 0));
}

const BPRewardContent& BattlePass::GetBonusReward() const {
  const BattlePassData* data = BattlePassData::Get();
  return data ? data->infinityReward() : NoTier();
}

// With 10 tiers, 9 reached gives false and 10 gives true. The cast keeps the comparison signed, as
// a count of -1 would otherwise become a huge unsigned number.
bool BattlePass::IsLastTier() const { return nextTirNumber_ >= static_cast<int>(GetRewards().size()); }

float BattlePass::GetNextTirProgressPercent() const {
  if (IsLastTier()) return 1.0f;
  const int cost = GetTokensToNextReward();
  if (cost <= 0) return 1.0f;
  return std::clamp(static_cast<float>(shop::Tokens::GetSimpleTokens()) / static_cast<float>(cost), 0.0f, 1.0f);
}

int BattlePass::GetPassTirPrice() const {
  const BattlePassData* data = BattlePassData::Get();
  return data ? data->rewardCrystalsCost() : 0;
}

std::optional<engine::TimeSpan> BattlePass::GetTimeRemain() const {
  const BattlePassData* data = BattlePassData::Get();
  const std::optional<engine::DateTime> end = data ? data->GetEndTime() : std::nullopt;
  if (!end) return std::nullopt;
  return *end - core::TimeManager::UtcNow().AddDays(devtools::CheatPanel::GetDays());
}

// Counts unclaimed tiers over the whole track, reached or not. With 10 tiers, nothing claimed (-1)
// gives 10 and a claimed index of 9 gives 0.
int BattlePass::GetFreeRewardsCount() const { return static_cast<int>(GetRewards().size()) - 1 - GetFreeRewardGetted(); }
int BattlePass::GetBPRewardsCount() const { return static_cast<int>(GetRewards().size()) - 1 - GetBPRewardGetted(); }

int BattlePass::GetRewardsCount() const {
  int count = 0;
  if (IsLastTier() && !isExplorerPass_) count += GetBonusFreeRewardCount() + GetBonusRewardCount();
  const int next = GetNextTirNumber();
  // The highest reached index is next - 1. With 4 tiers reached, free claims up to index 1 and no
  // premium claim, this adds 4 - 1 - 1 = 2 and, if the premium is bought, 4 - 1 + 1 = 4 more.
  count += next - 1 - GetFreeRewardGetted();
  if (IsBattlePassActive()) count += next - 1 - GetBPRewardGetted();
  return count;
}

// One reached tier and no claim gives -1 < 0, so a chest can be opened; a count of 0 or -1 gives
// false.
bool BattlePass::CanOpenFreeChest() const { return GetFreeRewardGetted() < nextTirNumber_ - 1; }

void BattlePass::UpdateBattlePass() {
  engine::Log::Info("Update battlepass");
  const BattlePassData* data = BattlePassData::Get();
  BattlePassButton* button = BattlePassButton::Get();
  // A current season is needed even while the explorer pass is active, although its track does not
  // come from a season.
  if (!data || !data->currentSeason()) {
    // The run's tokens wait for a later update.
    engine::Log::Info("Battle pass: no current season; nothing updated");
    if (button) button->gameObject().SetActive(false);
    return;
  }
  const int newTokens = shop::Tokens::GetSimpleTokensGetted();
  const int prevTokens = shop::Tokens::GetSimpleTokens();
  const int prevRewardsCount = GetRewardsCount();
  // Cleared once read, so a further update does not add the same tokens again.
  shop::Tokens::SaveSimpleTokensGetted(0);
  const int prevTir = GetNextTirNumber();
  nextTirNumber_ = prevTir;
  const int tierCount = static_cast<int>(GetRewards().size());
  int tokens = newTokens + prevTokens;
  int bonus = 0;
  // The cost is looked up anew on each turn because it follows nextTirNumber_. With tier costs 100
  // and 120, a bonus cost of 50 and 330 tokens, a seasonal pass at 0 reaches 2 tiers (110 left),
  // then earns 2 bonus rewards and banks 10.
  while (true) {
    const int cost = GetTokensToNextReward();
    // A cost of 0 or less would never use up the tokens, and the bonus branch would loop forever.
    if (cost <= 0) {
      engine::Log::Error("Battle pass: a tier or bonus cost of " + std::to_string(cost) + " ends the conversion");
      break;
    }
    if (tokens < cost) break;
    if (nextTirNumber_ < tierCount) {
      ++nextTirNumber_;
    } else if (!isExplorerPass_) {
      ++bonus;
    } else {
      break;  // past the explorer's last tier the tokens stay banked for the seasonal pass
    }
    tokens -= cost;
  }
  if (bonus > 0) AddBonusRewards(bonus);
  // Bonuses, tokens and tiers are stored before the button and the event's listeners are told, so
  // that both can read the new state.
  shop::Tokens::SaveSimpleTokens(tokens);
  SetNextTirNumber(nextTirNumber_);
  engine::Log::Info("Battle pass: " + std::to_string(nextTirNumber_) + " tiers reached, " + std::to_string(tokens) +
                    " tokens banked");
  if (button) {
    if (newTokens < 1) {
      button->UpdateButtonUI();
      button->OnNoNewTokens();
    } else {
      button->PlayNewTokensAnimation(prevTir, prevTokens, newTokens, prevRewardsCount);
    }
  }
  core::GlobalEventManager::Get().GetEvent<OnBattlePassDataUpdatedEvent>().Publish();
}

void BattlePass::SetNextSeason() {
  const int season = GetSeasonNumber();
  // Only a higher number resets, so a repeated check within a season leaves the store as it is.
  // The token bank is shared by both passes and is emptied even while the explorer pass is active.
  if (NetworkPrefs::GetInt(prefsKeyBattlePassSeason) < season) {
    engine::Log::Info("Battle pass: season " + std::to_string(season) + " begins");
    NetworkPrefs::SetInt(prefsKeyBattlePassSeason, season);
    shop::Tokens::SaveSimpleTokens(0);
    shop::Tokens::SaveSimpleTokensGetted(0);
    StopBattlePass();
    // Written by key and not through SetNextTirNumber, which would change the explorer count while
    // that pass is active.
    NetworkPrefs::SetInt(prefsKeyNextTir, 0);
    SetBonusFreeRewadCount(0);
    SetBonusRewadCount(0);
  }
  isSeasonChecked_ = true;
}

void BattlePass::OnLoginNetPrefsReady() {
  // Two events lead here, in either order. If the seasons come first, nothing happens until the
  // store is ready; if the store comes first, the season number is still 0 and the run after the
  // seasons does the reset.
  if (!NetworkPrefs::IsReady()) return;
  isExplorerPass_ = NetworkPrefs::GetInt(prefsKeyExplorerPassFinished) == 0;
  SetNextSeason();
  core::GlobalEventManager::Get().GetEvent<OnBattlePassSeasonUpdateEvent>().Publish();
}

void BattlePass::OnDailyRewardsCheck() { UpdateBattlePass(); }

void BattlePass::OnExplorerPassComplete() {
  SetExplorerPassAsPassed();
  // The count in memory belonged to the explorer track; the update a frame later reloads it from
  // the seasonal key and spends the banked tokens at seasonal costs.
  nextTirNumber_ = -1;
  StartCoroutine(UpdateNextFrame());
}

void BattlePass::OnSkipTierApply() {
  // Before the first update the tiers reached are only in the store.
  const int reached = nextTirNumber_ >= 0 ? nextTirNumber_ : GetNextTirNumber();
  if (reached >= static_cast<int>(GetRewards().size())) {
    engine::Log::Error("Battle pass: a tier skip past the last tier adds nothing");
    return;
  }
  // The token bank is left alone: going from 4 to 5 tiers keeps the tokens already saved.
  nextTirNumber_ = reached + 1;
  SetNextTirNumber(nextTirNumber_);
  engine::Log::Info("Battle pass: tier skipped, " + std::to_string(nextTirNumber_) + " tiers reached");
  if (BattlePassButton* button = BattlePassButton::Get()) button->UpdateButtonUI();
  core::GlobalEventManager::Get().GetEvent<OnBattlePassDataUpdatedEvent>().Publish();
}

engine::Routine BattlePass::UpdateNextFrame() {
  co_await engine::NextFrame{};
  UpdateBattlePass();
}

}  // namespace progression
