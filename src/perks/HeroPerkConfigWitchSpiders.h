#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/perks/HeroPerkConfig.h"
#include "src/perks/HeroSkinPrefab.h"

namespace perks {

// The Witch's perk 1: a cast in battle may summon spiders between her and her target that run at
// mobs and explode. Its levels add a spider and damage in turn.
class HeroPerkConfigWitchSpiders final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  int baseCount = 0;
  std::vector<HeroSkinPrefab> spiderPrefabs;
  float spawnChance = 1.0f;
  float spawnCD = 10.0f;
  float explosionRadius = 2.0f;
  float attackDistance = 40.0f;
  float minSpawnDistance = 2.0f;
  float maxSpawnDistance = 5.0f;
  std::string explosionFx;

  int GetFullDamage(int perkLevel) const;
  // What the step after perkLevel adds when it is a damage step.
  int GetNextDamage(int perkLevel) const;
  int GetTotalSpidersCount(int perkLevel) const;
  const std::string& GetBombPrefab(std::string_view skinName) const;
  // Description, damage line, count line.
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigWitchSpiders;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Req("addDamages", &C::addDamages),
        engine::Opt("baseCount", &C::baseCount),
        engine::Req("spiderPrefabs", &C::spiderPrefabs),
        engine::Opt("spawnChance", &C::spawnChance),
        engine::Opt("spawnCD", &C::spawnCD),
        engine::Opt("explosionRadius", &C::explosionRadius),
        engine::Opt("attackDistance", &C::attackDistance),
        engine::Opt("minSpawnDistance", &C::minSpawnDistance),
        engine::Opt("maxSpawnDistance", &C::maxSpawnDistance),
        engine::Opt("explosionFx", &C::explosionFx),
    };
  }
  // Fails the file, naming the asset, on a damage without steps or no spider template.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkWitchSpiders"; }
  std::string_view BotComponent() const override { return "HeroPerkBotWitchSpiders"; }
};

}  // namespace perks
