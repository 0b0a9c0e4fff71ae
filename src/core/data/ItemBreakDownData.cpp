#include "src/core/data/ItemBreakDownData.h"

#include "engine/DataAssets.h"

namespace core {

const ItemBreakDownData& ItemBreakDownData::Get() {
  return engine::DataAssets::Load<ItemBreakDownData>("items/ItemBreakDownData.json");
}

ItemBreakDownData ItemBreakDownData::FromData(const engine::DataReader& reader) {
  ItemBreakDownData d;
  d.commonValue = reader.Optional("commonValue", d.commonValue);
  d.commonCoef = reader.Optional("commonCoef", d.commonCoef);
  d.rareValue = reader.Optional("rareValue", d.rareValue);
  d.rareCoef = reader.Optional("rareCoef", d.rareCoef);
  d.epicValue = reader.Optional("epicValue", d.epicValue);
  d.epicCoef = reader.Optional("epicCoef", d.epicCoef);
  d.goldValue = reader.Optional("goldValue", d.goldValue);
  d.goldCoef = reader.Optional("goldCoef", d.goldCoef);
  d.legendaryValue = reader.Optional("legendaryValue", d.legendaryValue);
  d.legendaryCoef = reader.Optional("legendaryCoef", d.legendaryCoef);
  return d;
}

}  // namespace core
