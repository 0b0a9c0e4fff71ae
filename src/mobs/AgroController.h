#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/AgroPlayer.h"

namespace engine {
class MethodTable;
}
namespace player {
class Health;
class MobHealth;
}  // namespace player

namespace mobs {

class MobController;
class PlayersInAgroRange;

// A mob's threat table: heroes' damage adds to it, the master's range sensor keeps it fresh and
// target tasks ask it for the hero to attack. Each client keeps its own; entries stay while the
// mob lives, a hero that no longer counts is set to 0.
class AgroController : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Beyond this the master's far-player pass zeroes a hero's aggro.
  static constexpr float kFarDistance = 90.0f;
  static constexpr float kFarCheckInterval = 3.0f;

  static void BindMethods(engine::MethodTable& t);
  static AgroController* GetAgroController(const engine::GameObject* go);
  // Raised by heroes' health: spawned over the network, died, returned to its pool.
  static engine::Signal<engine::GameObject*>& onPlayerSpawn();
  static engine::Signal<engine::GameObject*>& onPlayerDie();
  static engine::Signal<engine::GameObject*>& onPlayerLeftGame();

  // After damage added aggro.
  engine::Signal<> onAgroAfterDamage;

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Not for pets, empty heroes or a mob out of combat.
  void AddAgro(engine::GameObject* hero, std::int32_t amount);
  void SetAgro(engine::GameObject* hero, std::int32_t amount);
  void ForceAddAgro(engine::GameObject* hero, std::int32_t amount) { AddAgro(hero, amount); }
  std::int32_t GetAgro(const engine::GameObject* hero) const;
  // Never below 0.
  std::int32_t GetHighestAgro() const;
  void CleanAgroForGO(const engine::GameObject* hero);
  void ResetAgro();
  // The living, present hero with the most aggro within the sensor's reach (twice as far for a
  // boss); ties go to the later entry. Nullptr when none qualifies.
  engine::GameObject* GetMostArgoPlayer(bool isBoss) const;
  engine::GameObject* GetRandomPlayer() const;
  engine::GameObject* GetRandomNotStunnedPlayer() const;
  const std::vector<AgroPlayer>& agroList() const { return agroList_; }

 private:
  bool Accepts(const engine::GameObject* hero) const;
  AgroPlayer* Find(const engine::GameObject* hero);
  void OnDamaged(int damage, engine::GameObject* damager, const std::any* data);
  void OnHeroGone(engine::GameObject* hero);
  engine::Routine RemoveFarPlayers();

  std::vector<AgroPlayer> agroList_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<MobController> mobController_;
  engine::Ref<PlayersInAgroRange> agroRange_;
  engine::Coroutine removeFarPlayers_;
  std::uint64_t damageListener_ = 0;
  std::uint64_t dieListener_ = 0;
  std::uint64_t heroDieListener_ = 0;
  std::uint64_t heroLeftListener_ = 0;
};

}  // namespace mobs
