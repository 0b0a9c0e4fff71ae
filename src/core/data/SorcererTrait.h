/*
 * Holds the two tuning values of a hero trait, both optional in the data: a maximum level of 4 and
 * a damage coefficient of 0.1 by default.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/HeroTrait.h"

namespace core {

class SorcererTrait final : public HeroTrait {
 public:
  int maxLevel = 4;
  float levelDmgCoef = 0.1f;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("maxLevel", &SorcererTrait::maxLevel),
        engine::Opt("levelDmgCoef", &SorcererTrait::levelDmgCoef),
    };
  }
};

}  // namespace core
