#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Mage's perk 1: after a main-skill cast, by chance and cooldown, a fan of extra homing
// projectiles at the Mage's target.
class HeroPerkConfigMageCastProjectiles final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float cd = 10.0f;
  float chance = 0.1f;
  std::string projectilePrefab;
  int projectilesCount = 2;
  float projectileVelocity = 0.0f;  // with projectileLifeTime, the targeting range
  float projectileLifeTime = 0.0f;
  float angle = 22.5f;  // width of the fan, degrees

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  // The heading offsets of the fan's projectiles: from -angle / 2 in steps of angle / (count - 1)
  // rounded to whole degrees, halves to even.
  std::vector<float> GetFanOffsets() const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigMageCastProjectiles::baseDamage),
        engine::Opt("addDamages", &HeroPerkConfigMageCastProjectiles::addDamages),
        engine::Opt("cd", &HeroPerkConfigMageCastProjectiles::cd),
        engine::Opt("chance", &HeroPerkConfigMageCastProjectiles::chance),
        engine::Req("projectilePrefab", &HeroPerkConfigMageCastProjectiles::projectilePrefab),
        engine::Opt("projectilesCount", &HeroPerkConfigMageCastProjectiles::projectilesCount),
        engine::Opt("projectileVelocity", &HeroPerkConfigMageCastProjectiles::projectileVelocity),
        engine::Opt("projectileLifeTime", &HeroPerkConfigMageCastProjectiles::projectileLifeTime),
        engine::Opt("angle", &HeroPerkConfigMageCastProjectiles::angle),
    };
  }
  // Fails the file on a fan without projectiles.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkMageCastProjectiles"; }
  std::string_view BotComponent() const override { return "HeroPerkBotMageCastProjectiles"; }
};

}  // namespace perks
