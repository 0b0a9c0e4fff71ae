#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/mobs/MobType.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobTag.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}
namespace hud {
class MobHealthBar;
}

namespace player {

// A mob's hit points. Damage runs on every client with the same arguments; the client that owns
// the killing hero announces the death with "MobDie".
class MobHealth : public Health {
 public:
  // The pooled burst shown where improved poison kills.
  static constexpr std::string_view POISON_EXPLODE_NAME = "improvePoisonFx";
  // Where a mob kind's death looks come from, for the error that names a missing one.
  static constexpr std::string_view kDeathLooksFile = "mobs/MobTemplates.json";

  // A mob kind's authored end: its pooled death and get-up effects (empty: none), whether it plays
  // the death clip, and how long its corpse stays after the kind's own waits.
  struct DeathLooks {
    std::string deathFx;
    std::string resurectParticle;
    bool playDeathAnimation = false;
    float destroyDelay = 1.5f;
  };

  // The maximum health, scaled by the mob's rates.
  int MaxHpValue() const;
  static void BindMethods(engine::MethodTable& t);

  const std::vector<MobTag>& tags() const { return tags_; }
  bool isBoss() const { return isBoss_; }
  bool canResurect() const { return canResurect_; }
  bool isImmortal() const { return isImmortal_; }
  // Authored per mob kind; tests set them on bare mobs.
  void SetTags(std::vector<MobTag> tags) { tags_ = std::move(tags); }
  void SetBoss(bool isBoss) { isBoss_ = isBoss; }
  void SetResurectable(bool isResurectable) { isResurectable_ = isResurectable; }
  void ClearCanResurect() { canResurect_ = false; }
  // Set on every client by the immortality skill; damage is refused meanwhile.
  void SetImmortal(bool immortal) { isImmortal_ = immortal; }
  void SetDeathLooks(DeathLooks looks) { looks_ = std::move(looks); }
  const DeathLooks& deathLooks() const { return looks_; }
  engine::Signal<> onResurect;
  engine::Signal<> onCanKillManually;
  engine::Signal<MobHealth*> onDespawn;

  void Awake() override;
  // A boss takes its health from its configuration, found by the object's name.
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Back from the background, a boss asks the master for its hit points.
  void OnApplicationPause(bool paused) override;
  void OnDespawned();

  void SetHealth(int h) override;
  void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
              bool isHeroSkill, const std::any* data) override;

  // Trigger zones: every client applies the hit of the networked object with that view id.
  void SendDamage(int value, std::int32_t damagerViewId, engine::Vector3 force);
  float GetCurrentHealthPercent() const;
  bool IsHealthMoreZero() const { return _health > 0; }
  mobs::MobType GetMobType() const;
  int GetLevel() const;
  engine::GameObject* GetLastDamager() const { return lastDamager_.get(); }
  mobs::MobController* GetMobController() const;
  bool IsMeele() const;
  bool IsIgnoreForPets() const;
  // The creating area's view id from the creation data, 0 without one.
  int GetMobAreaViewID() const;
  void SetLevelText(int level);
  // A pooled "+value" in gold 4.5 units over the mob for 1 s.
  void SpawnGoldBar(int value);
  // The mob kind's bar stands that high over its feet; a mob without a height shows no bar.
  void SetHpBarHeight(float height) { hpBarHeight_ = height; }
  engine::Vector3 GetHpBarPoint() const;
  // Taken from the world canvas' pool as the mob first shows; back to it when the mob goes.
  hud::MobHealthBar* GetHpBar() const { return hpBar_.get(); }
  // Hidden, the bar stays hidden while the mob lives.
  void HideHpBar() { isHpBarShown_ = false; }
  void ShowHpBar() { isHpBarShown_ = true; }
  bool isHpBarShown() const { return isHpBarShown_; }

