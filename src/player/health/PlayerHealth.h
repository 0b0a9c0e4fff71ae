#pragma once
#include <utility>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/health/Health.h"

namespace engine {
class MethodTable;
}
namespace hud {
class PlayerHealthBar;
}
namespace perks {
class HeroPerkAngelRetribution;
class HeroPerkWitchBroom;
}

namespace player {

// A hero's (or bot hero's) hit points: decided on the owner's client (the master for a bot),
// which tells everyone with "PlayerHit" and "Die".
class PlayerHealth : public Health {
 public:
  static void BindMethods(engine::MethodTable& t);
  static PlayerHealth* GetPlayerHealth(const engine::GameObject* go);
  static PlayerHealth* GetCurrentPlayerHealth();

  bool isImmortal() const { return isImmortal_; }
  // Skills that take the hero out of harm's way for a while (a teleport, a stone form).
  void set_isImmortal(bool immortal) { isImmortal_ = immortal; }
  // Shown at scale 1 while the hero blocks a hit or is immortal.
  const engine::Ref<engine::GameObject>& blockDamageShield() const { return blockDamageShield_; }
  const engine::Ref<engine::GameObject>& immortalShield() const { return immortalShield_; }
  void SetBlockDamageShield(engine::Ref<engine::GameObject> shield) { blockDamageShield_ = std::move(shield); }
  void SetImmortalShield(engine::Ref<engine::GameObject> shield) { immortalShield_ = std::move(shield); }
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
  // The hero's bar over its head: name and level for the others' heroes, hit points for the own.
  hud::PlayerHealthBar* GetHPBar() const { return curHealthBar_.get(); }
  // On the owner's client of a non-bot hero: the hit points into the hero's bar and the HUD's.
  void UpdateHealthUI();
  // This client owns the hero and it is a player's, not a bot's.
  bool IsOwnHero() const;
  // The crown on the hero's bar; the party panel decides who wears it.
  void SetCrowState(bool active);
  void SetCheatImmortal(bool on) { isCheatImmortal_ = on; }
  // The developer panel's switch, on for the rest of the launch: every second each player's hero
  // bar shows the master icon while this client is the master.
  static bool isMasterStarVisible();
  static void ShowMasterStars();
  // The pause window's marks on this client: nothing targets or hurts a hero marked both.
  void SetPauseMarks(bool immortal, bool dead) {
    isImmortal_ = immortal;
    isDead_ = dead;
  }
  void SetImmortall(float time);
  // The run ended: no more hits or deaths.
  void SetEndGame() { isEndGame_ = true; }
  bool isEndGame() const { return isEndGame_; }
  // Sets the remaining time of a running immortality window; nothing when none runs.
  void SetImmortalTime(float time);
  // Newbie: the current world is the first and the account's "IsNotNewbie" is not 1.
  void UpdateNewbieState();
  bool IsNewbie() const { return isNewbie_; }
  // Master: sends "Respawn" once the level's battle is over.
  void WaitforRespawn();
  // The damage times the current world's difficulty coefficient of the damaging mob's kind, in
  // adventure and hard mode; unchanged otherwise. Not used by Damage.
  int SetDifficultTestCoef(int damage, const engine::GameObject* damager) const;

  // A dialog (jinn, ifrit, level chest) or the perk reroll holds the own hero out of play: immortal,
  // without skills and seen by every client as out of play, until 3 s after it ends. Their panels'
  // events are listened to here.
  void OnDialogStart();
  void OnDialogEnd();
  void OnRerollPerksClick();
  void OnRerollPerks();
  void SaveHealth();
  // Master: raises this fallen hero at the cost of the living allies' hit points.
  void ResurectPlayer();
  void RespawnHero();

