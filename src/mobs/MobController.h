#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/data/CastProjectileData.h"
#include "src/mobs/MobType.h"

namespace effects {
class GameEffect;
}
namespace engine {
class MeshShape;
class MethodTable;
class NavMeshAgent;
namespace bt {
class BehaviourTree;
}
}  // namespace engine
namespace player {
class Health;
class ShildHealth;
class MobHealth;
class PlayerParams;
}  // namespace player
namespace realtime {
struct RoomPlayer;
}
namespace skills {
class Projectile;
}

namespace mobs {

// A mob's controller: kind, level and the scaling of its health and damage, which every client
// computes alike from the creation data, mode and difficulty; its tree and agent follow mastership.
// Its level and the difficulty rate applied to it travel in its state, so a later joiner sees them.
class MobController : public engine::Component, public realtime::RealtimeCallbacks, public realtime::NetworkObserver {
 public:
  static constexpr std::int32_t kNoProjectileId = 2147483647;

  static void BindMethods(engine::MethodTable& t);
  // A freshly spawned mob's tree: no main target at once, enabled and sent "Agro" 0.85 s later.
  static engine::Routine WakeAfterSpawn(engine::Ref<engine::GameObject> mob);
  static MobController* GetMobController(const engine::GameObject* go);

  MobType type() const { return type_; }
  void SetType(MobType type) { type_ = type; }
  int currlevel() const { return currlevel_; }
  // A mob's damage = damageCoef × base + skill power × addDamageCoef.
  float damageCoef() const { return damageCoef_; }
  float addDamageCoef() const { return addDamageCoef_; }
  bool isIgnoreForPets() const { return isIgnoreForPets_; }
  void SetIsIgnoreForPets(bool ignore) { isIgnoreForPets_ = ignore; }
  void SetIsNavMeshEnable(bool enable) { isNavMeshEneable_ = enable; }
  // Whether the mob walks through a navigation agent at all.
  bool UsesNavMesh() const { return isNavMeshEneable_; }
  // The template the mob was created from; set by the room or spawner that spawned it.
  const std::string& MobPrefab() const { return MobPrefab_; }
  void SetMobPrefab(const std::string& templateName) { MobPrefab_ = templateName; }
  // The projectile template of its casts when a call names none.
  void SetProjectile(std::string templateName) { projectile_ = std::move(templateName); }
  const std::string& projectile() const { return projectile_; }
  // Effects shown where the mob appears and where its shots leave; empty: none.
  void SetSpawnFx(std::string templateName) { spawnFx_ = std::move(templateName); }
  void SetCastEffect(std::string templateName) { castEffect_ = std::move(templateName); }
  // The visible model and its further parts, hidden from the mob's creation for kModelHideSeconds
  // while its spawn effect plays.
  static constexpr float kModelHideSeconds = 0.5f;
  void SetMobModel(engine::MeshShape* model, const std::vector<engine::MeshShape*>& parts = {});
  bool isAppearing() const { return isAppearing_; }
  // Where its shots leave: the mob has no fire point object, so 1.5 above its feet.
  engine::Vector3 firePoint() const;
  // The cast effect at the fire point, turned like the shot, for 3 s; off in the quality settings.
  void SpawnCastFx(engine::Quaternion rotation);

  void Awake() override;
  void OnDestroy() override;
  // Every client scales the new mob and registers it with the live-mob registry.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Back in its pool: the mob leaves the registry and restarts as a fresh one.
  void OnDespawned();
  // The level and the applied health rate; a client raises its copy to what it receives.
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

  bool IsBoss() const;
  bool IsSpawned() const { return isSpawned_; }
  bool IsInCombat() const { return isInCombat_; }
  bool IsOnBoss() const { return isOnBoss_; }
  bool IsDespawnIfNoPlayers() const { return despawnIfNoNearPlayers_; }
  bool IsNavMeshEnabled() const;
  engine::Vector3 GetStartPosition() const { return startPosition_; }
  const std::optional<core::MobSpawnConfig>& GetConfig() const { return config_; }
  std::int32_t GetProjectileID() const { return projectileID_; }
  int spawnArea() const { return spawnArea_; }
  // Game time of its last network creation.
  float createdAt() const { return createdAt_; }

  // Creation data: [area view id, level, base stats or boss room number, heroes on the boss].
  int GetMobAreaViewID() const;
  int GetBossNumber() const;
  int GetPlayersOnBoss() const;
  std::vector<std::int32_t> GetMobsConfig() const;

