#include "src/core/data/GameEffectsList.h"

#include "engine/DataAssets.h"
#include "src/core/data/EffectNames.h"

namespace core {

const GameEffectsList& GameEffectsList::Get() {
  return engine::DataAssets::Load<GameEffectsList>("heroes/GameEffectsList.json");
}

GameEffectsList GameEffectsList::FromData(const engine::DataReader& reader) {
  return GameEffectsList{ReadEffectList(reader, "list")};
}

}  // namespace core
