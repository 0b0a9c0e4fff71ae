#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Vampire's perk 2: the Vampire's kills leave blood; a full blood bar bursts into homing blood
// projectiles at the mobs around and heals the Vampire.
class HeroPerkConfigVampireBloodBath final : public HeroPerkConfig {
 public:
  // Kills of mobs further below the Vampire's level than this leave no blood.
  static constexpr int kMaxLevelsBelow = 2;

  int baseDamage = 0;
  std::vector<int> addDamages;
  float maxDistance = 40.0f;
  float healValue = 0.0f;  // of the maximum health
  int projectilesCount = 0;
  std::string projectile;
  std::string resourceIconBg;
  std::string resourceIcon;
  int bloodMaxValue = 100;
  std::string bloodPrefab;
  std::string bloodExplosionFx;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigVampireBloodBath;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Opt("addDamages", &C::addDamages),
        engine::Opt("maxDistance", &C::maxDistance),
        engine::Opt("healValue", &C::healValue),
        engine::Opt("projectilesCount", &C::projectilesCount),
        engine::Req("projectile", &C::projectile),
        engine::Opt("resourceIconBg", &C::resourceIconBg),
        engine::Opt("resourceIcon", &C::resourceIcon),
        engine::Opt("bloodMaxValue", &C::bloodMaxValue),
        engine::Req("bloodPrefab", &C::bloodPrefab),
        engine::Opt("bloodExplosionFx", &C::bloodExplosionFx),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkVampireBloodBath"; }
  std::string_view BotComponent() const override { return "HeroPerkBotVampireBloodBath"; }
};

}  // namespace perks