  // Ignored while out of combat and locked; leaving combat clears the aggro table.
  void SetIsInCombat(bool inCombat);
  void CantSetInCombat(bool locked) { cantSetInCombat_ = locked; }
  // The agent as the template says, then the tree.
  void EnableBehavior();
  void SetSpawned();
  void DisableBehavior();
  void SetOnBoss() { isOnBoss_ = true; }
  // The largest id stands for none and stores 0.
  void SetProjectileID(std::int32_t id);
  // A projectile of this mob was launched here: a client that becomes master numbers its own casts
  // above every id it has seen.
  void NoteLaunchedProjectileID(std::int32_t id) {
    if (id > projectileID_) projectileID_ = id;
  }

  // A higher level adds level × the increases to health and skill power, keeping the health share.
  void UpdateLevel(std::int32_t level);
  // The others run UpdateLevel with it.
  void SetLevelNoMaster(std::int32_t level);
  // Every client scales the maximum health by the chosen difficulty's rate and refills the health,
  // once per creation.
  void ApplyRates();
  // Every client shows or hides the mob: collider, model and bar.
  void SetBossVisibility(bool visible);
  bool isVisible() const { return isVisible_; }
  void DespawnIfNoNearPlayers();
  // Every client plays the boss's entrance (its appear controllers, from the next frame); at its end
  // the collider is on, onBossAppearEnd fires and BossAppearEvent goes out with the boss.
  void BossAppear(float modelDelay);
  engine::Signal<> onBossAppearEnd;
  // Where this client is in the boss's entrance since the mob's creation.
  enum class Entrance { none, playing, ended };
  Entrance entrance() const { return entrance_; }
  // The entrance's first and last moments: the appear sound at the camera (for the ice golem, its
  // flight 0.93 s later), and a body on its own object stood upright.
  static constexpr float kBossFlyDelay = 0.93f;
  void PlayBossAppearSound(const std::string& bossName);
  void AppearEnd();
  // Every client shows or hides the explosion effect its tree holds in "castExplosionsFx".
  static constexpr const char* kExplosionsFxVariable = "castExplosionsFx";
  void BossExplosionFxOn();
  void BossExplosionFxOff();
  // Every projectile the mob fires on this client, once launched.
  engine::Signal<skills::Projectile&> onProjectileCast;
  // Every client hears the boss land from a leap and the camera shakes.
  void BossLanded();
  // Every client's boss bar shows the icon of that atlas boss id.
  void SetBossIcon(std::int32_t bossId);
  // Nothing for an empty name.
  void PlaySound(const std::string& soundName);
  // Disabled, the collider lets everything through as a trigger.
  void EnableCollider(bool enabled);
  void AddMaxHpMultCoef(float coef);
  // Every client turns the mob for duration s, starting 1 s later; a new call restarts it.
  void StartRotate(float coef, float duration);
  void StopRotation();
  // Its trails: objects shown while it charges, on every client. None: the calls send nothing.
  void SetTrails(std::vector<engine::GameObject*> trails);
  bool HasTrails() const { return !trails_.empty(); }
  void ActivateTrails();
  void DeactivateTrails();
  // The look its model's shapes (those on the MobModel layer) take while it is invisible.
  void SetInvisibleMaterial(engine::Color material) { invisibleMaterial_ = material; }
  // Every client: the collider off and the model in the invisible look; back to the default.
  void SetInvisState();
  void SetDefaultState();
  bool IsInvisible() const { return isInvisible_; }

  // The effects attached to the mob go back to their pools when it does.
  void AddFx(engine::GameObject& fx) { currentFxs_.emplace_back(fx); }

  // The effects its strikes and casts give heroes; a remote call names one by its place here.
  void SetEffectsToPlayers(std::vector<const effects::GameEffect*> effects) { effectsToPlayers_ = std::move(effects); }
  // Every client plays the sound at the mob and applies the effect, with the mob as its owner. An
  // effect not in effectsToPlayers is logged and not sent. Data travels as a bool or an int.
  void ApplyEffect(const effects::GameEffect& effect, engine::GameObject& affected, engine::GameObject* affecting,
                   const engine::Value& data, const std::string& soundName);

