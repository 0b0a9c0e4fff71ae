#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "src/offers/SpecialOfferConfig.h"

namespace offers {
struct SpecialOffersData;
}

namespace events {

// The special offers of the event shop: chosen once per run, on the first request, from the
// authored event offers (those whose conditions hold, their items and heroes filled in for this
// player, shuffled, at most maxOffersCount), then served unchanged. Kept from start-up.
class GameEventSpecialOffersController final : public engine::Component {
 public:
  static constexpr const char* kDataPath = "rewards/GameEventSpecialOffersData.json";

  static GameEventSpecialOffersController* Get();

  void Awake() override;

  const std::vector<offers::SpecialOfferConfig>& GetHeroicChallengeOffers();
  // A new choice; maxOffersCount of 0 or less keeps every passing offer.
  std::vector<offers::SpecialOfferConfig> GenerateOffers() const;

  // For tests: the authored offers to choose from; forgets an earlier choice.
  void SetOffersData(const offers::SpecialOffersData* data);

 private:
  const offers::SpecialOffersData& offersData() const;

  const offers::SpecialOffersData* offersData_ = nullptr;
  // Copies: the authored asset stays as authored.
  std::optional<std::vector<offers::SpecialOfferConfig>> offers_;
};

}  // namespace events
