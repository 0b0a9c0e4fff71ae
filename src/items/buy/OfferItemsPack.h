#pragma once

namespace core {
class Item;
}

namespace items {

// One item pack of the jinn's offer: count copies of item for cost crystals.
struct OfferItemsPack {
  const core::Item* item = nullptr;
  int count = 0;
  int weight = 0;
  int cost = 0;
  bool isADSReward = false;
  // Gold granted instead when the pack is the advertisement offer.
  int goldAds = 0;
};

}  // namespace items
