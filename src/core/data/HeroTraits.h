/*
 * Groups the sorcerer's and the witch's traits in one data file; both entries are required, so a
 * hero's trait cannot be left out of it.
 */
#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/SorcererTrait.h"
#include "src/core/data/WitchTrait.h"

namespace engine {
class DataReader;
}

namespace core {

// The authored hero traits (data/heroes/HeroTraits.json).
struct HeroTraits {
  SorcererTrait sorcerer;
  WitchTrait witch;

  static const HeroTraits& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("sorcerer", &HeroTraits::sorcerer),
        engine::Req("witch", &HeroTraits::witch),
    };
  }
};

}  // namespace core