  void KillMob(engine::Vector3 force);
  void DespawnMob();
  void TryResurect(float resurectTime, float hpPercent, float resurectBarHpPercent);
  void DisableAndDestroy();
  // As DisableAndDestroy, but the networked object goes at once and on this client only: no
  // death, kill or loot.
  void DisableAndDestroyLocaly();
  // The poisoning hero's client: its improved poison takes all the mob's hit points.
  void KillByImprovedPoison(std::int32_t heroViewId);
  // Only the client whose local hero that actor owns destroys the mob's networked object.
  void ForceDestroyMob(std::int32_t ownerActorNumber);
  // Disables this component after 1 s.
  void DisableObject();

  // Receivers.
  void MobDie(std::int32_t damagerViewId);
  void DespawnMobRPC();
  void TryResurectRPC(float resurectTime, float hpPercent, float resurectBarHpPercent);
  void KillByImprovedPoisonRPC(std::int32_t heroViewId);
  void AskForRefreshMobHP(std::int32_t actorNumber);
  void RefreshMobHp(std::int32_t hp, std::int32_t actorNumber);
  void SendDamageRPC(std::int32_t value, std::int32_t damagerViewId, engine::Vector3 force);
  // Parents the networked effect of that view id under the mob.
  void UpdateFxPositionRPC(std::int32_t viewId);

 private:
  int ScaleByDifficulty(int damage, int playerId) const;
  void ApplyHit(int counted, int credited, int playerId, bool isCritical, engine::GameObject* damager, bool byBot);
  // The boss room number the spawner put in the creation data (item 2 as an int), else 0.
  int BossNumber() const;
  void ShowBossFill(int h);
  // The local hero's hit over the mob: at once, or after a short wait while the mob stands where the
  // last one showed; a third on the same spot while one waits is dropped.
  void ShowDamageText(int damage, int counted, bool isCritical, bool isHeroSkill);
  void ShowPendingText();
  // The death effect (quality allowing) and sound of MobDie.
  void ShowDeath();
  // A pooled effect of that template at the point, given back after the seconds; nullptr when unknown.
  static engine::GameObject* SpawnTimedFx(std::string_view name, engine::Vector3 at, engine::Quaternion rotation,
                                          float seconds);
  // The common part of both despawns: dead, 0 hit points, collider off, perks gone.
  void SwitchOff();
  // Drops the mob and every networked object under it from this client's state, back to the pool.
  void DestroyLocally();
  engine::Routine RemoveRoutine();
  engine::Routine ResurectRoutine(float resurectTime, float hpPercent, float resurectBarHpPercent);
  engine::Routine DeathGraceRoutine();
  engine::Routine RefreshBossHpRoutine();
  engine::Routine DisableObjectRoutine();
  // Every hero has passed a door: the master clears the mobs left behind.
  void OnDoorEnter();

  engine::Ref<engine::GameObject> lastDamager_;
  engine::Coroutine graceRoutine_;
  engine::Coroutine refreshRoutine_;
  DeathLooks looks_;
  // The text that waits its turn: one per mob, kept here so a hit allocates nothing.
  struct PendingText {
    bool waiting = false;
    bool isCritical = false;
    int damage = 0;
    float showAt = 0;
    bool isHeroSkill = false;
  };
  PendingText pendingText_;
  engine::Vector3 lastTextPosition_{0};
  bool hasTextPosition_ = false;
  std::vector<MobTag> tags_;
  bool isKillManually_ = false;
  bool isBoss_ = false;
  bool isTrainingBoss_ = false;
  bool isResurectable_ = false;
  bool canResurect_ = false;
  bool isImmortal_ = false;
  bool isHpBarShown_ = true;
  float hpBarHeight_ = 0;
  engine::Ref<hud::MobHealthBar> hpBar_;
  // How fast a boss bar's trailing part shrinks, per second.
  float reduceHpCoef_ = 0.3f;
  // Seconds the master waits for a death call after the hit points reached 0.
  float dieGraceTime_ = 2.0f;
  core::Subscriptions subs_;
};

}  // namespace player
