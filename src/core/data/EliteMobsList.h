#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// Elite mobs a room or boss room may add (data/mobs/EliteMobsList.json).
struct EliteMobsList {
  int cd = 2;
  int minCount = 2;
  int maxCount = 3;
  int hmMinCount = 3;  // hard mode
  int hmMaxCount = 6;
  std::vector<std::string> mobs;  // template names

  static const EliteMobsList& Get();
  static EliteMobsList FromData(const engine::DataReader& reader);
};

}  // namespace core
