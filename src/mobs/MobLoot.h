/*
 * Ties a loot table's name to its entries; both fields are required, so a table without drops
 * still lists an empty loot.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/mobs/Loot.h"

namespace core {

// One mob kind's loot table.
struct MobLoot {
  std::string name;
  std::vector<mobs::Loot> loot;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &MobLoot::name),
        engine::Req("loot", &MobLoot::loot),
    };
  }
};

}  // namespace core
