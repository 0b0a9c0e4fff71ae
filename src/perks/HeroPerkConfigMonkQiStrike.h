#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Monk's perk 2: an own kill of a mob not far below the Monk may drop a sphere; taking it
// releases a wave that hits every mob around and tops the Monk's shield up.
class HeroPerkConfigMonkQiStrike final : public HeroPerkConfig {
 public:
  // Mobs further below the Monk's run level than this never start the strike.
  static constexpr int kMaxLevelsBelow = 2;

  int baseDamage = 0;
  std::vector<int> addDamages;
  int baseShield = 0;
  std::vector<int> addShield;
  float chance = 0.1f;
  float cd = 10.0f;
  std::string spherePickupFx;
  std::string spherePrefab;
  float sphereLifeTime = 10.0f;
  std::string zonePrefab;
  float zoneRadius = 10.0f;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  int GetFullShield(int perkLevel) const;
  int GetNextShield(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigMonkQiStrike;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Req("addDamages", &C::addDamages),
        engine::Opt("baseShield", &C::baseShield),
        engine::Req("addShield", &C::addShield),
        engine::Opt("chance", &C::chance),
        engine::Opt("cd", &C::cd),
        engine::Opt("spherePickupFx", &C::spherePickupFx),
        engine::Req("spherePrefab", &C::spherePrefab),
        engine::Opt("sphereLifeTime", &C::sphereLifeTime),
        engine::Opt("zonePrefab", &C::zonePrefab),
        engine::Opt("zoneRadius", &C::zoneRadius),
    };
  }
  // Fails the file, naming the asset, on a damage or shield without steps.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkMonkQiStrike"; }
  std::string_view BotComponent() const override { return "HeroPerkBotMonkQiStrike"; }
};

}  // namespace perks
