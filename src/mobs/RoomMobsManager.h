#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace core {
class DifficultData;
struct HealSpawnData;
}
namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}

namespace mobs {

// The scene's registry of the mobs this client holds; loot, mana, experience and quests listen to
// its deaths. A rejoining client reconciles its mobs with the master's through its scene view.
class RoomMobsManager final : public engine::Component {
 public:
  // The registry's own scene view on every client.
  static constexpr std::int32_t kSceneViewId = 997;
  // Seconds between two asks while the master has not answered.
  static constexpr float kAskInterval = 10.0f;
  // A mob the master made this recently may still be on its way to the asker.
  static constexpr float kNewMobGrace = 2.0f;

  static void BindMethods(engine::MethodTable& t);
  // The scene's registry; a scene without one gets one on first use.
  static RoomMobsManager& Get();
  // (dead mob, killer's view id, -1 for the master's kill); outlives scenes.
  static engine::Signal<player::MobHealth*, std::int32_t>& onMobDie();

  void Awake() override;
  void OnDestroy() override;

  // Registered once; isElite also enters it among the elites.
  void AddMob(player::MobHealth& mob, bool isElite);
  void RemoveMob(player::MobHealth& mob);
  // Living or dead, in registration order; destroyed ones are left out.
  std::vector<player::MobHealth*> GetMobHealths() const;
  // The same list into a caller's buffer, for searches that run every tick.
  void FillMobHealths(std::vector<player::MobHealth*>& out) const;
  int GetElitesCount() const;
  void SendMobDieEvent(player::MobHealth& health, std::int32_t damagerViewId);
  // The authored coefficients mobs are scaled by.
  const core::DifficultData& difficultData() const;
  const core::DifficultData& GetDifficultData() const { return difficultData(); }
  float GetBossDamageCoef() const;
  float GetBossHPCoef() const;
  // The heal-rune chances of waves.
  const core::HealSpawnData& healSpawnData() const;

  // Queries: new lists, living mobs unless said otherwise; distances are 3D and "within" includes
  // the radius; on equal distances the earlier registered wins.
  std::vector<engine::GameObject*> GetMobs() const;
  std::vector<engine::GameObject*> GetNotDeadMobs() const;
  std::vector<player::MobHealth*> GetNotDeadMobsHealths() const;
  // Dead ones included.
  std::vector<player::MobHealth*> GetMobHealthsForPets() const;
  std::vector<player::MobHealth*> GetCommonMobsInRadius(engine::Vector3 point, float radius) const;
  std::vector<player::MobHealth*> GetMobsInRadius(engine::Vector3 point, float radius, const engine::GameObject* skip) const;
  player::MobHealth* GetNearestMob(engine::Vector3 point, float maxDistance, const engine::GameObject* skip) const;
  player::MobHealth* GetNearestMob(engine::Vector3 point, const engine::GameObject* skip) const;
  // Mobs more than two levels below the hero are not worth it.
  player::MobHealth* GetNearestMob(engine::Vector3 point, int heroLevel) const;
  player::MobHealth* GetRandomMob() const;
  std::vector<player::MobHealth*> GetMobsFromSpawner(int areaViewId, int waveAreaViewId) const;
  player::MobHealth* GetNearestMobFromSpawner(engine::Vector3 point, int areaViewId, int waveAreaViewId) const;
  // Nearest to the local hero; nullptr without one.
  player::MobHealth* GetNearestElite() const;
  bool CanAttack() const { return !curMobHealths_.empty(); }
  // The developer console's listing.
  void ShowMobsInRoom() const;

  // After a rejoin: a client that is not master asks the master for the mobs alive in the room,
  // again every kAskInterval seconds until it answers. Nothing on the master.
  void AskForActiveMobs();
  // On the master, from the asker itself: kills for everyone what the asker lacks (but mobs made in
  // the last kNewMobGrace seconds), then answers.
  void AskForActiveMobsRPC(std::int32_t actorNumber, const std::vector<std::int32_t>& viewIds);
  // From the master: removes on this client only what the master no longer has.
  void GetActiveMobs(const std::vector<std::int32_t>& viewIds);

 private:
  engine::Routine AskingMobs();
  std::vector<std::int32_t> RegistryViewIds() const;
  // The first living one kept wins until a strictly nearer one.
  template <class Keep>
  static player::MobHealth* Nearest(const std::vector<engine::Ref<player::MobHealth>>& list, engine::Vector3 point, Keep keep);

  std::vector<engine::Ref<player::MobHealth>> curMobHealths_;
  std::vector<engine::Ref<player::MobHealth>> elites_;
  engine::Ref<realtime::NetworkView> view_;
  engine::Coroutine askingMobs_;
};

}  // namespace mobs
