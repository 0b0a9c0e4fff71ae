#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Robot's perk 1: a cast in combat may drop a charged sphere; walking into it chains a
// lightning from the Robot to the nearest mob and on from mob to mob.
class HeroPerkConfigRobotLightning final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float cd = 10.0f;
  float chance = 0.1f;
  std::string lightningPrefab;
  float firstLightningRadius = 20.0f;
  float lightningRadius = 10.0f;
  // Link i is tried while i < lightningCount, so 2.5 tries three.
  float lightningCount = 3.0f;
  std::string spherePrefab;
  std::string spherePickUpFx;
  float sphereLifeTime = 3.0f;
  float sphereFlyRadius = 0.0f;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigRobotLightning;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Opt("addDamages", &C::addDamages),
        engine::Opt("cd", &C::cd),
        engine::Opt("chance", &C::chance),
        engine::Opt("lightningPrefab", &C::lightningPrefab),
        engine::Opt("firstLightningRadius", &C::firstLightningRadius),
        engine::Opt("lightningRadius", &C::lightningRadius),
        engine::Opt("lightningCount", &C::lightningCount),
        engine::Req("spherePrefab", &C::spherePrefab),
        engine::Opt("spherePickUpFx", &C::spherePickUpFx),
        engine::Opt("sphereLifeTime", &C::sphereLifeTime),
        engine::Opt("sphereFlyRadius", &C::sphereFlyRadius),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkRobotLightning"; }
  std::string_view BotComponent() const override { return "HeroPerkBotRobotLightning"; }
};

}  // namespace perks
