#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Monk's perk 1: an own kill may drop a sphere; taking it summons an astral double that leaps
// from mob to mob, striking each.
class HeroPerkConfigMonkAstralDouble final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float chance = 0.1f;
  float cd = 10.0f;
  std::string spherePickupFx;
  std::string spherePrefab;
  float sphereLifeTime = 10.0f;
  std::string spawnFx;  // where the double lands, each strike
  std::string monkDoublePrefab;
  int hitsCount = 5;
  float firstAttackDistance = 30.0f;  // from the hero to the first target
  float attackDistance = 15.0f;       // from one target to the next

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigMonkAstralDouble;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Req("addDamages", &C::addDamages),
        engine::Opt("chance", &C::chance),
        engine::Opt("cd", &C::cd),
        engine::Opt("spherePickupFx", &C::spherePickupFx),
        engine::Req("spherePrefab", &C::spherePrefab),
        engine::Opt("sphereLifeTime", &C::sphereLifeTime),
        engine::Opt("spawnFx", &C::spawnFx),
        engine::Req("monkDoublePrefab", &C::monkDoublePrefab),
        engine::Opt("hitsCount", &C::hitsCount),
        engine::Opt("firstAttackDistance", &C::firstAttackDistance),
        engine::Opt("attackDistance", &C::attackDistance),
    };
  }
  // Fails the file, naming the asset, on a damage without steps.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkMonkAstralDouble"; }
  std::string_view BotComponent() const override { return "HeroPerkBotMonkAstralDouble"; }
};

}  // namespace perks
