#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/BPSeason.h"
#include "src/progression/battlepass/RandomItemIcons.h"

namespace core {
class Item;
}

namespace progression {

// The battle pass seasons read from the server's document once per run of the application, when
// the A/B tests are ready, and the season current at that moment; also the authored data of the
// passes (data/battlepass/BattlePassData.json): the explorer track, the bonus tier past the last
// tier, the chests a document may name and the icons of random items. Says
// OnBattlePassDataReadyEvent on every readiness.
class BattlePassData final : public engine::Component {
 public:
  static BattlePassData* Get();

  // The current season's number; 0 while there is none.
  static int GetBattlePassSeasonNumber();
  static bool IsSkinInBattlePass(std::string_view skinName);

  // Replaces the seasons by the document's and picks the one current at now. A malformed document or
  // one that is not a list is logged and gives no season; a season that does not read is logged and
  // left out.
  void SetSeasonConfig(const std::string& document, engine::DateTime now);
  // The passes' authored data in the form of data/battlepass/BattlePassData.json; read at Awake.
  // Data that does not read is logged and leaves no explorer track.
  void ReadPassesData(const engine::Json& json, const std::string& file);

  // The explorer track, or the current season's tiers (none while there is no current season).
  const std::vector<BPRewardContent>& GetRewards(bool isExplorerPass) const;
  const BPSeason* currentSeason() const;
  int GetCurConfinNumber() const { return curConfigNumber_; }
  const std::vector<BPSeason>& seasons() const { return seasons_; }
  // Midnight of the current season's first and end days; none without a current season.
  std::optional<engine::DateTime> GetStartTime() const;
  std::optional<engine::DateTime> GetEndTime() const;
  std::optional<engine::TimeSpan> GetTimePassed() const;
  const BPRewardContent& infinityReward() const { return infinityReward_; }
  int rewardCrystalsCost() const { return rewardCrystalsCost_; }
  // The chests the first two free tiers give while the tutorials run; empty when not authored.
  const std::string& tutorChest() const { return tutorChest_; }
  const std::string& secondTutorChest() const { return secondTutorChest_; }
  std::string GetItemsIcon(const BPItemReward& items) const { return icons_.Icon(items.itemQuality, items.itemType); }

  // The gold-quality items the battle pass grants (authored); empty when the pool cannot be read.
  const std::vector<const core::Item*>& goldItems() const { return goldItems_; }
  const std::vector<const core::Item*>& GetGoldItems() const { return goldItems_; }

  void Awake() override;

 private:
  void OnABTestsReady();
  // The battle pass document, or the A/B test's seasons for an account in the test.
  static std::string SeasonsDocument();

  int rewardCrystalsCost_ = 30;
  std::vector<std::string> chestsNames_;
  std::string tutorChest_;
  std::string secondTutorChest_;
  RandomItemIcons icons_;
  BPRewardContent infinityReward_;
  std::vector<BPRewardContent> explorerPassRewards_;
  std::vector<BPSeason> seasons_;
  std::vector<const core::Item*> goldItems_;
  std::vector<std::string> battlePassSkins_;
  int curConfigNumber_ = -1;
  // The document is read once per run of the application, even when it gave no season.
  bool isConfigRead_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
