#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/HeroTrait.h"

namespace core {

class WitchTrait final : public HeroTrait {
 public:
  float startChance = 0.25f;
  float chancePerLevel = 0.03f;
  float shadowLifeTime = 60.0f;  // seconds
  std::string buff;  // the shadows' buff asset (data/effects/Buffs.json)

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("startChance", &WitchTrait::startChance),
        engine::Opt("chancePerLevel", &WitchTrait::chancePerLevel),
        engine::Opt("shadowLifeTime", &WitchTrait::shadowLifeTime),
        engine::Opt("buff", &WitchTrait::buff),
    };
  }
  // Fails the file when the shadows have no buff.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
