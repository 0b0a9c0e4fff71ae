/*
 * Reads the currency sections' values from one data file and reports unusable ones through the
 * reader's Fail. FromData gathers the two lists and the advertisement entry, while each entry type
 * checks its own numbers. The shop then looks entries up by slot name or crystal amount.
 */
#include "src/shop/CurrencyShopSlotsData.h"

#include "engine/DataAssets.h"

namespace shop {

void CurrencyShopSlotsData::GoldSlot::AfterRead(const engine::DataReader& reader) const {
  if (price <= 0) reader.Fail("price", "a gold slot costs crystals");
  if (gold <= 0) reader.Fail("gold", "a gold slot gives gold");
}

void CurrencyShopSlotsData::CrystalPack::AfterRead(const engine::DataReader& reader) const {
  if (crystals <= 0) reader.Fail("crystals", "a pack holds crystals");
  if (price.empty()) reader.Fail("price", "a pack has a price");
}

CurrencyShopSlotsData::GoldForAds CurrencyShopSlotsData::GoldForAds::FromData(const engine::DataReader& reader) {
  GoldForAds ads;
  ads.gold = reader.Required<int>("gold");
  // Units left out count as 0, so a cooldown with only hours = 4 lasts four hours, while one with
  // no units totals zero and fails the check below.
  const engine::DataReader period = reader.Child("cooldown");
  ads.cooldown.days = period.Optional<int>("days", 0);
  ads.cooldown.hours = period.Optional<int>("hours", 0);
  ads.cooldown.minutes = period.Optional<int>("minutes", 0);
  ads.cooldown.seconds = period.Optional<int>("seconds", 0);
  if (ads.gold <= 0) reader.Fail("gold", "an advertisement gives gold");
  if (ads.cooldown.GetDuration() <= engine::TimeSpan::Zero) reader.Fail("cooldown", "the refill takes time");
  return ads;
}

const CurrencyShopSlotsData& CurrencyShopSlotsData::Get() {
  return engine::DataAssets::Load<CurrencyShopSlotsData>("rewards/CurrencyShopSlots.json");
}

CurrencyShopSlotsData CurrencyShopSlotsData::FromData(const engine::DataReader& reader) {
  CurrencyShopSlotsData data;
  data.goldSlots = reader.List<GoldSlot>("goldSlots");
  data.goldForAds = reader.Required<GoldForAds>("goldForAds");
  data.crystalPacks = reader.List<CrystalPack>("crystalPacks");
  // Only the pack list is checked for being empty here; goldSlots has no such check.
  if (data.crystalPacks.empty()) reader.Fail("crystalPacks", "the store sells at least one pack");
  return data;
}

const CurrencyShopSlotsData::GoldSlot* CurrencyShopSlotsData::FindGoldSlot(std::string_view name) const {
  for (const GoldSlot& slot : goldSlots) {
    // The first match wins if a name occurs twice. The pointer leads into goldSlots, so it holds
    // only while that list is unchanged.
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

const CurrencyShopSlotsData::CrystalPack* CurrencyShopSlotsData::FindPack(int crystals) const {
  for (const CrystalPack& pack : crystalPacks) {
    if (pack.crystals == crystals) return &pack;
  }
  return nullptr;
}

}  // namespace shop
