#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Angel's perk 2: a holy zone around the Angel that blasts the mobs inside at an interval and
// makes other players' heroes inside it hit harder. The zone grows at every level, its damage at
// every second one.
class HeroPerkConfigAngelJustice final : public HeroPerkConfig {
 public:
  // The zone radius travels as one byte.
  static constexpr int kMaxAreaSize = 255;

  int baseDamage = 0;
  std::vector<int> addDamages;  // one per odd level step
  float castDelay = 1.0f;       // seconds between blasts
  std::string damageFx;         // pooled effect on each mob hit
  int baseAreaSize = 20;
  std::vector<int> addAreaSize;
  std::string zoneFx;  // pooled zone effect that follows the Angel
  std::string heroFx;  // pooled effect on this client's hero while it stands in a zone
  float addOtherHeroesDamagePercent = 0.1f;

  // Level L adds addAreaSize entry ceil(i / 2) at every step i below L.
  int GetTotalAreaSize(int perkLevel) const;
  // Only the odd steps below L add damage, the k-th of them addDamages entry k.
  int GetFullDamage(int perkLevel) const;
  // What the step from perkLevel to the next really adds; 0 damage for an even step.
  int GetNextAreaSize(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigAngelJustice::baseDamage),
        engine::Opt("addDamages", &HeroPerkConfigAngelJustice::addDamages),
        engine::Opt("castDelay", &HeroPerkConfigAngelJustice::castDelay),
        engine::Opt("damageFx", &HeroPerkConfigAngelJustice::damageFx),
        engine::Opt("baseAreaSize", &HeroPerkConfigAngelJustice::baseAreaSize),
        engine::Opt("addAreaSize", &HeroPerkConfigAngelJustice::addAreaSize),
        engine::Opt("zoneFx", &HeroPerkConfigAngelJustice::zoneFx),
        engine::Opt("heroFx", &HeroPerkConfigAngelJustice::heroFx),
        engine::Opt("addOtherHeroesDamagePercent", &HeroPerkConfigAngelJustice::addOtherHeroesDamagePercent),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkAngelJustice"; }
  std::string_view BotComponent() const override { return "HeroPerkBotAngelJustice"; }
};

}  // namespace perks
