#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/bots/BotCombat.h"
#include "src/bots/BotDelayType.h"
#include "src/bots/BotMobsSpawner.h"
#include "src/bots/BotPerks.h"
#include "src/bots/BotPhotonProperty.h"
#include "src/core/events/Subscriptions.h"
#include "src/mobs/LootEvents.h"

namespace engine {
class MethodTable;
class NavMeshAgent;
namespace bt {
class BehaviourTree;
}
}  // namespace engine
namespace player {
class Experience;
class PlayerController;
class PlayerHealth;
class PlayerParams;
class PlayerPerks;
}  // namespace player
namespace mobskills {
class BossSpawner;
}
namespace dungeon {
class Angel;
}
namespace skills {
class SkillController;
}

namespace bots {

struct BotBehaviorConfig;
struct BotConfig;
struct BotHeroConfig;

// Turns a networked hero into an AI one. The master client alone decides for it: it writes the bot's
// room properties, moves it, ticks its behaviour tree and turns it each frame; the other clients
// mirror it. Everything a new master needs to take it over lives in the room properties.
class Bot : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDefaultCombatDistance = 15.0f;
  static constexpr float kTreeDelay = 0.5f;
  static constexpr float kStartImmortalTime = 7.0f;
  static constexpr int kMaxLevel = 12;

  static void BindMethods(engine::MethodTable& t);
  // "p" + decimal id + decimal property number.
  static std::string PropertyKey(int id, BotPhotonProperty property);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Room properties. A read outside a room, of an absent key, or of a value of another type (logged)
  // gives the type's empty value. Writes come from the master only (others are logged and dropped).
  // T is bool, std::uint8_t, std::int32_t, std::string or std::vector<std::uint8_t>.
  template <class T>
  T GetPhotonProperty(BotPhotonProperty property) const;
  template <class T>
  void SetPhotonProperty(BotPhotonProperty property, T value);
  // Master: removes the keys of numbers 0 to 22; "bot_id" stays.
  void ClearRoomProperties();
  // Both read from the creation data when not yet known.
  int id() const;
  std::string GetName() const;
  int Level() const { return GetPhotonProperty<std::uint8_t>(BotPhotonProperty::level); }

  // The change of master, for every live bot on every client (from BotsController).
  void OnMasterChanges();
  // "DestroyBotRpc", every client: stops the bot and announces its end; the master's controller
  // then removes the object.
  void DestroyBotRpc();

  // Operations of the behaviour-tree tasks.
  void ApplyBotExperience();
  void ApplyLevelUpPerk();
  void ApplyPirateLuck();
  void StartCast();
  void StopCast();
  void StopBot();
  bool CanRespawn() const { return GetPhotonProperty<std::uint8_t>(BotPhotonProperty::lifes) != 0; }
  void Respawn();
  void DestroyBot();
  float GetBotDelay(BotDelayType type) const;
  float GetAdsDelay() const;
  bool IsMaxLevel() const { return Level() >= kMaxLevel; }
  bool IsBotDead() const;
  void CheckObstacles();
  void GetSafePoint();
  engine::Vector3 GetMovePoint() const { return movePoint_; }
  engine::GameObject* GetTarget() const { return target_.get(); }
  player::PlayerHealth* GetPlayerHealth() const { return playerHealth_.get(); }
  bool isOnJinn() const { return isOnJinn_; }
  void SetOnJinn(bool on) { isOnJinn_ = on; }
  int pendingExperience() const { return exp_; }
  float combatDistance() const { return combatDistance_; }
  const BotConfig* botConfig() const { return botConfig_; }
  const BotPerks& botPerks() const { return botPerks_; }

  // Goals: mob areas and their mobs.
  void GetActiveSpawner();
  void ResetNearestFittedSpawner();
  bool IsMobSpawnAreaActive() const;
  bool IsInArea() const;
  engine::GameObject* GetNearestTarget();
  bool IsBotNearTarget(const engine::GameObject* target) const;
  bool TryGetVisibleTarget();
  engine::Vector3 GetNearestEnemyMovePoint(const engine::GameObject& enemy);

