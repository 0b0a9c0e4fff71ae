#pragma once
#include "engine/DataAssets.h"

namespace effects {
class GameEffect;
}  // namespace effects
namespace skills {
class SkillDescription;
class CastProjectileSkillDescription;
}  // namespace skills

namespace core {

class BossConfig;
class Item;
class ItemProgressList;

// Converters for field tables: an asset reference authored as the asset's name, resolved in its
// catalogue; a name that finds nothing fails the file.
const effects::GameEffect* ReadEffectRef(const engine::DataReader& value);
const Item* ReadItemRef(const engine::DataReader& value);
const ItemProgressList* ReadItemProgressRef(const engine::DataReader& value);
const skills::SkillDescription* ReadSkillRef(const engine::DataReader& value);
const skills::CastProjectileSkillDescription* ReadProjectileSkillRef(const engine::DataReader& value);
const BossConfig* ReadBossConfigRef(const engine::DataReader& value);

// An effect reference that must be of the effect kind Kind (its header included by the caller).
template <class Kind>
const Kind* ReadEffectRefOf(const engine::DataReader& value) {
  const auto* effect = dynamic_cast<const Kind*>(ReadEffectRef(value));
  if (!effect) value.Fail("the effect is not of the kind this field takes");
  return effect;
}

}  // namespace core
