#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/ui/widgets/TimeStampCooldown.h"

namespace shop {

// The resources and crystals sections' values (data/rewards/CurrencyShopSlots.json): the gold
// sold for crystals, the gold an advertisement gives with its refill period, and the crystal packs
// the store sells.
struct CurrencyShopSlotsData {
  struct GoldSlot {
    std::string name;  // the slot's object in the shop's layout
    int price = 0;     // crystals
    int gold = 0;
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("name", &GoldSlot::name), engine::Req("price", &GoldSlot::price),
                                engine::Req("gold", &GoldSlot::gold)};
    }
    void AfterRead(const engine::DataReader& reader) const;
  };
  struct GoldForAds {
    int gold = 0;
    ui::TimeStampCooldown cooldown;
    static GoldForAds FromData(const engine::DataReader& reader);
  };
  struct CrystalPack {
    int crystals = 0;
    std::string price;  // the store's price, in dollars
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("crystals", &CrystalPack::crystals),
                                engine::Req("price", &CrystalPack::price)};
    }
    void AfterRead(const engine::DataReader& reader) const;
  };

  std::vector<GoldSlot> goldSlots;
  GoldForAds goldForAds;
  std::vector<CrystalPack> crystalPacks;

  static const CurrencyShopSlotsData& Get();
  static CurrencyShopSlotsData FromData(const engine::DataReader& reader);
  // nullptr when none has that name or that amount.
  const GoldSlot* FindGoldSlot(std::string_view name) const;
  const CrystalPack* FindPack(int crystals) const;
};

}  // namespace shop
