#include "src/shop/BuyCrystalsTrasaction.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "src/shop/Crystals.h"

namespace shop {
namespace {

struct Pack {
  int crystals;
  const char* price;
};
constexpr std::array<Pack, 6> kPacks{{{80, "0.99"}, {500, "4.99"}, {1200, "9.99"}, {2500, "19.99"},
                                      {6500, "49.99"}, {14000, "99.99"}}};

const Pack* FindPack(int crystals) {
  for (const Pack& pack : kPacks) {
    if (pack.crystals == crystals) return &pack;
  }
  return nullptr;
}

}  // namespace

BuyCrystalsTrasaction::BuyCrystalsTrasaction(int crystals, Failure onTransactionFailure, Success onTransactionSuccess)
    : crystals_(crystals),
      onTransactionFailure_(std::move(onTransactionFailure)),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {
  ClaimSlot();
}

std::string BuyCrystalsTrasaction::ProductId(int crystals) {
  return FindPack(crystals) ? "crystals_" + std::to_string(crystals) : std::string();
}

std::string BuyCrystalsTrasaction::PriceText(int crystals) {
  const Pack* pack = FindPack(crystals);
  return pack ? pack->price : "";
}

void BuyCrystalsTrasaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  const std::string product = ProductId(crystals_);
  if (product.empty()) {
    engine::Log::Error("BuyCrystalsTrasaction: no pack of " + std::to_string(crystals_) + " crystals is sold");
    Fail();
    return;
  }
  BuyProduct(
      product, PriceText(crystals_),
      [this] {
        Add("Crystals", Crystals::GetBuyedCrystals() + crystals_);
        WriteBatch();
        const Success success = std::move(onTransactionSuccess_);
        onTransactionFailure_ = {};
        const int crystals = crystals_;
        RunThenFinish([&] {
          if (success) success(crystals);
        });
      },
      [this] { Fail(); });
}

void BuyCrystalsTrasaction::Fail() {
  const Failure failure = std::move(onTransactionFailure_);
  onTransactionSuccess_ = {};
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
