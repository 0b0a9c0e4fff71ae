/*
 * Sells crystals through the store, either as a listed pack or as an amount under a price tier.
 * The constructor claims the slot, StartTransaction checks it and chooses the product, and the
 * store's answer leads to Grant or Fail. Each of those runs its callback through RunThenFinish.
 */
#include "src/shop/BuyCrystalsTrasaction.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/shop/Crystals.h"
#include "src/shop/CurrencyShopSlotsData.h"

namespace shop {

BuyCrystalsTrasaction::BuyCrystalsTrasaction(int crystals, Failure onTransactionFailure, Success onTransactionSuccess)
    : crystals_(crystals),
      onTransactionFailure_(std::move(onTransactionFailure)),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {
  ClaimSlot();
}

BuyCrystalsTrasaction::BuyCrystalsTrasaction(int crystals, std::string pack, SpecialOfferType tier,
                                             Failure onTransactionFailure, Success onTransactionSuccess)
    : BuyCrystalsTrasaction(crystals, std::move(onTransactionFailure), std::move(onTransactionSuccess)) {
  pack_ = std::move(pack);
  tier_ = tier;
}

// If a pack of 500 is listed, 500 gives crystals_500. An unlisted amount gives an empty id, which
// StartTransaction turns into a failure.
std::string BuyCrystalsTrasaction::ProductId(int crystals) {
  return CurrencyShopSlotsData::Get().FindPack(crystals) ? "crystals_" + std::to_string(crystals) : std::string();
}

std::string BuyCrystalsTrasaction::PriceText(int crystals) {
  const CurrencyShopSlotsData::CrystalPack* pack = CurrencyShopSlotsData::Get().FindPack(crystals);
  return pack ? pack->price : std::string();
}

void BuyCrystalsTrasaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  // Only the second constructor sets tier_, so it tells the two kinds of sale apart. A tiered
  // amount need not match a listed pack, but it must be positive.
  if (tier_) {
    if (crystals_ <= 0) {
      engine::Log::Error("BuyCrystalsTrasaction: " + pack_ + " sells no crystals");
      Fail();
      return;
    }
    BuyTier(pack_, *tier_, [this] { Grant(); }, [this] { Fail(); });
    return;
  }
  const std::string product = ProductId(crystals_);
  if (product.empty()) {
    engine::Log::Error("BuyCrystalsTrasaction: no pack of " + std::to_string(crystals_) + " crystals is sold");
    Fail();
    return;
  }
  BuyProduct(product, PriceText(crystals_), [this] { Grant(); }, [this] { Fail(); });
}

void BuyCrystalsTrasaction::Grant() {
  // The balance is read when the store succeeds, not when the purchase starts, so changes made in
  // between are kept.
  Add("Crystals", Crystals::GetBuyedCrystals() + crystals_);
  WriteBatch();
  // The callback and the amount are taken into locals, so the lambda runs without reading this
  // object's members.
  const Success success = std::move(onTransactionSuccess_);
  onTransactionFailure_ = {};
  const int crystals = crystals_;
  RunThenFinish([&] {
    if (success) success(crystals);
  });
}

void BuyCrystalsTrasaction::Fail() {
  const Failure failure = std::move(onTransactionFailure_);
  // The success callback will not be needed after a failure, so what it captured is released
  // before the failure callback runs.
  onTransactionSuccess_ = {};
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
