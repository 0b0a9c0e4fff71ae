#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Ninja's perk 1: a critical hit may throw a fan of piercing suriken at the struck mob.
class HeroPerkConfigNinjaSuriken final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float cd = 10.0f;
  float chance = 0.1f;
  std::string projectilePrefab;
  int projectilesCount = 3;
  float projectileVelocity = 0.0f;  // authored with the template; the fan does not read it
  float projectileLifeTime = 0.0f;
  float angle = 22.5f;  // spread of the fan, degrees

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  // The suriken one fan throws: projectilesCount, but always one.
  int ThrownCount() const;
  // The heading offset of suriken i: from -angle / (count - 1) in steps of angle / (count - 1)
  // rounded to whole degrees, halves to even; a single suriken flies straight ahead.
  float FanOffset(int i) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigNinjaSuriken;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Req("addDamages", &C::addDamages),
        engine::Opt("cd", &C::cd),
        engine::Opt("chance", &C::chance),
        engine::Req("projectilePrefab", &C::projectilePrefab),
        engine::Opt("projectilesCount", &C::projectilesCount),
        engine::Opt("projectileVelocity", &C::projectileVelocity),
        engine::Opt("projectileLifeTime", &C::projectileLifeTime),
        engine::Opt("angle", &C::angle),
    };
  }
  // Fails the file, naming the asset, on a damage without steps.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkNinjaSuriken"; }
  std::string_view BotComponent() const override { return "HeroPerkBotNinjaSuriken"; }
};

}  // namespace perks
