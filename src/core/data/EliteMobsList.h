#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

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
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("cd", &EliteMobsList::cd),
        engine::Opt("minCount", &EliteMobsList::minCount),
        engine::Opt("maxCount", &EliteMobsList::maxCount),
        engine::Opt("hmMinCount", &EliteMobsList::hmMinCount),
        engine::Opt("hmMaxCount", &EliteMobsList::hmMaxCount),
        engine::Req("mobs", &EliteMobsList::mobs),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
