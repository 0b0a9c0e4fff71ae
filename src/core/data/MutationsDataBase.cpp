#include "src/core/data/MutationsDataBase.h"

#include "engine/DataAssets.h"
#include "src/core/data/EffectNames.h"

namespace core {

const MutationsDataBase& MutationsDataBase::Get() {
  return engine::DataAssets::Load<MutationsDataBase>("heroes/MutationsDataBase.json");
}

MutationsDataBase MutationsDataBase::FromData(const engine::DataReader& reader) {
  return MutationsDataBase{reader.Has("mutations") ? ReadEffectList(reader, "mutations")
                                                    : std::vector<const effects::GameEffect*>{}};
}

}  // namespace core
