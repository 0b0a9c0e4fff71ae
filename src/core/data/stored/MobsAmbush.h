#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobGroup.h"

namespace core {

// One ambush of a world's levels: the pack a place drops the first time a hero walks into its room.
struct MobsAmbush {
  std::vector<mobs::MobGroup> pack;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("pack", &MobsAmbush::pack),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