  // Its shield templates: its own, the one it gives another mob and the ray linking them.
  struct ShieldLooks {
    std::string selfShild;
    std::string mobShild;
    std::string shieldRay;
    std::string soundShieldBuff = "shieldBuff";
  };
  void SetShieldLooks(ShieldLooks looks) { shieldLooks_ = std::move(looks); }
  // Where its own shield sits, and where a shield another mob gives it sits.
  void SetShieldPoints(engine::GameObject* shildPoint, engine::GameObject* mobShildPoint);
  // A child under it means its own shield is up.
  engine::GameObject* shildPoint() const { return shildPoint_.get(); }
  // Ask the master for a shield of amount hit points on the mob itself or on another mob.
  void MakeSelfShild(int amount);
  void MakeOthersShild(int amount, engine::GameObject& other);
  // The master takes down the ray to that shielded mob; every caller forgets it.
  void DeleteRay(std::int32_t otherViewId);
  // Living shields this mob gave to others.
  int shieldsCount() const { return shieldsCount_; }
  engine::GameObject* currSelfShild() const { return currSelfShild_.get(); }
  // The shield another mob gave this one.
  engine::GameObject* currShild() const { return currShild_.get(); }
  engine::GameObject* RayTo(std::int32_t otherViewId) const;

  // Every client strikes; the struck object's own client applies the hit.
  void Attack(player::Health& target, int damage);
  void MeeleStrikeSlash(float radius, std::int32_t layerMask, int damage);
  void SetSoundMobHit(std::string sound) { soundMobHit_ = std::move(sound); }

  // Master only: each projectile takes the next id of the mob's counter.
  void CastProjectile(int damage, engine::Quaternion rotation, float speedOffset, const std::string& templateName,
                      std::int32_t targetViewId, bool homing, float lifetimeOffset);
  void CastProjectiles(std::span<const core::CastProjectileData> entries);
  void CastProjectilesFromPoint(std::span<const core::CastProjectileData> entries, engine::Vector3 point);

  // Receivers.
  void AttackRPC(std::int32_t damage, std::int32_t targetViewId, std::int32_t damagerViewId);
  void MeeleStrikeSlashRPC(float radius, std::int32_t layerMask, std::int32_t damage);
  void SetLevelNoMasterRPC(std::int32_t level);
  void ApplyRatesRPC();
  void SetBossVisibilityRPC(bool visible);
  void DespawnIfNoNearPlayersRPC();
  void BossAppearRPC(const std::string& bossName, float modelDelay);
  void BossLandedRPC();
  void BossExplosionFxOnRPC();
  void BossExplosionFxOffRPC();
  // Ids come from other players: one outside the atlas shows no icon.
  void SetBossIconRPC(std::int32_t bossId);
  void PlaySoundRPC(const std::string& soundName);
  void EnableColliderRPC(bool enabled);
  void AddMaxHpMultValRPC(float coef);
  void ActivateTrailsRPC();
  void DeactivateTrailsRPC();
  void SetInvisMaterialRPC();
  void SetDefaultMaterialRPC();
  void StartRotation(float coef, float duration);
  void MobCastProjectile(const std::string& templateName, std::int32_t id, engine::Quaternion rotation, std::int32_t damage,
                         float speedOffset, bool homing, float lifetimeOffset, std::int32_t targetViewId);
  void MobCastProjectiles(const std::string& templateName, const engine::ValueArray& entries);
  void MobCastProjectilesFromPoint(const std::string& templateName, const engine::ValueArray& entries);
  void ApplyEffectRPC(std::int32_t effectIndex, std::int32_t affectedViewId, std::int32_t affectingViewId,
                      std::int32_t ownerViewId, const engine::Value& data, const std::string& soundName);
  // Master receivers: they create the shields and tell everyone where they sit.
  void MakeSelfShildRPC(std::int32_t amount);
  void TTMakeOthersShildRPC(std::int32_t amount, std::int32_t otherViewId);
  void SetParentSelfShildRPC(std::int32_t shieldViewId, std::int32_t amount, engine::Vector3 scale);
  void SetParentOthersShildRPC(std::int32_t shieldViewId, std::int32_t otherViewId, std::int32_t amount,
                               engine::Vector3 scale, std::int32_t rayViewId);

