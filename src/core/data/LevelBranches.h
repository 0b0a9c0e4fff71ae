#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace core {

// The branches of the menu's level map (data/levels/LevelBranches.json): each the level lists of
// its slots in order, by their file names under data/levels.
struct LevelBranches {
  struct Branch {
    std::vector<std::string> levelMaps;
    static constexpr auto Fields() { return engine::FieldTable{engine::Req("levelMaps", &Branch::levelMaps)}; }
  };
  std::vector<Branch> branches;

  // Throws engine::DataError naming the file and field at fault.
  static const LevelBranches& Get();
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("branches", &LevelBranches::branches)}; }
};

}  // namespace core
