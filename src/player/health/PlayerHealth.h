#pragma once
#include "src/player/health/Health.h"

namespace engine {
class MethodTable;
}

namespace player {

// A hero's (or bot hero's) hit points: decided on the owner's client (the master for a bot),
// which tells everyone with "PlayerHit" and "Die".
class PlayerHealth : public Health {
 public:
  static void BindMethods(engine::MethodTable& t);
  static PlayerHealth* GetPlayerHealth(const engine::GameObject* go);
  static PlayerHealth* GetCurrentPlayerHealth();

  bool isImmortal = false;
  bool isOnBoss = false;
  bool isEndGame = false;
  bool isCheatImmortal = false;
  float resurectHpDecrease = 0.5f;
  float mobDamageCoef = 1;
  engine::Signal<PlayerHealth*> onPlayerResurect;

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void SetHealth(int h) override;
  void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
              bool isHeroSkill, const std::any* data) override;
  void Heal(int value) override;
  void PureDamage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical);
  float GetCurHealthPercent() const;
  void SetCheatImmortal(bool on) { isCheatImmortal = on; }
  void SetImmortall(float time);
  void SaveHealth();
  // Master: raises this fallen hero at the cost of the living allies' hit points.
  void ResurectPlayer();
  void RespawnHero();

  // Receivers.
  void PlayerHit(std::int32_t total_val, std::int32_t blocked_val, std::int32_t id, std::int32_t damagerId);
  void Die(std::int32_t damagerViewId);
  void Spawn();
  void SetSavedHealthRPC(std::int32_t hp);
  void Respawn();
  void ResurectPlayerRPC(std::int32_t hp);
  void SetPlayerHealthRPC(std::int32_t decrease);
  void SetAsDead(bool dead) { isDead = dead; }
  void SetOnBossRPC(bool onBoss) { isOnBoss = onBoss; }
  void ShowBlockDamageShield() {}

 private:
  bool IsDecidingClient() const;
  bool IsOwnHero() const;
  int MaxHpValue() const;
  // The room's "mobDamageCoef" for a party in adventure or hard mode, else 1.
  static float PartyMobDamageCoef();
  // The game mode's multiplier of the damage a damager deals to heroes.
  static float ModeDamageCoef(const engine::GameObject* damager);
  std::int32_t ViewIdOf(const engine::GameObject* go) const;
  void Rpc(const char* method, std::int32_t a);
  // One pending activation (spawn, respawn or resurrection) at a time; a death cancels it.
  void StartActivation(engine::Routine routine);
  void StopActivation();
  engine::Routine ActivationRoutine();
  engine::Routine ModelActivationRoutine();
  engine::Routine ImmortalRoutine(float time);

  engine::Coroutine activationRoutine_;
  engine::Coroutine immortalRoutine_;
  float immortalTime = 0;
};

}  // namespace player
