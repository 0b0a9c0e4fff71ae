#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Demon's perk 1: while the Demon fights a resource fills; when full, a meteor falls on a
// random mob near the Demon and blasts every mob around the impact.
class HeroPerkConfigDemonCastMeteor final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float castInRadius = 30.0f;  // around the Demon, where the target mob is chosen
  std::string projectilePrefab;  // pooled falling meteor
  float projectileSpeed = 15.0f;
  float explosionRadius = 5.0f;
  std::string explosionFx;
  std::string resourceIconBg;  // background and fill sprites of the resource bar
  std::string resourceIcon;
  float resourceAdd = 1.0f;
  float resourceAddDelay = 1.0f;  // seconds between steps
  float resourceMaxValue = 100.0f;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigDemonCastMeteor::baseDamage),
        engine::Opt("addDamages", &HeroPerkConfigDemonCastMeteor::addDamages),
        engine::Opt("castInRadius", &HeroPerkConfigDemonCastMeteor::castInRadius),
        engine::Opt("projectilePrefab", &HeroPerkConfigDemonCastMeteor::projectilePrefab),
        engine::Opt("projectileSpeed", &HeroPerkConfigDemonCastMeteor::projectileSpeed),
        engine::Opt("explosionRadius", &HeroPerkConfigDemonCastMeteor::explosionRadius),
        engine::Opt("explosionFx", &HeroPerkConfigDemonCastMeteor::explosionFx),
        engine::Opt("resourceIconBg", &HeroPerkConfigDemonCastMeteor::resourceIconBg),
        engine::Opt("resourceIcon", &HeroPerkConfigDemonCastMeteor::resourceIcon),
        engine::Opt("resourceAdd", &HeroPerkConfigDemonCastMeteor::resourceAdd),
        engine::Opt("resourceAddDelay", &HeroPerkConfigDemonCastMeteor::resourceAddDelay),
        engine::Opt("resourceMaxValue", &HeroPerkConfigDemonCastMeteor::resourceMaxValue),
    };
  }
  // Fails the file on a fall or a fill that would never end.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkDemonCastMeteor"; }
  std::string_view BotComponent() const override { return "HeroPerkBotDemonCastMeteor"; }
};

}  // namespace perks
