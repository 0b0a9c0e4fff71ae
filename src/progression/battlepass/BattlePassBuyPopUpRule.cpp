// The rule by which the pass window pops up the buy panel by itself: once in the player's life from
// the second launch on, and once per season opened more than a few days after its start; never
// before the tutorial, never while the pass is owned.
#include <optional>

#include "engine/DateTime.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassPanel.h"

namespace progression {

namespace {

bool IsSeasonLate() {
  const BattlePassData* data = BattlePassData::Get();
  const std::optional<engine::TimeSpan> passed = data ? data->GetTimePassed() : std::nullopt;
  return passed && passed->Ticks() > engine::TimeSpan::FromDays(BattlePassPanel::kLateSeasonDays).Ticks();
}

}  // namespace

bool BattlePassPanel::CanShowBuyWindow() {
  using backend::NetworkPrefs;
  if (!backend::TutorialManager::IsPassed()) return false;
  const bool shown = NetworkPrefs::GetInt(kBuyShowedKey) == 1;
  const int season = BattlePassData::GetBattlePassSeasonNumber();
  const bool byTime = NetworkPrefs::GetInt(kBuyShowedByTimeKey) == season;
  if (BattlePass::IsBattlePassActive()) {
    if (!shown) NetworkPrefs::SetInt(kBuyShowedKey, 1);
    if (!byTime) NetworkPrefs::SetInt(kBuyShowedByTimeKey, season);
    return false;
  }
  if (shown && byTime) return false;
  bool show = false;
  if (!shown && NetworkPrefs::GetInt(kShowGameCountKey) >= 2) {
    NetworkPrefs::SetInt(kBuyShowedKey, 1);
    show = true;
  }
  if (!byTime && IsSeasonLate()) {
    NetworkPrefs::SetInt(kBuyShowedByTimeKey, season);
    show = true;
  }
  return show;
}

}  // namespace progression
