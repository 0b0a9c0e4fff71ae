#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/offers/SpecialOfferConfig.h"

namespace offers {

// The authored special offers (data/rewards/SpecialOffersData.json) and how many are on offer at once.
struct SpecialOffersData {
  int maxOffersCount = 5;
  std::vector<SpecialOfferConfig> configs;

  static const SpecialOffersData& Get();
  // Another authored offers file of the same shape, by its path under data/.
  static const SpecialOffersData& Load(std::string_view relativePath);
  // The first configuration of that name; nullptr when none.
  const SpecialOfferConfig* GetConfigByID(std::string_view offerName) const;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("maxOffersCount", &SpecialOffersData::maxOffersCount),
                              engine::Req("configs", &SpecialOffersData::configs)};
  }
};

}  // namespace offers
