#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/mobs/MobLoot.h"

namespace core {

// The loot tables of data/mobs/MobLoots.json, by name.
class MobLoots {
 public:
  static const MobLoots& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("tables", &MobLoots::tables_),
    };
  }
  // Fails the file where two tables share a name.
  void AfterRead(const engine::DataReader& reader) const;

  // nullptr when no table has that name.
  const MobLoot* Find(std::string_view name) const;
  const std::vector<MobLoot>& all() const { return tables_; }

 private:
  std::vector<MobLoot> tables_;
};

}  // namespace core
