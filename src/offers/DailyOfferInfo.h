#pragma once
#include <string>

namespace core {
class Item;
}

namespace offers {

// One daily deal of the shop: an item (count copies) or, without an item, count points of a hero.
struct OfferInfo {
  std::string heroName;
  const core::Item* item = nullptr;
  int count = 0;
  int cost = 0;
  bool isGold = false;
  bool isCrystals = false;
  bool isFree = false;
  bool isAds = false;
  bool isBuyed = false;
  int weight = 0;
};

}  // namespace offers