  // Receivers. The hit, death, spawn and dead-state calls are taken only from the hero's owner (the
  // master for a bot), the resurrection's from the master, a respawn from either.
  void PlayerHit(std::int32_t total_val, std::int32_t blocked_val, std::int32_t id, std::int32_t damagerId);
  void Die(std::int32_t damagerViewId);
  void Spawn();
  void SetSavedHealthRPC(std::int32_t hp);
  void Respawn();
  void ResurectPlayerRPC(std::int32_t hp);
  void SetPlayerHealthRPC(std::int32_t decrease);
  void SetAsDead(bool dead);
  void SetOnBossRPC(bool onBoss) { isOnBoss_ = onBoss; }
  // The deciding client tells every client that the hero stands on a boss arena or left it.
  void SetOnBoss(bool onBoss);
  // Standing on a boss arena.
  bool isOnBoss() const { return isOnBoss_; }
  // Back in its pool: the mobs forget the hero's aggro.
  void OnDespawned();
  void ShowBlockDamageShield();
  void ShowShieldForOthers(bool show);
  void SetIsNewbie(bool newbie) { isNewbie_ = newbie; }
  // The Angel's retribution perk (player's or bot's) whose retribution cuts the hits taken here.
  void SetAngelRetributionPerk(perks::HeroPerkAngelRetribution* perk);
  // Clears it when it is the given one.
  void RemoveAngelRetributionPerk(const perks::HeroPerkAngelRetribution* perk);
  // The Witch's broom perk (player's or bot's), asked on the deciding client whether a hit is absorbed.
  void AddHeroPerkWitchBroom(perks::HeroPerkWitchBroom* perk);
  // Clears it when it is the given one.
  void RemoveHeroPerkWitchBroom(const perks::HeroPerkWitchBroom* perk);
  // Damage to the target view's Health, credited to the damager view's owner.
  void DotDamageRPC(std::int32_t damage, std::int32_t damagerViewId, std::int32_t targetViewId);

 private:
  bool IsDecidingClient() const;
  void SpawnHere();
  // Floating over the hero for a moment.
  void ShowNumber(int amount, engine::Color color);
  int MaxHpValue() const;
  // The room's "mobDamageCoef" for a party in adventure or hard mode, else 1.
  static float PartyMobDamageCoef();
  // The game mode's multiplier of the damage a damager deals to heroes.
  static float ModeDamageCoef(const engine::GameObject* damager);
  std::int32_t ViewIdOf(const engine::GameObject* go) const;
  template <auto Method>
  void Rpc(std::int32_t a);
  void SendAsDead(bool dead);
  void SetSkillsAllowed(bool allowed);
  void HideShields();
  // One pending activation (spawn, respawn or resurrection) at a time; a death cancels it.
  void StartActivation(engine::Routine routine);
  void StopActivation();
  engine::Routine ActivationRoutine();
  engine::Routine ModelActivationRoutine();
  engine::Routine ImmortalRoutine(float time);
  engine::Routine BlockShieldRoutine();
  engine::Routine WaitforRespawnRoutine();
  // Another player's or a bot's hero: its name and level on the bar, again 1 s later when the
  // owner's properties have arrived.
  void ShowOtherPlayerOnBar();
  engine::Routine RefreshOtherPlayerBar();
  engine::Routine RefreshMasterStar();
  void ShowBar();
  void HideBar();

  engine::Ref<hud::PlayerHealthBar> curHealthBar_;
  engine::Coroutine activationRoutine_;
  engine::Coroutine immortalRoutine_;
  engine::Coroutine blockShieldRoutine_;
  float immortalTime = 0;
  bool isImmortal_ = false;
  bool isOnBoss_ = false;
  bool isEndGame_ = false;
  bool isCheatImmortal_ = false;
  bool isNewbie_ = false;
  engine::Ref<engine::GameObject> blockDamageShield_;
  engine::Ref<engine::GameObject> immortalShield_;
  float resurectHpDecrease_ = 0.5f;
  float mobDamageCoef_ = 1;
  engine::Ref<perks::HeroPerkAngelRetribution> retributionPerk_;
  engine::Ref<perks::HeroPerkWitchBroom> heroPerkWitchBroom_;
  core::Subscriptions subs_;
};

}  // namespace player
