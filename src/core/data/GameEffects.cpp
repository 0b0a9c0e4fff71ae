#include "src/core/data/GameEffects.h"

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/ShadowsBuff.h"

namespace effects {

const GameEffects& GameEffects::Get() { return engine::DataAssets::Load<GameEffects>("effects/GameEffects.json"); }

GameEffects GameEffects::FromData(const engine::DataReader& reader) {
  GameEffects result;
  std::set<std::string> names;
  const engine::DataReader list = reader.Child("effects");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    auto effect = std::make_shared<GameEffect>();
    effect->name = entry.Required<std::string>("name");
    effect->effectName = entry.Optional<std::string>("effectName", effect->name);
    effect->effectDescription = entry.Optional<std::string>("effectDescription", "");
    if (!names.insert(effect->name).second) entry.Fail("name", "another effect has this name");
    result.effects_.push_back(std::move(effect));
  }
  const engine::DataReader buffs = reader.Child("buffs");
  for (std::size_t i = 0; i < buffs.size(); ++i) {
    auto buff = std::make_shared<ShadowsBuff>();
    buff->name = buffs.At(i).Required<std::string>("name");
    result.buffs_.push_back(std::move(buff));
  }
  return result;
}

const GameEffect* GameEffects::Find(std::string_view name) const {
  for (const auto& effect : effects_) {
    if (effect->name == name) return effect.get();
  }
  return nullptr;
}

const ShadowsBuff* GameEffects::FindBuff(std::string_view name) const {
  for (const auto& buff : buffs_) {
    if (buff->name == name) return buff.get();
  }
  return nullptr;
}

}  // namespace effects
