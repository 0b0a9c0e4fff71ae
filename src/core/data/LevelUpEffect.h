#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}
namespace skills {
class SkillDescription;
}

namespace core {

// One perk a hero may choose when levelling up in a run (GameEffectsMap::LevelUpEffect).
struct LevelUpEffect {
  bool isLock = false;  // starts locked and must be unlocked by progress
  int mapNumber = 0;    // first world in which it is offered
  std::string icon;
  const effects::GameEffect* stats = nullptr;  // its effectName is the lock key
  const skills::SkillDescription* skillDescripton = nullptr;
  const effects::GameEffect* blockEffect = nullptr;

  bool IsEffectOpen(int mapNumber) const { return mapNumber >= this->mapNumber; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isLock", &LevelUpEffect::isLock),
        engine::Opt("mapNumber", &LevelUpEffect::mapNumber),
        engine::Opt("icon", &LevelUpEffect::icon),
        engine::Opt("stats", &LevelUpEffect::stats, ReadEffectRef),
        engine::Opt("skillDescripton", &LevelUpEffect::skillDescripton, ReadSkillRef),
        engine::Opt("blockEffect", &LevelUpEffect::blockEffect, ReadEffectRef),
    };
  }
};

}  // namespace core
