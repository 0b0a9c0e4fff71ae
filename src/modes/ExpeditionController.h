#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "src/core/data/MobSpawnConfig.h"

namespace dungeon {
struct DungeonChunks;
struct DungeonGeneratorData;
}

namespace modes {

// The expedition campaign: the numbers its mobs and bosses deal damage with.
class ExpeditionController final : public engine::Component {
 public:
  // The progress store's record of the expedition mode's unlock.
  static bool isUnlock();
  // The current expedition and the stages passed in it, from 0.
  static int GetExpeditionNumber();
  static int GetDungeonNumber();
  // The mode's picture and name where a reward unlocks it; authored data, so no controller is needed.
  static const std::string& GetModeIcon();
  static std::string GetModeName();
  // The current expedition stage's dungeon: the expedition's last stage when the stage is past its
  // end; none, logged, when no expedition is authored for the number.
  static const dungeon::DungeonGeneratorData* GetCurrentDungeonData();
  // The chunk set of that dungeon's type ("Expedition/" + type); none, logged, when it is missing.
  static const dungeon::DungeonChunks* GetDungeonChunks();
  // Whether an elite of that template may join a boss fight: not one of the ignored.
  static bool CanUseEliteOnBoss(const std::string& mobTemplate);
  // The stats of the current stage's first elite configuration for that template whose four values
  // are not all 0; none without one.
  static std::optional<core::MobSpawnConfig> GetEliteConfig(const std::string& eliteTemplate);

  // The base damage of mob and boss skills in an expedition.
  int mobDamage() const { return mobDamage_; }
  int bossDamage() const { return bossDamage_; }
  void SetMobDamage(int damage) { mobDamage_ = damage; }
  void SetBossDamage(int damage) { bossDamage_ = damage; }
  void SetDamageDifficultCoef(float coef) { damageDifficultCoef_ = coef; }
  // The current expedition's.
  void SetMobsDamageCoef(float coef) { mobsDamageCoef_ = coef; }

  float GetMobsDamageCoef() const { return mobsDamageCoef_; }
  float GetBossDamageCoef() const { return mobsDamageCoef_ * damageDifficultCoef_; }
  float GetDamageDifficultCoef() const { return damageDifficultCoef_; }

  // The current expedition's mob health, its increase per level, the mobs' added damage per level
  // and the boss's base health.
  int mobHealth() const { return mobHealth_; }
  int mobAddHealth() const { return mobAddHealth_; }
  int mobAddDamage() const { return mobAddDamage_; }
  int bossHealth() const { return bossHealth_; }
  void SetMobHealthNumbers(int mobHealth, int mobAddHealth, int mobAddDamage, int bossHealth);
  void SetHealthCoefs(float mobsHealthCoef, float bossHpDifficultCoef);
  float GetMobsHpCoef() const { return mobsHealthCoef_; }
  float GetBossHpCoef() const { return mobsHealthCoef_ * bossHpDifficultCoef_; }

  // The first controller stays across scene loads; later copies go.
  void Awake() override;

 private:
  int mobDamage_ = 0;
  int bossDamage_ = 0;
  float damageDifficultCoef_ = 1;
  float mobsDamageCoef_ = 1;
  int mobHealth_ = 0;
  int mobAddHealth_ = 0;
  int mobAddDamage_ = 0;
  int bossHealth_ = 0;
  float mobsHealthCoef_ = 1;
  float bossHpDifficultCoef_ = 1;
};

}  // namespace modes
