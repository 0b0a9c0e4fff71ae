#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/loc/ParameterProvider.h"
#include "src/settings/localisation/LocalizationParams.h"

namespace effects {
class CurrentBuffs;
}
namespace engine {
class GameObject;
}
namespace items {
class SkillLevel;
}
namespace player {
class PlayerParams;
}

namespace settings {

// The numbers inside translated descriptions of skills, perks, talents, consumables, buffs, items,
// mutations and traits: each known name reads the authored asset its family lists it under and,
// where the number grows with the hero, the local hero of the running game scene. One lives on the
// kept start-up object, so the menu and the runs share its caches.
class LocalizationManager final : public engine::Component, public engine::ParameterProvider {
 public:
  static constexpr std::string_view kErrorPrefix = "Error in localization param: ";
  static constexpr std::string_view kNoHeroAddedDamage = "damageCoef * sp";

  // The kept one, or the first in the loaded scenes; nullptr when there is none.
  static LocalizationManager* Get();
  // Every name the provider answers.
  static const std::set<std::string, std::less<>>& KnownNames();

  // The first one stays across scene loads; a later copy destroys its object.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::optional<std::string> GetParameterValue(std::string_view name) override;

  // The shipped asset unless set; a change forgets the looked-up sources.
  void SetParams(const LocalizationParams& params);
  const LocalizationParams& params() const { return *params_; }
  // Forgets the hero's components and the looked-up sources, misses included.
  void ResetManager();

  // The coloured formats.
  std::string GetDamageValueFormat(int value, const skills::SkillDescription* levelledBy);
  // value is trunc(addVal x sp), computed by the caller.
  std::string GetAddDamageValueFormat(int value, float addVal, const skills::SkillDescription* levelledBy);
  std::string GetOtherValueFormat(float value) const;

  // The hero of the running game scene, none outside one.
  engine::GameObject* Hero() const;
  player::PlayerParams* GetPlayerParams();
  items::SkillLevel* GetSkillLevel();
  effects::CurrentBuffs* GetCurrentBuffs();

  // The source listed under the name in the family, looked up once per name (misses too).
  const LocalizationSource* FindSource(LocalizationFamily family, std::string_view name);

 private:
  template <class T>
  T* HeroComponent(engine::Ref<T>& cache);

  const LocalizationParams* params_ = nullptr;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<items::SkillLevel> skillLevel_;
  engine::Ref<effects::CurrentBuffs> currentBuffs_;
  std::map<std::string, const LocalizationSource*, std::less<>> sources_;
  // Each failing name is logged once, so a text redrawn every frame does not fill the log.
  std::set<std::string, std::less<>> logged_;
};

}  // namespace settings
