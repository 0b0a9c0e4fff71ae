#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/ItemEnums.h"

namespace engine {
class DataReader;
}

namespace core {

class Item;
class ItemsMap;

enum class ChestType : std::int32_t {
  first = 0, red = 1, green = 2, crystal_common = 3, crystal_rare = 4, crystal_epic = 5, big = 6, ads = 7,
  event_chest = 8,
};

// What one opening of a chest can give (data/chests/<name>.json); read-only at run time.
struct Chest {
  ChestType type = ChestType::first;
  std::string chestModel;
  std::string icon;
  ItemQuality guarantedItemQuality = ItemQuality::common;
  int guarantedItemChestOpenCount = 0;  // below 1: no item guarantee
  int cristallsCount = 0;               // price in crystals
  int tokensCount = 0;
  int goldTokensCount = 0;
  int minGold = 0;  // both ends included
  int maxGold = 0;
  float extraRareChance = 0;
  float extraEpicChance = 0;
  float extraGoldChance = 0;
  int heroPartsCount = 0;
  int guarantedHeroPartsCount = 0;  // 1 or more: given without a roll
  float heroPartChance = 0;
  float heroRareDropChance = 0;
  float heroEpicDropChance = 0;
  float heroLegendaryDropChance = 0;
  int guarantedHeroChestOpenCount = 0;  // below 1: no hero guarantee
  std::string guarantedHeroNameOnCountedChestOpen;
  float heroSkinRareDropChance = 0;
  float heroSkinEpicDropChance = 0;
  float heroSkinLegendaryDropChance = 0;
  std::vector<std::string> dropHeroSkinNames;
  const ItemsMap* itemsMap = nullptr;  // none: the chest gives no items
  std::string chestName;               // prefix of its counter keys
  std::string chestNameLocalization;
  std::string chestOpenTip;
  std::string customContentDescription;
  bool listStyleDescription = false;
  std::string chestNameColor;  // "#RRGGBB"
  std::vector<const Item*> items;  // the fixed content of the first chest

  // None, logged, for a name of no chest file or a file that does not read.
  static const Chest* Get(std::string_view name);

  static ChestType ReadType(const engine::DataReader& value);
  // The item catalogue, authored as "ItemsMap".
  static const ItemsMap* ReadItemsMap(const engine::DataReader& value);
  static std::vector<const Item*> ReadItems(const engine::DataReader& value);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("type", &Chest::type, ReadType),
        engine::Opt("chestModel", &Chest::chestModel),
        engine::Opt("icon", &Chest::icon),
        engine::Opt("guarantedItemQuality", &Chest::guarantedItemQuality, ReadItemQuality),
        engine::Opt("guarantedItemChestOpenCount", &Chest::guarantedItemChestOpenCount),
        engine::Opt("cristallsCount", &Chest::cristallsCount),
        engine::Opt("tokensCount", &Chest::tokensCount),
        engine::Opt("goldTokensCount", &Chest::goldTokensCount),
        engine::Opt("minGold", &Chest::minGold),
        engine::Opt("maxGold", &Chest::maxGold),
        engine::Opt("extraRareChance", &Chest::extraRareChance),
        engine::Opt("extraEpicChance", &Chest::extraEpicChance),
        engine::Opt("extraGoldChance", &Chest::extraGoldChance),
        engine::Opt("heroPartsCount", &Chest::heroPartsCount),
        engine::Opt("guarantedHeroPartsCount", &Chest::guarantedHeroPartsCount),
        engine::Opt("heroPartChance", &Chest::heroPartChance),
        engine::Opt("heroRareDropChance", &Chest::heroRareDropChance),
        engine::Opt("heroEpicDropChance", &Chest::heroEpicDropChance),
        engine::Opt("heroLegendaryDropChance", &Chest::heroLegendaryDropChance),
        engine::Opt("guarantedHeroChestOpenCount", &Chest::guarantedHeroChestOpenCount),
        engine::Opt("guarantedHeroNameOnCountedChestOpen", &Chest::guarantedHeroNameOnCountedChestOpen),
        engine::Opt("heroSkinRareDropChance", &Chest::heroSkinRareDropChance),
        engine::Opt("heroSkinEpicDropChance", &Chest::heroSkinEpicDropChance),
        engine::Opt("heroSkinLegendaryDropChance", &Chest::heroSkinLegendaryDropChance),
        engine::Opt("dropHeroSkinNames", &Chest::dropHeroSkinNames),
        engine::Opt("itemsMap", &Chest::itemsMap, ReadItemsMap),
        engine::Req("chestName", &Chest::chestName),
        engine::Opt("chestNameLocalization", &Chest::chestNameLocalization),
        engine::Opt("chestOpenTip", &Chest::chestOpenTip),
        engine::Opt("customContentDescription", &Chest::customContentDescription),
        engine::Opt("listStyleDescription", &Chest::listStyleDescription),
        engine::Opt("chestNameColor", &Chest::chestNameColor),
        engine::Opt("items", &Chest::items, ReadItems),
    };
  }
  // Fails the file on a gold range that runs backwards.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
