#pragma once
#include <array>
#include <string_view>

namespace core {

// One world's coefficients of a mobs A/B variant, each 1 until set; keyed by the document's names.
struct MapDifficultSettings {
  static constexpr std::array<std::string_view, 32> kKeys{
      "mobHpCoef", "mobDamageCoef", "mobAddHpCoef", "mobAddDamageCoef", "bossHpCoef", "bossDamageCoef",
      "bossAddHpCoef", "bossAddDamageCoef", "hardMobHpCoef", "hardMobDamageCoef", "hardMobAddHpCoef",
      "hardMobAddDamageCoef", "hardBossHpCoef", "hardBossDamageCoef", "hardBossAddHpCoef", "hardBossAddDamageCoef",
      "eliteHpCoef", "eliteDamageCoef", "eliteAddHpCoef", "eliteAddDamageCoef", "hardEliteHpCoef",
      "hardEliteDamageCoef", "hardEliteAddHpCoef", "hardEliteAddDamageCoef", "minibossHpCoef",
      "minibossDamageCoef", "minibossAddHpCoef", "minibossAddDamageCoef", "hardMinibossHpCoef",
      "hardMinibossDamageCoef", "hardMinibossAddHpCoef", "hardMinibossAddDamageCoef"};

  int mapNumber = 0;
  std::array<float, 32> values = [] {
    std::array<float, 32> ones{};
    ones.fill(1.0f);
    return ones;
  }();

  // 1 for a name outside the list.
  float Get(std::string_view key) const;
  void Set(std::string_view key, float value);
};

}  // namespace core
