#include "src/core/data/LevelUpEffect.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/SkillDescriptions.h"

namespace core {

LevelUpEffect LevelUpEffect::FromData(const engine::DataReader& reader) {
  const auto effect = [](const std::string& name) { return effects::GameEffects::Get().Find(name); };
  LevelUpEffect e;
  e.isLock = reader.Optional("isLock", e.isLock);
  e.mapNumber = reader.Optional("mapNumber", e.mapNumber);
  e.icon = reader.Optional<std::string>("icon", "");
  e.stats = ReadRef<effects::GameEffect>(reader, "stats", effect);
  e.skillDescripton = ReadRef<skills::SkillDescription>(
      reader, "skillDescripton", [](const std::string& name) { return skills::SkillDescriptions::Get().Find(name); });
  e.blockEffect = ReadRef<effects::GameEffect>(reader, "blockEffect", effect);
  return e;
}

}  // namespace core
