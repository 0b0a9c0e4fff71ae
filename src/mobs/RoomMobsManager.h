#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace core {
class DifficultData;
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
  int GetElitesCount() const;
  void SendMobDieEvent(player::MobHealth& health, std::int32_t damagerViewId);
  // The authored coefficients mobs are scaled by.
  const core::DifficultData& difficultData() const;

  // After a rejoin: a client that is not master asks the master for the mobs alive in the room,
  // again every kAskInterval seconds until it answers. Nothing on the master.
  void AskForActiveMobs();
  // On the master, from the asker itself: kills for everyone what the asker lacks, then answers.
  void AskForActiveMobsRPC(std::int32_t actorNumber, const std::vector<std::int32_t>& viewIds);
  // From the master: removes on this client only what the master no longer has.
  void GetActiveMobs(const std::vector<std::int32_t>& viewIds);

 private:
  engine::Routine AskingMobs();
  std::vector<std::int32_t> RegistryViewIds() const;

  std::vector<engine::Ref<player::MobHealth>> curMobHealths_;
  std::vector<engine::Ref<player::MobHealth>> elites_;
  engine::Ref<realtime::NetworkView> view_;
  engine::Coroutine askingMobs_;
};

}  // namespace mobs
