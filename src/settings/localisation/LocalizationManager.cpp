/*
 * Supplies values for the named parameters in localized texts. While enabled it is registered as a
 * parameter provider, and GetParameterValue finds the rule for a name and runs it with a context
 * that refers back to this manager. FindSource offers the authored data, the hero getters offer
 * the current player's components, and the format methods add the colour tags. Sources, components
 * and already logged names are cached, and ResetManager empties these caches together.
 */
#include "src/settings/localisation/LocalizationManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/items/SkillLevel.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/settings/localisation/LocalizationRules.h"

namespace settings {
namespace {

// Built once, on first use, and shared from then on; KnownNames takes its names from the same map,
// so the two cannot differ.
const loc_rules::RuleMap& ParamRules() {
  static const loc_rules::RuleMap rules = [] {
    loc_rules::RuleMap made;
    loc_rules::AddSkillRules(made);
    loc_rules::AddOtherRules(made);
    return made;
  }();
  return rules;
}

std::string ColorTagged(std::string_view color, std::string_view text) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

}  // namespace

LocalizationManager* LocalizationManager::Get() { return engine::Singleton<LocalizationManager>::Get(); }

const std::set<std::string, std::less<>>& LocalizationManager::KnownNames() {
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> made;
    for (const auto& [name, rule] : ParamRules()) made.insert(name);
    return made;
  }();
  return names;
}

void LocalizationManager::Awake() {
  // Parameters given through SetParams before Awake are kept; the default set only fills the gap.
  if (!params_) params_ = &LocalizationParams::Get();
  engine::Singleton<LocalizationManager>::KeepFirst(*this);
}

void LocalizationManager::OnEnable() { engine::Localization::AddParameterProvider(*this); }

void LocalizationManager::OnDisable() { engine::Localization::RemoveParameterProvider(*this); }

void LocalizationManager::SetParams(const LocalizationParams& params) {
  params_ = &params;
  // The cached sources point into the previous parameters, so they must go along with them. The
  // new object is held by address and has to outlive its use here.
  sources_.clear();
}

void LocalizationManager::ResetManager() {
  playerParams_ = nullptr;
  skillLevel_ = nullptr;
  currentBuffs_ = nullptr;
  sources_.clear();
  // Forgetting the logged names lets a failure that persists be reported once more after the
  // reset.
  logged_.clear();
}

std::optional<std::string> LocalizationManager::GetParameterValue(std::string_view name) {
  const auto rule = ParamRules().find(name);
  // An unknown name is not an error: it returns no value and logs nothing.
  if (rule == ParamRules().end()) return std::nullopt;
  // Needed here as well as in Awake, since a rule may reach FindSource, which dereferences params_
  // unchecked.
  if (!params_) params_ = &LocalizationParams::Get();
  loc_rules::RuleContext context(*this, name);
  std::string_view why;
  // Rules report failure by exception. Both kinds end here as a logged message and no value, and
  // differ only in the text; any other exception passes through.
  try {
    return rule->second(context);
  } catch (const loc_rules::ParamFailure&) {
    why = kErrorPrefix;
  } catch (const loc_rules::ParamLater&) {
    why = "Localization param not in the game yet: ";
  }
  // The insert succeeds only the first time, so a text that is refreshed often logs each failing
  // name once.
  if (logged_.insert(std::string(name)).second) engine::Log::Error(std::string(why) + std::string(name));
  return std::nullopt;
}

// Returns the source of the first element in the family whose key marks contain the name. The
// cache is keyed by name alone, so a name must always be asked for with the same family: a second
// family would get the first one's answer.
const LocalizationSource* LocalizationManager::FindSource(LocalizationFamily family, std::string_view name) {
  if (const auto cached = sources_.find(name); cached != sources_.end()) return cached->second;
  const LocalizationSource* found = nullptr;
  for (const LocalizationElement& element : (*params_)[family]) {
    if (std::ranges::find(element.keyMarks, name) != element.keyMarks.end()) {
      found = &element.source;
      break;
    }
  }
  // A miss is stored too, as null, so an absent name costs one search.
  sources_.emplace(std::string(name), found);
  return found;
}

engine::GameObject* LocalizationManager::Hero() const {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  return director ? director->GetCurrentPlayer() : nullptr;
}

template <class T>
T* LocalizationManager::HeroComponent(engine::Ref<T>& cache) {
  // The hero is looked up only while the reference is empty. With no game manager, no current
  // player or no such component it stays empty, and the next call tries again.
  if (!cache) {
    if (engine::GameObject* hero = Hero()) cache = hero->GetComponent<T>();
  }
  return cache.get();
}

player::PlayerParams* LocalizationManager::GetPlayerParams() { return HeroComponent(playerParams_); }

items::SkillLevel* LocalizationManager::GetSkillLevel() { return HeroComponent(skillLevel_); }

effects::CurrentBuffs* LocalizationManager::GetCurrentBuffs() { return HeroComponent(currentBuffs_); }

std::string LocalizationManager::GetDamageValueFormat(int value, const skills::SkillDescription* levelledBy) {
  int shown = value;
  if (levelledBy) {
    if (const items::SkillLevel* level = GetSkillLevel()) {
      shown += loc_rules::Trunc(level->GetDamageCoef(levelledBy) * static_cast<float>(value));
    }
  }
  return ColorTagged(params_->damageColor, loc_rules::Integer(shown));
}

// The coefficient raises both parts: value 40 and addVal 0.5 at a coefficient of 0.5 give 40 + 20
// = 60 and 0.25 + 0.5 = 0.75, shown as 60 (0.75 sp) with each number in its own colour. Only the
// first part is cut to a whole number.
std::string LocalizationManager::GetAddDamageValueFormat(int value, float addVal,
                                                         const skills::SkillDescription* levelledBy) {
  int shown = value;
  float coef = addVal;
  if (levelledBy) {
    if (const items::SkillLevel* level = GetSkillLevel()) {
      const float c = level->GetDamageCoef(levelledBy);
      shown += loc_rules::Trunc(c * static_cast<float>(value));
      coef = c * addVal + addVal;
    }
  }
  return ColorTagged(params_->addDamageColor, loc_rules::Integer(shown)) + " (" +
         ColorTagged(params_->spMultColor, loc_rules::Plain(coef) + " sp") + ")";
}

std::string LocalizationManager::GetOtherValueFormat(float value) const {
  return ColorTagged(params_->othersColor, loc_rules::Plain(value));
}

}  // namespace settings