 private:
  // A shield this mob gave, watched on the master: its death (it also dies with its wearer) takes
  // the ray down.
  struct GivenShield {
    std::int32_t otherViewId = 0;
    engine::Ref<player::Health> shield;
    std::uint64_t death = 0;
  };
  struct Shot {
    std::int32_t id = 0;
    std::int32_t damage = 0;
    float speedOffset = 0;
    float lifetimeOffset = 0;
    bool homing = false;
    engine::Vector3 point;
    engine::Quaternion rotation;
  };
  engine::Vector3 StrikeForce() const;
  bool CanCast() const;
  const std::string& TemplateOf(const core::CastProjectileData& entry) const;
  skills::Projectile* SpawnProjectile(const std::string& templateName, const Shot& shot);
  bool IgnoresCasts() const;
  // Unpacks one volley entry; false (logged) when it is malformed.
  static bool ReadShot(const engine::Value& entry, bool withPoint, Shot& shot);
  void OnMasterChanged(const realtime::RoomPlayer& master);
  void OnSpeedChange();
  void ApplyGroupCoefs();
  // Maximum health times rate and full health, unless a rate is applied to this creation already.
  void ApplyHpRate(float rate);
  void ResetForPool();
  engine::NavMeshAgent& EnsureAgent();
  engine::Routine SetUpNavigation();
  engine::Routine RecordStartPosition();
  engine::Routine ShowModel();
  void SetModelShown(bool shown);
  engine::Routine Rotate(float coef, float duration);
  engine::Routine Appear();
  // The atlas name of the boss this mob was created as; empty for others.
  std::string BossName() const;
  void ShowExplosionFx(bool shown);
  // The shield sits on point with amount hit points of this mob's level; its scale a frame later.
  void FitShield(player::ShildHealth& shield, engine::GameObject& point, player::MobHealth* guarded, int amount,
                 engine::Vector3 scale);
  engine::Routine ScaleNextFrame(engine::Ref<engine::GameObject> shield, engine::Vector3 scale);
  void OnOtherShieldDie(std::int32_t otherViewId);
  void Unwatch(GivenShield& given);
  // The giver died or left: its rays go on this client and its given shields are no longer counted.
  void DropRays();
  void DropOwnShield();
  void ShowTrails(bool shown);
  void RestoreMaterials();
  // Creation data checked once: an int and a byte first, or nothing is read from it.
  bool HasCreationData() const;

  MobType type_ = MobType::common;
  int currlevel_ = 1;
  // The difficulty's health rate applied since the creation; 0 while none is.
  float hpRate_ = 0;
  int spawnArea_ = 0;
  float acceleration_ = 10;
  bool isNavMeshEneable_ = true;
  bool isIgnoreForPets_ = false;
  std::string MobPrefab_;
  std::string projectile_;
  std::string spawnFx_;
  std::string castEffect_;
  std::string soundMobHit_;
  std::optional<core::MobSpawnConfig> config_;
  bool isInCombat_ = false;
  bool cantSetInCombat_ = false;
  bool isSpawned_ = false;
  bool isOnBoss_ = false;
  bool despawnIfNoNearPlayers_ = false;
  bool isVisible_ = true;
  bool isAppearing_ = false;
  Entrance entrance_ = Entrance::none;
  engine::Ref<engine::MeshShape> mobModel_;
  std::vector<engine::Ref<engine::MeshShape>> modelParts_;
  engine::Vector3 startPosition_;
  float createdAt_ = 0;
  std::int32_t projectileID_ = 0;
  float damageCoef_ = 1;
  float addDamageCoef_ = 1;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<engine::bt::BehaviourTree> beh_;
  engine::Ref<engine::NavMeshAgent> navMeshAgent_;
  engine::Coroutine rotationCoroutine_;
  std::vector<engine::Ref<engine::GameObject>> currentFxs_;
  std::vector<const effects::GameEffect*> effectsToPlayers_;
  std::vector<engine::Ref<engine::GameObject>> trails_;
  // Faint, so a hero close by still makes the mob out.
  engine::Color invisibleMaterial_{0.55f, 0.6f, 0.75f, 0.12f};
  // While invisible: each recoloured shape and its own colour.
  std::vector<std::pair<engine::Ref<engine::MeshShape>, engine::Color>> defaultMaterials_;
  bool isInvisible_ = false;
  ShieldLooks shieldLooks_;
  engine::Ref<engine::GameObject> shildPoint_;
  engine::Ref<engine::GameObject> mobShildPoint_;
  engine::Ref<engine::GameObject> currSelfShild_;
  engine::Ref<engine::GameObject> currShild_;
  std::vector<GivenShield> addedShields_;
  int shieldsCount_ = 0;
  std::map<std::int32_t, engine::Ref<engine::GameObject>> curRays_;
  std::uint64_t dieListener_ = 0;
  std::uint64_t speedListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace mobs
