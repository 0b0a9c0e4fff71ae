#pragma once
#include <string>
#include <vector>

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

    static StarterPackReward FromData(const engine::DataReader& reader);
  };

  std::vector<StarterPackReward> rewards;

  static const StarterPacks& Get();
  static StarterPacks FromData(const engine::DataReader& reader);
};

}  // namespace core
