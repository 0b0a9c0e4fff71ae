#include "src/core/data/Scrolls.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataColor.h"
#include "src/core/data/EffectNames.h"

namespace core {

const Scrolls& Scrolls::Get() { return engine::DataAssets::Load<Scrolls>("traders/Scrolls.json"); }

Scrolls Scrolls::FromData(const engine::DataReader& reader) {
  Scrolls s;
  s.scrollsEffects = ReadEffectList(reader, "scrollsEffects");
  s.MaxScrollsLvl1Count = reader.Optional("MaxScrollsLvl1Count", s.MaxScrollsLvl1Count);
  s.scrollsLvl2Effects = ReadEffectList(reader, "scrollsLvl2Effects");
  s.MaxScrollsLvl2Count = reader.Optional("MaxScrollsLvl2Count", s.MaxScrollsLvl2Count);
  const engine::DataReader colors = reader.Child("scrollsColors");
  for (std::size_t i = 0; i < colors.size(); ++i) s.scrollsColors.push_back(ReadColor32(colors.At(i)));
  return s;
}

}  // namespace core
