#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class Item;
}

namespace progression {

// The battle pass season data: ready once the A/B tests are, and says so on every readiness.
class BattlePassData final : public engine::Component {
 public:
  // The current season's number and its reward skins, from the battle pass document's
  // "seasonNumber" and "skins"; season 0 and no skins while the document names no season.
  static int GetBattlePassSeasonNumber();
  static bool IsSkinInBattlePass(std::string_view skinName);
  // Reads the season from a battle pass document; a malformed season is logged and left out.
  void ReadSeason(const std::string& document);

  // The gold-quality items the battle pass grants (authored); empty when the pool cannot be read.
  const std::vector<const core::Item*>& goldItems() const { return goldItems_; }
  const std::vector<const core::Item*>& GetGoldItems() const { return goldItems_; }

  void Awake() override;

 private:
  void OnABTestsReady();

  std::vector<const core::Item*> goldItems_;
  int seasonNumber_ = 0;
  std::vector<std::string> seasonSkins_;
  core::Subscriptions subs_;
};

}  // namespace progression
