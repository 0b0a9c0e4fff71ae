/*
 * Holds a fixed value and an experience factor for each of five qualities, with defaults that JSON
 * keys can replace.
 */
#pragma once
#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// Per quality, what breaking an item down yields: value + whole part of coef × experience (the items
// controller computes it).
struct ItemBreakDownData {
  int commonValue = 10;
  float commonCoef = 0.5f;
  // With these defaults a rare item holding 90 experience yields 20 plus the whole part of 67.5,
  // which is 87.
  int rareValue = 20;
  float rareCoef = 0.75f;
  int epicValue = 30;
  // From epic upwards the default factor is 1.0, so the yield is the value plus the full
  // experience.
  float epicCoef = 1.0f;
  int goldValue = 40;
  float goldCoef = 1.0f;
  int legendaryValue = 50;
  float legendaryCoef = 1.0f;

  static const ItemBreakDownData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("commonValue", &ItemBreakDownData::commonValue),
        engine::Opt("commonCoef", &ItemBreakDownData::commonCoef),
        engine::Opt("rareValue", &ItemBreakDownData::rareValue),
        engine::Opt("rareCoef", &ItemBreakDownData::rareCoef),
        engine::Opt("epicValue", &ItemBreakDownData::epicValue),
        engine::Opt("epicCoef", &ItemBreakDownData::epicCoef),
        engine::Opt("goldValue", &ItemBreakDownData::goldValue),
        engine::Opt("goldCoef", &ItemBreakDownData::goldCoef),
        engine::Opt("legendaryValue", &ItemBreakDownData::legendaryValue),
        engine::Opt("legendaryCoef", &ItemBreakDownData::legendaryCoef),
    };
  }
};

}  // namespace core
