#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace effects {
class RetributionExplosionEffect;
}

namespace perks {

// The Angel's perk 1: by chance on its hits the Angel enters retribution for a while, rising
// under a shield and taking less damage.
class HeroPerkConfigAngelRetribution final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float cd = 10.0f;  // seconds, counted from the end of the last retribution
  float chance = 0.1f;
  float duration = 5.0f;
  float reduceDamagePercent = 0.5f;  // share of each incoming hit removed during retribution
  // The game effect of the blast at each hit of a retribution projectile.
  std::string retributionEffect = "RetributionExplosion";
  std::string projectilePrefab;  // main-skill projectile during retribution
  std::string shieldFx;          // pooled template above the Angel; none shows nothing
  float scaleCoef = 1.5f;
  float yOffset = 1.0f;  // how far the hero's model floats up

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;
  // The blast's asset; none (logged) when the game effects lack it.
  const effects::RetributionExplosionEffect* RetributionEffect() const;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigAngelRetribution::baseDamage),
        engine::Opt("addDamages", &HeroPerkConfigAngelRetribution::addDamages),
        engine::Opt("cd", &HeroPerkConfigAngelRetribution::cd),
        engine::Opt("chance", &HeroPerkConfigAngelRetribution::chance),
        engine::Opt("duration", &HeroPerkConfigAngelRetribution::duration),
        engine::Opt("reduceDamagePercent", &HeroPerkConfigAngelRetribution::reduceDamagePercent),
        engine::Opt("retributionEffect", &HeroPerkConfigAngelRetribution::retributionEffect),
        engine::Opt("projectilePrefab", &HeroPerkConfigAngelRetribution::projectilePrefab),
        engine::Opt("shieldFx", &HeroPerkConfigAngelRetribution::shieldFx),
        engine::Opt("scaleCoef", &HeroPerkConfigAngelRetribution::scaleCoef),
        engine::Opt("yOffset", &HeroPerkConfigAngelRetribution::yOffset),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkAngelRetribution"; }
  std::string_view BotComponent() const override { return "HeroPerkBotAngelRetribution"; }
};

}  // namespace perks
