/*
 * Builds the event shop's offer list from authored data and keeps it in an optional.
 * GetHeroicChallengeOffers fills that cache through GenerateOffers on demand, and SetOffersData
 * empties it, so the next request chooses again from the new source.
 */
#include "src/events/GameEventSpecialOffersController.h"

#include <utility>

#include "engine/Singleton.h"
#include "src/core/pools/IListExtensions.h"
#include "src/offers/SpecialOffersController.h"
#include "src/offers/SpecialOffersData.h"

namespace events {

GameEventSpecialOffersController* GameEventSpecialOffersController::Get() {
  return engine::Singleton<GameEventSpecialOffersController>::Get();
}

void GameEventSpecialOffersController::Awake() { engine::Singleton<GameEventSpecialOffersController>::KeepFirst(*this); }

void GameEventSpecialOffersController::SetOffersData(const offers::SpecialOffersData* data) {
  offersData_ = data;
  offers_.reset();
}

const offers::SpecialOffersData& GameEventSpecialOffersController::offersData() const {
  return offersData_ ? *offersData_ : offers::SpecialOffersData::Load(kDataPath);
}

// The reference points into the cache, so it must not be held across SetOffersData, which destroys
// the list.
const std::vector<offers::SpecialOfferConfig>& GameEventSpecialOffersController::GetHeroicChallengeOffers() {
  if (!offers_) offers_ = GenerateOffers();
  return *offers_;
}

std::vector<offers::SpecialOfferConfig> GameEventSpecialOffersController::GenerateOffers() const {
  const offers::SpecialOffersData& data = offersData();
  std::vector<offers::SpecialOfferConfig> kept;
  for (const offers::SpecialOfferConfig& authored : data.configs) {
    if (!authored.CanAdd()) continue;
    offers::SpecialOfferConfig config = authored;
    // FillRewards works on the copy, and an offer it cannot fill is left out.
    if (offers::SpecialOffersController::FillRewards(config)) kept.push_back(std::move(config));
  }
  // Shuffling precedes the cut: with 5 kept offers and a maximum of 3, any three may stay.
  core::IListExtensions::Shuffle(kept);
  if (data.maxOffersCount > 0 && kept.size() > static_cast<std::size_t>(data.maxOffersCount)) {
    kept.resize(static_cast<std::size_t>(data.maxOffersCount));
  }
  return kept;
}

}  // namespace events
