#pragma once

namespace engine {
class DataReader;
}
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

}  // namespace core
