#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct MobDieEventArgs;
struct ShadowsMobsMap;
}  // namespace core
namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class Experience;
class Health;
}  // namespace player

namespace effects {

class BuffBase;
class PetHealth;

// The witch's trait: a mob her hero has just killed may rise as a timed shadow that fights for her,
// the chance growing with her level; a buff on her counts the living shadows. Her owning client
// decides and makes the shadows.
class ShadowsSpawner final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The hero the trait belongs to, by its name in the hero's creation data.
  static constexpr const char* kWitchHero = "tkWitch";
  static constexpr float kShadowPowerAdd = 24.0f;
  // A shadow rises on the walkable point nearest the corpse, within this reach.
  static constexpr float kNavReach = 5.0f;

  static void BindMethods(engine::MethodTable& t);

  void set_shadowsMobsMap(const core::ShadowsMobsMap* map) { shadowsMobsMap_ = map; }
  void set_buff(const BuffBase* buff) { buff_ = buff; }
  void set_startChance(float chance) { startChance_ = chance; }
  void set_chancePerLevel(float chance) { chancePerLevel_ = chance; }
  void set_shadowLifeTime(float seconds) { shadowLifeTime_ = seconds; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  float GetSpawnChance() const;
  // The networked shadow at the walkable point nearest the mob, turned as the hero.
  engine::GameObject* Spawn(const std::string& shadowTemplate, const engine::GameObject& killedMob);
  // The shadow takes the mob's health and power, and the trait's life.
  void Init(engine::GameObject& shadow, const engine::GameObject& killedMob);
  std::size_t shadowsCount() const { return shadows_.size(); }
  BuffBase* curBuff() const { return curBuff_.get(); }
  // The kill check, for the hero's own kills only.
  void OnMobDie(core::MobDieEventArgs* args);

  // Receiver: every client learns the shadow's owner.
  void SetOwner(std::int32_t shadowViewId, std::int32_t heroViewId);

 private:
  struct Shadow {
    engine::Ref<PetHealth> health;
    std::uint64_t dieHandler = 0;
  };

  engine::Routine GiveBuff();
  void OnShadowDie(player::Health* health);
  void OnSceneChange();
  void Reset();
  void UpdateStacks();
  bool IsOwned() const;

  const core::ShadowsMobsMap* shadowsMobsMap_ = nullptr;
  const BuffBase* buff_ = nullptr;
  std::shared_ptr<BuffBase> curBuff_;
  engine::Ref<player::Experience> experience_;
  engine::Ref<player::Health> health_;
  std::vector<Shadow> shadows_;
  core::Subscriptions subs_;
  core::Subscriptions roomSubs_;
  engine::Coroutine buffRoutine_;
  float startChance_ = 0.25f;
  float chancePerLevel_ = 0.1f;
  float shadowLifeTime_ = 20.0f;
};

}  // namespace effects
