/*
 * Fills rule maps and looks up buffs and effects by name for the rules, turning an empty or
 * unknown name into ParamFailure.
 */
#include "src/settings/localisation/LocalizationRules.h"

#include "engine/Format.h"
#include "src/core/data/GameEffects.h"
#include "src/effects/buffs/BuffAssets.h"

namespace settings::loc_rules {

void AddRule(RuleMap& rules, std::initializer_list<const char*> names, const Rule& rule) {
  // emplace keeps an entry that is already there, so the first rule added for a name wins.
  for (const char* name : names) rules.emplace(name, rule);
}

const effects::BuffBase& BuffNamed(std::string_view name) {
  const effects::BuffBase* buff = name.empty() ? nullptr : effects::BuffAssets::Get().Find(name);
  if (!buff) throw ParamFailure{};
  return *buff;
}

const effects::GameEffect& EffectNamed(std::string_view name) {
  const effects::GameEffect* effect = name.empty() ? nullptr : effects::GameEffects::Get().Find(name);
  if (!effect) throw ParamFailure{};
  return *effect;
}

std::string Plain(float value) { return engine::ToString(value, "G7"); }

}  // namespace settings::loc_rules
