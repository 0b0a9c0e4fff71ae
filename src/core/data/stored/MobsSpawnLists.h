#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/MobsSpawnList.h"

namespace core {

// The authored spawn lists of data/mobs/MobsSpawnLists.json, by name.
class MobsSpawnLists {
 public:
  static const MobsSpawnLists& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("lists", &MobsSpawnLists::lists_),
    };
  }
  // Fails the file where two lists share a name.
  void AfterRead(const engine::DataReader& reader) const;

  // nullptr when no list has that name.
  const MobsSpawnList* Find(std::string_view name) const;
  // The spawn areas' list of that world ("World<N>Mobs"), else the first; nullptr without lists.
  const MobsSpawnList* ForWorld(int world) const;
  const std::vector<MobsSpawnList>& all() const { return lists_; }

 private:
  std::vector<MobsSpawnList> lists_;
};

}  // namespace core
