#include "src/core/data/HeroTraits.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/GameEffects.h"

namespace core {

const HeroTraits& HeroTraits::Get() { return engine::DataAssets::Load<HeroTraits>("heroes/HeroTraits.json"); }

HeroTraits HeroTraits::FromData(const engine::DataReader& reader) {
  HeroTraits traits;
  const engine::DataReader sorcerer = reader.Child("sorcerer");
  traits.sorcerer.maxLevel = sorcerer.Optional("maxLevel", traits.sorcerer.maxLevel);
  traits.sorcerer.levelDmgCoef = sorcerer.Optional("levelDmgCoef", traits.sorcerer.levelDmgCoef);
  const engine::DataReader witch = reader.Child("witch");
  traits.witch.startChance = witch.Optional("startChance", traits.witch.startChance);
  traits.witch.chancePerLevel = witch.Optional("chancePerLevel", traits.witch.chancePerLevel);
  traits.witch.shadowLifeTime = witch.Optional("shadowLifeTime", traits.witch.shadowLifeTime);
  traits.witch.buff = ReadRef<effects::ShadowsBuff>(
      witch, "buff", [](const std::string& name) { return effects::GameEffects::Get().FindBuff(name); });
  if (!traits.witch.buff) witch.Fail("buff", "the witch's shadows need their buff");
  return traits;
}

}  // namespace core
