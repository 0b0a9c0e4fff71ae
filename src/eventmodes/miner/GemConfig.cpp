/*
 * Reads gem types by name and looks up gems in a level's list. The pointers it returns lead into
 * that list, so they stay valid only while it is neither resized nor destroyed.
 */
#include "src/eventmodes/miner/GemConfig.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "src/core/data/EnumNames.h"

namespace eventmodes::miner {

GemType ReadGemType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 5> kNames{"size_1x2", "size_1x3", "size_1x4", "size_2x2", "size_3x3"};
  return core::ReadEnumByName<GemType>(value, kNames);
}

std::vector<const GemlevelConfig*> GemsLevelConfig::GetSortedGemsLevelConfigs() const {
  std::vector<const GemlevelConfig*> sorted;
  sorted.reserve(gems.size());
  for (const GemlevelConfig& gem : gems) sorted.push_back(&gem);
  // The stable sort keeps gems of one type in their listed order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const GemlevelConfig* a, const GemlevelConfig* b) {
    return a->gemConfig.type > b->gemConfig.type;
  });
  return sorted;
}

std::vector<const GemConfig*> GemsLevelConfig::GetSortedGemsConfigs() const {
  std::vector<const GemConfig*> configs;
  for (const GemlevelConfig* gem : GetSortedGemsLevelConfigs()) configs.push_back(&gem->gemConfig);
  return configs;
}

// The caller passes one index list through a series of calls. With types 1x2, 2x2, 1x2, three
// requests for size_1x2 give entry 0, entry 2 and then nullptr.
const GemlevelConfig* GemsLevelConfig::GetConfig(GemType gemType, std::vector<int>& selected) const {
  for (int i = 0; i < static_cast<int>(gems.size()); ++i) {
    if (std::find(selected.begin(), selected.end(), i) != selected.end()) continue;
    if (gems[static_cast<std::size_t>(i)].gemConfig.type != gemType) continue;
    selected.push_back(i);
    return &gems[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

}  // namespace eventmodes::miner
