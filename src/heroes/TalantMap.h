#pragma once
#include <deque>
#include <string_view>

#include "src/heroes/TalantDefinition.h"

namespace core {

// The talents (data/heroes/TalantMap.json); blockedBy names other talents of the map.
class TalantMap {
 public:
  static const TalantMap& Get();
  static TalantMap FromData(const engine::DataReader& reader);

  std::deque<TalantDefinition> talants;  // stable addresses: talents point at each other

  const TalantDefinition* Find(std::string_view name) const;
};

}  // namespace core
