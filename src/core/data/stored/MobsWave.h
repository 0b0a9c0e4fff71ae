#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobPacks.h"

namespace core {

// One wave of a spawn area: its packs in order.
struct MobsWave {
  std::vector<mobs::MobPacks> packsGroup;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("packsGroup", &MobsWave::packsGroup),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
