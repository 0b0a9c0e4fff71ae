#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

class Item;

// The starter packs of the shop and the special offer (data/rewards/StarterPacks.json).
struct StarterPacks {
  struct StarterPackReward {
    float oldPrice = 0;
    float price = 0;
    int crystals = 0;
    int gold = 0;
    std::string chest;  // chest asset name
    int chestsCount = 0;
    std::vector<const core::Item*> items;
    std::vector<int> itemsCounts;  // one per item

    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("oldPrice", &StarterPackReward::oldPrice),
          engine::Req("price", &StarterPackReward::price),
          engine::Opt("crystals", &StarterPackReward::crystals),
          engine::Opt("gold", &StarterPackReward::gold),
          engine::Opt("chest", &StarterPackReward::chest),
          engine::Opt("chestsCount", &StarterPackReward::chestsCount),
          engine::Opt("items", &StarterPackReward::items, ReadItems),
          engine::Opt("itemsCounts", &StarterPackReward::itemsCounts),
      };
    }
    // Fails the file unless every item has its count.
    void AfterRead(const engine::DataReader& reader) const;

   private:
    // Item names, each resolved; an unknown name fails the list.
    static std::vector<const core::Item*> ReadItems(const engine::DataReader& names);
  };

  std::vector<StarterPackReward> rewards;

  static const StarterPacks& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("rewards", &StarterPacks::rewards),
    };
  }
};

}  // namespace core
