#pragma once
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Every kind a source may hold, complete, so a rule can tell them apart.
#include "src/core/data/GameEffect.h"
#include "src/core/data/HeroTrait.h"
#include "src/core/data/ItemDescription.h"
#include "src/core/data/MutationDescription.h"
#include "src/core/data/SkillDescription.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/heroes/TalantDefinition.h"
#include "src/perks/HeroStartPerk.h"
#include "src/settings/localisation/LocalizationManager.h"

namespace settings::loc_rules {

// Thrown inside a rule: the asset, a nested object or the hero is missing or of another kind.
struct ParamFailure {};
// Thrown by a rule whose kind of asset is not in the game yet.
struct ParamLater {};

class RuleContext {
 public:
  RuleContext(LocalizationManager& manager, std::string_view name) : manager(manager), name(name) {}

  // The family's source listed under the name, as T.
  template <class T>
  const T& Source(LocalizationFamily family) const;

  LocalizationManager& manager;
  std::string_view name;
};

using Rule = std::function<std::optional<std::string>(RuleContext&)>;
using RuleMap = std::map<std::string, Rule, std::less<>>;

// The rule answers every name given.
void AddRule(RuleMap& rules, std::initializer_list<const char*> names, const Rule& rule);
void AddSkillRules(RuleMap& rules);
void AddOtherRules(RuleMap& rules);

template <class T, class S>
const T& As(const S* object) {
  const T* typed = nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<S>, T>) {
    typed = object;
  } else if constexpr (std::is_polymorphic_v<S> && std::is_polymorphic_v<T>) {
    typed = dynamic_cast<const T*>(object);
  }
  if (!typed) throw ParamFailure{};
  return *typed;
}

template <class T>
const T& RuleContext::Source(LocalizationFamily family) const {
  const LocalizationSource* source = manager.FindSource(family, name);
  if (!source) throw ParamFailure{};
  return std::visit([](auto* asset) -> const T& { return As<T>(asset); }, *source);
}

// Assets that other assets name.
const effects::BuffBase& BuffNamed(std::string_view name);
const effects::GameEffect& EffectNamed(std::string_view name);

inline int Trunc(float value) { return static_cast<int>(std::trunc(value)); }
// The general format of at most seven significant digits.
std::string Plain(float value);
inline std::string PlainPercent(float value) { return Plain(value) + "%"; }
inline std::string Integer(int value) { return std::to_string(value); }

}  // namespace settings::loc_rules