  // Goals: the girl and the jinns, each visited once for two perk picks. Without the level's girl or
  // a jinn of the number its behaviour names the bot does not go there.
  bool TryGetGirl();
  engine::Vector3 GetGirlPoint();
  bool IsGirlVisited() const { return GetPhotonProperty<bool>(BotPhotonProperty::isGirlVisited); }
  void ApplyGirl();
  bool TryGetJinn();
  // A point 2 units from the jinn in a random direction.
  engine::Vector3 GetJinnPoint();
  void ApplyJinn();

  // Goals: the bosses. The current boss room is the one the bot goes to or fights in.
  bool TryGetBossSpawner();
  engine::Vector3 GetBossPoint() const;
  // The bot is counted into a fight; a bot with no current room takes that fight's.
  bool IsBotInBossFight();
  bool IsBosssInCombat() const;
  // Also true with no current room.
  bool IsBossOnCD() const;
  bool IsHeroOnBoss() const { return GetPhotonProperty<std::uint8_t>(BotPhotonProperty::bossNumber) != 0; }
  engine::GameObject* GetBossVisibleTarget();
  engine::GameObject* GetNearestBossTarget() const;
  // The door of the last boss room (number 4).
  engine::Vector3 GetLastBossDoorPosition() const;
  // Master: the boss room counted the bot into its fight.
  void OnBotsStartFightBoss(int number);

  // Goals: the party's company in a dungeon level, where a room's fight waits for every hero, bots
  // included. Both answer none outside a dungeon level or with no living player's hero, where the
  // other goals lead.
  // The nearest living player's hero, which the bot keeps near.
  engine::GameObject* GetLeadHero();
  // While that hero stands in a room that waits for its heroes, the move point becomes a point
  // inside the room past the hero, clear of the door whose closing starts the fight.
  bool TryGetWaitingRoomPoint();

  // The master's legs animation each frame while the bot walks a path: the stride's angle to the
  // facing, signed to the right; standing on a path it keeps the last stride's angle.
  void UpdateLegsAnimation();

  // Perks of the bot's hero join it: called after each level-up perk.
  engine::Signal<> onLevelUpApply;

 private:
  friend class BotPerks;
  engine::NavMeshAgent* agent() const;
  engine::bt::BehaviourTree* tree() const;
  bool IsMaster() const;
  void BindConfigs();
  void OnlevelUp(int level);
  void OnMobBotsLoot(const mobs::MobBotsLoot& loot);
  void OnBossKilled(int number);
  void OnBotsDefeatBoss(int number);
  bool ActsOnBossResult() const;
  void StopTree();
  void Despawn();
  void Face();
  engine::Routine EnableTree();
  engine::Routine StartPerks(int count);
  engine::Routine RemoveSlow();
  engine::Routine HealLater();

  float combatDistance_ = kDefaultCombatDistance;
  float sqrCombatDistance_ = kDefaultCombatDistance * kDefaultCombatDistance;
  BotPerks botPerks_;
  BotCombat botCombat_;
  BotMobsSpawner botMobsSpawner_;
  engine::Vector3 movePoint_;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<engine::GameObject> girl_;
  engine::Ref<dungeon::Angel> jinn_;
  engine::Ref<mobskills::BossSpawner> currentBossSpawner_;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<player::PlayerHealth> playerHealth_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<player::Experience> experience_;
  engine::Ref<player::PlayerController> playerController_;
  engine::Ref<skills::SkillController> skillController_;
  std::uint64_t levelUpListener_ = 0;
  engine::Vector3 lastPoint_;
  engine::Vector3 oldMoveDirection_{0.0f};
  // The heroes' list, filled again each tick without allocating.
  std::vector<engine::GameObject*> heroes_;
  int exp_ = 0;
  const BotConfig* botConfig_ = nullptr;
  const BotBehaviorConfig* behaviorConfig_ = nullptr;
  bool isOnJinn_ = false;
  mutable int id_ = 0;
  int speedCoefIndex_ = -1;
  engine::Coroutine removeSlowEffect_;
  bool despawned_ = false;
  core::Subscriptions subs_;
};

}  // namespace bots
