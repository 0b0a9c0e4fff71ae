#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/AccountProgressData.h"

namespace core {

// The account level table, level 0 first; lookups past the end clamp to the last level.
class AccountLevelData {
 public:
  int expForGame = 50;
  std::vector<AccountProgressData> list;  // never empty once loaded

  static const AccountLevelData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("expForGame", &AccountLevelData::expForGame),
        engine::Req("list", &AccountLevelData::list),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;

  int GetProgress(int level) const { return Item(level).experience; }
  const AccountProgressData& Item(int index) const;
  bool IsLastLevel(int level) const { return level >= static_cast<int>(list.size()); }
  int GetLastLevel() const { return static_cast<int>(list.size()) - 1; }
};

}  // namespace core
