#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/perks/HeroPerkConfig.h"
#include "src/perks/HeroSkinPrefab.h"

namespace perks {

// The Robot's perk 2: fighting fills a resource; a full one deploys a turret beside the Robot that
// shoots homing shots at the nearest mob it can see for a few seconds.
class HeroPerkConfigRobotTurret final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  std::string progressIcon;
  std::string progressBgIcon;
  std::vector<HeroSkinPrefab> turretsPrefabs;
  float turretLifeTime = 5.0f;
  float turretCastDelay = 0.5f;
  float castRadius = 30.0f;
  float resourceAdd = 1.0f;
  float resourceAddDelay = 1.0f;
  float resourceMaxValue = 100.0f;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  const std::string& GetTurretPrefab(std::string_view skinName) const { return HeroSkinPrefab::Find(turretsPrefabs, skinName); }
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigRobotTurret;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Opt("addDamages", &C::addDamages),
        engine::Opt("progressIcon", &C::progressIcon),
        engine::Opt("progressBgIcon", &C::progressBgIcon),
        engine::Req("turretsPrefabs", &C::turretsPrefabs),
        engine::Opt("turretLifeTime", &C::turretLifeTime),
        engine::Opt("turretCastDelay", &C::turretCastDelay),
        engine::Opt("castRadius", &C::castRadius),
        engine::Opt("resourceAdd", &C::resourceAdd),
        engine::Opt("resourceAddDelay", &C::resourceAddDelay),
        engine::Opt("resourceMaxValue", &C::resourceMaxValue),
    };
  }
  // Fails the file, naming the asset, without a turret template.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkRobotTurret"; }
  std::string_view BotComponent() const override { return "HeroPerkBotRobotTurret"; }
};

}  // namespace perks
