#pragma once

namespace engine {
class DataReader;
}

namespace core {

// Per quality, what breaking an item down yields: value + whole part of coef × experience (the items
// controller computes it).
struct ItemBreakDownData {
  int commonValue = 10;
  float commonCoef = 0.5f;
  int rareValue = 20;
  float rareCoef = 0.75f;
  int epicValue = 30;
  float epicCoef = 1.0f;
  int goldValue = 40;
  float goldCoef = 1.0f;
  int legendaryValue = 50;
  float legendaryCoef = 1.0f;

  static const ItemBreakDownData& Get();
  static ItemBreakDownData FromData(const engine::DataReader& reader);
};

}  // namespace core
