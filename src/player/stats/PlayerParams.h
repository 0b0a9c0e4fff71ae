#pragma once
#include <map>

#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/player/stats/CharackterParam.h"
#include "src/player/stats/LevelUpStat.h"

namespace engine {
class MethodTable;
}

namespace player {

// A combatant's stat block, with the remote calls that keep a hero's maximum hit points and skill
// power in step on the other clients.
class PlayerParams : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  static PlayerParams* GetPlayerParams(const engine::GameObject* go);

  CharackterParam maxHp;
  CharackterParam speed;
  CharackterParam skillPower;
  CharackterParam resist;
  CharackterParam critChance;
  const CharackterParam& rotatonSpeed() const { return rotatonSpeed_; }
  const CharackterParam& castSpeed() const { return castSpeed_; }
  // Added to a bot hero's crits; a player's hero adds its owner's "addCritDamage" instead.
  const CharackterParam& critDamage() const { return critDamage_; }
  // The authored turning stat: the fraction of the remaining turn taken per second.
  void SetRotatonSpeed(float base) {
    rotatonSpeed_.baseValue = base;
    rotatonSpeed_.UpdateFullVal();
  }
  // The cast-speed stat: the fraction of every skill cooldown taken off.
  void SetCastSpeed(float base) {
    castSpeed_.baseValue = base;
    castSpeed_.UpdateFullVal();
  }
  // Modifiers of the turning and cast-speed stats; the handle removes it again.
  int AddRotatonSpeedModifier(float value, bool isMult);
  void RemoveRotatonSpeedModifier(int handle, bool isMult);
  int AddCastSpeedModifier(float value, bool isMult);
  int AddCritDamageModifier(float value, bool isMult);
  void RemoveCastSpeedModifier(int handle, bool isMult);
  // For behaviour-tree tasks.
  float SpeedForBehTree() const { return speed.GetValue(); }
  float RotationSpeedForBehTree() const { return rotatonSpeed_.GetValue(); }
  // Multiplicative speed modifier while the fire button is held.
  void SetAttackMooveCoef(float coef) { attackMooveCoef_ = coef; }
  float cdCoef() const { return cdCoef_; }
  void SetCdCoef(float coef) { cdCoef_ = coef; }
  // Maximum hit points gained per level.
  int maxHpIncrease() const { return maxHpIncrease_; }
  void SetMaxHpIncrease(int increase) { maxHpIncrease_ = increase; }
  // Skill power gained per level.
  int skillPowerIncrease() const { return skillPowerIncrease_; }
  void SetSkillPowerIncrease(int increase) { skillPowerIncrease_ = increase; }

  // The hero stats window's record, carried across scene changes with the hero: the closed slots
  // of each stat row, and the level-ups not spent yet.
  void SetStatSlots(const std::map<LevelUpStat, int>& slots) { playerParamsSlots_ = slots; }
  const std::map<LevelUpStat, int>& GetStatSlots() const { return playerParamsSlots_; }
  void DeleteStatSlots() { playerParamsSlots_.clear(); }
  void SaveUnuseLevels(int count) { unuseLevelsCount_ = count; }
  int LoadUnuseLevels() const { return unuseLevelsCount_; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // resist / (resist + 100), at least -1: negative armour at most doubles a hit, and armour at or
  // below -100 neither divides by zero nor turns a hit into healing.
  float GetPhisicDamageReduction() const;
  void SetMaxHpStartValue();
  void SetHpIncreaseDefaultValue();
  void SetDamageStartValue();
  void SetDamageIncreaseDefaultValue();
  void ClearAll();
  void ClearAllParams();
  void SetStatsOnLevelUp();
  // The own hero's health display, while the run HUD exists.
  void UpdateUI();

  void UpdateHeroParams();
  void UpdateStatsOnOtherPlayers();
  void AddNetPlayersMaxHp(float maxHpAdd, int index);
  void RemoveNetPlayersMaxHp(int index);
  void SetSkillPower(float value);
  void AddSpAdditiveVal(float value);

  // The base damage of a mob's, respectively boss's, skill in the current game mode: trials and
  // expeditions deal their own numbers whatever the skill's.
  static int GetMobDefaultDamage(int baseDamage);
  static int GetBossDefaulDamage(int baseDamage);

  // Receivers.
  void AskOwnerParamsRPC();
  void UpdateOwnerParamsRPC(float hpAdditiveVal, float baseVal);
  void AddMaxHp(float maxHpAdd, int index);
  void RemoveMaxHp(int index);
  void SetSp(float value);
  void IncreaseSpRPC(float value);

 private:
  bool IsMine() const;
  // Changes maxHp and keeps the share of hit points.
  template <class F>
  void KeepHealthShare(F&& change);
  CharackterParam* AllStats(int i);
  void OnFireButtonChangeState(bool pressed);
  void StopSlowMotionRemove();
  void StopListeningFireButton();
  engine::Routine SlowMotionRemove(float delay, int index);

  float attackMooveCoef_ = 0.6f;
  float cdCoef_ = 1;
  int maxHpIncrease_ = 20;
  int d_maxHpIncrease = 0;
  int d_skillPowerIncrease = 0;
  int d_armorIncrease = 0;
  int maxHpStartValue = 0;
  int maxHpIncreaseStartValue = 0;
  int damageStartValue = 0;
  int damageIncreaseStartValue = 0;
  // Handle of the fire-button speed modifier, -1 when none.
  int attackCoefIndex = -1;
  engine::Coroutine slowMotionRemove;
  std::uint64_t fireButtonListener_ = 0;
  CharackterParam rotatonSpeed_;
  CharackterParam critDamage_;
  CharackterParam castSpeed_;
  int skillPowerIncrease_ = 0;
  int armorIncrease_ = 5;
  std::map<LevelUpStat, int> playerParamsSlots_;
  int unuseLevelsCount_ = 0;
};

}  // namespace player
